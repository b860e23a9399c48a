// The one change, exit and click handler of a control and its tag, as the
// window designs know them. A window sets its own handler here; bindings and
// edit constraints save it, put a routine of theirs in its place that calls
// the saved one, and give it back when they let go of the control.
//
// Events by control: an edit's change is any change of its text (also by the
// program) and its exit the loss of focus to another control of its window;
// a combo box changes when the operator picks an item; a check box or radio
// button is clicked when its state changes, and a radio group (a group box
// holding the radio buttons of one button group) when its checked item does;
// a list view selects when its selection changes.
#pragma once

#include <functional>

class QButtonGroup;
class QGroupBox;
class QWidget;

using NvHandler = std::function<void(QWidget* sender)>;

enum class NvControlEvent { Change, Exit, Click, Select };

// The control's current handler for the event; empty when it has none.
NvHandler controlHandler(QWidget* control, NvControlEvent event);
void setControlHandler(QWidget* control, NvControlEvent event, NvHandler handler);

// Inside an edit's change handler: true when the operator made the change
// (typing, pasting), false when the program set the text.
bool changedByOperator(const QWidget* control);

// A control's tag; handlers set it to -1 to reject a change or a value.
int controlTag(const QWidget* control);
void setControlTag(QWidget* control, int tag);

// The exclusive button group of a radio group, made on first use; button ids
// are the item positions.
QButtonGroup* radioButtonGroup(QGroupBox* group);

// Gives a control the focus back from inside its own exit handler, the way a
// focus change in progress is turned round: the control that was about to get
// the focus sees no exit of its own.
void takeFocusBack(QWidget* control);

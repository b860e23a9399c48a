// Option lists on controls: a combo box or a radio group filled with a list's
// texts, item i being entry i, and the item of a value selected.
#pragma once

#include <string>
#include <string_view>

class NvOptionList;
class QComboBox;
class QGroupBox;

// Clear the control's items and add every entry's text in list order; no
// item is selected.
void fillComboBox(const NvOptionList& list, QComboBox* combo);
void fillRadioGroup(const NvOptionList& list, QGroupBox* group);

// Select the item whose entry matches text as a display text, else as a
// value; nothing selected when neither matches.
void selectInComboBox(const NvOptionList& list, QComboBox* combo, std::string_view text);
void selectInRadioGroup(const NvOptionList& list, QGroupBox* group, std::string_view text);

// A radio group's items: their count, the checked one (-1 none), checking one
// (-1 unchecks all) and an item's text.
int radioGroupCount(QGroupBox* group);
int radioGroupIndex(QGroupBox* group);
void setRadioGroupIndex(QGroupBox* group, int index);
std::string radioGroupText(QGroupBox* group, int index);

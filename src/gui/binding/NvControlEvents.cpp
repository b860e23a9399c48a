#include "gui/binding/NvControlEvents.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVariant>

namespace {

constexpr const char* kTagProperty = "tag";

// Above 0 while takeFocusBack moves the focus.
int gFocusTakenBack = 0;

// Holds a control's handlers and turns its signals and focus changes into
// calls of them. A child of the control, so it goes when the control goes.
class HandlerHub : public QObject {
    Q_OBJECT // findChild tells hubs from the control's other children by their type

        public : explicit HandlerHub(QWidget* control)
        : QObject(control), control_(control) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            // textEdited comes right before textChanged when the operator edits.
            connect(edit, &QLineEdit::textEdited, this, [this] { operatorChange = true; });
            // A text the handler puts back counts as part of the operator's change.
            connect(edit, &QLineEdit::textChanged, this, [this] {
                ++changeDepth_;
                fire(NvControlEvent::Change);
                if (--changeDepth_ == 0)
                    operatorChange = false;
            });
            edit->installEventFilter(this);
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            connect(combo, &QComboBox::activated, this, [this] { fire(NvControlEvent::Change); });
        } else if (auto* view = qobject_cast<QTreeWidget*>(control)) {
            connect(view, &QTreeWidget::itemSelectionChanged, this,
                    [this] { fire(NvControlEvent::Select); });
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::toggled, this,
                    [this] { fire(NvControlEvent::Click); });
        }
        if (auto* box = qobject_cast<QGroupBox*>(control))
            watchButtonGroup(box);
    }

    NvHandler handlers[4];
    bool operatorChange = false;

    // A radio group's button group may be made after the hub.
    void watchButtonGroup(QGroupBox* box) {
        auto* group = box->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
        if (!group || group == watched_)
            return;
        watched_ = group;
        connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked)
                fire(NvControlEvent::Click);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == control_ && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus that leaves with the window or to a pop-up has not left the control.
            if (gFocusTakenBack == 0 && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason && control_->isVisible())
                fire(NvControlEvent::Exit);
        }
        return false;
    }

private:
    void fire(NvControlEvent event) {
        // A copy: the handler may replace itself.
        const NvHandler handler = handlers[static_cast<int>(event)];
        if (handler)
            handler(control_);
    }

    QWidget* control_;
    int changeDepth_ = 0;
    QButtonGroup* watched_ = nullptr;
};

HandlerHub* hubOf(QWidget* control, bool create) {
    auto* hub = control->findChild<HandlerHub*>(QString(), Qt::FindDirectChildrenOnly);
    if (!hub && create)
        hub = new HandlerHub(control);
    if (auto* box = qobject_cast<QGroupBox*>(control); hub && box)
        hub->watchButtonGroup(box);
    return hub;
}

} // namespace

NvHandler controlHandler(QWidget* control, NvControlEvent event) {
    HandlerHub* hub = control ? hubOf(control, false) : nullptr;
    return hub ? hub->handlers[static_cast<int>(event)] : NvHandler();
}

void setControlHandler(QWidget* control, NvControlEvent event, NvHandler handler) {
    if (!control)
        return;
    hubOf(control, true)->handlers[static_cast<int>(event)] = std::move(handler);
}

bool changedByOperator(const QWidget* control) {
    HandlerHub* hub = control ? hubOf(const_cast<QWidget*>(control), false) : nullptr;
    return hub && hub->operatorChange;
}

int controlTag(const QWidget* control) {
    return control ? control->property(kTagProperty).toInt() : 0;
}

void setControlTag(QWidget* control, int tag) {
    if (control)
        control->setProperty(kTagProperty, tag);
}

QButtonGroup* radioButtonGroup(QGroupBox* group) {
    auto* buttons = group->findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons) {
        buttons = new QButtonGroup(group);
        buttons->setExclusive(true);
        if (HandlerHub* hub = hubOf(group, false))
            hub->watchButtonGroup(group);
    }
    return buttons;
}

void takeFocusBack(QWidget* control) {
    ++gFocusTakenBack;
    control->setFocus(Qt::OtherFocusReason);
    --gFocusTakenBack;
}

#include "NvControlEvents.moc"

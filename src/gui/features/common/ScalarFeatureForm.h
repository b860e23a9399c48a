// The window of scalar values: the designed fields on top, then the memo
// `Memo1` or a stretch, the row of buttons ("Refresh", "Set" and any others,
// named as the design names them) and the status bar `StatusBar1` without a
// size grip; the memo, the status bar or a panel of it is where failures go.
// A window makes its fields, its memo, its buttons and its status bar in the
// order of its design (the order they are made is the tab order) and then
// calls layOut.
#pragma once

#include "gui/features/common/FeatureForm.h"

#include <QPushButton>

#include <vector>

class QLayout;

class TScalarFeatureForm : public TFeatureForm {
    Q_OBJECT
public:
    QPlainTextEdit* Memo1 = nullptr;  // from addMemo
    QStatusBar* StatusBar1 = nullptr; // from addStatusBar

protected:
    TScalarFeatureForm(const FeatureContext& context, int designedWidth, int designedHeight,
                       bool scales = true);

    // The buttons of the row, in the order they are made, on the right of
    // the row's stretch; `clicked`, a slot of the window, handles the button.
    QPushButton* addButton(const char* name, const QString& text) {
        return addButtonTo(buttons_, name, text);
    }
    template <class Window>
    QPushButton* addButton(const char* name, const QString& text, void (Window::*clicked)()) {
        QPushButton* button = addButtonTo(buttons_, name, text);
        connect(button, &QPushButton::clicked, static_cast<Window*>(this), clicked);
        return button;
    }
    // A button on the left of the row's stretch.
    template <class Window>
    QPushButton* addLeftButton(const char* name, const QString& text, void (Window::*clicked)()) {
        QPushButton* button = addButtonTo(leftButtons_, name, text);
        connect(button, &QPushButton::clicked, static_cast<Window*>(this), clicked);
        return button;
    }
    // "Close", which closes the window.
    QPushButton* addCloseButton(const char* name);

    // The read-only memo under the fields, taking the height left; it
    // becomes the message target.
    QPlainTextEdit* addMemo();
    // The status bar under the buttons; it becomes the message target.
    QStatusBar* addStatusBar();
    // A panel of the status bar as wide as the bar allows; it becomes the
    // message target. `name` null: a panel the design leaves unnamed.
    QLabel* addStatusPanel(const char* name);

    // Which part takes the height the window has to spare.
    enum class Spare { Stretch, Fields };
    // The fields, the memo (or a stretch, or nothing where the fields take
    // the spare height), the button row, the status bar.
    void layOut(QLayout* fields, Spare spare = Spare::Stretch);

private:
    QPushButton* addButtonTo(std::vector<QPushButton*>& side, const char* name,
                             const QString& text);

    std::vector<QPushButton*> leftButtons_;
    std::vector<QPushButton*> buttons_;
};

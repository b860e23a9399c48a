/*
 * Gathers a scalar window's buttons into a left group and a right group and places them, with the
 * fields, memo and status bar, in one vertical layout. The memo, the status bar or a panel becomes
 * the failure target as each is made, so the last one made wins.
 */
#include "gui/features/common/ScalarFeatureForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

TScalarFeatureForm::TScalarFeatureForm(const FeatureContext& context, int designedWidth,
                                       int designedHeight, bool scales)
    : TFeatureForm(context, designedWidth, designedHeight, scales) {}

QPushButton* TScalarFeatureForm::addButtonTo(std::vector<QPushButton*>& side, const char* name,
                                             const QString& text) {
    auto* button = designed<QPushButton>(name, text, this);
    side.push_back(button);
    return button;
}

QPushButton* TScalarFeatureForm::addCloseButton(const char* name) {
    // Goes with the right-hand buttons, in the order they are made.
    QPushButton* button = addButton(name, QStringLiteral("Close"));
    connect(button, &QPushButton::clicked, this, &QDialog::close);
    return button;
}

QPlainTextEdit* TScalarFeatureForm::addMemo() {
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    setFailureTarget(Memo1);
    return Memo1;
}

QStatusBar* TScalarFeatureForm::addStatusBar() {
    StatusBar1 = designed<QStatusBar>("StatusBar1", this);
    StatusBar1->setSizeGripEnabled(false);
    setFailureTarget(StatusBar1);
    return StatusBar1;
}

QLabel* TScalarFeatureForm::addStatusPanel(const char* name) {
    // Needs addStatusBar first, since the panel is placed in StatusBar1.
    QLabel* panel = name ? designed<QLabel>(name, StatusBar1) : new QLabel(StatusBar1);
    StatusBar1->addWidget(panel, 1);
    setFailureTarget(panel);
    return panel;
}

void TScalarFeatureForm::layOut(QLayout* fields, Spare spare) {
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : leftButtons_)
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : buttons_)
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    // With Spare::Fields the fields get stretch 1; otherwise the memo takes the spare height, or
    // an empty stretch does when there is no memo.
    if (spare == Spare::Fields) {
        top->addLayout(fields, 1);
    } else {
        top->addLayout(fields);
        if (Memo1)
            top->addWidget(Memo1, 1);
        else
            top->addStretch();
    }
    top->addLayout(buttons);
    if (StatusBar1)
        top->addWidget(StatusBar1);
}

/*
 * A fixed-size progress dialog whose timer moves the bar one step a second and closes the dialog
 * once the bar reaches positionLimit; TProgressForm2 only lets its caller set that limit.
 */
#include "gui/features/common/ProgressForm.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

TProgressForm::TProgressForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(QStringLiteral("Progress"));
    setFixedSize(358, 66);

    LB_Prompt = new QLabel(this);
    LB_Prompt->setObjectName(QStringLiteral("LB_Prompt"));
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    LB_Prompt->setGeometry(12, 8, 334, 18);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 76);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setGeometry(12, 34, 334, 20);

    ProgressTimer = new QTimer(this);
    ProgressTimer->setObjectName(QStringLiteral("ProgressTimer"));
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm::tick);
    ProgressTimer->start();
}

void TProgressForm::tick() {
    if (ProgressBar->value() >= positionLimit()) {
        close();
        return;
    }
    int next = ProgressBar->value() + 1;
    // At the maximum of 76 the value wraps back to the minimum instead of sticking; with the
    // default limit of 30 the window closes first.
    if (next >= ProgressBar->maximum())
        next = ProgressBar->minimum();
    ProgressBar->setValue(next);
}

void TProgressForm::showEvent(QShowEvent* event) {
    if (QWidget* p = parentWidget()) {
        const QRect area = p->window()->geometry();
        // Centred on the parent's top-level window, not on the parent widget itself.
        move(area.center() - rect().center());
    }
    QDialog::showEvent(event);
}

void TProgressForm::done(int result) {
    // The close() in tick ends up here through reject, so the timer stops however the dialog ends.
    ProgressTimer->stop();
    QDialog::done(result);
}

TProgressForm2::TProgressForm2(QWidget* parent) : TProgressForm(parent) {
    setObjectName(QStringLiteral("ProgressForm2"));
}

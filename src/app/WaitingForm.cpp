#include "app/WaitingForm.h"

#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kClientWidth = 396, kClientHeight = 24;
constexpr int kMaximum = 600, kStep = 20, kTickMs = 1000;
} // namespace

TWaitingForm::TWaitingForm(QWidget* owner, std::function<void()> steps)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      steps_(std::move(steps)) {
    setObjectName(QStringLiteral("WaitingForm"));
    setWindowTitle(QStringLiteral("Refreshing panel"));
    setModal(true);
    setFixedSize(kClientWidth, kClientHeight);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, kMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ProgressBar1);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, &TWaitingForm::timerTick);
    if (owner) {
        const QPoint centre = owner->geometry().center();
        move(centre - QPoint(kClientWidth / 2, kClientHeight / 2));
    }
}

void TWaitingForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Discovery runs once the window is up and the modal loop turns.
    QTimer::singleShot(0, this, &TWaitingForm::activate);
}

void TWaitingForm::activate() {
    Timer1->start();
    if (started)
        return;
    started = true;
    try {
        if (steps_)
            steps_();
    } catch (...) {
    }
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void TWaitingForm::timerTick() {
    if (ProgressBar1->value() >= ProgressBar1->maximum()) {
        close();
        return;
    }
    ProgressBar1->setValue(ProgressBar1->value() + kStep);
    if (ProgressBar1->value() == ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->minimum());
}

void TWaitingForm::done(int result) {
    Timer1->stop();
    QDialog::done(result);
}

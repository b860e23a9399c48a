/*
 * Runs a caller's steps behind a small window whose progress bar only cycles. run() installs an
 * application-wide filter that drops user input, shows the window and spins a local event loop
 * until the dialog finishes. showEvent queues activate, which starts the tick timer, calls the
 * steps once and then queues a close. While the steps run, closeEvent ignores closes, and done
 * stops the timer however the dialog ends.
 */
#include "app/WaitingForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kClientWidth = 396, kClientHeight = 24;
constexpr int kMaximum = 600, kStep = 20, kTickMs = 1000;

// Drops the operator's input to every window of the application.
class InputGuard : public QObject {
public:
    InputGuard() { qApp->installEventFilter(this); }
    ~InputGuard() override { qApp->removeEventFilter(this); }

protected:
    // Returning true consumes the event for every object in the application; all other events,
    // close requests among them, pass through.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
        }
    }
};
} // namespace

TWaitingForm::TWaitingForm(QWidget* owner, std::function<void()> steps)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      steps_(std::move(steps)) {
    setObjectName(QStringLiteral("WaitingForm"));
    setWindowTitle(QStringLiteral("Refreshing panel"));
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

int TWaitingForm::run() {
    // The guard lives as long as the loop, so input stays dropped until the window has finished.
    InputGuard guard;
    QEventLoop loop;
    // Closing goes through QDialog's reject and done, whose finished signal quits this loop so
    // that run returns result().
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    loop.exec();
    return result();
}

void TWaitingForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Discovery runs once the window is up and the modal loop turns.
    QTimer::singleShot(0, this, &TWaitingForm::activate);
}

void TWaitingForm::activate() {
    Timer1->start();
    // A later show restarts the timer but never runs the steps again.
    if (started)
        return;
    started = true;
    // While this is set, closeEvent ignores every close, so the window stays up until the steps
    // return.
    running_ = true;
    // Any exception from the steps is dropped, so the window still closes afterwards.
    try {
        if (steps_)
            steps_();
    } catch (...) {
    }
    running_ = false;
    // Queued, so the close is handled after activate has returned and running_ is already false.
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void TWaitingForm::timerTick() {
    if (ProgressBar1->value() >= ProgressBar1->maximum()) {
        close();
        return;
    }
    // Each one-second tick adds 20 of 600; after 30 ticks the value reaches 600 and wraps back to
    // 0.
    ProgressBar1->setValue(ProgressBar1->value() + kStep);
    if (ProgressBar1->value() == ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->minimum());
}

void TWaitingForm::closeEvent(QCloseEvent* event) {
    // The window closes itself once the steps have run.
    if (running_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Stopping the timer here covers every way the dialog ends, since accept, reject and close all
// reach done.
void TWaitingForm::done(int result) {
    Timer1->stop();
    QDialog::done(result);
}

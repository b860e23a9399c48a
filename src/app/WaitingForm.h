// The modal window that runs stack discovery while a progress bar moves.
#pragma once

#include <QDialog>

#include <functional>

class QProgressBar;
class QTimer;

class TWaitingForm : public QDialog {
    Q_OBJECT
public:
    // `steps` run once, at the first activation; the window then closes.
    TWaitingForm(QWidget* owner, std::function<void()> steps);

    // Shows the window and returns once it has closed. No user input reaches
    // any window meanwhile, but a close request for another window does:
    // Qt's window modality would drop it, and the steps may want to end
    // early for it.
    int run();

    QProgressBar* ProgressBar1;
    QTimer* Timer1;
    bool started = false;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void activate();
    void timerTick();

    std::function<void()> steps_;
    bool running_ = false;
};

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

    QProgressBar* ProgressBar1;
    QTimer* Timer1;
    bool started = false;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void activate();
    void timerTick();

    std::function<void()> steps_;
};

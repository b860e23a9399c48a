// Progress windows shown while the device applies a slow change: a bar that
// moves once a second, closing itself after 30 ticks (the second window after
// as many as its caller asks for).
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTimer;

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    // The window appears over `parent`, the window that started the change.
    explicit TProgressForm(QWidget* parent);

    QLabel* LB_Prompt;
    QProgressBar* ProgressBar;
    QTimer* ProgressTimer;

    static constexpr int kPositionLimit = 30;

public slots:
    void tick();

protected:
    virtual int positionLimit() const { return kPositionLimit; }
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
};

class TProgressForm2 : public TProgressForm {
    Q_OBJECT
public:
    explicit TProgressForm2(QWidget* parent);

    // Ticks (seconds) before the window closes.
    int limit = kPositionLimit;

protected:
    int positionLimit() const override { return limit; }
};

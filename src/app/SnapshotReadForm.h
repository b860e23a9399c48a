// The modal window that reads the connected device into a snapshot: a
// progress bar over the windows read and a Stop button. The reads run on
// the event loop, side by side through a read pool; the window closes by
// itself when they are over.
#pragma once

#include "snapshot/SnapshotReader.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

class TSnapshotReadForm : public QDialog {
    Q_OBJECT
public:
    TSnapshotReadForm(QWidget* parent, const QString& prompt, SnapshotOptions options);
    ~TSnapshotReadForm() override;

    QLabel* LB_Prompt;
    QProgressBar* ProgressBar;
    QPushButton* btnStop;

    // Accepted: the device was read to the end. Rejected: stopped, or the
    // device did not answer who it is (`failed`).
    bool failed() const;
    const NvSNMPError& failure() const;
    bool stopped() const { return stopped_; }
    const Snapshot& snapshot() const;

    // Stop, Esc and closing the window: no read starts any more, and the
    // window closes once the running ones have ended.
    void stop();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void finished();
    void end(int result);

    NvReadPool pool_;
    std::unique_ptr<SnapshotReader> reader_;
    bool started_ = false;
    bool stopped_ = false;
    bool ended_ = false;
};

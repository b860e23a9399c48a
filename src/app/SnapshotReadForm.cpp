/*
 * A modal progress dialog that runs a SnapshotReader on a pool limited to kSnapshotReadsAtOnce
 * reads, with one progress step per window. Three flags order its life: started_ defers the read
 * until the first show, stopped_ marks a stop, and ended_ makes the close happen once. A stop
 * closes the window only when the pool is idle, either at once or from the pool's idle call.
 */
#include "app/SnapshotReadForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TSnapshotReadForm::TSnapshotReadForm(QWidget* parent, const QString& prompt,
                                     SnapshotOptions options)
    : QDialog(parent), pool_(kSnapshotReadsAtOnce),
      reader_(std::make_unique<SnapshotReader>(pool_, std::move(options))) {
    setObjectName(QStringLiteral("TSnapshotReadForm"));
    LB_Prompt = new QLabel(prompt, this);
    LB_Prompt->setObjectName(QStringLiteral("LB_Prompt"));
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    // The bar counts windows: 0 up to windowCount, set from windowsDone.
    ProgressBar->setRange(0, reader_->windowCount());
    ProgressBar->setValue(0);
    btnStop = new QPushButton(QStringLiteral("Stop"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    // Keeps Enter from pressing Stop.
    btnStop->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnStop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LB_Prompt);
    layout->addWidget(ProgressBar);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(btnStop, &QPushButton::clicked, this, &TSnapshotReadForm::stop);
    reader_->onProgress = [this] { ProgressBar->setValue(reader_->windowsDone()); };
    reader_->onFinished = [this] { finished(); };
    // A stopped pool's running reads have ended: nothing more arrives.
    pool_.onIdle = [this] {
        if (stopped_)
            end(QDialog::Rejected);
    };
}

// Answers still on their way are forgotten with the pool.
TSnapshotReadForm::~TSnapshotReadForm() {
    pool_.stop();
    // The idle call captures this dialog and is cleared so that it cannot reach it after
    // destruction.
    pool_.onIdle = nullptr;
}

bool TSnapshotReadForm::failed() const {
    return reader_->failed();
}

const NvSNMPError& TSnapshotReadForm::failure() const {
    return reader_->failure();
}

const Snapshot& TSnapshotReadForm::snapshot() const {
    return reader_->snapshot();
}

void TSnapshotReadForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_)
        return;
    started_ = true;
    // From the event loop, so that a read that ends at once closes a shown
    // window.
    QTimer::singleShot(0, this, [this] {
        if (!stopped_)
            reader_->start();
    });
}

void TSnapshotReadForm::finished() {
    if (stopped_)
        return; // the pool's idle call closes the window
    // A failed read rejects, and the caller then asks failed() and failure().
    end(reader_->failed() ? QDialog::Rejected : QDialog::Accepted);
}

void TSnapshotReadForm::stop() {
    if (stopped_ || ended_)
        return;
    stopped_ = true;
    btnStop->setEnabled(false);
    LB_Prompt->setText(QStringLiteral("Stopping\u2026"));
    pool_.stop();
    // With nothing running, the window closes now; otherwise the pool's idle call closes it.
    if (pool_.idle())
        end(QDialog::Rejected);
}

void TSnapshotReadForm::reject() {
    // Escape or closing before the deferred start marks the read stopped, so the start never runs;
    // after the start it acts as Stop.
    if (!started_) {
        stopped_ = true;
        end(QDialog::Rejected);
        return;
    }
    stop();
}

void TSnapshotReadForm::end(int result) {
    // finished, stop, reject and the idle call can all reach this, but done runs once.
    if (ended_)
        return;
    ended_ = true;
    done(result);
}

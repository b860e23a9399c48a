// The polled counter windows: a port table, and the counters of the chosen
// port read again on an interval the operator picks. Polls are asynchronous
// (the window stays responsive while the agent is slow), a tick is skipped
// while the last poll runs, and polling stops after the first failed or empty
// poll with one message, so a silent agent cannot fill the memo.
#pragma once

#include "gui/features/common/FeatureForm.h"

#include <QStringList>

#include <memory>
#include <string>

struct NvSNMPError;
class QComboBox;
class QPushButton;
class QTimer;
class QTreeWidget;
class TTableController;

class TCounterForm : public TFeatureForm {
    Q_OBJECT
public:
    ~TCounterForm() override;

    QTreeWidget* ListView1; // the port table
    QTreeWidget* ListView2; // "Name" / "Value" rows
    QTreeWidget* lvChart;   // hidden: the counter binding's single row
    QComboBox* cbxInterval;
    QTimer* Timer1;
    QPlainTextEdit* Memo1;
    QPushButton* btnGet;
    QPushButton* btnClose;

    NvSNMPRequest2Edits& portBinding() { return *port_; }
    NvSNMPRequest2Edits& counterBinding() { return *counter_; }

    // Timer intervals of the cbxInterval entries, in milliseconds (0: none).
    static constexpr int kIntervals[] = {0, 2000, 5000, 10000, 30000, 60000};
    static constexpr int kChosenInterval = 2; // "5s", set when a port is chosen

public slots:
    void btnGetClick();
    void ListView1Click();
    void cbxIntervalChange(int index);
    void Timer1Timer();

protected:
    // `valueRows`: the fixed rows of ListView2, one per counter.
    TCounterForm(const FeatureContext& context, int designedWidth, int designedHeight,
                 const QStringList& valueRows);

    // Builds the bindings over the port table (index first) and the counter
    // table, and starts the first read. Call at the end of the constructor,
    // after bindPortControls can bind the window's own controls.
    void start(const NvSNMPVarDesc* portTable, const NvSNMPVarDesc* counterTable);
    virtual void bindPortControls(NvSNMPRequest2Edits& binding) = 0;
    // The port table has been read.
    virtual void portTableRead() {}
    // A port was chosen and its counters are being read.
    virtual void portChosen() {}
    // Stops polling and empties what shows the chosen port.
    virtual void reset();
    void done(int result) override;

    TTableController& table() { return *table_; }
    bool portTableIdle() const;

private:
    void readChosenPort();
    void readCounters();
    void countersRead(const NvSNMPError& result);

    const NvSNMPVarDesc* counterTable_ = nullptr;
    NvSNMPRequest2Edits* port_ = nullptr;
    NvSNMPRequest2Edits* counter_ = nullptr;
    std::unique_ptr<TTableController> table_;
    QLabel* chartStatus_; // the counter binding's outcome lines, not kept
    // Which read a counter answer belongs to: a reset or another port makes
    // the answer of a poll under way stale.
    int generation_ = 0;
    int pollGeneration_ = -1;
    std::string chosenPort_;
    bool choiceWaiting_ = false; // chosen while a poll was out: read when it is in
};

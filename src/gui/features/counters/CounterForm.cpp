/*
 * Drives a polled counter window over two bindings: the port binding fills ListView1 and backs a
 * TTableController, and the counter binding reads one port's counters into the hidden lvChart,
 * from which countersRead copies them into ListView2's value column. Choosing a row in ListView1
 * builds the counter request for that port, reads it once and starts Timer1, and each tick reads
 * again. generation_ and pollGeneration_ tie each counter answer to the choice that asked for it,
 * so a reset or a new choice makes a poll under way stale. Derived windows build their controls,
 * then call start.
 */
#include "gui/features/counters/CounterForm.h"

#include "core/NvFieldFormat.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <iterator>

TCounterForm::TCounterForm(const FeatureContext& context, int designedWidth, int designedHeight,
                           const QStringList& valueRows)
    : TFeatureForm(context, designedWidth, designedHeight) {
    ListView1 = designed<QTreeWidget>("ListView1", this);
    ListView2 = designed<QTreeWidget>("ListView2", this);
    ListView2->setColumnCount(2);
    ListView2->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    ListView2->setRootIsDecorated(false);
    ListView2->setSelectionMode(QAbstractItemView::NoSelection);
    // One row per counter, in the order of the counter table's variables: countersRead fills row i
    // from counter variable i.
    for (const QString& name : valueRows)
        ListView2->addTopLevelItem(new QTreeWidgetItem(QStringList{name, QString()}));
    ListView2->header()->resizeSection(0, 160);
    lvChart = designed<QTreeWidget>("lvChart", this);
    lvChart->hide();
    cbxInterval = designed<QComboBox>("cbxInterval", this);
    // The entries pair by index with kIntervals ("10s" is index 3, 10000 ms), so both lists must
    // keep the same order and length.
    cbxInterval->addItems({QStringLiteral("none"), QStringLiteral("2s"), QStringLiteral("5s"),
                           QStringLiteral("10s"), QStringLiteral("30s"), QStringLiteral("1m")});
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(70);
    btnGet = designed<QPushButton>("btnGet", QStringLiteral("Refresh"), this);
    btnClose = designed<QPushButton>("btnClose", QStringLiteral("Close"), this);
    // The counter binding reports its outcome here and the label stays hidden, so only
    // countersRead puts poll failures into Memo1.
    chartStatus_ = new QLabel(this);
    chartStatus_->hide();
    setFailureTarget(Memo1);

    connect(btnGet, &QPushButton::clicked, this, &TCounterForm::btnGetClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cbxInterval, &QComboBox::activated, this, &TCounterForm::cbxIntervalChange);
    connect(Timer1, &QTimer::timeout, this, &TCounterForm::Timer1Timer);
}

TCounterForm::~TCounterForm() = default;

void TCounterForm::start(const NvSNMPVarDesc* portTable, const NvSNMPVarDesc* counterTable) {
    Timer1->stop();
    cbxInterval->setCurrentIndex(0);
    counterTable_ = counterTable;
    // bindPortControls is virtual and runs here, so a derived window must have built its controls
    // before it calls start.
    guarded([&] {
        port_ = &addBinding(portTable, MVT_UMV, 1);
        port_->attachListView(ListView1, false);
        bindPortControls(*port_);
        port_->setStatusTarget(Memo1);
        port_->onGetDone = [this](NvSNMPRequest2Controls*, const NvSNMPError&) { portTableRead(); };
        table_ = std::make_unique<TTableController>(*this, *port_);

        counter_ = &addBinding(counterTable, MVT_SV);
        counter_->attachListView(lvChart, false);
        counter_->setStatusTarget(chartStatus_);
        counter_->onGetDone = [this](NvSNMPRequest2Controls*, const NvSNMPError& result) {
            countersRead(result);
        };
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TCounterForm::ListView1Click);
        port_->get();
    });
}

bool TCounterForm::portTableIdle() const {
    return port_ && !port_->busy;
}

void TCounterForm::btnGetClick() {
    if (!portTableIdle())
        return;
    reset();
    guarded([this] { port_->get(); });
}

// Raising generation_ makes the answer of any poll under way stale, so countersRead drops it
// instead of showing it after the values were emptied.
void TCounterForm::reset() {
    Timer1->stop();
    cbxInterval->setCurrentIndex(0);
    ++generation_;
    choiceWaiting_ = false;
    for (int row = 0; row < ListView2->topLevelItemCount(); ++row)
        ListView2->topLevelItem(row)->setText(1, QString());
    lvChart->clear();
}

void TCounterForm::ListView1Click() {
    const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
    if (selected.isEmpty() || !counter_) {
        reset();
        return;
    }
    ++generation_;
    // The chosen port is the listed text of the port table's variable 0, its index.
    chosenPort_ = selected.first()->text(port_->columnOf(0)).toStdString();
    // A poll under way asks for the port chosen before: its answer is
    // dropped, and this port is read once it is in, so that one port's
    // counters never show under another.
    choiceWaiting_ = counter_->busy;
    if (!choiceWaiting_)
        readChosenPort();
}

// The request is rebuilt for each choice: the counter table's variables with chosenPort_ appended
// to their OIDs, so one request reads that port's counters only.
void TCounterForm::readChosenPort() {
    choiceWaiting_ = false;
    const bool reading = guarded([&] {
        NvSNMPVarList counters(counterTable_, MVT_SV, 0);
        counters.appendToOids(chosenPort_);
        counter_->request.varList.assign(counters);
        counter_->attachListView(lvChart, false);
        readCounters();
    });
    if (!reading) {
        reset();
        return;
    }
    // Setting the index from code does not emit activated, so the timer is started here:
    // kChosenInterval 2 gives 5000 ms.
    cbxInterval->setCurrentIndex(kChosenInterval);
    Timer1->start(kIntervals[kChosenInterval]);
    portChosen();
}

// Index 0 is "none", and out-of-range indexes stop polling too; QTimer::start restarts a running
// timer, so the new interval counts from now.
void TCounterForm::cbxIntervalChange(int index) {
    if (index <= 0 || index >= static_cast<int>(std::size(kIntervals))) {
        Timer1->stop();
        return;
    }
    Timer1->start(kIntervals[index]);
}

void TCounterForm::Timer1Timer() {
    // A poll still under way: this tick is skipped, ticks never pile up.
    if (!counter_ || counter_->busy)
        return;
    // A poll that cannot even be sent stops polling, as a failed one does.
    if (!guarded([this] { readCounters(); }))
        reset();
}

void TCounterForm::readCounters() {
    pollGeneration_ = generation_;
    counter_->get();
}

// A stale answer is dropped, or the waiting choice is read now that the binding is free. A
// failure, or an answer with no row or with any placeholder value, is shown once and stops
// polling. Only then are the values copied.
void TCounterForm::countersRead(const NvSNMPError& result) {
    if (pollGeneration_ != generation_) {
        // A reset or another port came first.
        if (choiceWaiting_)
            readChosenPort();
        return;
    }
    if (result.code != 0) {
        Memo1->appendPlainText(QString::fromStdString(result.message));
        reset();
        return;
    }
    QTreeWidgetItem* row = lvChart->topLevelItem(0);
    bool complete = row != nullptr;
    for (int i = 0; complete && i < counter_->request.varList.count(); ++i)
        complete = !isPlaceholderText(counter_->request.varList.item(i).value);
    if (!complete) {
        Memo1->appendPlainText(QStringLiteral("Get data not completed!"));
        reset();
        return;
    }
    // Copies up to the shorter count: with three rows and two counters, the third row stays empty.
    for (int i = 0; i < ListView2->topLevelItemCount() && i < counter_->request.varList.count();
         ++i)
        ListView2->topLevelItem(i)->setText(1, row->text(counter_->columnOf(i)));
}

// The timer is stopped first, so no tick starts a read once the dialog is done.
void TCounterForm::done(int result) {
    Timer1->stop();
    TFeatureForm::done(result);
}

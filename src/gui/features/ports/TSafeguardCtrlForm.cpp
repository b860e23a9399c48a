/*
 * Edits four safeguard settings, each behind a check box, and shows the device's current status
 * read-only. btnRefreshClick reads all values and keeps a snapshot of the rising and falling
 * thresholds in currentRising_ and the hidden lbCurrentFalling. btnSetClick uses that snapshot to
 * judge the pair the device would hold after a write. It writes each ticked setting alone, orders
 * the two thresholds so the falling one never exceeds the rising one between writes, and stops at
 * the first refusal, putting back a threshold already written when its partner fails.
 */
#include "gui/features/ports/TSafeguardCtrlForm.h"

#include "core/NvAccessGuard.h"
#include "core/NvChecks.h"
#include "core/NvOptionList.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <vector>

namespace {

constexpr NvOptionEntry kSafeguardModes[] = {{1, "strict"}, {2, "fuzzy"}, {0, nullptr}};
constinit const NvOptionList optSafeguardMode(kSafeguardModes);

constexpr NvOptionEntry kSafeguardStatus[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
constinit const NvOptionList optSafeguardStatus(kSafeguardStatus);

// knowCurrentThresholds indexes this array by Rising and Falling, so entry order must match the
// Var values; the all-null entry ends the table.
const NvSNMPVarDesc kSafeguard[] = {
    {"1.3.6.1.4.1.99321.12.19.2.1", "Safeguard Rising Threshold", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.19.2.2", "Safeguard Falling Threshold", SYNTAX_INTEGER,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.19.2.3", "Safeguard mode", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optSafeguardMode},
    {"1.3.6.1.4.1.99321.12.19.2.4", "Safeguard Alarm Admin State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.12.19.2.5", "Safeguard Current Status", SYNTAX_INTEGER, ACCESS_READONLY,
     &optSafeguardStatus},
    {nullptr, nullptr, 0, 0},
};

constexpr const char* kThreshold = "%i{n20x100l3}";

// The same 20 to 100 range is checked before any threshold is sent.
bool inRange(const QLineEdit* edit) {
    return nvcheck::isNumberIn(edit->text().toStdString(), 20, 100);
}

} // namespace

TSafeguardCtrlForm::TSafeguardCtrlForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("SafeguardCtrlForm"));
    setWindowTitle(QStringLiteral("Safeguard Control"));
    ckRising = designed<QCheckBox>("ckRising", this);
    edtRising = designed<QLineEdit>("edtRising", this);
    ckFalling = designed<QCheckBox>("ckFalling", this);
    edtFalling = designed<QLineEdit>("edtFalling", this);
    ckMode = designed<QCheckBox>("ckMode", this);
    cbxMode = designed<QComboBox>("cbxMode", this);
    ckAlarm = designed<QCheckBox>("ckAlarm", this);
    cbxAlarm = designed<QComboBox>("cbxAlarm", this);
    cbxCurrentState = designed<QComboBox>("cbxCurrentState", this);
    // The current status is read-only on the device, so its combo only displays.
    cbxCurrentState->setEnabled(false);
    lbCurrentFalling = designed<QLabel>("lbCurrentFalling", this);
    // Never shown: it keeps the falling threshold as last read, the partner of currentRising_.
    lbCurrentFalling->hide();
    btnCheckAll = addLeftButton("btnCheckAll", QStringLiteral("Check All"),
                                &TSafeguardCtrlForm::btnCheckAllClick);
    btnClearChecks = addLeftButton("btnClearChecks", QStringLiteral("Clear Checks"),
                                   &TSafeguardCtrlForm::btnClearChecksClick);
    btnSet = addButton("btnSet", QStringLiteral("Set"), &TSafeguardCtrlForm::btnSetClick);
    btnRefresh =
        addButton("btnRefresh", QStringLiteral("Refresh"), &TSafeguardCtrlForm::btnRefreshClick);
    addStatusBar();
    StatusPanel = addStatusPanel("StatusPanel");

    auto* grid = new QGridLayout;
    const std::vector<std::pair<QCheckBox*, QWidget*>> rows = {
        {ckRising, edtRising}, {ckFalling, edtFalling}, {ckMode, cbxMode}, {ckAlarm, cbxAlarm}};
    const char* labels[] = {"Safeguard Rising Threshold", "Safeguard Falling Threshold",
                            "Safeguard mode", "Safeguard Alarm Admin State"};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(rows[i].first, i, 0);
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), this), i, 1);
        grid->addWidget(rows[i].second, i, 2);
        connect(rows[i].first, &QCheckBox::clicked, this, &TSafeguardCtrlForm::checkClicked);
    }
    grid->addWidget(new QLabel(QStringLiteral("Safeguard Current Status"), this), 4, 1);
    grid->addWidget(cbxCurrentState, 4, 2);
    layOut(grid);

    // Rows are added in Var order because btnSetClick finds a setting's check box by indexing
    // rows() with its Var value.
    checked_.add({ckRising, edtRising, Rising, {}});
    checked_.add({ckFalling, edtFalling, Falling, {}});
    checked_.add({ckMode, cbxMode, Mode, {}});
    checked_.add({ckAlarm, cbxAlarm, Alarm, {}});
    // Set stays off until a box is ticked; checkClicked keeps it in step.
    btnSet->setEnabled(false);
    guarded([this] {
        binding_ = &addBinding(kSafeguard, SVT_SV);
        binding_->asynchronous = false;
        binding_->bindEdits(Rising, kThreshold, edtRising);
        binding_->bindEdits(Falling, kThreshold, edtFalling);
        binding_->bindComboBox(Mode, cbxMode);
        binding_->bindComboBox(Alarm, cbxAlarm);
        binding_->bindComboBox(CurrentStatus, cbxCurrentState);
        binding_->setStatusTarget(StatusPanel);
    });
    // Initial read, which also fills the threshold snapshot.
    btnRefreshClick();
}

void TSafeguardCtrlForm::btnRefreshClick() {
    if (!binding_)
        return;
    whenReady([this] {
        binding_->get();
        // The snapshot is taken from the request right after the read, before the operator edits
        // the fields, so it holds the device's values.
        const NvSNMPVarList& vars = binding_->request.varList;
        currentRising_ = vars.item(Rising).value;
        lbCurrentFalling->setText(QString::fromStdString(vars.item(Falling).value));
    });
}

void TSafeguardCtrlForm::checkClicked() {
    btnSet->setEnabled(!checked_.ticked().empty());
}

void TSafeguardCtrlForm::btnCheckAllClick() {
    checked_.checkAll();
    checkClicked();
}

void TSafeguardCtrlForm::btnClearChecksClick() {
    checked_.clear();
    checkClicked();
}

namespace {
// Empty or non-numeric text gives nullopt, so a threshold never read does not count as zero.
std::optional<int> numberOf(const QString& text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}
} // namespace

bool TSafeguardCtrlForm::knowCurrentThresholds() {
    // With both snapshot values numeric no read is needed. Otherwise both are read by a request of
    // its own, leaving the binding and the operator's edits untouched; the result is guarded's,
    // false when the read failed.
    if (numberOf(QString::fromStdString(currentRising_)) && numberOf(lbCurrentFalling->text()))
        return true;
    return guarded([this] {
        const NvSNMPVarDesc pair[] = {
            kSafeguard[Rising], kSafeguard[Falling], {nullptr, nullptr, 0, 0}};
        NvSNMPRequest reader;
        // The pair array holds copies of the two descriptors, so item 0 is the rising and item 1
        // the falling threshold.
        reader.varList.assign(NvSNMPVarList(pair, SVT_SV, 0));
        reader.getStep(true);
        currentRising_ = reader.varList.item(0).value;
        lbCurrentFalling->setText(QString::fromStdString(reader.varList.item(1).value));
    });
}

bool TSafeguardCtrlForm::writeAlone(int v) {
    NvAccessGuard guard(binding_->request.varList);
    // The guard narrows the binding's variable list to v for its lifetime, so the set below sends
    // only that one setting.
    guard.excludeAllBut({v});
    return guarded([this] { binding_->set(false, false); });
}

void TSafeguardCtrlForm::btnSetClick() {
    if (!binding_)
        return;
    const bool rising = ckRising->isChecked();
    const bool falling = ckFalling->isChecked();
    // The snapshot is only needed when a threshold is being written.
    if ((rising || falling) && !knowCurrentThresholds())
        return;
    // The pair as the device would hold it after the write; the device
    // refuses a falling threshold above the rising one, so such a pair is
    // refused here before anything is sent. A threshold the device did not
    // give is not counted as any number.
    const std::optional<int> newRising =
        rising ? numberOf(edtRising->text()) : numberOf(QString::fromStdString(currentRising_));
    const std::optional<int> newFalling =
        falling ? numberOf(edtFalling->text()) : numberOf(lbCurrentFalling->text());
    // Example: device at rising 80 and falling 40, only Falling ticked with 90 typed. newRising is
    // 80 from the snapshot and newFalling is 90, so the third check fails and focus goes to
    // edtFalling. If either number is unknown the comparison is skipped.
    const bool valid =
        passChecks(this, {{[&] { return !rising || inRange(edtRising); },
                           "Rising Threshold should between 20-100", edtRising},
                          {[&] { return !falling || inRange(edtFalling); },
                           "Falling Threshold should between 20-100", edtFalling},
                          {[&] {
                               return !(rising || falling) || !newRising || !newFalling ||
                                      *newFalling <= *newRising;
                           },
                           "Falling Threshold should not be greater than Rising Threshold",
                           falling ? edtFalling : edtRising}});
    if (!valid || !ready())
        return;
    // Copies all edits into the variable list; writeAlone then sends one variable at a time from
    // it.
    if (!guarded([this] { binding_->collectValues(); }))
        return;
    NvSNMPVarList& vars = binding_->request.varList;
    const std::string oldRising = currentRising_;
    const std::string oldFalling = lbCurrentFalling->text().toStdString();
    // Lowering the falling threshold first, or raising the rising one first,
    // keeps every state between the writes one the device takes.
    const std::optional<int> currentFalling = numberOf(QString::fromStdString(oldFalling));
    // Example: from 80/60 to 50/30, rising first would pass through 50/60 and be refused, so
    // falling goes first (80/30, then 50/30). From 80/60 to 90/85, rising first passes 90/60.
    // newFalling holds a number here because a ticked falling value passed inRange.
    const bool fallingFirst = rising && falling && currentFalling && *newFalling < *currentFalling;
    std::vector<int> order;
    if (fallingFirst)
        order = {Falling, Rising};
    else
        order = {Rising, Falling};
    // Mode and alarm come after both thresholds, so a threshold failure can only follow another
    // threshold's write.
    order.push_back(Mode);
    order.push_back(Alarm);
    int thresholdsWritten = 0;
    for (int v : order) {
        if (!checked_.rows()[static_cast<std::size_t>(v)].box->isChecked())
            continue;
        if (writeAlone(v)) {
            // Counts written thresholds; a count of one at a threshold failure means its partner
            // went out just before.
            thresholdsWritten += v == Rising || v == Falling;
            continue;
        }
        // A pair half applied is no state the operator asked for: the
        // threshold already written goes back to what it was.
        const int first = v == Rising ? Falling : Rising;
        const std::string& before = first == Rising ? oldRising : oldFalling;
        // The rollback runs only for a threshold failure after its partner was written, and only
        // when the partner's old value is a number.
        if ((v == Rising || v == Falling) && thresholdsWritten == 1 &&
            numberOf(QString::fromStdString(before))) {
            // The device's reason is saved before the rollback write and shown afterwards, so the
            // message is about the refused write and not the rollback.
            const QString failure = StatusPanel->text();
            vars.item(first).value = before;
            writeAlone(first);
            showFailure(failure);
        }
        // Any refusal ends the loop without a refresh, so the snapshot keeps its values from
        // before the writes.
        return;
    }
    // Re-reads everything so the snapshot matches the newly written thresholds.
    btnRefreshClick();
}

/*
 * Builds the dot3 pause window on TCounterForm. The port table lists each port's admin and oper
 * pause modes, the chosen port's two pause frame counters are polled, and Set writes the admin
 * mode of the selected port through the table controller. The hidden edtIndex carries the selected
 * row's index into that write. btnSet is enabled only from a port being chosen until the next
 * reset.
 */
#include "gui/features/counters/Tdot3PauseForm.h"

#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Row order matches the Var enum (Index 0, AdminMode 1, OperMode 2), which bindPortControls uses
// as variable numbers.
const NvSNMPVarDesc kPausePorts[] = {
    {oids::kDot3StatsIndex, "Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optPauseMode},
    {"1.3.6.1.2.1.10.7.10.1.2", "Oper Mode", SYNTAX_INTEGER, ACCESS_READONLY, &optPauseMode},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kPauseCounters[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

} // namespace

Tdot3PauseForm::Tdot3PauseForm(const FeatureContext& context)
    : TCounterForm(context, kDesignedWidth, kDesignedHeight,
                   {QStringLiteral("In Pause Frame"), QStringLiteral("Out Pause Frame")}) {
    setObjectName(QStringLiteral("dot3PauseForm"));
    setWindowTitle(QStringLiteral("dot3PauseForm"));
    // Hidden but bound to Index, so the row written is the selected port's.
    edtIndex = designed<QLineEdit>("edtIndex", this);
    edtIndex->hide();
    cbxAdminMode = designed<QComboBox>("cbxAdminMode", this);
    btnSet = designed<QPushButton>("btnSet", QStringLiteral("Set"), this);

    auto* fields = new QHBoxLayout;
    fields->addWidget(new QLabel(QStringLiteral("Admin Mode"), this));
    fields->addWidget(cbxAdminMode);
    fields->addSpacing(16);
    fields->addWidget(new QLabel(QStringLiteral("Interval Time"), this));
    fields->addWidget(cbxInterval);
    fields->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnGet);
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addLayout(fields);
    top->addWidget(ListView2);
    top->addWidget(Memo1);
    top->addLayout(buttons);
    ListView2->setMaximumHeight(80);
    connect(btnSet, &QPushButton::clicked, this, &Tdot3PauseForm::btnSetClick);

    start(kPausePorts, kPauseCounters);
    // Disabled after start, so no write can go out before a port is chosen; portChosen enables it.
    btnSet->setEnabled(false);
}

void Tdot3PauseForm::bindPortControls(NvSNMPRequest2Edits& binding) {
    binding.bindEdits(Index, "%i", edtIndex);
    binding.bindComboBox(AdminMode, cbxAdminMode);
}

void Tdot3PauseForm::portChosen() {
    btnSet->setEnabled(true);
}

void Tdot3PauseForm::reset() {
    TCounterForm::reset();
    // Index -1 empties the combo, so the last port's mode does not stay showing.
    cbxAdminMode->setCurrentIndex(-1);
    btnSet->setEnabled(false);
}

void Tdot3PauseForm::btnSetClick() {
    // Refused while the port table is being read or with no row selected.
    if (!portTableIdle() || ListView1->selectedItems().isEmpty())
        return;
    // The write re-reads the port table once the device took it; a refusal
    // keeps the list, its message in the memo.
    table().write({}, true);
    // Runs whatever the write returned: polling stops, the combo empties and Set stays disabled
    // until a port is chosen again.
    reset();
}

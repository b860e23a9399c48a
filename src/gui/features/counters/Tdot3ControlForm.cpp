/*
 * Builds the dot3 control window on TCounterForm. The port table lists each port's index and its
 * supported functions as a bit string, shown through eight check boxes of which only the pause bit
 * is visible. The single counter is polled for the chosen port into the one row of ListView2.
 */
#include "gui/features/counters/Tdot3ControlForm.h"

#include "core/Oids.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Index stays variable 0, the one the chosen port is read from; bindPortControls addresses
// Function Supported as variable 1.
const NvSNMPVarDesc kControlPorts[] = {
    {oids::kDot3StatsIndex, "Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", SYNTAX_BITSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kControlCounters[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

} // namespace

Tdot3ControlForm::Tdot3ControlForm(const FeatureContext& context)
    : TCounterForm(context, kDesignedWidth, kDesignedHeight,
                   {QStringLiteral("Recived Unknown Opcodes")}) {
    setObjectName(QStringLiteral("dot3ControlForm"));
    setWindowTitle(QStringLiteral("dot3 Control Table"));
    auto* functions = new QHBoxLayout;
    functions->addWidget(new QLabel(QStringLiteral("Function Support"), this));
    // The boxes are named CheckBox1 to CheckBox8 and all start disabled; only the one at kPauseBit
    // shows, the rest still receive their bits from the binding.
    for (std::size_t i = 0; i < CheckBoxes.size(); ++i) {
        const QByteArray name = "CheckBox" + QByteArray::number(static_cast<int>(i) + 1);
        CheckBoxes[i] = designed<QCheckBox>(name.constData(), QStringLiteral("pause"), this);
        CheckBoxes[i]->setVisible(static_cast<int>(i) == kPauseBit);
        CheckBoxes[i]->setEnabled(false);
        functions->addWidget(CheckBoxes[i]);
    }
    functions->addStretch();

    auto* interval = new QHBoxLayout;
    interval->addWidget(new QLabel(QStringLiteral("Interval Time"), this));
    interval->addWidget(cbxInterval);
    interval->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnGet);
    buttons->addWidget(btnClose);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addLayout(functions);
    top->addLayout(interval);
    top->addWidget(ListView2);
    top->addWidget(Memo1);
    top->addLayout(buttons);
    ListView2->setMaximumHeight(60);

    // start comes last because it calls bindPortControls, which needs CheckBoxes filled.
    start(kControlPorts, kControlCounters);
}

void Tdot3ControlForm::bindPortControls(NvSNMPRequest2Edits& binding) {
    // Bit positions 0 to 7 map in order onto CheckBoxes[0] to CheckBoxes[7].
    binding.bindCheckBoxList(1, "0,1,2,3,4,5,6,7",
                             std::vector<QCheckBox*>(CheckBoxes.begin(), CheckBoxes.end()));
}

void Tdot3ControlForm::portTableRead() {
    // The loop stops before the last box, and of the others only the visible ones are enabled,
    // here the pause box alone.
    for (std::size_t i = 0; i + 1 < CheckBoxes.size(); ++i)
        if (!CheckBoxes[i]->isHidden())
            CheckBoxes[i]->setEnabled(true);
}

void Tdot3ControlForm::reset() {
    TCounterForm::reset();
    // Unchecks the same boxes portTableRead enables.
    for (std::size_t i = 0; i + 1 < CheckBoxes.size(); ++i)
        if (!CheckBoxes[i]->isHidden())
            CheckBoxes[i]->setChecked(false);
}

/*
 * Switches the device's spanning tree algorithm between disabled and enabled through one
 * read-write scalar bound to a combo box. The constructor builds the row, binds the scalar and
 * reads it at once; Refresh reads it again once the form is ready. Set writes synchronously
 * through writeState, asks before enabling and then shows a modal progress window, and afterwards
 * reads the value back unless the write was refused.
 */
#include "gui/features/stp/TSpanningTreeAlgorithmForm.h"

#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/ProgressForm.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// One variable and an all-null entry that ends the list; the option list gives the combo box its
// disabled and enabled texts.
const NvSNMPVarDesc kStpState[] = {
    {oids::kSpanningTreeAlgorithm, "Spanning Tree Algorithm", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("SpanningTreeAlgorithmForm"));
    setWindowTitle(QStringLiteral("Spanning Tree Algorithm"));
    ComboBox1 = designed<QComboBox>("ComboBox1", this);
    btnGet =
        addButton("btnGet", QStringLiteral("Refresh"), &TSpanningTreeAlgorithmForm::btnGetClick);
    btnSet = addButton("btnSet", QStringLiteral("Set"), &TSpanningTreeAlgorithmForm::btnSetClick);
    addStatusBar();
    StatusPanel1 = addStatusPanel("StatusPanel1");

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Spanning Tree Algorithm"), this));
    row->addWidget(ComboBox1, 1);
    layOut(row);

    guarded([this] {
        binding_ = &addBinding(kStpState, SVT_SV);
        binding_->bindComboBox(0, ComboBox1);
        binding_->setStatusTarget(StatusPanel1);
        binding_->get();
    });
}

// binding_ stays null when the binding setup in the constructor did not complete, so neither
// button does anything then.
void TSpanningTreeAlgorithmForm::btnGetClick() {
    if (binding_)
        whenReady([this] { binding_->get(); });
}

bool TSpanningTreeAlgorithmForm::writeState() {
    // Synchronous, so that the progress window follows only a write the
    // device took.
    const bool asynchronous = binding_->asynchronous;
    // Turned off only for this one set and put back afterwards, so other requests on the binding
    // keep the mode they had.
    binding_->asynchronous = false;
    const bool written = guarded([this] { binding_->set(true, true); });
    binding_->asynchronous = asynchronous;
    return written;
}

void TSpanningTreeAlgorithmForm::btnSetClick() {
    if (!binding_ || !ready())
        return;
    // Compared against the shown option text, so only the choice "enabled" asks for confirmation
    // and gets the progress window; any other choice is written without asking.
    if (ComboBox1->currentText() == QLatin1String("enabled")) {
        if (platform().confirm(
                this,
                QStringLiteral("To enable STP may take a long time. Do you want to go on?"))) {
            // A refused enable returns before the progress window, leaving the refusal message in
            // the first panel.
            if (!writeState())
                return;
            TProgressForm progress(this);
            progress.setWindowTitle(QStringLiteral("Enable STP Progress"));
            progress.LB_Prompt->setText(QStringLiteral("Enable STP is doing..."));
            progress.exec();
        }
    } else if (!writeState()) {
        // The device kept its state; a read now would cover the refusal's
        // message with its own outcome line.
        return;
    }
    // Reached after a write the device took, and also when the operator declines the confirmation;
    // in both cases the read puts the device's actual state back into the combo box.
    whenReady([this] { binding_->get(); });
}

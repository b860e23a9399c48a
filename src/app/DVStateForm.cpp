/*
 * Builds the Double VLAN window, binds its one combo box to the device's global Double VLAN state
 * through an NvSNMPRequest2Edits, and reads that state at once. Refresh reads it again. Set asks
 * for confirmation, writes through the binding, then shows a modal progress window. An NvException
 * from either request ends up as text in the status panel.
 */
#include "app/DVStateForm.h"

#include "core/NvErrors.h"
#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/ProgressForm.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The binding's only variable, with a null entry ending the table; it becomes index 0, which
// bindComboBox(0, ...) below refers to.
const NvSNMPVarDesc kDoubleVlanState[] = {
    {oids::kDoubleVlanGlobalState, "Double VLAN Global State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TDVStateForm::TDVStateForm(QWidget* parent, const QString& addressText, bool largeFonts)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DVStateForm"));
    setWindowTitle(QStringLiteral("Double VLAN Configuration: ") + addressText);
    // With large fonts, 400 by 118 becomes 500 by 147, since 118 * 1.25 = 147.5 is cut to 147.
    const double scale = largeFonts ? 1.25 : 1.0;
    resize(static_cast<int>(kDesignedWidth * scale), static_cast<int>(kDesignedHeight * scale));

    auto* label = new QLabel(QStringLiteral("Global State"), this);
    label->setGeometry(16, 20, 80, 20);
    cbxState = new QComboBox(this);
    cbxState->setObjectName(QStringLiteral("cbxState"));
    cbxState->setGeometry(104, 16, 160, 24);
    btnGet = new QPushButton(QStringLiteral("Refresh"), this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnGet->setGeometry(60, 54, 75, 25);
    btnSet = new QPushButton(QStringLiteral("Set"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    btnSet->setGeometry(152, 54, 75, 25);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    statusPanel = new QLabel(StatusBar1);
    StatusBar1->addWidget(statusPanel, 1);
    // The bar is placed after resize() so that height() and width() already give the scaled size
    // and the bar sits along the bottom 22 pixels.
    StatusBar1->setGeometry(0, height() - 22, width(), 22);

    connect(btnGet, &QPushButton::clicked, this, &TDVStateForm::btnGetClick);
    connect(btnSet, &QPushButton::clicked, this, &TDVStateForm::btnSetClick);

    binding_ = std::make_unique<NvSNMPRequest2Edits>(this);
    // The variable list has to be filled before the combo box is bound to its index 0.
    binding_->request.varList.assign(NvSNMPVarList(kDoubleVlanState, SVT_SV, 0));
    binding_->bindComboBox(0, cbxState);
    binding_->setStatusTarget(StatusBar1);
    btnGetClick();
}

// The binding goes with the window; its request waits for an answer under way.
TDVStateForm::~TDVStateForm() = default;

void TDVStateForm::btnGetClick() {
    try {
        binding_->get();
    } catch (const NvException& e) {
        statusPanel->setText(QString::fromStdString(e.message()));
    }
}

void TDVStateForm::btnSetClick() {
    // Nothing is sent when the operator declines.
    if (!platform().confirm(
            this, QStringLiteral("Config Double VLAN need to reset system config, Are you sure?")))
        return;
    try {
        binding_->set(true, true);
    } catch (const NvException& e) {
        statusPanel->setText(QString::fromStdString(e.message()));
        // A failed write returns here, so the progress window only opens after a write was sent.
        return;
    }
    TProgressForm2 progress(this);
    progress.setWindowTitle(QStringLiteral("Set Double VLAN State"));
    progress.LB_Prompt->setText(QStringLiteral("Change Double VLAN State is doing..."));
    // exec() blocks until the progress window closes.
    progress.exec();
}

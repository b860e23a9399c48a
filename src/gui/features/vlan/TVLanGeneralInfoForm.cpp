/*
 * Reads the bridge's 802.1Q base group into four framed texts and a GVRP status combo through one
 * scalar binding, which reports to the status bar and is read once at construction. Refresh reads
 * again and Set writes, each run through whenReady and only if the binding was made.
 */
#include "gui/features/vlan/TVLanGeneralInfoForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

// Descriptors are in Var order; of the five, only GVRP Status is read-write.
const NvSNMPVarDesc kDot1qBase[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", SYNTAX_UINTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.4", "Current Num Of VLANs", SYNTAX_UINTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("VLanGeneralInfoForm"));
    setWindowTitle(QStringLiteral("802.1Q Basic Configure"));
    ST_VLANVersionNumber = designed<QLabel>("ST_VLANVersionNumber", this);
    ST_MaxVLANID = designed<QLabel>("ST_MaxVLANID", this);
    ST_MaxSupportedVLANs = designed<QLabel>("ST_MaxSupportedVLANs", this);
    ST_CurrentNumOfVLANs = designed<QLabel>("ST_CurrentNumOfVLANs", this);
    CB_GVRPStatus = designed<QComboBox>("CB_GVRPStatus", this);
    RefreshBtn =
        addButton("RefreshBtn", QStringLiteral("Refresh"), &TVLanGeneralInfoForm::RefreshBtnClick);
    SetBtn = addButton("SetBtn", QStringLiteral("Set"), &TVLanGeneralInfoForm::SetBtnClick);
    addStatusBar();

    auto* form = new QFormLayout;
    const std::pair<const char*, QLabel*> texts[] = {
        {"VLAN Version Number", ST_VLANVersionNumber},
        {"Max VLAN ID", ST_MaxVLANID},
        {"Max Supported VLANs", ST_MaxSupportedVLANs},
        {"Current Num Of VLANs", ST_CurrentNumOfVLANs},
    };
    // Each text gets a sunken panel frame and a row labelled with its descriptor's name.
    for (auto [label, text] : texts) {
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        form->addRow(QString::fromLatin1(label), text);
    }
    form->addRow(QStringLiteral("GVRP Status"), CB_GVRPStatus);
    layOut(form);

    // If this setup fails, binding_ stays null and both buttons do nothing.
    guarded([this] {
        binding_ = &addBinding(kDot1qBase, SVT_SV);
        binding_->bindStaticText(VersionNumber, ST_VLANVersionNumber);
        binding_->bindStaticText(MaxVlanId, ST_MaxVLANID);
        binding_->bindStaticText(MaxSupportedVlans, ST_MaxSupportedVLANs);
        binding_->bindStaticText(NumVlans, ST_CurrentNumOfVLANs);
        binding_->bindComboBox(GvrpStatus, CB_GVRPStatus);
        // Status messages go to the status bar added earlier, so addStatusBar must run before this
        // line.
        binding_->setStatusTarget(StatusBar1);
        binding_->get();
    });
}

void TVLanGeneralInfoForm::RefreshBtnClick() {
    if (binding_)
        whenReady([this] { binding_->get(); });
}

void TVLanGeneralInfoForm::SetBtnClick() {
    // Like Refresh, Set goes through whenReady, and the null check covers a failed setup.
    if (binding_)
        whenReady([this] { binding_->set(true, true); });
}

/*
 * Shows two read-only bridge scalars, each through its own single-variable binding. The device
 * capabilities bit string goes into a sunken label, and the traffic classes state into a disabled
 * combo. Both bindings report to the status bar, and btnGetClick reads them when the window opens
 * and on Refresh.
 */
#include "gui/features/stp/TPBridgeConfigForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const NvSNMPVarDesc kDeviceCapabilities[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", SYNTAX_BITSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

const NvSNMPVarDesc kTrafficClassesEnabled[] = {
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", SYNTAX_INTEGER, ACCESS_READONLY,
     &optTrueFalse},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TPBridgeConfigForm::TPBridgeConfigForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("PBridgeConfigForm"));
    setWindowTitle(QStringLiteral("802.1P Basic Configure"));
    ST_DeviceCapabilities = designed<QLabel>("ST_DeviceCapabilities", this);
    ST_DeviceCapabilities->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cbxTrafficClasses = designed<QComboBox>("cbxTrafficClasses", this);
    btnGet = addButton("btnGet", QStringLiteral("Refresh"), &TPBridgeConfigForm::btnGetClick);
    // Set is given no slot and stays hidden.
    btnSet = addButton("btnSet", QStringLiteral("Set"));
    btnSet->hide();
    addStatusBar();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Device Capabilities"), ST_DeviceCapabilities);
    form->addRow(QStringLiteral("Traffic Classes State"), cbxTrafficClasses);
    layOut(form);

    // Each binding pointer is assigned only inside this block and stays null if the block does not
    // finish. btnGetClick checks for that.
    guarded([this] {
        capabilities_ = &addBinding(kDeviceCapabilities, SVT_SV);
        capabilities_->bindStaticText(0, ST_DeviceCapabilities);
        capabilities_->setStatusTarget(StatusBar1);
        trafficClasses_ = &addBinding(kTrafficClassesEnabled, SVT_SV);
        trafficClasses_->bindComboBox(0, cbxTrafficClasses);
        trafficClasses_->setStatusTarget(StatusBar1);
    });
    // Shows the state; never changed from here.
    cbxTrafficClasses->setEnabled(false);
    // Reads both values as soon as the window is built.
    btnGetClick();
}

void TPBridgeConfigForm::btnGetClick() {
    // The reads run through whenReady. Each binding is read on its own, so a missing binding does
    // not stop the other one.
    whenReady([this] {
        if (capabilities_)
            capabilities_->get();
        if (trafficClasses_)
            trafficClasses_->get();
    });
}

#include "gui/features/stp/TPBridgeConfigForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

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
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("PBridgeConfigForm"));
    setWindowTitle(QStringLiteral("802.1P Basic Configure"));
    ST_DeviceCapabilities = designed<QLabel>("ST_DeviceCapabilities", this);
    ST_DeviceCapabilities->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cbxTrafficClasses = designed<QComboBox>("cbxTrafficClasses", this);
    btnGet = designed<QPushButton>("btnGet", QStringLiteral("Refresh"), this);
    btnSet = designed<QPushButton>("btnSet", QStringLiteral("Set"), this);
    btnSet->hide();
    StatusBar1 = designed<QStatusBar>("StatusBar1", this);
    StatusBar1->setSizeGripEnabled(false);
    setFailureTarget(StatusBar1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Device Capabilities"), ST_DeviceCapabilities);
    form->addRow(QStringLiteral("Traffic Classes State"), cbxTrafficClasses);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnGet);
    buttons->addWidget(btnSet);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addStretch();
    top->addLayout(buttons);
    top->addWidget(StatusBar1);
    connect(btnGet, &QPushButton::clicked, this, &TPBridgeConfigForm::btnGetClick);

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
    btnGetClick();
}

void TPBridgeConfigForm::btnGetClick() {
    whenReady([this] {
        if (capabilities_)
            capabilities_->get();
        if (trafficClasses_)
            trafficClasses_->get();
    });
}

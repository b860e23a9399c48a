// "802.1P Basic Configure": the bridge's 802.1D/802.1P capabilities and
// whether traffic classes are on, read only.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"

class QComboBox;
class QLabel;
class QPushButton;

class TPBridgeConfigForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TPBridgeConfigForm(const FeatureContext& context);

    QLabel* ST_DeviceCapabilities;
    QComboBox* cbxTrafficClasses;
    QPushButton* btnGet;
    QPushButton* btnSet; // hidden: nothing is written here

    static constexpr int kDesignedWidth = 340;
    static constexpr int kDesignedHeight = 170;

    NvSNMPRequest2Edits& capabilityBinding() { return *capabilities_; }
    NvSNMPRequest2Edits& trafficClassBinding() { return *trafficClasses_; }

public slots:
    void btnGetClick();

private:
    NvSNMPRequest2Edits* capabilities_ = nullptr;
    NvSNMPRequest2Edits* trafficClasses_ = nullptr;
};

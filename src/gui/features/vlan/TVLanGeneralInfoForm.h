// "802.1Q Basic Configure": the bridge's 802.1Q version and VLAN limits, and
// its GVRP state, the one value written here.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"

class QComboBox;
class QLabel;
class QPushButton;

class TVLanGeneralInfoForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(const FeatureContext& context);

    QLabel* ST_VLANVersionNumber;
    QLabel* ST_MaxVLANID;
    QLabel* ST_MaxSupportedVLANs;
    QLabel* ST_CurrentNumOfVLANs;
    QComboBox* CB_GVRPStatus;
    QPushButton* RefreshBtn;
    QPushButton* SetBtn;

    enum Var { VersionNumber, MaxVlanId, MaxSupportedVlans, NumVlans, GvrpStatus };

    static constexpr int kDesignedWidth = 360;
    static constexpr int kDesignedHeight = 240;

    NvSNMPRequest2Edits& binding() { return *binding_; }

public slots:
    void RefreshBtnClick();
    void SetBtnClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
};

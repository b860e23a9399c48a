// "VLAN Port Information Form": each bridge port's VLAN settings (its PVID,
// the frames it admits, ingress filtering, GVRP), edited in the fields under
// the list.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

class QComboBox;
class QLineEdit;

class TVLanPortInfomationForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TVLanPortInfomationForm(const FeatureContext& context);

    QLabel* ST_PortNumber;
    QLineEdit* PortVLanID;
    QComboBox* CB_AcceptableFrameTypes;
    QComboBox* CB_IngressFiltering;
    QComboBox* CB_GVRPStatus;
    QLabel* ST_GVRPFailedRegistrations;
    QLabel* ST_GVRPLastPduOrigin;
    QPushButton* SetButton;

    enum Var {
        PortNumber,
        Pvid,
        AcceptableFrameTypes,
        IngressFiltering,
        GvrpStatus,
        GvrpFailedRegistrations,
        GvrpLastPduOrigin
    };

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 480;

public slots:
    void GetButtonClick() override;
    void SetButtonClick();
};

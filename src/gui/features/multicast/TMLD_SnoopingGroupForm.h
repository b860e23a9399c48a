// "MLD Snooping" > "Group Information": the IPv6 multicast groups MLD
// snooping learnt per VLAN, read only; the selected group's member ports on
// a port selector.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

class QLineEdit;
class TStackingPortUitForm;

class TMLD_SnoopingGroupForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TMLD_SnoopingGroupForm(const FeatureContext& context);

    QLabel* stVID;
    QLineEdit* edtIPAddress;
    QLineEdit* edtMACAddress;
    QLineEdit* edtReportCount;
    TStackingPortUitForm* PortMap = nullptr;

    // Variables of the group table.
    enum Var { VlanId, IpAddress, MacAddress, PortMapList, ReportCount };

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 540;

private:
    void selectionChanged();

    TPortListEditor ports_;
};

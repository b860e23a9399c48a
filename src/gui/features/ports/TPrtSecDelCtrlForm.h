// "Port Sercurity Delete Control Form": clears the addresses port security
// learnt on one port (a stack-wide number shown as unit and port) for a VLAN
// and a MAC address.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"
#include "gui/features/ports/UnitPortFields.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

class TPrtSecDelCtrlForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TPrtSecDelCtrlForm(const FeatureContext& context);

    QLineEdit* edtVlan;
    QLineEdit* edtPort; // hidden: the stack-wide port number
    QLineEdit* UnitEdit;
    QLineEdit* PortEdit;
    QLineEdit* edtMac;
    QComboBox* cbxOper;
    QPushButton* btnSet;
    QLabel* StatusPanel; // the first status panel

    enum Var { VlanName, Port, Mac, Activity };

    NvSNMPRequest2Edits* binding() const { return binding_; }

    static constexpr int kDesignedWidth = 380;
    static constexpr int kDesignedHeight = 240;

public slots:
    void btnSetClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
    std::vector<ports::UnitRecord> units_;
};

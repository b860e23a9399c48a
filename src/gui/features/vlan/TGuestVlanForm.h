// "Guest VLAN": the 802.1X guest VLAN's name and ports, and the action that
// removes it.
#pragma once

#include "gui/features/common/PortListEditor.h"
#include "gui/features/common/ScalarFeatureForm.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TStackingPortUitForm;

class TGuestVlanForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TGuestVlanForm(const FeatureContext& context);

    QLineEdit* edtName;
    QGroupBox* gbPort;
    TStackingPortUitForm* PortSelector = nullptr;
    QComboBox* cbxDeleteState; // hidden
    QPushButton* btnRefresh;
    QPushButton* btnSet;
    QPushButton* btnDelete;
    QPushButton* btnClose;
    QLabel* StatusPanel; // the first panel, status target

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 420;
    static constexpr int kRequestTimeout = 300; // hundredths of a second

    NvSNMPRequest2Edits& binding() { return *guest_; }
    NvSNMPRequest2Edits& deleteBinding() { return *delete_; }

public slots:
    void btnRefreshClick();
    void btnSetClick();
    void btnDeleteClick();

private:
    TPortListEditor ports_;
    NvSNMPRequest2Edits* guest_ = nullptr;
    NvSNMPRequest2Edits* delete_ = nullptr;
};

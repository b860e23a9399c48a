// "Layer2 Control": the switch's layer-2 settings as rows of check box,
// label and field; "Set Checked" writes the ticked rows. The web and telnet
// ports are groups of their own, usable only while their server is enabled.
// Closing it lets the main window look at the RMON state again.
#pragma once

#include "gui/features/common/CheckedFields.h"
#include "gui/features/common/ScalarFeatureForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TLayer2ControlForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TLayer2ControlForm(const FeatureContext& context);

    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7,
        *CheckBox8, *CheckBox9, *CheckBox10, *CheckBox11, *CheckBox12, *CheckBox13, *CheckBox14,
        *CheckBox15;
    QComboBox *IGMPComBo, *SnoopingComBo, *RmonComBo, *CleanComBo, *cbxMACNotify, *WebStateComBo,
        *TelStateComBo, *IPConfigComBo, *cbxPOE;
    QLineEdit *VlanEdit, *edtMVlanID, *edtNotifySize, *edtNotifyInterval, *WebPortEdit,
        *TelPortEdit;
    QLabel* lbPOE;
    QPushButton *GetButton, *SetButton, *CheckAllButton, *ClearButton, *CloseButton;

    // Variables of the main group.
    enum Var {
        IgmpSnooping,
        McstRouteOnly,
        RmonState,
        CleanCounters,
        FdbVlan,
        ManagementVlan,
        MacNotify,
        NotifySize,
        NotifyInterval,
        WebState,
        TelnetState,
        IpAutoConfig,
    };

    static constexpr int kDesignedWidth = 460;
    static constexpr int kDesignedHeight = 560;

public slots:
    void GetButtonClick();
    void SetButtonClick();
    void CheckAllButtonClick();
    void ClearButtonClick();

private:
    void readAll();
    // The web and telnet port fields follow their server's state.
    void applyPortRule();
    // After the main group's write: a port group written when ticked,
    // otherwise read again once the device has settled.
    void writeOrSettle(NvSNMPRequest2Edits& group, QComboBox* state, QCheckBox* box,
                       QLineEdit* port);
    bool emptyFieldRefused();

    NvSNMPRequest2Edits* main_ = nullptr;
    NvSNMPRequest2Edits* web_ = nullptr;
    NvSNMPRequest2Edits* telnet_ = nullptr;
    TCheckedFields mainRows_;
    TCheckedFields webRow_;
    TCheckedFields telnetRow_;
};

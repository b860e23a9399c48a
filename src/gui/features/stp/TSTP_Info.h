// "Spanning Tree Control": the bridge-wide STP version and timers. The timers
// are checked against each other before anything is sent, a version change
// on a running spanning tree shows the progress window, and the main window's
// STP version text follows a write the device took.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TSTP_Info : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TSTP_Info(const FeatureContext& context);

    QComboBox* Combo_STPVersion;
    QLineEdit* ET_AgingTime;
    QLineEdit* ET_HelloTime;
    QLineEdit* ET_ForwardDelay;
    QLineEdit* ET_Priority; // Max Hops
    QLineEdit* ED_TxHoldCount;
    QComboBox* Combo_BPDU;
    QComboBox* Combo_LBD;
    QLineEdit* ET_LBDRecover;
    QLabel* ST_STPState; // hidden: the spanning tree state
    QPushButton* BT_Set;
    QLabel* StatusPanel1; // the first panel: status lines and refusals

    // Variables of the edit group, the scalar table's order.
    enum Var {
        Algorithm,
        Version,
        MaxAge,
        HelloTime,
        ForwardDelay,
        MaxHops,
        TxHoldCount,
        ForwardBpdu,
        Lbd,
        LbdRecover
    };

    static constexpr int kDesignedWidth = 420;
    static constexpr int kDesignedHeight = 420;

    NvSNMPRequest2Edits& editGroup() { return *edit_; }

public slots:
    void BT_SetClick();
    // The operator chose a version: the hello time is sent for stp and rstp
    // only.
    void Combo_STPVersionChange();

private:
    void write();
    void showHelloTime(bool used);
    QString mainVersion() const;

    NvSNMPRequest2Edits* state_ = nullptr;
    NvSNMPRequest2Edits* edit_ = nullptr;
};

// "Safeguard Control": the CPU safeguard engine's thresholds, mode and alarm
// state, each written only when its box is ticked and in a request of its
// own, in an order the device takes (its falling threshold may never exceed
// its rising one).
#pragma once

#include "gui/features/common/CheckedFields.h"
#include "gui/features/common/ScalarFeatureForm.h"

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TSafeguardCtrlForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TSafeguardCtrlForm(const FeatureContext& context);

    QLineEdit* edtRising;
    QCheckBox* ckRising;
    QLineEdit* edtFalling;
    QCheckBox* ckFalling;
    QComboBox* cbxMode;
    QCheckBox* ckMode;
    QComboBox* cbxAlarm;
    QCheckBox* ckAlarm;
    QComboBox* cbxCurrentState;
    QLabel* lbCurrentFalling; // hidden: the falling threshold read last
    QPushButton* btnCheckAll;
    QPushButton* btnClearChecks;
    QPushButton* btnSet;
    QPushButton* btnRefresh;
    QLabel* StatusPanel; // the first status panel

    enum Var { Rising, Falling, Mode, Alarm, CurrentStatus };

    NvSNMPRequest2Edits* binding() const { return binding_; }

    static constexpr int kDesignedWidth = 420;
    static constexpr int kDesignedHeight = 300;

public slots:
    void btnRefreshClick();
    void btnSetClick();
    void btnCheckAllClick();
    void btnClearChecksClick();

private:
    void checkClicked();
    // Writes variable `v` alone with the value it holds; false after showing
    // the failure.
    bool writeAlone(int v);
    // Reads the thresholds the device holds when the last read did not give
    // them (a failed first read). False, with the failure shown, when that
    // read fails too.
    bool knowCurrentThresholds();

    NvSNMPRequest2Edits* binding_ = nullptr;
    TCheckedFields checked_;
    std::string currentRising_; // the rising threshold read last
};

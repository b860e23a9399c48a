// "Probe Basic Information": the RMON probe's capabilities and revisions, and
// its reset control. A warm or cold boot restarts the device, so the window
// asks before it writes one.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The names of the RMON groups whose bits are set in a capabilities value
// (upper-case hex, most significant bit of the first octet first), joined
// by ",".
QString probeCapabilityNames(const QString& hex);

class TProbeBasicInformationForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TProbeBasicInformationForm(const FeatureContext& context);

    QLabel* stCap;
    QLabel* stSoftware;
    QLabel* stHardware;
    QComboBox* cbxReset;
    QLineEdit* edtCap;
    QPushButton* GetButton;
    QPushButton* SetButton;

    static constexpr int kDesignedWidth = 420;
    static constexpr int kDesignedHeight = 260;

public slots:
    void GetButtonClick();
    void SetButtonClick();

private:
    void showCapabilities();

    NvSNMPRequest2Edits* binding_ = nullptr;
};

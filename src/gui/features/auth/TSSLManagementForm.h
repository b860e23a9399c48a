// "SSL Management": the web server's SSL state, cache timeout and cipher
// suites; the suites are four flags in the high half of one octet, each
// shown as its own enabled/disabled choice.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

class TSSLManagementForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TSSLManagementForm(const FeatureContext& context);

    QComboBox* cbxSSLVersion;
    QLineEdit* edtciphersuites;
    QLineEdit* edtCacheTimeOut;
    std::array<QComboBox*, 4> cbxciphersuites; // 1 to 4
    QPushButton* GetButton;
    QPushButton* SetButton;

    NvSNMPRequest2Edits& binding() { return *binding_; }

    static constexpr int kDesignedWidth = 420;
    static constexpr int kDesignedHeight = 300;

public slots:
    void GetButtonClick();
    void SetButtonClick();

private:
    void showSuites();

    NvSNMPRequest2Edits* binding_ = nullptr;
};

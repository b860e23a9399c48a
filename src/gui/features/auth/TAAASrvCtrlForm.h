// "Server Control": adds a server to a server group, or takes one out, in
// one write of the control table.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TAAASrvCtrlForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TAAASrvCtrlForm(const FeatureContext& context);

    QLineEdit* edtSrvGrpName;
    QLineEdit* edtSrvIP;
    QComboBox* cbxAuthPtcl;
    QComboBox* cbxOper;
    QTreeWidget* ListView1; // hidden
    QPushButton* SetButton;
    QPushButton* CloseButton;

    NvSNMPRequest2Edits& binding() { return *binding_; }

    static constexpr int kDesignedWidth = 360;
    static constexpr int kDesignedHeight = 240;

public slots:
    void SetButtonClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
};

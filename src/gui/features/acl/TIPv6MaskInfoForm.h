// "IPv6 Mask Information": the IPv6 access profiles, each examining either
// the traffic class and flow label or one IPv6 address; two radio buttons
// choose which half is edited, and only that half is written.
#pragma once

#include "gui/features/acl/AclForm.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class TIPv6MaskInfoForm : public TAclForm {
    Q_OBJECT
public:
    explicit TIPv6MaskInfoForm(const FeatureContext& context);

    QLineEdit* edtMaskID;
    QRadioButton* RadioButton1; // "Mask Class and Flow label"
    QRadioButton* RadioButton2; // "Mask IPv6 Address"
    QComboBox* cbxMaskClass;
    QComboBox* cbxMaskFlowlabel;
    QComboBox* cbxMaskState;
    QLineEdit* edtSrcMask;
    QLineEdit* edtDstMask;
    QComboBox* cbxStatus;
    QPushButton* AddButton;
    QPushButton* EditButton; // designed hidden: profiles are not edited
    QPushButton* DeleteButton;

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 520;

public slots:
    void AddButtonClick();
    void DeleteButtonClick();
    void RadioButton1Click();
    void RadioButton2Click();

protected:
    void clearFields() override;
    void rowChosen() override;
};

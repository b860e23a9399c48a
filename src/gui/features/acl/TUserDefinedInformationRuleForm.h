// "User Defined Information Rule" (the Payload Rule menu item): rules of the
// packet-content profiles, values for at most two groups of sixteen packet
// bytes; a deny rule has no priority or DSCP to set.
#pragma once

#include "gui/features/acl/AclRuleForm.h"

class TUserDefinedInformationRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TUserDefinedInformationRuleForm(const FeatureContext& context);

    QLineEdit* ProfileIDEdit;
    QLineEdit* AccessIDEdit;
    QLineEdit* OffsetGroupFirstEdit;
    QLineEdit* OffsetGroupSecondEdit;
    QLineEdit* OffsetGroupThirdEdit;
    QLineEdit* OffsetGroupForthEdit;
    QLineEdit* OffsetGroupFifthEdit;
    QComboBox* EnablePriComboBox;
    QLineEdit* PriorityEdit;
    QComboBox* ReplPriyComboBox;
    QComboBox* EnableReplComboBox;
    QLineEdit* ReplDSCPEdit;
    QComboBox* PermitComboBox;
    QComboBox* RowComboBox;
    QCheckBox* cbxGroupFirst;
    QCheckBox* cbxGroupSecond;
    QCheckBox* cbxGroupThird;
    QCheckBox* cbxGroupForth;
    QCheckBox* cbxGroupFifth;
    QCheckBox* cbxEnablePriority;
    QCheckBox* cbxPriority;
    QCheckBox* cbxReplace;
    QCheckBox* cbxEnableReplace;
    QCheckBox* cbxReplaceDscp;
    QCheckBox* cbxPermit;
    QCheckBox* cbxRow;
    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* CheckButton;
    QPushButton* UncheckButton;

    static constexpr int kDesignedWidth = 720;
    static constexpr int kDesignedHeight = 560;

public slots:
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

protected:
    void presetCombos() override;
    void clearFields() override;
    void rowChosen() override;
    int variableCount() const override;

private:
    void applyPermit();
    bool denies() const;
    // The group and character checks, then the write.
    void checkAndWrite();
};

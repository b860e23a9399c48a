// "IP Rule": the rules of the IP access profiles. Each field is written only
// when ticked, and only when it belongs to the rule's protocol.
#pragma once

#include "gui/features/acl/AclRuleForm.h"

class TIPRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TIPRuleForm(const FeatureContext& context);

    QLineEdit* IPRuleEdit;
    QLineEdit* AccessIDEdit;
    QLineEdit* SourceIPEdit;
    QLineEdit* DestIPEdit;
    QLineEdit* DSCPEdit;
    QComboBox* ProtocolComboBox;
    QComboBox* RuleIcmpComboBox;
    QComboBox* RuleIgmpComboBox;
    QLineEdit* SourcePortEdit;
    QLineEdit* DestPortEdit;
    QLineEdit* FlagEdit;
    QLineEdit* ProtocolIDEdit;
    QLineEdit* UserMaskEdit;
    QComboBox* PriorityComboBox;
    QLineEdit* PriorityEdit;
    QComboBox* ReplaceComboBox;
    QComboBox* EnableReplComboBox;
    QLineEdit* DSCPValueEdit;
    QComboBox* PermitComboBox;
    QLineEdit* RxRateEdit;
    QLineEdit* edtTimeRange;
    QComboBox* RowComboBox;
    QCheckBox* cbxSourceIP;
    QCheckBox* cbxDestIP;
    QCheckBox* cbxDscp;
    QCheckBox* cbxProtocol;
    QCheckBox* cbxRuleIcmp;
    QCheckBox* cbxRuleIgmp;
    QCheckBox* cbxSourcePort;
    QCheckBox* cbxDestPort;
    QCheckBox* cbxFBs;
    QCheckBox* cbxProtocolID;
    QCheckBox* cbxUserMask;
    QCheckBox* cbxEnablePriority;
    QCheckBox* cbxPriority;
    QCheckBox* cbxReplacePriority;
    QCheckBox* cbxEnableReplaceDscp;
    QCheckBox* cbxValue;
    QCheckBox* cbxPermit;
    QCheckBox* cbxRxRate;
    QCheckBox* cbxTimeRange;
    QCheckBox* cbxRow;
    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* CheckButton;
    QPushButton* UncheckButton;

    static constexpr int kDesignedWidth = 800;
    static constexpr int kDesignedHeight = 700;

public slots:
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

protected:
    void presetCombos() override;
    int variableCount() const override;

private:
    bool inputsPass();
    // The write of Add and Edit: the ticked fields of the rule's protocol.
    void writeRule();
};

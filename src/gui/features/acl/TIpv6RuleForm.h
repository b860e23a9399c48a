// "IPv6 Rule": the rules of the IPv6 access profiles: a class, a flow label
// or one address, each written only when ticked.
#pragma once

#include "gui/features/acl/AclRuleForm.h"

// Keyed by edtRuleID and edtRuleAccessID. Each optional field has a tick box beside it, and the
// Check All and Clear Checks buttons act on those boxes.
class TIpv6RuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    explicit TIpv6RuleForm(const FeatureContext& context);

    QLineEdit* edtRuleID;
    QLineEdit* edtRuleAccessID;
    QLineEdit* edtRuleClass;
    QLineEdit* edtRuleFlowlabel;
    QLineEdit* edtRuleSrcIpv6addr;
    QLineEdit* edtRuleDstIpv6addr;
    QComboBox* PriorityComboBox;
    QLineEdit* PriorityEdit;
    QComboBox* ReplaceComboBox;
    QComboBox* PermitComboBox;
    QLineEdit* RxRateEdit;
    QLineEdit* edtTimeRange;
    QComboBox* RowComboBox;
    QCheckBox* cbxRuleClass;
    QCheckBox* cbxRuleFlowlabel;
    QCheckBox* cbxRuleSrcIpv6addr;
    QCheckBox* cbxRuleDstIpv6addr;
    QCheckBox* cbxEnablePriority;
    QCheckBox* cbxPriority;
    QCheckBox* cbxReplacePriority;
    QCheckBox* cbxPermit;
    QCheckBox* cbxRxRate;
    QCheckBox* cbxTimeRange;
    QCheckBox* cbxRow;
    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* CheckButton;
    QPushButton* UncheckButton;

    static constexpr int kDesignedWidth = 760;
    static constexpr int kDesignedHeight = 640;

public slots:
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

protected:
    // Sets defaults: priority and replace "disabled", permit "permit", status "createAndGo".
    void presetCombos() override;
    // The column count, up to and including row status.
    int variableCount() const override;

private:
    // Validation shared by Add and Edit. It returns false once passChecks has reported a failed
    // check.
    bool inputsPass();
};

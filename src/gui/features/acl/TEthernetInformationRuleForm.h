// "Ethernet Information Rule": the rules of the Ethernet access profiles,
// each field written only when its box is ticked, the rule's ports on a
// port selector.
#pragma once

#include "gui/features/acl/AclRuleForm.h"

class TEthernetInformationRuleForm : public TAclRuleForm {
    Q_OBJECT
public:
    // Builds and binds the whole window, passing the designed size below to the base class.
    explicit TEthernetInformationRuleForm(const FeatureContext& context);

    // Designed widgets, fetched by object name in the constructor. Each cbx box ticks the field it
    // was registered with in addChecked.
    QLineEdit* MaskIDEdit;
    QLineEdit* AccessEdit;
    QLineEdit* VlanRuleEdit;
    QLineEdit* SourceMACEdit;
    QLineEdit* DestMACEdit;
    QLineEdit* IEEE8021pEdit;
    QLineEdit* EthTypeEdit;
    QComboBox* EnablePriorityComboBox;
    QLineEdit* PriorityEdit;
    QComboBox* ReplacePriorityComboBox;
    QComboBox* PermitComboBox;
    QLineEdit* RxRateEdit;
    QLineEdit* edtTimeRange;
    QComboBox* RowComboBox;
    QCheckBox* cbxVlan;
    QCheckBox* cbxSource;
    QCheckBox* cbxDestination;
    QCheckBox* cbxIEEE802dot1P;
    QCheckBox* cbxEtherType;
    QCheckBox* cbxEnablePriority;
    QCheckBox* cbxPriority;
    QCheckBox* cbxReplacePriority;
    QCheckBox* cbxPermit;
    QCheckBox* cbxRxRate;
    QCheckBox* cbxTimeRange;
    QCheckBox* cbxRow;
    // Edit and Delete act on the selected row, and Add is locked while a row is selected.
    QPushButton* EditButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* AddCheckButton;
    QPushButton* CleanCheButton;

    static constexpr int kDesignedWidth = 760;
    static constexpr int kDesignedHeight = 640;

public slots:
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

protected:
    // Runs from clearFields, when the window opens and on each return to the idle state.
    void presetCombos() override;
    int variableCount() const override;

private:
    // Validates the key edits and every ticked field before Add or Edit writes.
    bool inputsPass();
};

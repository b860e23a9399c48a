// What the four access rule windows share on top of the profile windows:
// a check box per optional field (only ticked fields are written, "Check
// All" / "Clear Checks"), the rule's ports on a stack port selector, the
// two numbers (profile and access) locked while a row is chosen, and the
// Enable Priority rule (Priority and Replace Priority usable only while
// priority is enabled).
#pragma once

#include "gui/features/acl/AclForm.h"
#include "gui/features/common/CheckedFields.h"
#include "gui/features/common/PortListEditor.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TStackingPortUitForm;

class TAclRuleForm : public TAclForm {
    Q_OBJECT
public:
    TStackingPortUitForm* PortSelector = nullptr;
    const TCheckedFields& checkedFields() const { return checked_; }

public slots:
    void CheckAllClick() { checked_.checkAll(); }
    void ClearChecksClick() { checked_.clear(); }

protected:
    TAclRuleForm(const FeatureContext& context, int designedWidth, int designedHeight);

    // A field row: its check box, named by the design.
    QCheckBox* addChecked(const char* boxName, QWidget* field, int variable, const QString& label);
    // The rows' check boxes and fields in a grid of two halves, the port
    // selector beside (null: none).
    QLayout* fieldsLayout(QWidget* ports);

    // The numbers and the row status, known to the shared steps.
    void setKeys(QLineEdit* profile, QLineEdit* access, int statusVariable, QCheckBox* statusBox,
                 QComboBox* statusCombo);
    // Enable Priority and the two fields it governs.
    void setPriority(QComboBox* enable, QCheckBox* enableBox, int enableVariable,
                     QCheckBox* priorityBox, QWidget* priority, int priorityVariable,
                     QCheckBox* replaceBox, QWidget* replace, int replaceVariable);
    void applyEnablePriority();

    // The combos as the window opens, and back in the idle state.
    virtual void presetCombos() = 0;
    void clearFields() override;
    void rowChosen() override;

    // The checks every window starts with: the numbers set.
    std::vector<nvcheck::Check<QWidget>> numberChecks(const char* profileEmpty,
                                                      const char* accessEmpty) const;
    // A ticked field: its check box is ticked and enabled.
    bool ticked(const QCheckBox* box) const;
    bool statusAt(const char* text) const;
    // The duplicate test, on the two numbers.
    bool duplicate() const;
    // Add's checks after the field checks: no row with the same numbers
    // (`duplicateMessage`), and the row status ticked at "createAndGo".
    bool addChecksPass(const char* duplicateMessage);
    // Add's write, Edit's too: unticked fields and `more` left out, and
    // Priority and Replace Priority unless enabled (by the combo, or for an
    // unticked Enable Priority by the row).
    bool writeTicked(std::vector<int> more = {});
    // The rule removed: the numbers and "destroy", nothing else.
    bool removeRule();
    // Variables count of the window's table.
    virtual int variableCount() const = 0;

    TCheckedFields checked_;
    TPortListEditor ports_;
    QLineEdit* profileEdit_ = nullptr;
    QLineEdit* accessEdit_ = nullptr;
    int statusVariable_ = -1;
    QCheckBox* statusBox_ = nullptr;
    QComboBox* statusCombo_ = nullptr;

private:
    struct Priority {
        QComboBox* enable = nullptr;
        QCheckBox* enableBox = nullptr;
        int enableVariable = -1;
        QCheckBox* box[2] = {};
        QWidget* field[2] = {};
        int variable[2] = {-1, -1};
    } priority_;
    struct Labelled {
        QString label;
        QCheckBox* box;
        QWidget* field;
    };
    std::vector<Labelled> labelled_;
};

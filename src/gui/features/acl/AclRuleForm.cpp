/*
 * Holds the machinery the rule windows share. addChecked registers each optional field with its
 * check box, both in checked_ for writing and in labelled_ for the grid layout. setKeys records
 * the key edits and status controls, and setPriority records the Enable Priority trio. writeTicked
 * turns the unticked boxes, the caller's extras and the priority rule into the left-out list
 * passed to writeLeavingOut. setKeys must run before clearFields, duplicate or numberChecks, since
 * these use the key edits. The Enable Priority combo's text changes reach applyEnablePriority once
 * setPriority has connected them.
 */
#include "gui/features/acl/AclRuleForm.h"

#include "core/NvAclColumns.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

TAclRuleForm::TAclRuleForm(const FeatureContext& context, int designedWidth, int designedHeight)
    : TAclForm(context, designedWidth, designedHeight), ports_(this->context()) {}

QCheckBox* TAclRuleForm::addChecked(const char* boxName, QWidget* field, int variable,
                                    const QString& label) {
    auto* box = designed<QCheckBox>(boxName, this);
    checked_.add({box, field, variable, {}});
    labelled_.push_back({label, box, field});
    return box;
}

QLayout* TAclRuleForm::fieldsLayout(QWidget* ports) {
    auto* grid = new QGridLayout;
    // The first half rounds up. With 12 rows, half is 6, so rows 0–5 fill columns 0–2 and rows
    // 6–11 fill columns 3–5.
    const int half = static_cast<int>(labelled_.size() + 1) / 2;
    int row = 0;
    // With keys set, grid row 0 holds the Profile and Access edits and the check-box rows start at
    // row 1. Without keys, they start at row 0.
    if (profileEdit_) {
        grid->addWidget(new QLabel(QStringLiteral("Profile ID"), this), 0, 1);
        grid->addWidget(profileEdit_, 0, 2);
        grid->addWidget(new QLabel(QStringLiteral("Access ID"), this), 0, 4);
        grid->addWidget(accessEdit_, 0, 5);
        row = 1;
    }
    for (int i = 0; i < static_cast<int>(labelled_.size()); ++i) {
        const int column = i < half ? 0 : 3;
        const int r = row + (i < half ? i : i - half);
        labelled_[i].box->setText(labelled_[i].label);
        // Each check box spans two columns, and its field sits in the third column of its half.
        grid->addWidget(labelled_[i].box, r, column, 1, 2);
        grid->addWidget(labelled_[i].field, r, column + 2);
    }
    auto* out = new QHBoxLayout;
    out->addLayout(grid, 1);
    if (ports)
        out->addWidget(ports, 1);
    return out;
}

void TAclRuleForm::setKeys(QLineEdit* profile, QLineEdit* access, int statusVariable,
                           QCheckBox* statusBox, QComboBox* statusCombo) {
    profileEdit_ = profile;
    accessEdit_ = access;
    statusVariable_ = statusVariable;
    statusBox_ = statusBox;
    statusCombo_ = statusCombo;
}

void TAclRuleForm::setPriority(QComboBox* enable, QCheckBox* enableBox, int enableVariable,
                               QCheckBox* priorityBox, QWidget* priority, int priorityVariable,
                               QCheckBox* replaceBox, QWidget* replace, int replaceVariable) {
    priority_ = {enable,
                 enableBox,
                 enableVariable,
                 {priorityBox, replaceBox},
                 {priority, replace},
                 {priorityVariable, replaceVariable}};
    connect(enable, &QComboBox::currentTextChanged, this, &TAclRuleForm::applyEnablePriority);
}

void TAclRuleForm::applyEnablePriority() {
    if (!priority_.enable)
        return;
    // Priority and Replace Priority are usable only while the combo shows the On value. Any other
    // value, including no selection (0), disables them. Every call also unticks both boxes, so a
    // change of Enable Priority drops those two fields from the next write until they are ticked
    // again.
    const bool enabled = shownValue(priority_.enable, optEnabledDisabled) == nvacl::On;
    for (int i = 0; i < 2; ++i) {
        priority_.box[i]->setChecked(false);
        priority_.box[i]->setEnabled(enabled);
        priority_.field[i]->setEnabled(enabled);
    }
}

void TAclRuleForm::clearFields() {
    // Only line edits are emptied here. Combo fields get their values back through presetCombos
    // below.
    for (const TCheckedFields::Row& r : checked_.rows())
        if (auto* edit = qobject_cast<QLineEdit*>(r.field))
            edit->clear();
    profileEdit_->clear();
    accessEdit_->clear();
    // This is the same untick as Clear Checks, so the idle state starts with no field ticked.
    checked_.clear();
    ports_.clearAll();
    presetCombos();
    // Runs after presetCombos so the two governed boxes follow the preset Enable Priority value.
    applyEnablePriority();
}

// Re-applied here because currentTextChanged does not fire when the chosen row's Enable Priority
// text equals the one already shown.
void TAclRuleForm::rowChosen() {
    applyEnablePriority();
}

std::vector<nvcheck::Check<QWidget>> TAclRuleForm::numberChecks(const char* profileEmpty,
                                                                const char* accessEmpty) const {
    return {
        {[this] { return !profileEdit_->text().isEmpty(); }, profileEmpty, profileEdit_},
        {[this] { return !accessEdit_->text().isEmpty(); }, accessEmpty, accessEdit_},
    };
}

bool TAclRuleForm::ticked(const QCheckBox* box) const {
    // A checked box that is disabled counts as unticked.
    return box->isChecked() && box->isEnabled();
}

bool TAclRuleForm::statusAt(const char* text) const {
    return statusCombo_->currentText() == QLatin1String(text);
}

bool TAclRuleForm::duplicate() const {
    // Columns 0 and 1 hold the two keys. A row whose cells match both edit texts counts as a
    // duplicate.
    return listed({{0, profileEdit_->text()}, {1, accessEdit_->text()}});
}

bool TAclRuleForm::addChecksPass(const char* duplicateMessage) {
    return passChecks(this, {
                                {[this] { return !duplicate(); }, duplicateMessage, profileEdit_},
                                {[this] { return ticked(statusBox_) && statusAt("createAndGo"); },
                                 "Row State must be checked and set to createAndGo.", statusCombo_},
                            });
}

bool TAclRuleForm::writeTicked(std::vector<int> more) {
    // Starts from the variables of the unticked fields, then appends the caller's extras.
    std::vector<int> leftOut = checked_.unticked();
    leftOut.insert(leftOut.end(), more.begin(), more.end());
    if (priority_.enable) {
        // The selection, the Enable Priority box, the combo's value and the selected row's stored
        // value decide whether both governed variables are dropped from the write.
        const bool out = nvacl::priorityLeftOut({
            .rowSelected = table_ && table_->hasSelection(),
            .enableTicked = priority_.enableBox->isChecked(),
            .enableShown = shownValue(priority_.enable, optEnabledDisabled),
            .enableOfRow = selectedValue(priority_.enableVariable, optEnabledDisabled),
        });
        if (out)
            leftOut.insert(leftOut.end(), {priority_.variable[0], priority_.variable[1]});
    }
    return writeLeavingOut(leftOut);
}

bool TAclRuleForm::removeRule() {
    // Leaves out every variable except the two keys and the status. The caller must already show
    // "destroy" in the status combo, as EditButtonClick checks.
    return writeLeavingOut(nvacl::allButKeysAndStatus(variableCount(), 2, statusVariable_));
}

/*
 * Edits the table of IPv6 ACL rules, keyed by profile ID and access ID. Each optional field is
 * paired with a tick box through addChecked, which also records its column and label, and setKeys
 * registers the key edits and the row status controls. The constructor binds every field to its
 * kIpv6Rules column and adds a port selector. Add and Edit both validate through inputsPass and
 * then write only the ticked fields. Edit turns into a delete when the status shows "destroy", and
 * Delete removes the selected row through its row status.
 */
#include "gui/features/acl/TIpv6RuleForm.h"

#include "core/NvAclColumns.h"
#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace nvacl;

namespace {

// Two not-accessible index entries lead the table, which matches the index count of 2 given to
// bindList; the I6r constants address the entries by position.
const NvSNMPVarDesc kIpv6Rules[] = {
    {"1.3.6.1.4.1.99321.12.9.3.4.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.2", "Access ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.3", "Class", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.4", "Flowlabel", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.5", "Source IPv6 Address", SYNTAX_IPV6ADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.6", "Destination IPv6 Address", SYNTAX_IPV6ADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.7", "Enable Priority", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.8", "Rule Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.9", "Rule Replace Priority", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.10", "Permit", SYNTAX_INTEGER, ACCESS_READWRITE, &optDenyPermit},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.11", "Port", SYNTAX_BITSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.12", "Rx Rate", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.13", "Time Range Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.4.1.14", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TIpv6RuleForm::TIpv6RuleForm(const FeatureContext& context)
    : TAclRuleForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("Ipv6RuleForm"));
    setWindowTitle(QStringLiteral("IPV6 Rule"));
    edtRuleID = designed<QLineEdit>("edtRuleID", this);
    edtRuleAccessID = designed<QLineEdit>("edtRuleAccessID", this);
    edtRuleClass = designed<QLineEdit>("edtRuleClass", this);
    edtRuleFlowlabel = designed<QLineEdit>("edtRuleFlowlabel", this);
    edtRuleSrcIpv6addr = designed<QLineEdit>("edtRuleSrcIpv6addr", this);
    edtRuleDstIpv6addr = designed<QLineEdit>("edtRuleDstIpv6addr", this);
    PriorityComboBox = designed<QComboBox>("PriorityComboBox", this);
    PriorityEdit = designed<QLineEdit>("PriorityEdit", this);
    ReplaceComboBox = designed<QComboBox>("ReplaceComboBox", this);
    PermitComboBox = designed<QComboBox>("PermitComboBox", this);
    RxRateEdit = designed<QLineEdit>("RxRateEdit", this);
    edtTimeRange = designed<QLineEdit>("edtTimeRange", this);
    RowComboBox = designed<QComboBox>("RowComboBox", this);
    cbxRuleClass = addChecked("cbxRuleClass", edtRuleClass, I6rClass, "Class");
    cbxRuleFlowlabel = addChecked("cbxRuleFlowlabel", edtRuleFlowlabel, I6rFlowLabel, "Flowlabel");
    cbxRuleSrcIpv6addr =
        addChecked("cbxRuleSrcIpv6addr", edtRuleSrcIpv6addr, I6rSrcAddr, "Source IPv6 Address");
    cbxRuleDstIpv6addr = addChecked("cbxRuleDstIpv6addr", edtRuleDstIpv6addr, I6rDstAddr,
                                    "Destination IPv6 Address");
    cbxEnablePriority =
        addChecked("cbxEnablePriority", PriorityComboBox, I6rEnablePriority, "Enable Priority");
    cbxPriority = addChecked("cbxPriority", PriorityEdit, I6rPriority, "Rule Priority");
    cbxReplacePriority = addChecked("cbxReplacePriority", ReplaceComboBox, I6rReplacePriority,
                                    "Rule Replace Priority");
    cbxPermit = addChecked("cbxPermit", PermitComboBox, I6rPermit, "Permit");
    cbxRxRate = addChecked("cbxRxRate", RxRateEdit, I6rRxRate, "Rx Rate");
    cbxTimeRange = addChecked("cbxTimeRange", edtTimeRange, I6rTimeRange, "Time Range Name");
    cbxRow = addChecked("cbxRow", RowComboBox, I6rRowStatus, "Row Status");
    // Registers the two key edits and the row status column, tick box and combo with the base
    // form.
    setKeys(edtRuleID, edtRuleAccessID, I6rRowStatus, cbxRow, RowComboBox);

    addButton("GetButton", QStringLiteral("Refresh"), &TIpv6RuleForm::GetButtonClick);
    EditButton = addButton("EditButton", QStringLiteral("Edit"), &TIpv6RuleForm::EditButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TIpv6RuleForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TIpv6RuleForm::DeleteButtonClick);
    CheckButton =
        addButton("CheckButton", QStringLiteral("Check All"), &TIpv6RuleForm::CheckAllClick);
    UncheckButton = addButton("UncheckButton", QStringLiteral("Clear Checks"),
                              &TIpv6RuleForm::ClearChecksClick);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kIpv6Rules, 2);
        b.asynchronous = false;
        b.bindEdits(I6rProfileId, "%i{n1x14}", edtRuleID);
        b.bindEdits(I6rAccessId, "%i{n1x128}", edtRuleAccessID);
        b.bindEdits(I6rClass, "%i{n0x255}", edtRuleClass);
        b.bindEdits(I6rFlowLabel, "%s", edtRuleFlowlabel);
        b.bindEdits(I6rSrcAddr, "%s{l32}", edtRuleSrcIpv6addr);
        b.bindEdits(I6rDstAddr, "%s{l32}", edtRuleDstIpv6addr);
        b.bindComboBox(I6rEnablePriority, PriorityComboBox);
        b.bindEdits(I6rPriority, "%i{n0x7}", PriorityEdit);
        b.bindComboBox(I6rReplacePriority, ReplaceComboBox);
        b.bindComboBox(I6rPermit, PermitComboBox);
        // The selector must exist before the layout is built, because fieldsLayout places it, so
        // layOut comes after this binding.
        PortSelector = ports_.add(this, b, I6rPorts);
        b.bindEdits(I6rRxRate, "%i{n0x156249}", RxRateEdit);
        b.bindEdits(I6rTimeRange, "%s", edtTimeRange);
        b.bindComboBox(I6rRowStatus, RowComboBox);
        // Receives the three priority tick boxes, their widgets and their columns together.
        setPriority(PriorityComboBox, cbxEnablePriority, I6rEnablePriority, cbxPriority,
                    PriorityEdit, I6rPriority, cbxReplacePriority, ReplaceComboBox,
                    I6rReplacePriority);
        layOut(fieldsLayout(PortSelector));
        // Runs after the combos are bound, so defaults set by name can find their texts.
        clearFields();
        startList({EditButton, DeleteButton});
        setIdleControls({AddButton, edtRuleID, edtRuleAccessID});
        followSelection();
    });
}

// Sets the defaults a cleared form shows. A text that cannot be found makes findText return -1,
// which leaves that combo blank.
void TIpv6RuleForm::presetCombos() {
    PriorityComboBox->setCurrentIndex(PriorityComboBox->findText(QStringLiteral("disabled")));
    ReplaceComboBox->setCurrentIndex(ReplaceComboBox->findText(QStringLiteral("disabled")));
    PermitComboBox->setCurrentIndex(PermitComboBox->findText(QStringLiteral("permit")));
    RowComboBox->setCurrentIndex(RowComboBox->findText(QStringLiteral("createAndGo")));
}

// The column count runs up to and including row status, which is the last entry in kIpv6Rules.
int TIpv6RuleForm::variableCount() const {
    return I6rRowStatus + 1;
}

bool TIpv6RuleForm::inputsPass() {
    // Starts from the base checks on the two key numbers and appends the rule-specific checks
    // after them.
    auto checks = numberChecks("Rule ID must be set.", "Rule Access ID must be set.");
    auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    // The first ticked field that is empty, found once before the checks run and captured by
    // value. That field gets the focus when it fails, or nothing gets it when no such field
    // exists.
    const TCheckedFields::Row* empty = checked_.firstTickedEmpty();
    // Whether the two address boxes are ticked is read once, because three of the checks below use
    // it.
    const bool src = ticked(cbxRuleSrcIpv6addr);
    const bool dst = ticked(cbxRuleDstIpv6addr);
    checks.insert(
        checks.end(),
        {
            {[empty] { return empty == nullptr; }, "Some checked field is empty",
             empty ? empty->field : nullptr},
            {[&] { return !ticked(cbxRxRate) || nvcheck::isNumberIn(text(RxRateEdit), 0, 156249); },
             "Rx Rate should between 0-156249", RxRateEdit},
            {[&] { return !(src && dst); }, "Can not support Source IP and Destination IP both",
             edtRuleDstIpv6addr},
            {[&] { return !((ticked(cbxRuleClass) || ticked(cbxRuleFlowlabel)) && (src || dst)); },
             "Can not set mutex data together", nullptr},
            {[&] { return !ticked(cbxRuleFlowlabel) || nvcheck::isHex(text(edtRuleFlowlabel), 8); },
             "Invalid data!", edtRuleFlowlabel},
            {[&] { return !src || nvcheck::isIpv6(text(edtRuleSrcIpv6addr)); },
             "Invalid Ipv6 Address value", edtRuleSrcIpv6addr},
            {[&] { return !dst || nvcheck::isIpv6(text(edtRuleDstIpv6addr)); },
             "Invalid Ipv6 Address value", edtRuleDstIpv6addr},
        });
    return passChecks(this, checks);
}

void TIpv6RuleForm::AddButtonClick() {
    if (!table_ || !inputsPass())
        return;
    // Only after the rule passes the duplicate-key check for its profile ID and access ID are the
    // ticked fields written.
    if (addChecksPass(
            "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor "
            "of them."))
        writeTicked();
}

void TIpv6RuleForm::EditButtonClick() {
    if (!table_ || !inputsPass())
        return;
    // A ticked or shown status of "destroy" is handled as a delete of the selected rule and not as
    // a write.
    if (statusAt("destroy")) {
        DeleteButtonClick();
        return;
    }
    // The rule exists: "createAndGo" would only have the agent refuse the
    // whole write, so an edit leaves the status as it is and writes the
    // ticked fields.
    writeTicked(statusAt("createAndGo") ? std::vector<int>{I6rRowStatus} : std::vector<int>{});
}

void TIpv6RuleForm::DeleteButtonClick() {
    // Removes the selected rule through its row status column, with RowComboBox passed alongside.
    destroySelected(I6rRowStatus, RowComboBox);
}

/*
 * Edits the table of user-defined ACL rules, keyed by profile ID and access ID. Each rule holds
 * five packet-offset groups plus priority, DSCP, permit and status fields, and each field has a
 * tick box. The permit combo decides whether the priority and DSCP widgets can be used:
 * applyPermit runs whenever its text changes, when the form is cleared and when a row is chosen.
 * Add and Edit check the keys first, and then checkAndWrite validates the offset groups, pads
 * them, and writes the ticked fields, leaving out the priority and DSCP columns for a ticked deny.
 */
#include "gui/features/acl/TUserDefinedInformationRuleForm.h"

#include "core/NvAclColumns.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <array>

using namespace nvacl;

namespace {

// Two not-accessible index entries come first, matching bindList(kUserRules, 2). The five offset
// entries sit next to each other, because they are addressed as UrGroup0 plus 0 to 4.
const NvSNMPVarDesc kUserRules[] = {
    {"1.3.6.1.4.1.99321.11.5.2.3.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.2", "Access ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.4", "OffSet 0to15", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.5", "OffSet 16to31", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.6", "OffSet 32to47", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.7", "OffSet 48to63", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.8", "OffSet 64to79", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.9", "Enable Priority", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.10", "Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.11", "Replace Priority", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.12", "Enable Replace DSCP", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.13", "Replace DSCP", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.14", "Permit", SYNTAX_INTEGER, ACCESS_READWRITE, &optDenyPermit},
    {"1.3.6.1.4.1.99321.11.5.2.3.1.15", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

// Used only to name a group in its error message: group index 2, for example, yields "Packet(s)
// Offset [32 to 47] ...".
const char* const kGroupNames[5] = {"[0 to 15]", "[16 to 31]", "[32 to 47]", "[48 to 63]",
                                    "[64 to 79]"};

} // namespace

TUserDefinedInformationRuleForm::TUserDefinedInformationRuleForm(const FeatureContext& context)
    : TAclRuleForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("UserDefinedInformationRuleForm"));
    setWindowTitle(QStringLiteral("User Defined Information Rule"));
    ProfileIDEdit = designed<QLineEdit>("ProfileIDEdit", this);
    AccessIDEdit = designed<QLineEdit>("AccessIDEdit", this);
    OffsetGroupFirstEdit = designed<QLineEdit>("OffsetGroupFirstEdit", this);
    OffsetGroupSecondEdit = designed<QLineEdit>("OffsetGroupSecondEdit", this);
    OffsetGroupThirdEdit = designed<QLineEdit>("OffsetGroupThirdEdit", this);
    OffsetGroupForthEdit = designed<QLineEdit>("OffsetGroupForthEdit", this);
    OffsetGroupFifthEdit = designed<QLineEdit>("OffsetGroupFifthEdit", this);
    EnablePriComboBox = designed<QComboBox>("EnablePriComboBox", this);
    PriorityEdit = designed<QLineEdit>("PriorityEdit", this);
    ReplPriyComboBox = designed<QComboBox>("ReplPriyComboBox", this);
    EnableReplComboBox = designed<QComboBox>("EnableReplComboBox", this);
    ReplDSCPEdit = designed<QLineEdit>("ReplDSCPEdit", this);
    PermitComboBox = designed<QComboBox>("PermitComboBox", this);
    RowComboBox = designed<QComboBox>("RowComboBox", this);
    // The groups are consecutive columns from UrGroup0, so the n-th tick box maps to column
    // UrGroup0 + n-1.
    cbxGroupFirst = addChecked("cbxGroupFirst", OffsetGroupFirstEdit, UrGroup0, "OffSet 0to15");
    cbxGroupSecond =
        addChecked("cbxGroupSecond", OffsetGroupSecondEdit, UrGroup0 + 1, "OffSet 16to31");
    cbxGroupThird =
        addChecked("cbxGroupThird", OffsetGroupThirdEdit, UrGroup0 + 2, "OffSet 32to47");
    cbxGroupForth =
        addChecked("cbxGroupForth", OffsetGroupForthEdit, UrGroup0 + 3, "OffSet 48to63");
    cbxGroupFifth =
        addChecked("cbxGroupFifth", OffsetGroupFifthEdit, UrGroup0 + 4, "OffSet 64to79");
    cbxEnablePriority =
        addChecked("cbxEnablePriority", EnablePriComboBox, UrEnablePriority, "Enable Priority");
    cbxPriority = addChecked("cbxPriority", PriorityEdit, UrPriority, "Priority");
    cbxReplace = addChecked("cbxReplace", ReplPriyComboBox, UrReplacePriority, "Replace Priority");
    cbxEnableReplace = addChecked("cbxEnableReplace", EnableReplComboBox, UrEnableReplaceDscp,
                                  "Enable Replace DSCP");
    cbxReplaceDscp = addChecked("cbxReplaceDscp", ReplDSCPEdit, UrReplaceDscp, "Replace DSCP");
    cbxPermit = addChecked("cbxPermit", PermitComboBox, UrPermit, "Permit");
    cbxRow = addChecked("cbxRow", RowComboBox, UrRowStatus, "Row Status");
    setKeys(ProfileIDEdit, AccessIDEdit, UrRowStatus, cbxRow, RowComboBox);

    addButton("GetButton", QStringLiteral("Refresh"),
              &TUserDefinedInformationRuleForm::GetButtonClick);
    EditButton = addButton("EditButton", QStringLiteral("Edit"),
                           &TUserDefinedInformationRuleForm::EditButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"),
                          &TUserDefinedInformationRuleForm::AddButtonClick);
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TUserDefinedInformationRuleForm::DeleteButtonClick);
    CheckButton = addButton("CheckButton", QStringLiteral("Check All"),
                            &TUserDefinedInformationRuleForm::CheckAllClick);
    UncheckButton = addButton("UncheckButton", QStringLiteral("Clear Checks"),
                              &TUserDefinedInformationRuleForm::ClearChecksClick);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kUserRules, 2);
        b.asynchronous = false;
        b.bindEdits(UrProfileId, "%i{n1x255}", ProfileIDEdit);
        b.bindEdits(UrAccessId, "%i{n1x255}", AccessIDEdit);
        b.bindEdits(UrGroup0, "%s{l32}", OffsetGroupFirstEdit);
        b.bindEdits(UrGroup0 + 1, "%s{l32}", OffsetGroupSecondEdit);
        b.bindEdits(UrGroup0 + 2, "%s{l32}", OffsetGroupThirdEdit);
        b.bindEdits(UrGroup0 + 3, "%s{l32}", OffsetGroupForthEdit);
        b.bindEdits(UrGroup0 + 4, "%s{l32}", OffsetGroupFifthEdit);
        b.bindComboBox(UrEnablePriority, EnablePriComboBox);
        b.bindEdits(UrPriority, "%i{n0x7l1}", PriorityEdit);
        b.bindComboBox(UrReplacePriority, ReplPriyComboBox);
        b.bindComboBox(UrEnableReplaceDscp, EnableReplComboBox);
        b.bindEdits(UrReplaceDscp, "%i{n0x63l2}", ReplDSCPEdit);
        b.bindComboBox(UrPermit, PermitComboBox);
        b.bindComboBox(UrRowStatus, RowComboBox);
        // currentTextChanged fires for loaded rows and programmatic changes as well as for user
        // choices, so the enabled state follows whatever text is shown.
        connect(PermitComboBox, &QComboBox::currentTextChanged, this,
                &TUserDefinedInformationRuleForm::applyPermit);
        layOut(fieldsLayout(nullptr));
        clearFields();
        startList({EditButton, DeleteButton});
        setIdleControls({AddButton, ProfileIDEdit, AccessIDEdit});
        followSelection();
    });
}

void TUserDefinedInformationRuleForm::presetCombos() {
    // Sets only the status. The other combos are blanked by clearFields, so a new rule starts with
    // no permit choice.
    RowComboBox->setCurrentIndex(RowComboBox->findText(QStringLiteral("createAndGo")));
}

void TUserDefinedInformationRuleForm::clearFields() {
    TAclRuleForm::clearFields();
    // A row's choices do not outlive it: a deny left shown would keep the
    // priority fields disabled for the next rule.
    for (QComboBox* combo :
         {PermitComboBox, EnablePriComboBox, ReplPriyComboBox, EnableReplComboBox})
        combo->setCurrentIndex(-1);
    // With the permit combo blank, denies() is false, so every priority and DSCP widget starts
    // enabled.
    applyPermit();
}

void TUserDefinedInformationRuleForm::rowChosen() {
    applyPermit();
}

int TUserDefinedInformationRuleForm::variableCount() const {
    return UrRowStatus + 1;
}

bool TUserDefinedInformationRuleForm::denies() const {
    // Compares without regard to case; a blank or "permit" text gives false.
    return PermitComboBox->currentText().compare(QStringLiteral("deny"), Qt::CaseInsensitive) == 0;
}

// A deny rule has no priority or DSCP to set.
void TUserDefinedInformationRuleForm::applyPermit() {
    // The tick boxes are disabled as well as the fields. Disabling a box does not uncheck it,
    // which is why checkAndWrite also drops these columns explicitly for a deny.
    const bool usable = !denies();
    for (QWidget* w : std::initializer_list<QWidget*>{
             cbxEnablePriority, EnablePriComboBox, cbxPriority, PriorityEdit, cbxReplace,
             ReplPriyComboBox, cbxEnableReplace, EnableReplComboBox, cbxReplaceDscp, ReplDSCPEdit})
        w->setEnabled(usable);
}

void TUserDefinedInformationRuleForm::AddButtonClick() {
    if (!table_)
        return;
    // Starts from the base checks on the two key numbers, then adds a duplicate-key check and a
    // status check.
    auto checks = numberChecks("Profile ID must be set.", "Access ID must be set.");
    checks.push_back({[this] { return !duplicate(); },
                      "There is already a record with the same Profile ID and Access ID. Please "
                      "modified eithor of them.",
                      ProfileIDEdit});
    // The status applies only when it is ticked, and it must then read createAndGo, because Add
    // creates the row.
    checks.push_back({[this] { return !cbxRow->isChecked() || statusAt("createAndGo"); },
                      "Row State must be createAndGo.", RowComboBox});
    if (passChecks(this, checks))
        checkAndWrite();
}

void TUserDefinedInformationRuleForm::EditButtonClick() {
    // Edit checks only that the keys are set; an existing key is the expected case here.
    if (!table_ ||
        !passChecks(this, numberChecks("Profile ID must be set.", "Access ID must be set.")))
        return;
    // A delete happens only when "destroy" is shown and the status box is ticked. An unticked
    // "destroy" falls through to a normal write, which leaves the status out.
    if (statusAt("destroy") && cbxRow->isChecked())
        removeRule();
    else
        checkAndWrite();
}

void TUserDefinedInformationRuleForm::checkAndWrite() {
    // Pairs each tick box with its edit, in column order, so that index g matches kGroupNames[g].
    const std::array<std::pair<QCheckBox*, QLineEdit*>, 5> groups{{
        {cbxGroupFirst, OffsetGroupFirstEdit},
        {cbxGroupSecond, OffsetGroupSecondEdit},
        {cbxGroupThird, OffsetGroupThirdEdit},
        {cbxGroupForth, OffsetGroupForthEdit},
        {cbxGroupFifth, OffsetGroupFifthEdit},
    }};
    std::vector<nvcheck::Check<QWidget>> checks{
        {[&] {
             // Counts the ticked groups that packetGroupUsed accepts. Three such groups, for
             // example the first, third and fifth, give used = 3 and fail. A ticked group that
             // packetGroupUsed rejects does not count.
             int used = 0;
             for (const auto& [box, edit] : groups)
                 used += box->isChecked() && packetGroupUsed(edit->text().toStdString());
             return used <= 2;
         },
         "Packet(s) Offset can not over two groups.", nullptr},
    };
    // Each check captures box and edit by value because its lambda runs in passChecks after this
    // iteration's bindings are gone.
    for (int g = 0; g < 5; ++g) {
        const auto [box, edit] = groups[static_cast<std::size_t>(g)];
        checks.push_back(
            {[box, edit] { return !box->isChecked() || isPacketBytes(edit->text().toStdString()); },
             std::string("Packet(s) Offset ") + kGroupNames[g] +
                 " can not contain invalid character(s).",
             edit});
    }
    // Padding happens only after every ticked group has passed isPacketBytes, so packetBytes only
    // sees accepted text. The edit is then updated to show the value that is written.
    if (!passChecks(this, checks))
        return;
    // Sixteen whole bytes: a short or odd value covers the leading bytes.
    for (const auto& [box, edit] : groups)
        if (box->isChecked())
            edit->setText(QString::fromStdString(packetBytes(edit->text().toStdString())));
    std::vector<int> leftOut;
    // The deny columns are dropped only when permit is ticked, so an unticked permit does not
    // trigger this even when "deny" is shown. The loop needs Enable Priority through Replace DSCP
    // to be consecutive columns, as they are in kUserRules.
    if (cbxPermit->isChecked() && denies())
        for (int v = UrEnablePriority; v <= UrReplaceDscp; ++v)
            leftOut.push_back(v);
    writeTicked(leftOut);
}

void TUserDefinedInformationRuleForm::DeleteButtonClick() {
    // Removes the selected rule through its row status column, with RowComboBox passed alongside.
    destroySelected(UrRowStatus, RowComboBox);
}

/*
 * Maintains IP access rules over SNMP, each keyed by a profile ID and an access ID, on top of
 * TAclRuleForm. The constructor pairs each field with a tick box tied to its column and names the
 * key edits and row-status controls through setKeys. Inside guarded, it binds the columns of
 * kIpRules, adds the port selector, lays out the fields and starts the list. Add and Edit share
 * inputsPass, which checks the IDs and only the ticked fields, and writeRule, which canonicalizes
 * the addresses and writes the ticked columns except those the protocol excludes. Edit removes the
 * rule instead when Row Status is ticked and statusAt reports destroy.
 */
#include "gui/features/acl/TIPRuleForm.h"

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

// Ends in an all-null entry. The two leading not-accessible columns are the rule's keys, matching
// the 2 passed to bindList. Protocol is read-only, which is why writeRule uses it only to choose
// what to leave out.
const NvSNMPVarDesc kIpRules[] = {
    {"1.3.6.1.4.1.99321.12.9.3.2.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.2", "Access ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.4", "Source IP Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.5", "Destination IP Address", SYNTAX_IPADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.6", "DSCP", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.7", "Protocol", SYNTAX_INTEGER, ACCESS_READONLY,
     &optUseProtocolType},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.8", "ICMP", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.9", "IGMP", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.10", "Source Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.11", "Destination Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.12", "Flag Bits", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.13", "Protocol ID", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.14", "User Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.15", "Enable Priority", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.16", "Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.17", "Replace Priority", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.18", "Enable Replace DSCP", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.19", "Replace DSCP", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.20", "Permit", SYNTAX_INTEGER, ACCESS_READWRITE, &optDenyPermit},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.21", "Port", SYNTAX_BITSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.22", "RX Rate", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.23", "TimeRange Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.2.1.24", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TIPRuleForm::TIPRuleForm(const FeatureContext& context)
    : TAclRuleForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("IPRuleForm"));
    setWindowTitle(QStringLiteral("IP Rule"));
    IPRuleEdit = designed<QLineEdit>("IPRuleEdit", this);
    AccessIDEdit = designed<QLineEdit>("AccessIDEdit", this);
    SourceIPEdit = designed<QLineEdit>("SourceIPEdit", this);
    DestIPEdit = designed<QLineEdit>("DestIPEdit", this);
    DSCPEdit = designed<QLineEdit>("DSCPEdit", this);
    ProtocolComboBox = designed<QComboBox>("ProtocolComboBox", this);
    RuleIcmpComboBox = designed<QComboBox>("RuleIcmpComboBox", this);
    RuleIgmpComboBox = designed<QComboBox>("RuleIgmpComboBox", this);
    SourcePortEdit = designed<QLineEdit>("SourcePortEdit", this);
    DestPortEdit = designed<QLineEdit>("DestPortEdit", this);
    FlagEdit = designed<QLineEdit>("FlagEdit", this);
    ProtocolIDEdit = designed<QLineEdit>("ProtocolIDEdit", this);
    UserMaskEdit = designed<QLineEdit>("UserMaskEdit", this);
    PriorityComboBox = designed<QComboBox>("PriorityComboBox", this);
    PriorityEdit = designed<QLineEdit>("PriorityEdit", this);
    ReplaceComboBox = designed<QComboBox>("ReplaceComboBox", this);
    EnableReplComboBox = designed<QComboBox>("EnableReplComboBox", this);
    DSCPValueEdit = designed<QLineEdit>("DSCPValueEdit", this);
    PermitComboBox = designed<QComboBox>("PermitComboBox", this);
    RxRateEdit = designed<QLineEdit>("RxRateEdit", this);
    edtTimeRange = designed<QLineEdit>("edtTimeRange", this);
    RowComboBox = designed<QComboBox>("RowComboBox", this);
    // Each tick box is created with its editor, its column and the column's label; Row Status gets
    // one too.
    cbxSourceIP = addChecked("cbxSourceIP", SourceIPEdit, IrSrcIp, "Source IP Address");
    cbxDestIP = addChecked("cbxDestIP", DestIPEdit, IrDstIp, "Destination IP Address");
    cbxDscp = addChecked("cbxDscp", DSCPEdit, IrDscp, "DSCP");
    cbxProtocol = addChecked("cbxProtocol", ProtocolComboBox, IrProtocol, "Protocol");
    cbxRuleIcmp = addChecked("cbxRuleIcmp", RuleIcmpComboBox, IrIcmp, "ICMP");
    cbxRuleIgmp = addChecked("cbxRuleIgmp", RuleIgmpComboBox, IrIgmp, "IGMP");
    cbxSourcePort = addChecked("cbxSourcePort", SourcePortEdit, IrSrcPort, "Source Port");
    cbxDestPort = addChecked("cbxDestPort", DestPortEdit, IrDstPort, "Destination Port");
    cbxFBs = addChecked("cbxFBs", FlagEdit, IrFlags, "Flag Bits");
    cbxProtocolID = addChecked("cbxProtocolID", ProtocolIDEdit, IrProtoId, "Protocol ID");
    cbxUserMask = addChecked("cbxUserMask", UserMaskEdit, IrUserMask, "User Mask");
    cbxEnablePriority =
        addChecked("cbxEnablePriority", PriorityComboBox, IrEnablePriority, "Enable Priority");
    cbxPriority = addChecked("cbxPriority", PriorityEdit, IrPriority, "Priority");
    cbxReplacePriority =
        addChecked("cbxReplacePriority", ReplaceComboBox, IrReplacePriority, "Replace Priority");
    cbxEnableReplaceDscp = addChecked("cbxEnableReplaceDscp", EnableReplComboBox,
                                      IrEnableReplaceDscp, "Enable Replace DSCP");
    cbxValue = addChecked("cbxValue", DSCPValueEdit, IrReplaceDscp, "Replace DSCP");
    cbxPermit = addChecked("cbxPermit", PermitComboBox, IrPermit, "Permit");
    cbxRxRate = addChecked("cbxRxRate", RxRateEdit, IrRxRate, "RX Rate");
    cbxTimeRange = addChecked("cbxTimeRange", edtTimeRange, IrTimeRange, "TimeRange Name");
    cbxRow = addChecked("cbxRow", RowComboBox, IrRowStatus, "Row Status");
    // The two key edits, in index order, then the row-status column with its tick box and combo.
    setKeys(IPRuleEdit, AccessIDEdit, IrRowStatus, cbxRow, RowComboBox);

    // Refresh is not kept in a member; the other buttons are.
    addButton("GetButton", QStringLiteral("Refresh"), &TIPRuleForm::GetButtonClick);
    EditButton = addButton("EditButton", QStringLiteral("Edit"), &TIPRuleForm::EditButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TIPRuleForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TIPRuleForm::DeleteButtonClick);
    CheckButton =
        addButton("CheckButton", QStringLiteral("Check All"), &TIPRuleForm::CheckAllClick);
    UncheckButton =
        addButton("UncheckButton", QStringLiteral("Clear Checks"), &TIPRuleForm::ClearChecksClick);

    guarded([this] {
        // Two key columns: profile ID, then access ID.
        NvSNMPRequest2Edits& b = bindList(kIpRules, 2);
        b.asynchronous = false;
        b.bindEdits(IrProfileId, "%i{n1x14}", IPRuleEdit);
        b.bindEdits(IrAccessId, "%i{n1x128}", AccessIDEdit);
        b.bindEdits(IrSrcIp, "%s{l16}", SourceIPEdit);
        b.bindEdits(IrDstIp, "%s{l16}", DestIPEdit);
        b.bindEdits(IrDscp, "%i{n0x63l2}", DSCPEdit);
        b.bindComboBox(IrProtocol, ProtocolComboBox);
        b.bindComboBox(IrIcmp, RuleIcmpComboBox);
        b.bindComboBox(IrIgmp, RuleIgmpComboBox);
        b.bindEdits(IrSrcPort, "%i{n0x65535l5}", SourcePortEdit);
        b.bindEdits(IrDstPort, "%i{n0x65535l5}", DestPortEdit);
        b.bindEdits(IrFlags, "%i{n0x63l2}", FlagEdit);
        b.bindEdits(IrProtoId, "%i{n0x255l3}", ProtocolIDEdit);
        b.bindEdits(IrUserMask, "%s", UserMaskEdit);
        b.bindComboBox(IrEnablePriority, PriorityComboBox);
        b.bindEdits(IrPriority, "%i{n0x7l1}", PriorityEdit);
        b.bindComboBox(IrReplacePriority, ReplaceComboBox);
        b.bindComboBox(IrEnableReplaceDscp, EnableReplComboBox);
        b.bindEdits(IrReplaceDscp, "%i{n0x63l2}", DSCPValueEdit);
        b.bindComboBox(IrPermit, PermitComboBox);
        // The port selector is bound in column order between Permit and RX Rate. It exists only
        // from here on, so the layout that places it must be built inside this block after this
        // call.
        PortSelector = ports_.add(this, b, IrPorts);
        // The format carries the same 156249 bound that inputsPass checks for a ticked RX Rate.
        b.bindEdits(IrRxRate, "%i{n0x156249}", RxRateEdit);
        b.bindEdits(IrTimeRange, "%s", edtTimeRange);
        b.bindComboBox(IrRowStatus, RowComboBox);
        // The enable-priority, priority and replace-priority combos, edits, tick boxes and columns
        // are handed over together.
        setPriority(PriorityComboBox, cbxEnablePriority, IrEnablePriority, cbxPriority,
                    PriorityEdit, IrPriority, cbxReplacePriority, ReplaceComboBox,
                    IrReplacePriority);
        layOut(fieldsLayout(PortSelector));
        // Cleared only once bindings and layout exist.
        clearFields();
        startList({EditButton, DeleteButton});
        setIdleControls({AddButton, IPRuleEdit, AccessIDEdit});
        followSelection();
    });
}

// Protocol starts with no selection; its column is read-only. Other combos are found by text, and
// a missing text gives findText -1, which leaves that combo unselected.
void TIPRuleForm::presetCombos() {
    ProtocolComboBox->setCurrentIndex(-1);
    for (QComboBox* combo : {RuleIcmpComboBox, RuleIgmpComboBox, PriorityComboBox, ReplaceComboBox,
                             EnableReplComboBox})
        combo->setCurrentIndex(combo->findText(QStringLiteral("disabled")));
    PermitComboBox->setCurrentIndex(PermitComboBox->findText(QStringLiteral("permit")));
    RowComboBox->setCurrentIndex(RowComboBox->findText(QStringLiteral("createAndGo")));
}

// Counts the columns up to and including Row Status.
int TIPRuleForm::variableCount() const {
    return IrRowStatus + 1;
}

// Builds one check list and runs it once. numberChecks supplies the two ID checks with their
// messages, and the entries appended here test a field only when its tick box is set, so an
// unticked field may hold anything.
bool TIPRuleForm::inputsPass() {
    auto checks = numberChecks("IP Rule ID must be set.", "IP Rule Access ID must be set.");
    auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    // Looked up once, before any check runs. The lambda captures the pointer by value, and its
    // field becomes the widget the failure points at, or nullptr when no ticked field is empty.
    const TCheckedFields::Row* empty = checked_.firstTickedEmpty();
    checks.insert(
        checks.end(),
        {
            {[empty] { return empty == nullptr; }, "Some checked field is empty",
             empty ? empty->field : nullptr},
            {[&] { return !ticked(cbxRxRate) || nvcheck::isNumberIn(text(RxRateEdit), 0, 156249); },
             "Rx Rate should between 0-156249", RxRateEdit},
            {[&] { return !ticked(cbxSourceIP) || nvcheck::isDottedQuad(text(SourceIPEdit)); },
             "Please input a valid ip", SourceIPEdit},
            {[&] { return !ticked(cbxDestIP) || nvcheck::isDottedQuad(text(DestIPEdit)); },
             "Please input a valid ip", DestIPEdit},
            {[&] { return !ticked(cbxUserMask) || nvcheck::isHex(text(UserMaskEdit), 8); },
             "Invalid User Mask", UserMaskEdit},
        });
    return passChecks(this, checks);
}

// Reached only after inputsPass succeeds: from Add after the duplicate-key check, and from Edit
// when it does not remove.
void TIPRuleForm::writeRule() {
    // Addresses go out in their canonical form ("010.0.0.1" as 10.0.0.1).
    canonicalizeQuads({SourceIPEdit, DestIPEdit});
    // The protocol shown (the rule's, from its profile) decides which
    // fields belong to the rule, ticked or not: the agent keeps the
    // protocol, so its box only says whether to show it.
    writeTicked(ipRuleProtocolLeftOut(shownValue(ProtocolComboBox, optUseProtocolType)));
}

// Field errors are reported before the duplicate-key check, and the rule is written only when both
// pass.
void TIPRuleForm::AddButtonClick() {
    if (!table_ || !inputsPass())
        return;
    if (addChecksPass(
            "Has already a record with the same IP Rule ID and Access ID. Please change eithor of "
            "them."))
        writeRule();
}

// Removal needs the same valid inputs as a write. With Row Status unticked the rule is always
// written, even if the combo shows destroy.
void TIPRuleForm::EditButtonClick() {
    if (!table_ || !inputsPass())
        return;
    if (statusAt("destroy") && ticked(cbxRow))
        removeRule();
    else
        writeRule();
}

void TIPRuleForm::DeleteButtonClick() {
    // Removal of the selected rule goes through the Row Status column and its combo.
    destroySelected(IrRowStatus, RowComboBox);
}

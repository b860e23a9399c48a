/*
 * Describes the Ethernet rule table and builds its window on TAclRuleForm. The constructor fetches
 * the designed widgets, registers each optional field with its check box, binds each widget to a
 * table column with its format, lays out, and enters the idle state. Add and Edit validate the
 * ticked inputs, and then they, like Delete, go through the shared writeTicked, removeRule and
 * destroySelected steps. Order inside the guarded block matters: setPriority before clearFields,
 * so the opening clear applies the priority rule; startList before setIdleControls and
 * followSelection.
 */
#include "gui/features/acl/TEthernetInformationRuleForm.h"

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

// The two not-accessible integers are the row's keys. The trailing null entry ends the list.
const NvSNMPVarDesc kEthernetRules[] = {
    {"1.3.6.1.4.1.99321.12.9.3.1.1.1", "Mask ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.2", "Access ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.3", "Rule VLAN", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.4", "Rule Source MAC Address", SYNTAX_MACADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.5", "Rule Destination MAC Address", SYNTAX_MACADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.6", "Rule 8021P", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.7", "Rule Ethernet Type", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.8", "Rule Enable Priority", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.9", "Rule Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.10", "Rule Replace Priority", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.13", "Permit Rule", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDenyPermit},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.14", "Rule Port", SYNTAX_BITSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.15", "Rule RX Rate", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.16", "Time Range Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.3.1.1.17", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TEthernetInformationRuleForm::TEthernetInformationRuleForm(const FeatureContext& context)
    : TAclRuleForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("EthernetInformationRuleForm"));
    setWindowTitle(QStringLiteral("Ethernet Information Rule"));
    MaskIDEdit = designed<QLineEdit>("MaskIDEdit", this);
    AccessEdit = designed<QLineEdit>("AccessEdit", this);
    VlanRuleEdit = designed<QLineEdit>("VlanRuleEdit", this);
    SourceMACEdit = designed<QLineEdit>("SourceMACEdit", this);
    DestMACEdit = designed<QLineEdit>("DestMACEdit", this);
    IEEE8021pEdit = designed<QLineEdit>("IEEE8021pEdit", this);
    EthTypeEdit = designed<QLineEdit>("EthTypeEdit", this);
    EnablePriorityComboBox = designed<QComboBox>("EnablePriorityComboBox", this);
    PriorityEdit = designed<QLineEdit>("PriorityEdit", this);
    ReplacePriorityComboBox = designed<QComboBox>("ReplacePriorityComboBox", this);
    PermitComboBox = designed<QComboBox>("PermitComboBox", this);
    RxRateEdit = designed<QLineEdit>("RxRateEdit", this);
    edtTimeRange = designed<QLineEdit>("edtTimeRange", this);
    RowComboBox = designed<QComboBox>("RowComboBox", this);
    // The order of the addChecked calls is the grid order. Of these 12 rows, the first 6 go to the
    // left half and the last 6 to the right.
    cbxVlan = addChecked("cbxVlan", VlanRuleEdit, ErVlan, QStringLiteral("Rule VLAN"));
    cbxSource =
        addChecked("cbxSource", SourceMACEdit, ErSrcMac, QStringLiteral("Rule Source MAC Address"));
    cbxDestination = addChecked("cbxDestination", DestMACEdit, ErDstMac,
                                QStringLiteral("Rule Destination MAC Address"));
    cbxIEEE802dot1P =
        addChecked("cbxIEEE802dot1P", IEEE8021pEdit, Er8021p, QStringLiteral("Rule 8021P"));
    cbxEtherType =
        addChecked("cbxEtherType", EthTypeEdit, ErEthType, QStringLiteral("Rule Ethernet Type"));
    cbxEnablePriority = addChecked("cbxEnablePriority", EnablePriorityComboBox, ErEnablePriority,
                                   QStringLiteral("Rule Enable Priority"));
    cbxPriority =
        addChecked("cbxPriority", PriorityEdit, ErPriority, QStringLiteral("Rule Priority"));
    cbxReplacePriority = addChecked("cbxReplacePriority", ReplacePriorityComboBox,
                                    ErReplacePriority, QStringLiteral("Rule Replace Priority"));
    cbxPermit = addChecked("cbxPermit", PermitComboBox, ErPermit, QStringLiteral("Permit Rule"));
    cbxRxRate = addChecked("cbxRxRate", RxRateEdit, ErRxRate, QStringLiteral("Rule RX Rate"));
    cbxTimeRange =
        addChecked("cbxTimeRange", edtTimeRange, ErTimeRange, QStringLiteral("Time Range Name"));
    cbxRow = addChecked("cbxRow", RowComboBox, ErRowStatus, QStringLiteral("Row Status"));
    // Must come before fieldsLayout, which places the key row only when the profile edit is set.
    // It must also come before clearFields, which empties the key edits.
    setKeys(MaskIDEdit, AccessEdit, ErRowStatus, cbxRow, RowComboBox);

    addButton("GetButton", QStringLiteral("Refresh"),
              &TEthernetInformationRuleForm::GetButtonClick);
    EditButton = addButton("EditButton", QStringLiteral("Edit"),
                           &TEthernetInformationRuleForm::EditButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"),
                          &TEthernetInformationRuleForm::AddButtonClick);
    DeleteButton = addButton("DeleteButton", QStringLiteral("Delete"),
                             &TEthernetInformationRuleForm::DeleteButtonClick);
    AddCheckButton = addButton("AddCheckButton", QStringLiteral("Check All"),
                               &TEthernetInformationRuleForm::CheckAllClick);
    CleanCheButton = addButton("CleanCheButton", QStringLiteral("Clear Checks"),
                               &TEthernetInformationRuleForm::ClearChecksClick);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kEthernetRules, 2);
        b.asynchronous = false;
        b.bindEdits(ErMaskId, "%i{n1x14}", MaskIDEdit);
        b.bindEdits(ErAccessId, "%i{n1x128}", AccessEdit);
        b.bindEdits(ErVlan, "%s{l32}", VlanRuleEdit);
        b.bindEdits(ErSrcMac, "%s{l12}", SourceMACEdit);
        b.bindEdits(ErDstMac, "%s{l12}", DestMACEdit);
        b.bindEdits(Er8021p, "%i{n0x7}", IEEE8021pEdit);
        b.bindEdits(ErEthType, "%s{l4}", EthTypeEdit);
        b.bindComboBox(ErEnablePriority, EnablePriorityComboBox);
        b.bindEdits(ErPriority, "%i{n0x7}", PriorityEdit);
        b.bindComboBox(ErReplacePriority, ReplacePriorityComboBox);
        b.bindComboBox(ErPermit, PermitComboBox);
        // The port selector is made by ports_ and bound to the ports column. It is then handed to
        // fieldsLayout to sit beside the grid.
        PortSelector = ports_.add(this, b, ErPorts);
        b.bindEdits(ErRxRate, "%i{n0x156249}", RxRateEdit);
        b.bindEdits(ErTimeRange, "%s", edtTimeRange);
        b.bindComboBox(ErRowStatus, RowComboBox);
        setPriority(EnablePriorityComboBox, cbxEnablePriority, ErEnablePriority, cbxPriority,
                    PriorityEdit, ErPriority, cbxReplacePriority, ReplacePriorityComboBox,
                    ErReplacePriority);
        layOut(fieldsLayout(PortSelector));
        // Sets the opening combo values through presetCombos and applies the priority rule, so the
        // window opens in the idle state.
        clearFields();
        // Edit and Delete act only on a selected row. Add and the two key edits are locked while a
        // row is selected.
        startList({EditButton, DeleteButton});
        setIdleControls({AddButton, MaskIDEdit, AccessEdit});
        followSelection();
    });
}

void TEthernetInformationRuleForm::presetCombos() {
    EnablePriorityComboBox->setCurrentIndex(1); // disabled
    ReplacePriorityComboBox->setCurrentIndex(1);
    PermitComboBox->setCurrentIndex(1); // permit
    // createAndGo is found by its text; if it is missing, findText gives -1 and the combo shows
    // nothing.
    RowComboBox->setCurrentIndex(RowComboBox->findText(QStringLiteral("createAndGo")));
}

int TEthernetInformationRuleForm::variableCount() const {
    // Removal uses this count to list every variable except the keys and the status.
    return ErRowStatus + 1;
}

bool TEthernetInformationRuleForm::inputsPass() {
    // The key checks come first, then the ticked-field checks. An unticked box skips its field's
    // format check.
    auto checks = numberChecks("Mask ID must be set.", "Access ID must be set.");
    auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    checks.insert(
        checks.end(),
        {
            {[this] { return checked_.firstTickedEmpty() == nullptr; }, "Some check field is empty",
             checked_.firstTickedEmpty() ? checked_.firstTickedEmpty()->field : nullptr},
            {[&] { return !ticked(cbxSource) || nvcheck::isMac(text(SourceMACEdit)); },
             "Invalid MAC Address", SourceMACEdit},
            {[&] { return !ticked(cbxDestination) || nvcheck::isMac(text(DestMACEdit)); },
             "Invalid MAC Address", DestMACEdit},
            {[&] { return !ticked(cbxEtherType) || nvcheck::isHex(text(EthTypeEdit), 4); },
             "Invalid Ethernet Type", EthTypeEdit},
            {[&] { return !ticked(cbxPriority) || nvcheck::isNumberIn(text(PriorityEdit), 0, 7); },
             "Priority value should between 0-7", PriorityEdit},
            {[&] { return !ticked(cbxRxRate) || nvcheck::isNumberIn(text(RxRateEdit), 0, 156249); },
             "Rx Rate should between 0-156249", RxRateEdit},
        });
    return passChecks(this, checks);
}

void TEthernetInformationRuleForm::AddButtonClick() {
    // Without a table every button returns before validating anything.
    if (!table_ || !inputsPass())
        return;
    // The duplicate and createAndGo checks run only after the field checks pass. writeTicked then
    // leaves out the unticked fields.
    if (addChecksPass(
            "Has already a record with the same Mask ID and Access ID. Please change eithor of "
            "them."))
        writeTicked();
}

void TEthernetInformationRuleForm::EditButtonClick() {
    if (!table_ || !inputsPass())
        return;
    // A ticked status showing "destroy" turns Edit into a removal that sends only the keys and the
    // status. If the status box is unticked, Edit writes the ticked fields instead.
    if (statusAt("destroy") && ticked(cbxRow))
        removeRule();
    else
        writeTicked();
}

void TEthernetInformationRuleForm::DeleteButtonClick() {
    // Delete ignores the check boxes: it shows "destroy" and writes the selected row's keys and
    // status only. With no selection nothing happens.
    destroySelected(ErRowStatus, RowComboBox);
}

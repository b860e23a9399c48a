/*
 * Manages the device's IP interfaces table over SNMP. TIpCtrlForm lists the rows, and its one
 * TIPCtrlEdtForm adds or edits a row in the mode set just before showRowDialog, with FormActivate
 * setting up that mode. An add is checked against every listed row: the typed network, If Index
 * and name must be new, and a VLAN holds at most a primary and then one secondary interface. An
 * edit leaves If Index, name, mask and VLAN out of the write. Delete refuses the System interface
 * and any primary that still has another interface on its VLAN. The Add and Delete buttons follow
 * the selection and the read state.
 */
#include "gui/features/tables/TIpCtrlForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <cstdint>
#include <optional>

namespace {

// Wide enough for the caption with the device address.
constexpr int kDialogWidth = 360;

// IP Address is the only not-accessible column and Oper State is read-only. Mode, Secondary, State
// and Oper State take their choices from option lists.
const NvSNMPVarDesc kIpInterfaceTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.1", "IP Address", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.2", "IF Index", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.3", "Interface Name", SYNTAX_DISPLAYSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.4", "IP Subnet Mask", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.5", "VLAN Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.6", "Mode", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optIpGetMode},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.7", "Secondary", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optTrueFalse},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.8", "State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.1.1.1.9", "Oper State", SYNTAX_INTEGER, ACCESS_READONLY,
     &optOperState},
    {nullptr, nullptr, 0, 0},
};

constexpr int kCreateAndGo = 3; // position in the RowStatus list
// Interface name of the row that can't be deleted; selectionChanged keeps Delete disabled for it.
const QString kSystem = QStringLiteral("System");
// The Secondary column's cell texts, compared as exact strings in the VLAN rules and in Delete.
const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");
const QStringList kMasks = {QStringLiteral("255.0.0.0"), QStringLiteral("255.255.0.0"),
                            QStringLiteral("255.255.255.0")};

// Parses dotted text into four octets, or nullopt when the text is no address.
std::optional<std::array<std::uint8_t, 4>> quad(const QString& text) {
    return nvcheck::parseQuad(text.toStdString());
}

// The network of an address under a mask; nullopt when either is no address.
std::optional<std::array<std::uint8_t, 4>> network(const QString& address, const QString& mask) {
    const auto a = quad(address);
    const auto m = quad(mask);
    if (!a || !m)
        return std::nullopt;
    std::array<std::uint8_t, 4> n{};
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] = static_cast<std::uint8_t>((*a)[i] & (*m)[i]);
    return n;
}

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TIPCtrlEdtForm::TIPCtrlEdtForm(TIpCtrlForm& list)
    : TRowDialog(&list, "IPCtrlEdtForm", {}, kDialogWidth), list_(list) {
    IPAddrEdit = designed<QLineEdit>("IPAddrEdit", this);
    IfIndexEdit = designed<QLineEdit>("IfIndexEdit", this);
    IfNameEdit = designed<QLineEdit>("IfNameEdit", this);
    MaskEdit = designed<QLineEdit>("MaskEdit", this);
    VlanNameEdit = designed<QLineEdit>("VlanNameEdit", this);
    ModeComboBox = designed<QComboBox>("ModeComboBox", this);
    SecondaryComboBox = designed<QComboBox>("SecondaryComboBox", this);
    StateComboBox = designed<QComboBox>("StateComboBox", this);
    LinkStateComboBox = designed<QComboBox>("LinkStateComboBox", this);
    addField(QStringLiteral("IP Address"), IPAddrEdit);
    addField(QStringLiteral("If Index"), IfIndexEdit);
    addField(QStringLiteral("Interface Name"), IfNameEdit);
    addField(QStringLiteral("Subnet Mask"), MaskEdit);
    addField(QStringLiteral("VLAN Name"), VlanNameEdit);
    addField(QStringLiteral("Mode"), ModeComboBox);
    addField(QStringLiteral("Secondary"), SecondaryComboBox);
    addField(QStringLiteral("State"), StateComboBox);
    addField(QStringLiteral("Link State"), LinkStateComboBox);
    // Add or Edit by mode.
    layOut(QStringLiteral("Add"));
}

void TIPCtrlEdtForm::FormActivate() {
    const bool add = mode == Mode::Add;
    setWindowTitle((add ? QStringLiteral("IP Control Table(Add): ")
                        : QStringLiteral("IP Control Table(Edit): ")) +
                   list_.context().addressText);
    // SetButton, made by layOut, is relabelled for each mode.
    SetButton->setText(add ? QStringLiteral("Add") : QStringLiteral("Edit"));
    // Mode and Secondary are not in this list, so in Edit they are the only fields not disabled
    // here.
    for (QWidget* w : std::initializer_list<QWidget*>{IPAddrEdit, IfIndexEdit, IfNameEdit, MaskEdit,
                                                      VlanNameEdit, LinkStateComboBox})
        w->setEnabled(add);
    // The state of a listed row is not changed from here; a new one is
    // created.
    StateComboBox->setEnabled(false);
    if (!add) {
        // The fields hold the selected row.
        ModeComboBox->setFocus();
        return;
    }
    // A new interface starts from empty fields, not from the last row shown.
    for (QLineEdit* e : {IPAddrEdit, IfIndexEdit, IfNameEdit, MaskEdit, VlanNameEdit})
        e->clear();
    // Index -1 leaves the combos blank, so choicesPass makes the operator pick each one.
    for (QComboBox* c : {ModeComboBox, SecondaryComboBox, LinkStateComboBox})
        c->setCurrentIndex(-1);
    // The disabled State combo is preset to createAndGo, so the add's write creates the row.
    StateComboBox->setCurrentIndex(kCreateAndGo);
    IPAddrEdit->setFocus();
}

bool TIPCtrlEdtForm::choicesPass() {
    // Used in both modes: each of the three combos must have a current item, or its message is
    // shown and focus goes to it.
    return passChecks(this, {
                                {[&] { return ModeComboBox->currentIndex() >= 0; },
                                 "Please choose Mode", ModeComboBox},
                                {[&] { return SecondaryComboBox->currentIndex() >= 0; },
                                 "Please choose Secondary", SecondaryComboBox},
                                {[&] { return LinkStateComboBox->currentIndex() >= 0; },
                                 "Please choose Link State", LinkStateComboBox},
                            });
}

bool TIPCtrlEdtForm::addChecksPass() {
    TTableController& table = list_.table();
    const QString address = IPAddrEdit->text();
    const QString mask = MaskEdit->text();
    const QString ifIndex = IfIndexEdit->text();
    const QString name = IfNameEdit->text();
    const QString vlan = VlanNameEdit->text();
    const QString secondary = SecondaryComboBox->currentText();
    // True when any listed row satisfies test. Every check that uses it scans the table as
    // currently read.
    auto anyRow = [&](const auto& test) {
        for (int row = 0; row < table.rowCount(); ++row)
            if (test(row))
                return true;
        return false;
    };
    // The listed interfaces on the VLAN typed.
    std::vector<int> onVlan;
    // VLAN names match as exact text, so an empty VLAN Name matches every row whose VLAN cell is
    // empty.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(row, TIpCtrlForm::VlanName) == vlan)
            onVlan.push_back(row);
    const bool typedSecondary = secondary == kTrue;

    // The rules run in this order: address, mask, unique network, If Index range and uniqueness,
    // name presence and uniqueness, Secondary chosen, the VLAN rules, and finally the busy state.
    const bool passed = passChecks(
        this,
        {
            {[&] {
                 return nvcheck::passesAddressRules(address.toStdString(),
                                                    nvcheck::kIpControlRules);
             },
             "Please input valid IP Address.", IPAddrEdit},
            {[&] { return kMasks.contains(mask); }, "Please input valid Subnet Mask.", MaskEdit},
            {[&] {
                 const auto typed = network(address, mask);
                 return !anyRow([&](int row) {
                     return network(table.cell(row, TIpCtrlForm::IpAddress),
                                    table.cell(row, TIpCtrlForm::SubnetMask)) == typed;
                 });
             },
             "There is an same interface, please modify IP or Subnet Mask!", IPAddrEdit},
            {[&] { return nvcheck::isNumberIn(ifIndex.toStdString(), 0, 65535); },
             "Please input If Index.", IfIndexEdit},
            {[&] {
                 // Listed If Index cells that are not numbers from 0 to 65535 are skipped. The
                 // rest are compared with the typed value as numbers, not as text.
                 return !anyRow([&](int row) {
                     const std::string listed = table.cell(row, TIpCtrlForm::IfIndex).toStdString();
                     return nvcheck::isNumberIn(listed, 0, 65535) &&
                            std::stol(listed) == ifIndex.toLong();
                 });
             },
             "Please input different If Index.", IfIndexEdit},
            {[&] { return !name.isEmpty(); }, "Please input Interface Name.", IfNameEdit},
            {[&] {
                 // A name must differ from every listed name; the comparison is case-sensitive.
                 return !anyRow(
                     [&](int row) { return table.cell(row, TIpCtrlForm::InterfaceName) == name; });
             },
             "Please input different Interface Name.", IfNameEdit},
            {[&] { return SecondaryComboBox->currentIndex() >= 0; }, "Please choose Secondary.",
             SecondaryComboBox},
            {[&] { return onVlan.size() < 2; }, "A VLAN can just create two interface.",
             VlanNameEdit},
            {[&] { return onVlan.empty() || typedSecondary; },
             "This vlan has been used to create primary interface.\nPlease choose true in "
             "Secondary",
             SecondaryComboBox},
            {[&] {
                 // Taken together, the VLAN rules work as follows. With no row on the VLAN,
                 // Secondary must be false, making a primary. With one row whose Secondary is not
                 // "true", Secondary must be true. One row that is itself secondary, or two rows,
                 // are refused.
                 return onVlan.empty() ||
                        table.cell(onVlan.front(), TIpCtrlForm::Secondary) != kTrue;
             },
             "Please input different VLAN Name.", VlanNameEdit},
            {[&] { return !onVlan.empty() || !typedSecondary; },
             "You should create primary interface at first.", SecondaryComboBox},
            // A read under way would leave interfaces out of the checks above.
            {[&] { return !table.busy(); }, "Get data not complete", nullptr},
        });
    // choicesPass runs only when the add checks passed, and it adds the Mode and Link State
    // choices that those checks don't cover.
    return passed && choicesPass();
}

void TIPCtrlEdtForm::SetButtonClick() {
    // Stays empty for an add, so no column is left out of that write.
    std::vector<int> excluded;
    if (mode == Mode::Add) {
        if (!addChecksPass())
            return;
        // The instance is built from this text: write it in canonical form.
        IPAddrEdit->setText(QString::fromStdString(nvcheck::quadText(*quad(IPAddrEdit->text()))));
    } else {
        if (!choicesPass())
            return;
        // In Edit these columns are left out of the write even though their fields hold the row's
        // values; FormActivate also disables them in that mode.
        excluded = {TIpCtrlForm::IfIndex, TIpCtrlForm::InterfaceName, TIpCtrlForm::SubnetMask,
                    TIpCtrlForm::VlanName};
    }
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's status bar.
    if (list_.table().write(excluded))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TIpCtrlForm::TIpCtrlForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar) {
    setObjectName(QStringLiteral("IpCtrlForm"));
    setWindowTitle(QStringLiteral("IP Control Form"));
    // StatusPanel0 receives the read results from readDone, since this window reports through its
    // status bar.
    StatusPanel0 = addStatusPanel("StatusPanel0");
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TIpCtrlForm::AddButtonClick);
    EditButton = addButton("EditButton", QStringLiteral("Edit"), &TIpCtrlForm::EditButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TIpCtrlForm::DeleteButtonClick);
    StopButton = addButton("StopButton", QStringLiteral("Stop"), &TIpCtrlForm::StopButtonClick);
    addCloseButton();
    layOut();

    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TIpCtrlForm::EditButtonClick);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TIpCtrlForm::selectionChanged);

    // Add and Delete stay off until a read finishes in readDone or the selection changes.
    AddButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    dialog_ = new TIPCtrlEdtForm(*this);
    guarded([this] {
        // The 1 matches the single not-accessible column, IP Address.
        NvSNMPRequest2Edits& b = bindList(kIpInterfaceTable, 1);
        b.bindEdits(IpAddress, "%s{l16}", dialog_->IPAddrEdit);
        b.bindEdits(IfIndex, "%i{n0x65535l5}", dialog_->IfIndexEdit);
        b.bindEdits(InterfaceName, "%s{l12}", dialog_->IfNameEdit);
        b.bindEdits(SubnetMask, "%s{l16}", dialog_->MaskEdit);
        b.bindEdits(VlanName, "%s{l32}", dialog_->VlanNameEdit);
        b.bindComboBox(GetMode, dialog_->ModeComboBox);
        b.bindComboBox(Secondary, dialog_->SecondaryComboBox);
        b.bindComboBox(State, dialog_->StateComboBox);
        b.bindComboBox(OperState, dialog_->LinkStateComboBox);
        // After each read the result message goes to readDone, which also resets the buttons.
        b.onGetDone = [this](NvSNMPRequest2Controls*, const NvSNMPError& result) {
            readDone(QString::fromStdString(result.message));
        };
        startList({EditButton});
    });
}

void TIpCtrlForm::readDone(const QString& result) {
    // Add is offered only when no row is selected. Delete stays off until a selection change
    // rechecks the System row.
    AddButton->setEnabled(!table_->hasSelection());
    DeleteButton->setEnabled(false);
    // An empty message leaves the previous status text in place.
    if (!result.isEmpty())
        StatusPanel0->setText(result);
}

void TIpCtrlForm::selectionChanged() {
    if (!table_)
        return;
    const bool selected = table_->hasSelection();
    // Add checks a new interface against the whole list: not while a read is
    // still filling it.
    AddButton->setEnabled(!selected && !table_->busy());
    // The first selected item's top-level index is used as the controller's row index.
    const int row =
        selected ? ListView1->indexOfTopLevelItem(ListView1->selectedItems().first()) : -1;
    // Delete is enabled only when the selected row's name is not System; DeleteButtonClick repeats
    // this check.
    DeleteButton->setEnabled(selected && table_->cell(row, InterfaceName) != kSystem);
}

void TIpCtrlForm::GetButtonClick() {
    if (!table_)
        return;
    // Marks the request alive before the refresh, then recomputes Add and Delete for the new table
    // state.
    binding_->request.alive = true;
    table_->refresh();
    selectionChanged();
}

void TIpCtrlForm::StopButtonClick() {
    // Waits for the answer under way and leaves the request able to send, so
    // that the next write is not dropped.
    if (binding_)
        binding_->stopWalk(NvSNMPRequest::kDestroyWaitMs);
}

// The mode is set before showRowDialog, and the button states are recomputed once showRowDialog
// returns.
void TIpCtrlForm::openDialog(TIPCtrlEdtForm::Mode mode) {
    dialog_->mode = mode;
    showRowDialog(*dialog_);
    selectionChanged();
}

void TIpCtrlForm::AddButtonClick() {
    openDialog(TIPCtrlEdtForm::Mode::Add);
}

void TIpCtrlForm::EditButtonClick() {
    if (table_ && table_->hasSelection())
        openDialog(TIPCtrlEdtForm::Mode::Edit);
}

void TIpCtrlForm::DeleteButtonClick() {
    // A selected row and an idle table are required before anything else is examined.
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    const int row = ListView1->indexOfTopLevelItem(ListView1->selectedItems().first());
    if (table_->cell(row, InterfaceName) == kSystem) {
        platform().message(this, QStringLiteral("The system IP interface can't be deleted."));
        return;
    }
    // A primary (Secondary "false") may go only when no other row shares its VLAN; a secondary is
    // never held back by this rule.
    if (table_->cell(row, Secondary) == kFalse) {
        const QString vlan = table_->cell(row, VlanName);
        for (int other = 0; other < table_->rowCount(); ++other) {
            if (other != row && table_->cell(other, VlanName) == vlan) {
                platform().message(
                    this, QStringLiteral("The secondary interface must be deleted first!"));
                return;
            }
        }
    }
    // Clearing the selection and recomputing leaves Delete off, and Add enabled unless the table
    // is busy.
    table_->writeStatus(State, "destroy");
    table_->clearSelection();
    selectionChanged();
}

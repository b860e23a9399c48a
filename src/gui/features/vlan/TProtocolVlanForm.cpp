/*
 * Lists the protocol VLAN table and adds or deletes rows through fields bound to its columns. The
 * user-defined protocol number and encapsulation are enabled only while the protocol type reads
 * protocol-userDefined. selectionChanged makes the VLAN ID read-only and disables Add while a row
 * is selected. Add runs its checks, writes a row with the variables that hold no value left out,
 * and clears the text fields if the write succeeds.
 */
#include "gui/features/vlan/TProtocolVlanForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <vector>

namespace {

// Descriptors are in Var order, VlanId at 0 through RowStatus at 6; only the VLAN ID is not
// accessible.
const NvSNMPVarDesc kProtocolVlanTable[] = {
    {"1.3.6.1.4.1.99321.12.16.1.1.1.1", "VLAN ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.16.1.1.1.2", "Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.16.1.1.1.3", "Protocol Type", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optVlanProtocolType},
    {"1.3.6.1.4.1.99321.12.16.1.1.1.4", "Advertisement", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.16.1.1.1.5", "User Defined Protocol", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.16.1.1.1.6", "Encap Type", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEncapType},
    {"1.3.6.1.4.1.99321.12.16.1.1.1.7", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

const QString kUserDefined = QStringLiteral("protocol-userDefined");

// A combo's text that stands for a value (neither empty nor "0").
bool chosen(const QComboBox* combo) {
    // A combo that is blank or shows "0" gives false; any other text gives true.
    const QString text = combo->currentText();
    return !text.isEmpty() && text != QStringLiteral("0");
}

} // namespace

TProtocolVlanForm::TProtocolVlanForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar) {
    setObjectName(QStringLiteral("ProtocolVlanForm"));
    setWindowTitle(QStringLiteral("Protocol VLAN"));
    StatusPanel = addStatusPanel(nullptr);
    ED_VLANID = designed<QLineEdit>("ED_VLANID", this);
    ED_Name = designed<QLineEdit>("ED_Name", this);
    CB_ProtocolType = designed<QComboBox>("CB_ProtocolType", this);
    CB_Advertisement = designed<QComboBox>("CB_Advertisement", this);
    ED_UserDefinedProtocol = designed<QLineEdit>("ED_UserDefinedProtocol", this);
    CB_EncapType = designed<QComboBox>("CB_EncapType", this);
    CB_RowStatus = designed<QComboBox>("CB_RowStatus", this);
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TProtocolVlanForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TProtocolVlanForm::DeleteButtonClick);
    addCloseButton();

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("VLAN ID"), ED_VLANID);
    left->addRow(QStringLiteral("Name"), ED_Name);
    left->addRow(QStringLiteral("Protocol Type"), CB_ProtocolType);
    left->addRow(QStringLiteral("Advertisement"), CB_Advertisement);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("User Defined Protocol"), ED_UserDefinedProtocol);
    right->addRow(QStringLiteral("Encap Type"), CB_EncapType);
    right->addRow(QStringLiteral("Row Status"), CB_RowStatus);
    auto* fields = new QHBoxLayout;
    fields->addLayout(left);
    fields->addLayout(right);
    layOut(fields);

    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kProtocolVlanTable, 1);
        b.asynchronous = false;
        b.bindEdits(VlanId, "%i{n1x4094l4}", ED_VLANID);
        b.bindEdits(Name, "%s{l32}", ED_Name);
        b.bindComboBox(ProtocolType, CB_ProtocolType);
        b.bindComboBox(Advertisement, CB_Advertisement);
        b.bindEdits(UserProtocol, "%u{n0x65535l5}", ED_UserDefinedProtocol);
        b.bindComboBox(EncapType, CB_EncapType);
        b.bindComboBox(RowStatus, CB_RowStatus);
        connect(CB_ProtocolType, &QComboBox::currentTextChanged, this,
                &TProtocolVlanForm::protocolTypeChanged);
        // Only Delete is tied to the list selection by startList; Add is enabled and disabled in
        // selectionChanged instead.
        startList({DeleteButton});
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TProtocolVlanForm::selectionChanged);
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TProtocolVlanForm::selectionChanged);
    });
    // Both handlers run once so the read-only state, Add and the user-defined fields start in step
    // with the empty selection and the initial protocol type.
    selectionChanged();
    protocolTypeChanged();
}

// Disconnects all three signal sources so nothing emitted during teardown reaches the handlers.
TProtocolVlanForm::~TProtocolVlanForm() {
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
    disconnect(CB_ProtocolType, nullptr, this, nullptr);
}

void TProtocolVlanForm::protocolTypeChanged() {
    // The comparison is on the exact option text kUserDefined; any other type disables both
    // fields.
    const bool userDefined = CB_ProtocolType->currentText() == kUserDefined;
    ED_UserDefinedProtocol->setEnabled(userDefined);
    CB_EncapType->setEnabled(userDefined);
}

void TProtocolVlanForm::selectionChanged() {
    const bool selected = table_ && table_->hasSelection();
    // A selected row's VLAN ID cannot be edited, and Add is offered only when nothing is selected.
    ED_VLANID->setReadOnly(selected);
    AddButton->setEnabled(!selected);
}

void TProtocolVlanForm::AddButtonClick() {
    if (!table_)
        return;
    // Checks run in order and the first failure is shown: ID and name must be filled, findRow must
    // find no row with the same VlanId, and the row status must read createAndGo.
    const bool pass = passChecks(
        this,
        {
            {[this] { return !ED_VLANID->text().isEmpty(); }, "Index must be set.", ED_VLANID},
            {[this] { return !ED_Name->text().isEmpty(); }, "VLAN name must be set", ED_Name},
            {[this] {
                 return table_->findRow({{VlanId, ED_VLANID->text()}}) < 0;
             },
             "There is already a record with the same Index. Please modified it.", ED_VLANID},
            {[this] { return CB_RowStatus->currentText() == QStringLiteral("createAndGo"); },
             "Row State must be createAndGo.", CB_RowStatus},
        });
    if (!pass)
        return;
    // The user protocol and its encapsulation belong to a user-defined
    // protocol only; values left unchosen are not sent.
    std::vector<int> excluded{UserProtocol, EncapType};
    if (!chosen(CB_ProtocolType))
        excluded.push_back(ProtocolType);
    if (CB_ProtocolType->currentText() == kUserDefined) {
        if (!ED_UserDefinedProtocol->text().isEmpty())
            std::erase(excluded, UserProtocol);
        if (chosen(CB_EncapType))
            std::erase(excluded, EncapType);
    }
    if (CB_Advertisement->currentText().isEmpty())
        excluded.push_back(Advertisement);
    // The text fields are cleared only after the write reports success, so a failed add keeps what
    // was typed.
    if (table_->write(excluded)) {
        ED_Name->clear();
        ED_VLANID->clear();
        ED_UserDefinedProtocol->clear();
    }
}

void TProtocolVlanForm::DeleteButtonClick() {
    // Deleting writes destroy into RowStatus of the selected row.
    if (table_)
        table_->writeSelectedStatus(RowStatus, "destroy");
}

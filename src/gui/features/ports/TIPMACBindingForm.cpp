/*
 * Lists IP-to-MAC bindings indexed by IP address and edits them in the fields below the list. Add
 * and Edit share writeRow, which checks and normalises the IP, checks the MAC and writes the row;
 * Delete writes destroy to the selected row's status. After a failed write, failed() drops the
 * selection and resets the key fields, and selectionChanged locks the IP field while a row is
 * selected, since the IP names the row.
 */
#include "gui/features/ports/TIPMACBindingForm.h"

#include "core/NvChecks.h"
#include "core/NvOptionList.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Mode value written for each label; the zero entry with a null label ends the list.
constexpr NvOptionEntry kBindingModes[] = {{1, "arp"}, {2, "acl"}, {0, nullptr}};
constinit const NvOptionList optBindingMode(kBindingModes);

const NvSNMPVarDesc kIpMacBindingTable[] = {
    {"1.3.6.1.4.1.99321.12.23.4.1.1.1", "IP Index", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.23.4.1.1.2", "MAC Address", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.23.4.1.1.3", "Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.23.4.1.1.4", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {"1.3.6.1.4.1.99321.12.23.4.1.1.5", "Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optBindingMode},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TIPMACBindingForm::TIPMACBindingForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::StatusBar),
      ports_(this->context()) {
    setObjectName(QStringLiteral("IPMACBindingForm"));
    setWindowTitle(QStringLiteral("IP-MAC Binding Form"));
    edtIpAddr = designed<QLineEdit>("edtIpAddr", this);
    edtMacAddr = designed<QLineEdit>("edtMacAddr", this);
    ComboStatus = designed<QComboBox>("ComboStatus", this);
    cbxMode = designed<QComboBox>("cbxMode", this);
    auto* portsBox = designed<QGroupBox>("GroupPorts", QStringLiteral("Ports"), this);
    new QVBoxLayout(portsBox);
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TIPMACBindingForm::AddButtonClick);
    EditButton =
        addButton("EditButton", QStringLiteral("Edit"), &TIPMACBindingForm::EditButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TIPMACBindingForm::DeleteButtonClick);
    addCloseButton();

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("IP Address"), edtIpAddr);
    left->addRow(QStringLiteral("MAC Address"), edtMacAddr);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("Status"), ComboStatus);
    right->addRow(QStringLiteral("Mode"), cbxMode);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addLayout(right);
    auto* fields = new QVBoxLayout;
    fields->addLayout(row);
    fields->addWidget(portsBox, 2);
    layOut(fields);

    // Writes are synchronous, so writeRow has the result of table_->write before it refreshes.
    guarded([&] {
        NvSNMPRequest2Edits& b = bindList(kIpMacBindingTable, 1);
        b.asynchronous = false;
        b.bindEdits(IpIndex, "%s{l16}", edtIpAddr);
        b.bindEdits(MacAddress, "%s{l12}", edtMacAddr);
        // ports_ creates the stack port selector bound to the Ports column; it is put in the group
        // box's layout afterwards.
        PortSelector = ports_.add(portsBox, b, Ports);
        portsBox->layout()->addWidget(PortSelector);
        b.bindComboBox(Status, ComboStatus);
        b.bindComboBox(Mode, cbxMode);
        startList({EditButton, DeleteButton});
        // Selects the first mode entry once the combobox is bound.
        cbxMode->setCurrentIndex(0);
        connect(ListView1, &QTreeWidget::itemSelectionChanged, this,
                &TIPMACBindingForm::selectionChanged);
        connect(ListView1->model(), &QAbstractItemModel::modelReset, this,
                &TIPMACBindingForm::selectionChanged);
    });
}

TIPMACBindingForm::~TIPMACBindingForm() {
    disconnect(ListView1->model(), nullptr, this, nullptr);
    disconnect(ListView1, nullptr, this, nullptr);
}

// Resets for a new entry: the IP becomes editable again and the mode returns to arp.
void TIPMACBindingForm::clearFields() {
    edtIpAddr->setReadOnly(false);
    edtIpAddr->clear();
    edtMacAddr->clear();
    cbxMode->setCurrentIndex(cbxMode->findText(QStringLiteral("arp")));
    ports_.clearAll();
}

// A selected row's IP is its index, so it is locked; editing it would address another row.
void TIPMACBindingForm::selectionChanged() {
    const bool selected = table_ && table_->hasSelection();
    if (!selected)
        clearFields();
    else
        edtIpAddr->setReadOnly(true);
}

// Leaves the form in the no-selection state after a failed write, with Edit and Delete disabled.
void TIPMACBindingForm::failed() {
    if (table_ && table_->hasSelection())
        table_->clearSelection();
    EditButton->setEnabled(false);
    DeleteButton->setEnabled(false);
    edtIpAddr->setReadOnly(false);
    edtIpAddr->clear();
    edtMacAddr->clear();
}

void TIPMACBindingForm::writeRow(bool add) {
    if (!table_ || !ready())
        return;
    // If canonicalQuad gives no value, quad stays empty and the first check fails with "Please
    // input a valid ip".
    const std::string quad =
        nvcheck::canonicalQuad(edtIpAddr->text().toStdString()).value_or(std::string());
    const bool valid =
        passChecks(this, {{[&] { return !quad.empty(); }, "Please input a valid ip", edtIpAddr},
                          {[this] { return nvcheck::isMac(edtMacAddr->text().toStdString()); },
                           "Invalid MAC address", edtMacAddr}});
    if (!valid)
        return;
    // The address is the row's instance: one spelling per address.
    edtIpAddr->setText(QString::fromStdString(quad));
    // Add writes createAndGo so the device creates the row; Edit writes whatever status the
    // combobox holds.
    if (add)
        ComboStatus->setCurrentIndex(ComboStatus->findText(QStringLiteral("createAndGo")));
    if (!table_->write({}, false)) {
        failed();
        return;
    }
    // After a successful write the list is read again and the selection cleared, which
    // selectionChanged answers by emptying the fields.
    table_->refresh();
    table_->clearSelection();
}

void TIPMACBindingForm::AddButtonClick() {
    writeRow(true);
}

void TIPMACBindingForm::EditButtonClick() {
    writeRow(false);
}

void TIPMACBindingForm::DeleteButtonClick() {
    if (!table_ || !ready())
        return;
    // destroy is the row status that removes the row; a failed write resets the form through
    // failed().
    if (!table_->writeSelectedStatus(Status, "destroy"))
        failed();
}

/*
 * Lists the device's IPv6 ARP entries and adds static ones through a modal dialog. The list window
 * builds an SNMP binding from kArpTable and ties each table variable to a dialog widget. It then
 * hands the binding to a TTableController, which reads the rows, tracks the selection and performs
 * writes. The dialog is created once and reused. Each time it is shown it resets itself to a fixed
 * interface index and the static type, so only the address and MAC come from the user. Set writes
 * through the list window's controller, and Delete writes the selected row's type.
 */
#include "features/tables/TARPIPV6ControlForm.h"

#include "binding/NvChecks.h"
#include "binding/NvSNMPRequest2Edits.h"
#include "binding/OptionLists.h"
#include "features/common/TableController.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each row gives an OID, a column caption, its syntax and access, plus an option list for
// enumerated values; the all-null row ends the table. The header's Var enum names these rows in
// the same order, and bindEdits and bindComboBox are given those enum values, so rows and enum
// must be reordered together.
const NvSNMPVarDesc kArpTable[] = {
    {"1.3.6.1.4.1.99321.12.26.4.7.1.1", "IF Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.26.4.7.1.2", "IP Address", SYNTAX_IPV6ADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.26.4.7.1.3", "MAC Address", SYNTAX_MACADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.26.4.7.1.4", "Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optArpEntryType},
    {nullptr, nullptr, 0, 0},
};

// Option list position of "static".
constexpr int kStatic = 3;
// Static entries go on the system interface.
const QString kSystemInterface = QStringLiteral("5121");

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TARPIPv6ControlEditForm::TARPIPv6ControlEditForm(TARPIPV6ControlForm& list)
    : QDialog(&list), list_(list) {
    setObjectName(QStringLiteral("ARPIPv6ControlEditForm"));
    setWindowTitle(QStringLiteral("ARP IPV6 Control"));
    setModal(true);
    IndexEdit = designed<QLineEdit>("IndexEdit", this);
    IPAddressEdit = designed<QLineEdit>("IPAddressEdit", this);
    // The width is measured in the dialog's own font, as the advance of 36 'F' characters, so the
    // field grows with a larger font instead of using a fixed pixel count.
    IPAddressEdit->setMinimumWidth(
        IPAddressEdit->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('F'))));
    MACEdit = designed<QLineEdit>("MACEdit", this);
    TypeComboBox = designed<QComboBox>("TypeComboBox", this);
    SetButton = designed<QPushButton>("SetButton", "Set", this);
    CloseButton = designed<QPushButton>("CloseButton", "Close", this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("IF Index"), IndexEdit);
    form->addRow(QStringLiteral("IPv6 Address"), IPAddressEdit);
    form->addRow(QStringLiteral("MAC Address"), MACEdit);
    form->addRow(QStringLiteral("Type"), TypeComboBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    connect(SetButton, &QPushButton::clicked, this, &TARPIPv6ControlEditForm::SetButtonClick);
    // Close only rejects; the typed text stays in the fields until FormActivate clears it on the
    // next show.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog outlives each exec() call, so resetting on every show rather than in the constructor
// gives each Add a fresh form.
void TARPIPv6ControlEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

// Presets the index to kSystemInterface and the type to the static option and disables both, so
// the user supplies only address and MAC; the binding ties these preset widgets to the IfIndex and
// Type variables that the write sends.
void TARPIPv6ControlEditForm::FormActivate() {
    IndexEdit->setText(kSystemInterface);
    IndexEdit->setEnabled(false);
    IPAddressEdit->clear();
    MACEdit->clear();
    TypeComboBox->setCurrentIndex(kStatic);
    TypeComboBox->setEnabled(false);
    IPAddressEdit->setFocus();
}

// With the index forced to 5121, both index checks pass, since 5121 lies in 1..65535; they only
// take effect if the field becomes editable. An emptiness message always comes before the format
// message for the same field.
bool TARPIPv6ControlEditForm::checksPass() {
    using nvcheck::Check;
    const QString index = IndexEdit->text();
    const QString address = IPAddressEdit->text();
    const QString mac = MACEdit->text();
    // The lambdas capture the three local copies by reference; they only run inside this call,
    // while those locals live.
    const std::vector<Check<QWidget>> checks{
        {[&] { return !index.isEmpty(); }, "Please input an index first", IndexEdit},
        {[&] { return nvcheck::isNumberIn(index.toStdString(), 1, 65535); },
         "Index should between 1-65535", IndexEdit},
        {[&] { return !address.isEmpty(); }, "Please Set IPV6Address", IPAddressEdit},
        {[&] { return nvcheck::isIpv6(address.toStdString()); },
         "Please input a valid IPv6 address", IPAddressEdit},
        {[&] { return !mac.isEmpty(); }, "Please Set MAC Address", MACEdit},
        {[&] { return nvcheck::isMac(mac.toStdString()); }, "Invalid MAC address", MACEdit},
    };
    if (const auto* failed = nvcheck::firstFailure(checks)) {
        platform().message(this, QString::fromStdString(failed->message));
        // Focus moves only to an enabled widget; IndexEdit is disabled by FormActivate, so an
        // index failure just shows the message.
        if (failed->focus->isEnabled())
            failed->focus->setFocus();
        return false;
    }
    return true;
}

// Validation runs before the idle check, so input errors are reported even while a read is in
// progress. Passing an empty list to write leaves no variable out, unlike the exclusion list the
// DVMRP dialog builds.
void TARPIPv6ControlEditForm::SetButtonClick() {
    // A write in the middle of a read would disturb the walk of the same
    // request.
    if (!checksPass() || !list_.table().requireIdle())
        return;
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (list_.table().write({}))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TARPIPV6ControlForm::TARPIPV6ControlForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("ARPIPV6ControlForm"));
    setWindowTitle(QStringLiteral("IPV6 ARP Control"));

    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(80);
    GetButton = designed<QPushButton>("GetButton", "Refresh", this);
    AddButton = designed<QPushButton>("AddButton", "Add", this);
    DeleteButton = designed<QPushButton>("DeleteButton", "Delete", this);
    CloseButton = designed<QPushButton>("CloseButton", "Close", this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    for (QPushButton* b : {GetButton, AddButton, DeleteButton, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addWidget(Memo1);
    top->addLayout(buttons);

    connect(GetButton, &QPushButton::clicked, this, &TARPIPV6ControlForm::GetButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TARPIPV6ControlForm::AddButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TARPIPV6ControlForm::DeleteButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // The failure target is set before guarded runs, so a failure while building the binding lands
    // in Memo1; table_ can then stay null, which is why every slot tests it first.
    setFailureTarget(Memo1);
    // Parented to this window, so Qt deletes the dialog with it. It must exist before the binding
    // is built, because bindEdits takes its widgets.
    dialog_ = new TARPIPv6ControlEditForm(*this);
    guarded([this] {
        binding_ = &addBinding(kArpTable, MVT_UMV, 2);
        binding_->attachListView(ListView1, false);
        binding_->bindEdits(IfIndex, "%i{l5}", dialog_->IndexEdit);
        binding_->bindEdits(IpAddress, "%s{l32}", dialog_->IPAddressEdit);
        binding_->bindEdits(MacAddress, "%s{l12}", dialog_->MACEdit);
        binding_->bindComboBox(Type, dialog_->TypeComboBox);
        binding_->setStatusTarget(Memo1);
        // The controller keeps references to this window and the binding and shows its state in
        // StaticText1; refresh starts the first read as soon as the window is built.
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        table_->setRowButtons({DeleteButton});
        table_->refresh();
    });
}

// Destroys the controller while the widgets it was given still exist; Qt deletes the child widgets
// later, in the base destructor.
TARPIPV6ControlForm::~TARPIPV6ControlForm() {
    table_.reset();
}

void TARPIPV6ControlForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

// The caption carries the device address. exec blocks until Set or Close, and the selection is
// cleared either way.
void TARPIPV6ControlForm::AddButtonClick() {
    if (!table_)
        return;
    dialog_->setWindowTitle(QStringLiteral("ARP IPV6 Control(Add): ") + context().addressText);
    dialog_->exec();
    table_->clearSelection();
}

// The selection is checked before idleness; the status write targets the selected row, and the
// selection is cleared afterwards.
void TARPIPV6ControlForm::DeleteButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    // Only the keys and the type go out; the MAC address stays as it is.
    table_->writeStatus(Type, "invalid");
    table_->clearSelection();
}

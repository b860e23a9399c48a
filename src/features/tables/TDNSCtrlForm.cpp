/*
 * Lists DNS relay control rows, each a domain name with an IP address, and adds or deletes them.
 * The list window binds kDnsControlTable to the add dialog's edits and state combo. It reports
 * binding status and failures in its status bar, and a TTableController reads rows and performs
 * writes. Each time the dialog is shown it clears its fields and locks the state to valid, so Set
 * writes a new row with the typed domain and the canonical address. Delete ends any running walk
 * before writing the selected row's state.
 */
#include "features/tables/TDNSCtrlForm.h"

#include "binding/NvChecks.h"
#include "binding/NvSNMPRequest2Edits.h"
#include "binding/OptionLists.h"
#include "features/common/TableController.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The first two rows are not-accessible and hold the values the dialog supplies; only the state is
// writable, with optInvalidValid as its options. The all-null row ends the table.
const NvSNMPVarDesc kDnsControlTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.6.1.1", "Relay DNS Control Domain Name", SYNTAX_DISPLAYSTR,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.6.1.2", "Relay DNS Control IP Address", SYNTAX_IPADDRESS,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.6.1.3", "Relay DNS Control State", SYNTAX_INTEGER,
     ACCESS_READWRITE, &optInvalidValid},
    {nullptr, nullptr, 0, 0},
};

constexpr int kValid = 1; // position in the State list

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TDNSCtrlAddForm::TDNSCtrlAddForm(TDNSCtrlForm& list) : QDialog(&list), list_(list) {
    setObjectName(QStringLiteral("DNSCtrlAddForm"));
    setModal(true);
    setMinimumWidth(360); // room for the caption with the device address
    DomainNameEdit = designed<QLineEdit>("DomainNameEdit", this);
    IPAddrEdit = designed<QLineEdit>("IPAddrEdit", this);
    StateComboBox = designed<QComboBox>("StateComboBox", this);
    SetButton = designed<QPushButton>("SetButton", QStringLiteral("Set"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Domain Name"), DomainNameEdit);
    form->addRow(QStringLiteral("IP Address"), IPAddrEdit);
    form->addRow(QStringLiteral("State"), StateComboBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    connect(SetButton, &QPushButton::clicked, this, &TDNSCtrlAddForm::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

// The dialog outlives each exec() call, so it resets on every show.
void TDNSCtrlAddForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TDNSCtrlAddForm::FormActivate() {
    // The caption is built here rather than by the list window, so it picks up the device address
    // each time the dialog opens.
    setWindowTitle(QStringLiteral("DNS Control Add: ") + list_.context().addressText);
    // A new row, not the last one selected.
    DomainNameEdit->clear();
    IPAddrEdit->clear();
    // Locked to valid, so every row added here is created valid.
    StateComboBox->setCurrentIndex(kValid);
    StateComboBox->setEnabled(false);
    DomainNameEdit->setFocus();
}

void TDNSCtrlAddForm::SetButtonClick() {
    // Both fields make the row's instance: neither may be left empty or be
    // something else than an address.
    const QString address = IPAddrEdit->text();
    // passChecks is given the checks in order, and a false result returns with the dialog open;
    // the domain lambda reads the edit when run, while the address lambda reads the copy taken
    // above.
    if (!passChecks(this, {
                              {[&] { return !DomainNameEdit->text().isEmpty(); },
                               "Please input Domain Name.", DomainNameEdit},
                              {[&] { return nvcheck::isDottedQuad(address.toStdString()); },
                               "Please input a valid ip", IPAddrEdit},
                          }))
        return;
    // Runs only after isDottedQuad accepted the text; the edit gets canonicalQuad's form, so the
    // written row carries that text.
    IPAddrEdit->setText(QString::fromStdString(*nvcheck::canonicalQuad(address.toStdString())));
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's status bar.
    if (list_.table().write({}))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TDNSCtrlForm::TDNSCtrlForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("DNSCtrlForm"));
    setWindowTitle(QStringLiteral("DNS Control Table"));

    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    // A status bar takes the place of a memo here: both the binding's status and failures from
    // guarded are shown in it.
    StatusBar1 = designed<QStatusBar>("StatusBar1", this);
    StatusBar1->setSizeGripEnabled(false);
    GetButton = designed<QPushButton>("GetButton", QStringLiteral("Refresh"), this);
    AddButton = designed<QPushButton>("AddButton", QStringLiteral("Add"), this);
    DeleteButton = designed<QPushButton>("DeleteButton", QStringLiteral("Delete"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    for (QPushButton* b : {GetButton, AddButton, DeleteButton, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addLayout(buttons);
    top->addWidget(StatusBar1);

    connect(GetButton, &QPushButton::clicked, this, &TDNSCtrlForm::GetButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TDNSCtrlForm::AddButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TDNSCtrlForm::DeleteButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // A failure inside guarded can leave table_ null, which every slot tests for.
    setFailureTarget(StatusBar1);
    dialog_ = new TDNSCtrlAddForm(*this);
    guarded([this] {
        binding_ = &addBinding(kDnsControlTable, MVT_UMV, 2);
        binding_->attachListView(ListView1, false);
        binding_->bindEdits(DomainName, "%s", dialog_->DomainNameEdit);
        binding_->bindEdits(IpAddress, "%s{l16}", dialog_->IPAddrEdit);
        binding_->bindComboBox(State, dialog_->StateComboBox);
        binding_->setStatusTarget(StatusBar1);
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        table_->setRowButtons({DeleteButton});
        table_->refresh();
    });
}

// Destroys the controller before Qt deletes the child widgets it was given.
TDNSCtrlForm::~TDNSCtrlForm() {
    table_.reset();
}

void TDNSCtrlForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

void TDNSCtrlForm::AddButtonClick() {
    if (!table_)
        return;
    // The dialog sets its own caption in FormActivate; the selection is cleared whether Set or
    // Close ended it.
    dialog_->exec();
    table_->clearSelection();
}

void TDNSCtrlForm::DeleteButtonClick() {
    // Returns silently when no row is selected.
    if (!table_ || !table_->hasSelection())
        return;
    // The row goes even while the list is read: the walk is ended first.
    binding_->stopWalk(NvSNMPRequest::kDestroyWaitMs);
    // Writes invalid into the selected row's state, then clears the selection.
    table_->writeStatus(State, "invalid");
    table_->clearSelection();
}

/*
 * Lists the relay servers configured per interface and lets the user add or delete them. The list
 * window binds kRelayTable to the dialog's two edits and to its own state combo, and a
 * TTableController reads the rows and performs writes. On Set, the add dialog validates both
 * fields and counts the loaded rows that carry the same interface against kServersPerInterface. It
 * then sets the list window's state combo to valid and writes. Delete writes the selected row's
 * state.
 */
#include "features/tables/TBOOTCtrlTableForm.h"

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

// The two not-accessible rows are the interface name and server that the dialog supplies; only the
// state is writable. The header's Var enum follows this row order, and the all-null row ends the
// table.
const NvSNMPVarDesc kRelayTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.4.1.1", "Interface Name", SYNTAX_DISPLAYSTR,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.4.1.2", "Server", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.4.1.3", "State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherInvalidValid},
    {nullptr, nullptr, 0, 0},
};

// Option list position of "valid".
constexpr int kValid = 2;

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TNewBootpCtrlForm::TNewBootpCtrlForm(TBOOTCtrlTableForm& list) : QDialog(&list), list_(list) {
    setObjectName(QStringLiteral("NewBootpCtrlForm"));
    setWindowTitle(QStringLiteral("New DHCP Ctrl"));
    setModal(true);
    setMinimumWidth(360); // room for the caption with the device address
    InterfaceNameEdit = designed<QLineEdit>("InterfaceNameEdit", this);
    ServerEdit = designed<QLineEdit>("ServerEdit", this);
    SetButton = designed<QPushButton>("SetButton", "Set", this);
    CloseButton = designed<QPushButton>("CloseButton", "Close", this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Interface Name"), InterfaceNameEdit);
    form->addRow(QStringLiteral("Server"), ServerEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    connect(SetButton, &QPushButton::clicked, this, &TNewBootpCtrlForm::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Both fields form the row's instance: nothing empty or malformed may go into
// it.
bool TNewBootpCtrlForm::checksPass() {
    using nvcheck::Check;
    const QString name = InterfaceNameEdit->text();
    const QString server = ServerEdit->text();
    const std::vector<Check<QWidget>> checks{
        {[&] { return !name.isEmpty(); }, "Please input Interface Name.", InterfaceNameEdit},
        {[&] { return nvcheck::isDottedQuad(server.toStdString()); }, "Please input a valid ip",
         ServerEdit},
    };
    if (const auto* failed = nvcheck::firstFailure(checks)) {
        platform().message(this, QString::fromStdString(failed->message));
        // Both target edits are always enabled, so focus moves without a check.
        failed->focus->setFocus();
        return false;
    }
    // Runs only after isDottedQuad accepted the text; the edit gets canonicalQuad's form, so the
    // row is written with that text.
    ServerEdit->setText(QString::fromStdString(*nvcheck::canonicalQuad(server.toStdString())));
    return true;
}

// Validation, then the idle check, then the per-interface limit, then the write; any failure
// returns with the dialog still open.
void TNewBootpCtrlForm::SetButtonClick() {
    TTableController& table = list_.table();
    // The count below needs the whole list.
    if (!checksPass() || !table.requireIdle())
        return;
    const QString name = InterfaceNameEdit->text();
    int servers = 0;
    // Compares the typed name exactly against each loaded row's InterfaceName cell. For example,
    // with rows for eth1, eth1 and eth2 and name eth1, servers is 2, below 4, so the add goes
    // ahead; once four eth1 rows exist the next one is refused.
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(row, TBOOTCtrlTableForm::InterfaceName) == name)
            ++servers;
    if (servers >= TBOOTCtrlTableForm::kServersPerInterface) {
        // The message text fixes the number four, so changing kServersPerInterface means changing
        // this text too.
        platform().message(this,
                           QStringLiteral("One interface can support four bootp servers at most."));
        return;
    }
    // The dialog has no state field: State is bound to the list window's ComboBox1, so it is set
    // to valid here for the new row to be written valid.
    list_.ComboBox1->setCurrentIndex(kValid);
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (!table.write({}))
        return;
    // Cleared only after a successful write; Close leaves what was typed for the next Add, because
    // this dialog resets nothing when shown.
    InterfaceNameEdit->clear();
    ServerEdit->clear();
    accept();
}

// ---------------------------------------------------------------------------
// The list window

TBOOTCtrlTableForm::TBOOTCtrlTableForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("BOOTCtrlTableForm"));
    setWindowTitle(QStringLiteral("BOOTCtrlTableForm"));

    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(80);
    // Besides showing the selected row's state, this combo supplies the state the add dialog
    // writes.
    ComboBox1 = designed<QComboBox>("ComboBox1", this);
    GetButton = designed<QPushButton>("GetButton", "Refresh", this);
    AddButton = designed<QPushButton>("AddButton", "Add", this);
    DeleteButton = designed<QPushButton>("DeleteButton", "Delete", this);
    CloseButton = designed<QPushButton>("CloseButton", "Close", this);

    auto* state = new QHBoxLayout;
    state->addWidget(new QLabel(QStringLiteral("State"), this));
    state->addWidget(ComboBox1);
    state->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    for (QPushButton* b : {GetButton, AddButton, DeleteButton, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addLayout(state);
    top->addWidget(Memo1);
    top->addLayout(buttons);

    connect(GetButton, &QPushButton::clicked, this, &TBOOTCtrlTableForm::GetButtonClick);
    connect(AddButton, &QPushButton::clicked, this, &TBOOTCtrlTableForm::AddButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &TBOOTCtrlTableForm::DeleteButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // Failures from guarded land in Memo1, and table_ can then stay null, which the slots test
    // for.
    setFailureTarget(Memo1);
    // Parented to this window, so Qt deletes it; it must exist before bindEdits takes its edits.
    dialog_ = new TNewBootpCtrlForm(*this);
    guarded([this] {
        binding_ = &addBinding(kRelayTable, MVT_UMV, 2);
        binding_->attachListView(ListView1, false);
        binding_->bindEdits(InterfaceName, "%s{l12}", dialog_->InterfaceNameEdit);
        binding_->bindEdits(Server, "%s{l16}", dialog_->ServerEdit);
        binding_->bindComboBox(State, ComboBox1);
        binding_->setStatusTarget(Memo1);
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        table_->setRowButtons({DeleteButton});
        table_->refresh();
    });
}

// Destroys the controller before Qt deletes the child widgets it was given.
TBOOTCtrlTableForm::~TBOOTCtrlTableForm() {
    table_.reset();
}

void TBOOTCtrlTableForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

void TBOOTCtrlTableForm::AddButtonClick() {
    if (!table_)
        return;
    // The caption carries the device address; the selection is cleared whether Set or Close ended
    // the dialog.
    dialog_->setWindowTitle(QStringLiteral("New DHCP Ctrl: ") + context().addressText);
    dialog_->exec();
    table_->clearSelection();
}

// The selection is checked before idleness; the state write targets the selected row.
void TBOOTCtrlTableForm::DeleteButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    table_->writeStatus(State, "invalid");
    table_->clearSelection();
}

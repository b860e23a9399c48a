/*
 * Shows a per-port table of multicast group ranges and edits one row at a time through a modal
 * dialog. The list window builds one binding over kMulticastTable and ties it to the tree and to
 * each dialog field. It hands both to a TTableController, which does the reads, writes and row
 * selection. Edit opens the dialog on the selected row, and its Set checks the two addresses,
 * waits for an idle table, writes every field except Delete State and then rereads the list. Set
 * to Default writes only Delete State, and Refresh reads the table again.
 */
#include "features/tables/TIpLimitedMulticastForm.h"

#include "binding/NvAccessGuard.h"
#include "binding/NvChecks.h"
#include "binding/NvSNMPRequest2Edits.h"
#include "binding/OptionLists.h"
#include "features/common/TableController.h"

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

// Wide enough for the caption with an address.
constexpr int kDialogWidth = 360;

// One entry per variable, ending in the all-null row. The order matches the Var enum in the
// header, so PortIndex through DeleteState index these rows. Only Port Index is marked
// not-accessible, and the dialog shows it in a disabled edit.
const NvSNMPVarDesc kMulticastTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.15.1.1.1", "Port Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.2.15.1.1.2", "Head", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.15.1.1.3", "Tail", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.15.1.1.4", "Access", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optNonePermitDeny},
    {"1.3.6.1.4.1.99321.11.70.5.2.15.1.1.5", "State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.15.1.1.6", "Delete State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optValidInvalid},
    {nullptr, nullptr, 0, 0},
};

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TIpLimitedMulticastEditForm::TIpLimitedMulticastEditForm(TIpLimitedMulticastForm& list)
    : QDialog(&list), list_(list) {
    setObjectName(QStringLiteral("IpLimitedMulticastEditForm"));
    setModal(true);
    setMinimumWidth(kDialogWidth);
    PortEdit = designed<QLineEdit>("PortEdit", this);
    PortEdit->setEnabled(false);
    HeadEdit = designed<QLineEdit>("HeadEdit", this);
    TailEdit = designed<QLineEdit>("TailEdit", this);
    AccessComboBox = designed<QComboBox>("AccessComboBox", this);
    StateComboBox = designed<QComboBox>("StateComboBox", this);
    // Never written by Set: only "Set to Default" changes it.
    DeleteStateComboBox = designed<QComboBox>("DeleteStateComboBox", this);
    DeleteStateComboBox->setEnabled(false);
    SetButton = designed<QPushButton>("SetButton", QStringLiteral("Set"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Port Index"), PortEdit);
    form->addRow(QStringLiteral("Head"), HeadEdit);
    form->addRow(QStringLiteral("Tail"), TailEdit);
    form->addRow(QStringLiteral("Access"), AccessComboBox);
    form->addRow(QStringLiteral("State"), StateComboBox);
    form->addRow(QStringLiteral("Delete State"), DeleteStateComboBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    connect(SetButton, &QPushButton::clicked, this, &TIpLimitedMulticastEditForm::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TIpLimitedMulticastEditForm::SetButtonClick() {
    const auto quad = [](const QLineEdit* e) {
        return nvcheck::isDottedQuad(e->text().toStdString());
    };
    // Both addresses must be dotted quads. Any failure ends the click with nothing written and the
    // dialog left open with what was typed.
    if (!passChecks(this, {
                              {[&] { return quad(HeadEdit); }, "Please input a valid ip", HeadEdit},
                              {[&] { return quad(TailEdit); }, "Please input a valid ip", TailEdit},
                          }))
        return;
    TTableController& table = list_.table();
    // A write now would take the variables of the read under way.
    if (!table.requireIdle())
        return;
    bool written;
    {
        // The guard marks Delete State read-only on the binding's variable list while the write
        // runs, so Set does not send it. The braces end the guard's life before the result is used
        // and the list is reread.
        NvAccessGuard guard(list_.binding().request.varList);
        guard.setAccess(TIpLimitedMulticastForm::DeleteState, ACCESS_READONLY);
        written = table.write({}, false);
    }
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (!written)
        return;
    // Reread so the list shows what the device now holds, then close the dialog as accepted.
    table.refresh();
    accept();
}

// ---------------------------------------------------------------------------
// The list window

TIpLimitedMulticastForm::TIpLimitedMulticastForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("IpLimitedMulticastForm"));
    setWindowTitle(QStringLiteral("IP Limited Multicast Form"));

    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(80);
    GetButton = designed<QPushButton>("GetButton", QStringLiteral("Refresh"), this);
    EditButton = designed<QPushButton>("EditButton", QStringLiteral("Edit"), this);
    btnSetDefault = designed<QPushButton>("btnSetDefault", QStringLiteral("Set to Default"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    for (QPushButton* b : {GetButton, EditButton, btnSetDefault, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addWidget(Memo1);
    top->addLayout(buttons);

    connect(GetButton, &QPushButton::clicked, this, &TIpLimitedMulticastForm::GetButtonClick);
    connect(EditButton, &QPushButton::clicked, this, &TIpLimitedMulticastForm::EditButtonClick);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            &TIpLimitedMulticastForm::EditButtonClick);
    connect(btnSetDefault, &QPushButton::clicked, this,
            &TIpLimitedMulticastForm::btnSetDefaultClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // Memo1 is named as the failure target before the guarded setup runs, so a failure inside it
    // has somewhere to appear.
    setFailureTarget(Memo1);
    // The dialog has to exist before the block below, because every bindEdits and bindComboBox
    // call takes one of its fields.
    dialog_ = new TIpLimitedMulticastEditForm(*this);
    // table_ is assigned only near the end of this block. If the block does not finish, table_
    // stays null, which is why each slot checks it first.
    guarded([this] {
        binding_ = &addBinding(kMulticastTable, MVT_UMV, 1);
        binding_->attachListView(ListView1, false);
        binding_->bindEdits(PortIndex, "%i", dialog_->PortEdit);
        binding_->bindEdits(Head, "%s{l16}", dialog_->HeadEdit);
        binding_->bindEdits(Tail, "%s{l16}", dialog_->TailEdit);
        binding_->bindComboBox(Access, dialog_->AccessComboBox);
        binding_->bindComboBox(State, dialog_->StateComboBox);
        binding_->bindComboBox(DeleteState, dialog_->DeleteStateComboBox);
        binding_->setStatusTarget(Memo1);
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        // Edit and Set to Default act on a selected row, so the controller gets them as its row
        // buttons.
        table_->setRowButtons({EditButton, btnSetDefault});
        table_->refresh();
    });
}

TIpLimitedMulticastForm::~TIpLimitedMulticastForm() {
    // The controller was given this form, the binding and StaticText1, so it is destroyed here,
    // before the base destructor removes the child widgets.
    table_.reset();
}

void TIpLimitedMulticastForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

void TIpLimitedMulticastForm::EditButtonClick() {
    // Without a selected row there is nothing to edit, so a click or a double-click is ignored
    // without a message.
    if (!table_ || !table_->hasSelection())
        return;
    dialog_->setWindowTitle(QStringLiteral("IP Limited Multicast(Edit): ") + context().addressText);
    dialog_->exec();
    // Whether the dialog was accepted or closed, the selection is dropped afterwards.
    table_->clearSelection();
}

void TIpLimitedMulticastForm::btnSetDefaultClick() {
    // A missing controller ends the click quietly. Otherwise the controller checks for a selection
    // first and then for an idle table.
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    // Only the port and "valid" go out; the device puts the rest back itself.
    table_->writeStatus(DeleteState, "valid");
    table_->clearSelection();
}

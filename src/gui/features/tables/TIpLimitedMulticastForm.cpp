/*
 * Builds the IP Limited Multicast list window and its edit dialog, and ties both to one table
 * binding. The constructor binds each table column to a dialog field, so the dialog opened on a
 * selected row shows that row, and Set writes the fields back. Set checks both addresses and waits
 * for an idle table. It then writes with Delete State held read-only and re-reads the list. "Set
 * to Default" skips the dialog and writes "valid" to the selected row's Delete State alone.
 */
#include "gui/features/tables/TIpLimitedMulticastForm.h"

#include "core/NvAccessGuard.h"
#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Wide enough for the caption with an address.
constexpr int kDialogWidth = 360;

// Port Index is the only not-accessible column and comes first, and the 1 given to bindList below
// matches that count. The null entry ends the list.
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
    : TRowDialog(&list, "IpLimitedMulticastEditForm", {}, kDialogWidth), list_(list) {
    PortEdit = designed<QLineEdit>("PortEdit", this);
    // The port identifies the row, so it is shown but cannot be changed.
    PortEdit->setEnabled(false);
    HeadEdit = designed<QLineEdit>("HeadEdit", this);
    TailEdit = designed<QLineEdit>("TailEdit", this);
    AccessComboBox = designed<QComboBox>("AccessComboBox", this);
    StateComboBox = designed<QComboBox>("StateComboBox", this);
    // Never written by Set: only "Set to Default" changes it.
    DeleteStateComboBox = designed<QComboBox>("DeleteStateComboBox", this);
    DeleteStateComboBox->setEnabled(false);
    addField(QStringLiteral("Port Index"), PortEdit);
    addField(QStringLiteral("Head"), HeadEdit);
    addField(QStringLiteral("Tail"), TailEdit);
    addField(QStringLiteral("Access"), AccessComboBox);
    addField(QStringLiteral("State"), StateComboBox);
    addField(QStringLiteral("Delete State"), DeleteStateComboBox);
    layOut();
}

void TIpLimitedMulticastEditForm::SetButtonClick() {
    // Both addresses go through the same dotted-quad test, and the first that fails stops Set with
    // focus on its field.
    const auto quad = [](const QLineEdit* e) {
        return nvcheck::isDottedQuad(e->text().toStdString());
    };
    if (!passChecks(this, {
                              {[&] { return quad(HeadEdit); }, "Please input a valid ip", HeadEdit},
                              {[&] { return quad(TailEdit); }, "Please input a valid ip", TailEdit},
                          }))
        return;
    TTableController& table = list_.table();
    // A write now would take the variables of the read under way.
    if (!table.requireIdle())
        return;
    // The agent takes an address only in its canonical form.
    canonicalizeQuads({HeadEdit, TailEdit});
    // The braces confine the guard to the write. Delete State is marked read-only just while this
    // write runs, in keeping with its never being written by Set, and the guard's scope closes
    // before the refresh.
    bool written;
    {
        NvAccessGuard guard(list_.binding().request.varList);
        guard.setAccess(TIpLimitedMulticastForm::DeleteState, ACCESS_READONLY);
        written = table.write({}, false);
    }
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (!written)
        return;
    // The list is re-read only after a successful write, so it shows the row as the device now
    // holds it before the dialog closes.
    table.refresh();
    accept();
}

// ---------------------------------------------------------------------------
// The list window

TIpLimitedMulticastForm::TIpLimitedMulticastForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("IpLimitedMulticastForm"));
    setWindowTitle(QStringLiteral("IP Limited Multicast Form"));
    addRefreshButton();
    EditButton =
        addButton("EditButton", QStringLiteral("Edit"), &TIpLimitedMulticastForm::EditButtonClick);
    btnSetDefault = addButton("btnSetDefault", QStringLiteral("Set to Default"),
                              &TIpLimitedMulticastForm::btnSetDefaultClick);
    addCloseButton();
    layOut();

    // Double-clicking a row acts like Edit, including its check for a selection.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            &TIpLimitedMulticastForm::EditButtonClick);

    dialog_ = new TIpLimitedMulticastEditForm(*this);
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kMulticastTable, 1);
        b.bindEdits(PortIndex, "%i", dialog_->PortEdit);
        b.bindEdits(Head, "%s{l16}", dialog_->HeadEdit);
        b.bindEdits(Tail, "%s{l16}", dialog_->TailEdit);
        b.bindComboBox(Access, dialog_->AccessComboBox);
        b.bindComboBox(State, dialog_->StateComboBox);
        b.bindComboBox(DeleteState, dialog_->DeleteStateComboBox);
        startList({EditButton, btnSetDefault});
    });
}

void TIpLimitedMulticastForm::EditButtonClick() {
    // Without a table or a selected row the click is ignored.
    if (table_ && table_->hasSelection())
        showRowDialog(*dialog_,
                      QStringLiteral("IP Limited Multicast(Edit): ") + context().addressText);
}

void TIpLimitedMulticastForm::btnSetDefaultClick() {
    // Only the port and "valid" go out; the device puts the rest back itself.
    if (table_)
        table_->writeSelectedStatus(DeleteState, "valid");
}

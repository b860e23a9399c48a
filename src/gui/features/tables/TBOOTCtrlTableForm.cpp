/*
 * Lists the relay servers of each interface, adds new ones through a dialog and deletes the
 * selected one. The dialog's two fields and the list window's State combo box are bound to the
 * same table, so an add writes the name and server typed in the dialog together with the state
 * shown on the list window. Before writing, the dialog checks its fields, requires the list to be
 * idle and counts the rows already on that interface, refusing the add once the limit is reached.
 */
#include "gui/features/tables/TBOOTCtrlTableForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Wide enough for the caption with the device address.
constexpr int kDialogWidth = 360;

// The interface name and server are not accessible and make up the row's instance; only the state
// is read-write.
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

TNewBootpCtrlForm::TNewBootpCtrlForm(TBOOTCtrlTableForm& list)
    : TRowDialog(&list, "NewBootpCtrlForm", QStringLiteral("New DHCP Ctrl"), kDialogWidth),
      list_(list) {
    InterfaceNameEdit = designed<QLineEdit>("InterfaceNameEdit", this);
    ServerEdit = designed<QLineEdit>("ServerEdit", this);
    addField(QStringLiteral("Interface Name"), InterfaceNameEdit);
    addField(QStringLiteral("Server"), ServerEdit);
    layOut();
}

// Both fields form the row's instance: nothing empty or malformed may go into
// it.
bool TNewBootpCtrlForm::checksPass() {
    const QString name = InterfaceNameEdit->text();
    const QString server = ServerEdit->text();
    if (!passChecks(this, {
                              {[&] { return !name.isEmpty(); }, "Please input Interface Name.",
                               InterfaceNameEdit},
                              {[&] { return nvcheck::isDottedQuad(server.toStdString()); },
                               "Please input a valid ip", ServerEdit},
                          }))
        return false;
    // Reached only after the dotted-quad check passed; the field is replaced by the canonical form
    // so that the instance written uses it.
    ServerEdit->setText(QString::fromStdString(*nvcheck::canonicalQuad(server.toStdString())));
    return true;
}

void TNewBootpCtrlForm::SetButtonClick() {
    TTableController& table = list_.table();
    // The count below needs the whole list.
    if (!checksPass() || !table.requireIdle())
        return;
    const QString name = InterfaceNameEdit->text();
    // Counts rows whose interface name matches the typed one exactly; e.g. with three rows on that
    // name the count is 3 and the add goes on, with four it is refused.
    int servers = 0;
    for (int row = 0; row < table.rowCount(); ++row)
        if (table.cell(row, TBOOTCtrlTableForm::InterfaceName) == name)
            ++servers;
    if (servers >= TBOOTCtrlTableForm::kServersPerInterface) {
        platform().message(this,
                           QStringLiteral("One interface can support four bootp servers at most."));
        return;
    }
    // The state written comes from the list window's combo box, which is bound to the State
    // column; setting it to "valid" makes the new row active whatever the selected row showed.
    list_.ComboBox1->setCurrentIndex(kValid);
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (!table.write({}))
        return;
    // Cleared only after the device took the write, so the next Add starts empty.
    InterfaceNameEdit->clear();
    ServerEdit->clear();
    accept();
}

// ---------------------------------------------------------------------------
// The list window

TBOOTCtrlTableForm::TBOOTCtrlTableForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("BOOTCtrlTableForm"));
    setWindowTitle(QStringLiteral("BOOTCtrlTableForm"));
    ComboBox1 = designed<QComboBox>("ComboBox1", this);
    addRefreshButton();
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TBOOTCtrlTableForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TBOOTCtrlTableForm::DeleteButtonClick);
    addCloseButton();

    auto* state = new QHBoxLayout;
    state->addWidget(new QLabel(QStringLiteral("State"), this));
    state->addWidget(ComboBox1);
    state->addStretch();
    layOut(state);

    // Built once and reused for every Add; its fields are bound below, next to the list window's
    // own State combo box.
    dialog_ = new TNewBootpCtrlForm(*this);
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kRelayTable, 2);
        b.bindEdits(InterfaceName, "%s{l12}", dialog_->InterfaceNameEdit);
        b.bindEdits(Server, "%s{l16}", dialog_->ServerEdit);
        b.bindComboBox(State, ComboBox1);
        startList({DeleteButton});
    });
}

void TBOOTCtrlTableForm::AddButtonClick() {
    showRowDialog(*dialog_, QStringLiteral("New DHCP Ctrl: ") + context().addressText);
}

void TBOOTCtrlTableForm::DeleteButtonClick() {
    // Does nothing when the table was never bound; only the selected row's state is written.
    if (table_)
        table_->writeSelectedStatus(State, "invalid");
}

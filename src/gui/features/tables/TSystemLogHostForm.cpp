/*
 * Lists the syslog server table and edits its rows through one dialog, which the list window
 * creates once and binds to the table's variables. Add and Edit open that same dialog in different
 * modes. FormActivate resets or locks the fields, and SetButtonClick runs the checks for the mode,
 * normalises the address and writes the row without its empty fields. Both check lists compare the
 * typed address with the listed rows, so an address can appear on only one row. The window title
 * is set again on each show or activation.
 */
#include "gui/features/tables/TSystemLogHostForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Wide enough for the caption with the device address.
constexpr int kDialogWidth = 360;

// Entries follow the order of the Var enum in the header, which the bind calls use as positions;
// the all-null entry ends the list.
const NvSNMPVarDesc kLogServerTable[] = {
    {"1.3.6.1.4.1.99321.12.12.2.1.1", "Index", SYNTAX_INTEGER, ACCESS_NOTACCESS,
     &optSysLogServerIndex},
    {"1.3.6.1.4.1.99321.12.12.2.1.2", "IP Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.12.2.1.3", "Facility", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optSysLogFacility},
    {"1.3.6.1.4.1.99321.12.12.2.1.4", "Severity", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optSysLogSeverity},
    {"1.3.6.1.4.1.99321.12.12.2.1.5", "UDP Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.12.2.1.6", "State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.12.12.2.1.7", "RowS tatus", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

// An index into RowComboBox's options, so it must follow the order of the RowStatus option list.
constexpr int kCreateAndGo = 3; // position in the RowStatus list

// The same address, however its parts are written ("10.1.1.020" is
// 10.1.1.20); texts that are no address only match themselves.
bool sameAddress(const QString& a, const QString& b) {
    // When either text does not parse as an address, the two are compared as plain text.
    const auto qa = nvcheck::parseQuad(a.toStdString());
    const auto qb = nvcheck::parseQuad(b.toStdString());
    return qa && qb ? *qa == *qb : a == b;
}

// An empty port passes, and SetButtonClick then leaves the port out of the write. Otherwise only
// 514, or 6000 to 65535, passes, so 515 and 5999 are both refused.
bool portAllowed(const QString& port) {
    const std::string p = port.toStdString();
    return port.isEmpty() || nvcheck::isNumberIn(p, 514, 514) ||
           nvcheck::isNumberIn(p, 6000, 65535);
}

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TLogHostEditForm::TLogHostEditForm(TSystemLogHostForm& list)
    : TRowDialog(&list, "LogHostEditForm", QStringLiteral("Log Host Edit"), kDialogWidth),
      list_(list) {
    // The field widgets are public so that the list window can bind them to the table variables.
    cbxIndex = designed<QComboBox>("cbxIndex", this);
    IPAddrEdit = designed<QLineEdit>("IPAddrEdit", this);
    FacComboBox = designed<QComboBox>("FacComboBox", this);
    SevComboBox = designed<QComboBox>("SevComboBox", this);
    PortEdit = designed<QLineEdit>("PortEdit", this);
    StateComboBox = designed<QComboBox>("StateComboBox", this);
    RowComboBox = designed<QComboBox>("RowComboBox", this);
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(60);
    addField(QStringLiteral("Server Index"), cbxIndex);
    addField(QStringLiteral("Server Facility"), FacComboBox);
    addField(QStringLiteral("Server Severity"), SevComboBox);
    addField(QStringLiteral("Server UDP Port"), PortEdit);
    addField(QStringLiteral("Server IP Address"), IPAddrEdit);
    addField(QStringLiteral("Server State"), StateComboBox);
    addField(QStringLiteral("Server Row Status"), RowComboBox);
    layOut(QStringLiteral("Set"), Memo1);
}

void TLogHostEditForm::FormActivate() {
    const QString caption = QStringLiteral("Log Host Edit: ") + list_.context().addressText;
    // SetButtonClick also reads mode to choose between the add checks and the edit checks.
    if (mode == Mode::Edit) {
        // The fields hold the selected row.
        setWindowTitle(caption);
        // The index and the row status name an existing row and are not edited here;
        // SetButtonClick also leaves RowStatus out of an edit write.
        cbxIndex->setEnabled(false);
        RowComboBox->setEnabled(false);
        IPAddrEdit->setFocus();
        return;
    }
    setWindowTitle(caption + QStringLiteral(" (Add)"));
    cbxIndex->setEnabled(true);
    RowComboBox->setEnabled(true);
    // No index is chosen at first, so the first add check fails until the operator picks one.
    // RowComboBox is reset to position 0 below, while the add checks accept only position
    // kCreateAndGo, so the operator must pick that status too.
    cbxIndex->setCurrentIndex(-1);
    for (QComboBox* c : {FacComboBox, SevComboBox, StateComboBox, RowComboBox})
        c->setCurrentIndex(0);
    PortEdit->clear();
    IPAddrEdit->clear();
    cbxIndex->setFocus();
}

// The address is read once, and the checks capture it by reference.
bool TLogHostEditForm::addChecksPass() {
    const QString address = IPAddrEdit->text();
    return passChecks(
        this, {
                  {[&] { return cbxIndex->currentIndex() >= 0; }, "Index is needed.", cbxIndex},
                  {[&] { return portAllowed(PortEdit->text()); },
                   "The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit},
                  {[&] { return !address.isEmpty(); }, "IP Address should be set.", IPAddrEdit},
                  {[&] {
                       return nvcheck::passesAddressRules(address.toStdString(),
                                                          nvcheck::kLogHostRules);
                   },
                   "IP Address in not valid.", IPAddrEdit},
                  {[&] {
                       // Any listed row with the same address, however its parts are written,
                       // refuses the add.
                       for (int row = 0; row < list_.table().rowCount(); ++row)
                           if (sameAddress(address,
                                           list_.table().cell(row, TSystemLogHostForm::IpAddress)))
                               return false;
                       return true;
                   },
                   "IP Address must be different.", IPAddrEdit},
                  {[&] { return RowComboBox->currentIndex() == kCreateAndGo; },
                   "State should be createAndGo.", RowComboBox},
                  {[&] { return !list_.table().busy(); }, "Get data not complete", nullptr},
              });
}

// The index check fills row and the address check reads it, so those two checks must stay in this
// order.
bool TLogHostEditForm::editChecksPass() {
    const QString address = IPAddrEdit->text();
    TTableController& table = list_.table();
    int row = -1;
    return passChecks(
        this,
        {
            {[&] { return portAllowed(PortEdit->text()); },
             "The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit},
            {[&] { return !address.isEmpty(); }, "IP Address should be set.", IPAddrEdit},
            {[&] {
                 return nvcheck::passesAddressRules(address.toStdString(), nvcheck::kLogHostRules);
             },
             "IP Address in not valid.", IPAddrEdit},
            // The rows are compared with the list: a read still under way
            // would leave some out.
            {[&] { return !table.busy(); }, "Get data not complete", nullptr},
            {[&] {
                 // The index cannot be edited in this mode, so its text finds the row being
                 // edited.
                 row = table.findRow({{TSystemLogHostForm::Index, cbxIndex->currentText()}});
                 return row >= 0;
             },
             "Index is needed.", nullptr},
            {[&] {
                 if (sameAddress(address, table.cell(row, TSystemLogHostForm::IpAddress)))
                     return true;
                 for (int other = 0; other < table.rowCount(); ++other)
                     if (sameAddress(address, table.cell(other, TSystemLogHostForm::IpAddress)))
                         return false;
                 return true;
             },
             "IP Address must be different.", IPAddrEdit},
        });
}

void TLogHostEditForm::SetButtonClick() {
    const bool add = mode == Mode::Add;
    if (!(add ? addChecksPass() : editChecksPass()))
        return;
    // A parsed address is rewritten in quadText's form before the write, so the table receives one
    // spelling whatever the operator typed.
    if (const auto quad = nvcheck::parseQuad(IPAddrEdit->text().toStdString()))
        IPAddrEdit->setText(QString::fromStdString(nvcheck::quadText(*quad)));

    std::vector<int> excluded;
    // The fields that may be left empty, each with its variable. Every entry that is not a combo
    // box is a QLineEdit, and the cast below relies on that.
    const std::pair<QWidget*, int> optional[] = {
        {FacComboBox, TSystemLogHostForm::Facility}, {SevComboBox, TSystemLogHostForm::Severity},
        {PortEdit, TSystemLogHostForm::UdpPort},     {IPAddrEdit, TSystemLogHostForm::IpAddress},
        {StateComboBox, TSystemLogHostForm::State},
    };
    for (const auto& [field, variable] : optional) {
        const auto* combo = qobject_cast<QComboBox*>(field);
        // A combo box counts as empty when it has no current item, that is, index -1.
        const bool empty =
            combo ? combo->currentIndex() < 0 : static_cast<QLineEdit*>(field)->text().isEmpty();
        if (empty)
            excluded.push_back(variable);
    }
    if (!add) {
        if (IPAddrEdit->text() == QStringLiteral("0.0.0.0"))
            excluded.push_back(TSystemLogHostForm::IpAddress);
        // RowStatus is written only on Add, where the checks have made it createAndGo.
        excluded.push_back(TSystemLogHostForm::RowStatus);
    }
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (list_.table().write(excluded))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TSystemLogHostForm::TSystemLogHostForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("SystemLogHostForm"));
    // Sets the title once here; event() sets it again on every show or activation.
    FormActivate();
    addRefreshButton();
    EditButton =
        addButton("EditButton", QStringLiteral("Edit"), &TSystemLogHostForm::EditButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"), &TSystemLogHostForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &TSystemLogHostForm::DeleteButtonClick);
    layOut();

    // A double-click does what Edit does and goes through the same selection check.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &TSystemLogHostForm::EditButtonClick);

    // The dialog must exist before the bindings below, because they take its widgets.
    dialog_ = new TLogHostEditForm(*this);
    guarded([this] {
        // The dialog's widgets are bound rather than widgets of this window, so the selected row's
        // values are what the dialog shows in Edit mode.
        NvSNMPRequest2Edits& b = bindList(kLogServerTable, 1);
        b.bindComboBox(Index, dialog_->cbxIndex);
        b.bindEdits(IpAddress, "%s{l16}", dialog_->IPAddrEdit);
        b.bindComboBox(Facility, dialog_->FacComboBox);
        b.bindComboBox(Severity, dialog_->SevComboBox);
        b.bindEdits(UdpPort, "%i{l5}", dialog_->PortEdit);
        b.bindComboBox(State, dialog_->StateComboBox);
        b.bindComboBox(RowStatus, dialog_->RowComboBox);
        startList({EditButton, DeleteButton});
    });
}

// Show and window activation both refresh the title from the context's address text, and the event
// then goes on to the base class.
bool TSystemLogHostForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    return TFeatureForm::event(event);
}

void TSystemLogHostForm::FormActivate() {
    setWindowTitle(QStringLiteral("System Log Host: ") + context().addressText);
}

// mode must be set before the dialog shows, because its activation and its Set button both read
// it.
void TSystemLogHostForm::openDialog(TLogHostEditForm::Mode mode) {
    dialog_->mode = mode;
    showRowDialog(*dialog_);
}

void TSystemLogHostForm::EditButtonClick() {
    // Without a table controller or a selected row, nothing opens.
    if (table_ && table_->hasSelection())
        openDialog(TLogHostEditForm::Mode::Edit);
}

void TSystemLogHostForm::AddButtonClick() {
    // Add needs no selection, because the dialog's activation clears its own fields in Add mode.
    openDialog(TLogHostEditForm::Mode::Add);
}

void TSystemLogHostForm::DeleteButtonClick() {
    // Writes "destroy" to the selected row's RowStatus without opening the dialog.
    if (table_)
        table_->writeSelectedStatus(RowStatus, "destroy");
}

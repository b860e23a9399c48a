/*
 * Edits the device's host table over SNMP. THostTableForm lists the rows and opens its one
 * THostTableEditForm in Add or Edit mode. It sets the mode before showing the dialog, so that
 * showEvent's FormActivate lays out that mode. The dialog writes only what its ticked boxes cover:
 * TCheckedFields ties each box to its field and table variable. checksPass runs the mode's checks
 * in order and stops at the first failure, and the write leaves unticked variables out. Delete
 * writes "destroy" to the selected row's Status without opening the dialog.
 */
#include "gui/features/tables/THostTableForm.h"

#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Columns follow the order of THostTableForm::Var, so each enum value picks its own descriptor. IP
// Address and TOS are the two not-accessible columns. Status takes its choices from
// optActiveCreateDestroy, where kCreateAndGo is the position given to new rows.
const NvSNMPVarDesc kHostTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.6.1.1", "IP Address", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.6.1.2", "TOS", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.6.1.3", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.6.1.4", "Area ID", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.6.1.5", "Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optActiveCreateDestroy},
    {nullptr, nullptr, 0, 0},
};

// Option list position of "createAndGo".
constexpr int kCreateAndGo = 1;

// Adding and editing have each their own wording of this one.
const QString kMetricEmptyOnAdd = QStringLiteral("you have choosed the Metric,it can't be empty");

} // namespace

// ---------------------------------------------------------------------------
// The dialog

THostTableEditForm::THostTableEditForm(THostTableForm& list) : QDialog(&list), list_(list) {
    // The dialog is modal and parented to the list window, so Qt deletes it together with that
    // window.
    setObjectName(QStringLiteral("HostTableEditForm"));
    setWindowTitle(QStringLiteral("Host Table"));
    setModal(true);
    IPAddressEdit = designed<QLineEdit>("IPAddressEdit", this);
    TOSEdit = designed<QLineEdit>("TOSEdit", this);
    MetricEdit = designed<QLineEdit>("MetricEdit", this);
    AreaIDEdit = designed<QLineEdit>("AreaIDEdit", this);
    StatusComboBox = designed<QComboBox>("StatusComboBox", this);
    MetricCheckBox = designed<QCheckBox>("MetricCheckBox", this);
    AreaIDCheckBox = designed<QCheckBox>("AreaIDCheckBox", this);
    StatusCheckBox = designed<QCheckBox>("StatusCheckBox", this);
    SetCheckedButton = designed<QPushButton>("SetCheckedButton", "Set Checked", this);
    CheckAllButton = designed<QPushButton>("CheckAllButton", "CheckAll", this);
    ClearCheckedButton = designed<QPushButton>("ClearCheckedButton", "Clear Checked", this);
    CloseButton = designed<QPushButton>("CloseButton", "Close", this);

    // CheckAll, Clear Checked and the write all go through fields_, so only fields registered here
    // can be ticked and written. IP Address and TOS get no box: they are keys, typed only when
    // adding.
    fields_.add({.box = MetricCheckBox,
                 .field = MetricEdit,
                 .variable = THostTableForm::Metric,
                 .emptyMessage = QStringLiteral("you have choosed the Metric, it can't be empty")});
    fields_.add({.box = AreaIDCheckBox,
                 .field = AreaIDEdit,
                 .variable = THostTableForm::AreaId,
                 .emptyMessage = QStringLiteral("you have choosed the AreaID,it can't be empty")});
    fields_.add({.box = StatusCheckBox,
                 .field = StatusComboBox,
                 .variable = THostTableForm::Status,
                 .emptyMessage = {}});

    auto* grid = new QGridLayout;
    // Puts a row's label, field and optional box into grid columns 0, 1 and 2. A null box leaves
    // column 2 empty, as for the two key fields.
    const auto row = [&](int at, const char* label, QWidget* field, QCheckBox* box) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), this), at, 0);
        grid->addWidget(field, at, 1);
        if (box)
            grid->addWidget(box, at, 2);
    };
    row(0, "IP Address", IPAddressEdit, nullptr);
    row(1, "TOS", TOSEdit, nullptr);
    row(2, "Metric", MetricEdit, MetricCheckBox);
    row(3, "Area ID", AreaIDEdit, AreaIDCheckBox);
    row(4, "Status", StatusComboBox, StatusCheckBox);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {SetCheckedButton, CheckAllButton, ClearCheckedButton, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);

    // Set Checked validates and then writes. Close rejects without writing. CheckAll and Clear
    // Checked change only the ticks, never the field texts.
    connect(SetCheckedButton, &QPushButton::clicked, this,
            &THostTableEditForm::SetCheckedButtonClick);
    connect(CheckAllButton, &QPushButton::clicked, this, [this] { fields_.checkAll(); });
    connect(ClearCheckedButton, &QPushButton::clicked, this, [this] { fields_.clear(); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs the mode setup after Qt's own handling each time the dialog is shown, so the mode set just
// before showing is the one laid out.
void THostTableEditForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void THostTableEditForm::FormActivate() {
    const bool add = mode == Mode::Add;
    // A row's keys and its status are not edited; a new row is created by
    // its status.
    for (QWidget* w :
         std::initializer_list<QWidget*>{IPAddressEdit, TOSEdit, StatusComboBox, StatusCheckBox})
        w->setEnabled(add);
    // Unticks every box in both modes, so an edit writes nothing until the operator ticks a field.
    fields_.clear();
    if (add) {
        IPAddressEdit->clear();
        // TOS starts at 0, which passes the 0 to 30 range check in checksPass.
        TOSEdit->setText(QStringLiteral("0"));
        MetricEdit->clear();
        AreaIDEdit->clear();
        // With Status preset to createAndGo and its box ticked, the add's write carries the row
        // creation. The status widgets are enabled only in Add mode, so an edit never writes
        // status.
        StatusComboBox->setCurrentIndex(kCreateAndGo);
        StatusCheckBox->setChecked(true);
        IPAddressEdit->setFocus();
    } else {
        // In Edit the key fields are disabled, so focus goes to the first editable field.
        MetricEdit->setFocus();
    }
}

bool THostTableEditForm::checksPass() {
    using nvcheck::Check;
    const bool add = mode == Mode::Add;
    // Shows the message and returns false. Focus moves only to an enabled field: keys are disabled
    // when editing, and the busy message passes no field at all.
    const auto fail = [this](const QString& message, QWidget* focus) {
        platform().message(this, message);
        if (focus && focus->isEnabled())
            focus->setFocus();
        return false;
    };
    // Nothing else is checked while the table controller is still busy reading.
    if (list_.table().busy())
        return fail(QStringLiteral("Get data not completed, please wait"), nullptr);
    const QString address = IPAddressEdit->text();
    if (add && address.isEmpty())
        return fail(QStringLiteral("IP Address can't be empty"), IPAddressEdit);
    // The TOS is the second half of the row's instance: an empty one would
    // be written as 0.
    if (add && !nvcheck::isNumberIn(TOSEdit->text().toStdString(), 0, 30))
        return fail(QStringLiteral("TOS should be between 0 and 30"), TOSEdit);
    // Only ticked fields are tested for emptiness. On Add an empty Metric gets kMetricEmptyOnAdd;
    // any other empty field gets its row's own message.
    if (const TCheckedFields::Row* empty = fields_.firstTickedEmpty())
        return fail(add && empty->variable == THostTableForm::Metric ? kMetricEmptyOnAdd
                                                                     : empty->emptyMessage,
                    empty->field);

    // An unparsable address becomes the empty string, which the first add check below turns into
    // "Please input a valid IP".
    const std::string quad = nvcheck::canonicalQuad(address.toStdString()).value_or("");
    const std::string area = AreaIDEdit->text().toStdString();
    std::vector<Check<QWidget>> checks;
    if (add)
        checks = {
            {[&] { return !quad.empty(); }, "Please input a valid IP", IPAddressEdit},
            {[&] { return quad != "0.0.0.0" && quad != "255.255.255.255"; },
             "you can't input this ip address", IPAddressEdit},
            {[&] { return !quad.starts_with("127."); }, "you can't input ip address like 127.*.*.*",
             IPAddressEdit},
        };
    // An unticked Area ID passes whatever it holds, since it is not written.
    checks.push_back({[&] { return !AreaIDCheckBox->isChecked() || nvcheck::isDottedQuad(area); },
                      "Please input a valid ip", AreaIDEdit});
    // firstFailure reports the earliest failing check in vector order, so address errors come
    // before the Area ID one.
    if (const auto* failed = nvcheck::firstFailure(checks))
        return fail(QString::fromStdString(failed->message), failed->focus);

    // The address goes into the row's instance: one spelling per address.
    if (add)
        IPAddressEdit->setText(QString::fromStdString(quad));
    // A ticked Area ID is rewritten in canonical form before the write, in the same way as the
    // address.
    if (AreaIDCheckBox->isChecked())
        AreaIDEdit->setText(QString::fromStdString(*nvcheck::canonicalQuad(area)));
    return true;
}

void THostTableEditForm::SetCheckedButtonClick() {
    // The write happens only after every check passes. unticked() names the variables that the
    // table controller's write leaves out.
    if (!checksPass())
        return;
    // A refused write keeps the dialog and what was typed; the reason is in
    // the list window's memo.
    if (list_.table().write(fields_.unticked()))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

THostTableForm::THostTableForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("HostTableForm"));
    setWindowTitle(QStringLiteral("Host Table"));
    addRefreshButton();
    EditButton = addButton("EditButton", QStringLiteral("Edit"), &THostTableForm::EditButtonClick);
    AddButton = addButton("AddButton", QStringLiteral("Add"), &THostTableForm::AddButtonClick);
    DeleteButton =
        addButton("DeleteButton", QStringLiteral("Delete"), &THostTableForm::DeleteButtonClick);
    addCloseButton();
    layOut();

    // A double-click on a row goes through EditButtonClick, like the Edit button, so it also needs
    // a selected row.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &THostTableForm::EditButtonClick);

    // The dialog is created before the binding below, because the binding ties the table's columns
    // to this dialog's widgets.
    dialog_ = new THostTableEditForm(*this);
    guarded([this] {
        // The 2 matches the two leading not-accessible columns, IP Address and TOS.
        NvSNMPRequest2Edits& b = bindList(kHostTable, 2);
        b.bindEdits(IpAddress, "%s{l16}", dialog_->IPAddressEdit);
        b.bindEdits(Tos, "%u", dialog_->TOSEdit);
        b.bindEdits(Metric, "%i{n1x65535l5}", dialog_->MetricEdit);
        b.bindEdits(AreaId, "%s{l16}", dialog_->AreaIDEdit);
        b.bindComboBox(Status, dialog_->StatusComboBox);
        startList({EditButton, DeleteButton});
    });
}

// The mode must be set before showRowDialog, because showing the dialog runs FormActivate, which
// reads it. The caption gets " (Edit)" or " (Add)" appended.
void THostTableForm::openDialog(THostTableEditForm::Mode mode) {
    dialog_->mode = mode;
    showRowDialog(*dialog_, windowTitle() + (mode == THostTableEditForm::Mode::Edit
                                                 ? QStringLiteral(" (Edit)")
                                                 : QStringLiteral(" (Add)")));
}

// With no row selected there is nothing to edit, so the call does nothing.
void THostTableForm::EditButtonClick() {
    if (table_ && table_->hasSelection())
        openDialog(THostTableEditForm::Mode::Edit);
}

void THostTableForm::AddButtonClick() {
    openDialog(THostTableEditForm::Mode::Add);
}

// Writes "destroy" to the selected row's Status without opening the dialog.
void THostTableForm::DeleteButtonClick() {
    if (table_)
        table_->writeSelectedStatus(Status, "destroy");
}

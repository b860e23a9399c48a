/*
 * Lists DVMRP interfaces and edits the selected one in a modal dialog. The list window binds
 * kDvmrpTable to the dialog's edits and state combo, with the two counters in read-only edits. A
 * TTableController reads the rows and performs writes. Edit or a double-click opens the dialog for
 * the selected row; there is no add or delete. Set requires a metric and needs the list to be
 * idle. It writes with empty optional fields left out, so the device keeps its values for them.
 */
#include "features/tables/TDvmrpInterfaceForm.h"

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

// Wide enough for the caption with an address.
constexpr int kDialogWidth = 360;

// The interface index is the only not-accessible row; the two counters are read-only and appear in
// read-only edits. The all-null row ends the table.
const NvSNMPVarDesc kDvmrpTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.1", "Interface Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.2", "Local Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.3", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.4", "Probe", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.5", "Neighbor Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.6", "State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.7", "Bad Packets Received", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.12.1.8", "Bad Routes Received", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TDvrmpInterfaceEditForm::TDvrmpInterfaceEditForm(TDvmrpInterfaceForm& list)
    : QDialog(&list), list_(list) {
    setObjectName(QStringLiteral("DvrmpInterfaceEditForm"));
    setModal(true);
    setMinimumWidth(kDialogWidth);
    IndexEdit = designed<QLineEdit>("IndexEdit", this);
    // Disabled for good: the index identifies the row being edited and is never typed.
    IndexEdit->setEnabled(false);
    LocalAddressEdit = designed<QLineEdit>("LocalAddressEdit", this);
    MetricEdit = designed<QLineEdit>("MetricEdit", this);
    ProbeEdit = designed<QLineEdit>("ProbeEdit", this);
    TimeoutEdit = designed<QLineEdit>("TimeoutEdit", this);
    StateComboBox = designed<QComboBox>("StateComboBox", this);
    BadPacketsEdit = designed<QLineEdit>("BadPacketsEdit", this);
    // The counters are display only, here and in BadRoutesEdit below.
    BadPacketsEdit->setReadOnly(true);
    BadRoutesEdit = designed<QLineEdit>("BadRoutesEdit", this);
    BadRoutesEdit->setReadOnly(true);
    SetButton = designed<QPushButton>("SetButton", QStringLiteral("Set"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Interface Index"), IndexEdit);
    form->addRow(QStringLiteral("Local Address"), LocalAddressEdit);
    form->addRow(QStringLiteral("Metric"), MetricEdit);
    form->addRow(QStringLiteral("Probe"), ProbeEdit);
    form->addRow(QStringLiteral("Neighbor Timeout"), TimeoutEdit);
    form->addRow(QStringLiteral("State"), StateComboBox);
    form->addRow(QStringLiteral("Bad Packets Received"), BadPacketsEdit);
    form->addRow(QStringLiteral("Bad Routes Received"), BadRoutesEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    connect(SetButton, &QPushButton::clicked, this, &TDvrmpInterfaceEditForm::SetButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TDvrmpInterfaceEditForm::SetButtonClick() {
    // Metric is the one writable number that may not be left empty. It is checked before the idle
    // check, so the message appears even while a read runs.
    if (MetricEdit->text().isEmpty()) {
        platform().message(this, QStringLiteral("Metric can not be null"));
        MetricEdit->setFocus();
        return;
    }
    TTableController& table = list_.table();
    if (!table.requireIdle())
        return;
    // An empty field leaves the device's value as it is rather than sending
    // a zero or an empty address.
    std::vector<int> excluded;
    // Each optional edit is paired with its table variable. For example, with address and timeout
    // filled but Probe empty, excluded becomes {Probe} and the write sends the rest, including
    // Metric and State.
    const std::pair<QLineEdit*, int> optional[] = {
        {LocalAddressEdit, TDvmrpInterfaceForm::LocalAddress},
        {ProbeEdit, TDvmrpInterfaceForm::Probe},
        {TimeoutEdit, TDvmrpInterfaceForm::NeighborTimeout},
    };
    for (const auto& [edit, variable] : optional)
        if (edit->text().isEmpty())
            excluded.push_back(variable);
    // A refused write keeps the dialog open with the typed values.
    if (table.write(excluded))
        accept();
}

// ---------------------------------------------------------------------------
// The list window

TDvmrpInterfaceForm::TDvmrpInterfaceForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("DvmrpInterfaceForm"));
    setWindowTitle(QStringLiteral("DVMRP Interface"));

    ListView1 = designed<QTreeWidget>("ListView1", this);
    StaticText1 = designed<QLabel>("StaticText1", this);
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setMinimumWidth(48);
    Memo1 = designed<QPlainTextEdit>("Memo1", this);
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(80);
    GetButton = designed<QPushButton>("GetButton", QStringLiteral("Refresh"), this);
    EditButton = designed<QPushButton>("EditButton", QStringLiteral("Edit"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StaticText1);
    buttons->addStretch();
    for (QPushButton* b : {GetButton, EditButton, CloseButton})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(ListView1, 1);
    top->addWidget(Memo1);
    top->addLayout(buttons);

    connect(GetButton, &QPushButton::clicked, this, &TDvmrpInterfaceForm::GetButtonClick);
    connect(EditButton, &QPushButton::clicked, this, &TDvmrpInterfaceForm::EditButtonClick);
    // A double-click on a row opens the same edit dialog; the item and column it passes are not
    // used.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            &TDvmrpInterfaceForm::EditButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    setFailureTarget(Memo1);
    dialog_ = new TDvrmpInterfaceEditForm(*this);
    guarded([this] {
        binding_ = &addBinding(kDvmrpTable, MVT_UMV, 1);
        binding_->attachListView(ListView1, false);
        binding_->bindEdits(InterfaceIndex, "%i", dialog_->IndexEdit);
        binding_->bindEdits(LocalAddress, "%s{l16}", dialog_->LocalAddressEdit);
        binding_->bindEdits(Metric, "%i{n1x31l2}", dialog_->MetricEdit);
        binding_->bindEdits(Probe, "%i{n1x65535l5}", dialog_->ProbeEdit);
        binding_->bindEdits(NeighborTimeout, "%i{n1x65535l5}", dialog_->TimeoutEdit);
        binding_->bindComboBox(State, dialog_->StateComboBox);
        binding_->bindEdits(BadPackets, "%s", dialog_->BadPacketsEdit);
        binding_->bindEdits(BadRoutes, "%s", dialog_->BadRoutesEdit);
        binding_->setStatusTarget(Memo1);
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        // Edit is the only row button, since rows are never added or deleted here.
        table_->setRowButtons({EditButton});
        table_->refresh();
    });
}

// Destroys the controller before Qt deletes the child widgets it was given.
TDvmrpInterfaceForm::~TDvmrpInterfaceForm() {
    table_.reset();
}

void TDvmrpInterfaceForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

// Does nothing without a selection. The dialog has no reset on show, so it opens with whatever its
// edits hold. Its caption carries the device address, and the selection is cleared once it closes.
void TDvmrpInterfaceForm::EditButtonClick() {
    if (!table_ || !table_->hasSelection())
        return;
    dialog_->setWindowTitle(QStringLiteral("DVRMP Interface Edit: ") + context().addressText);
    dialog_->exec();
    table_->clearSelection();
}

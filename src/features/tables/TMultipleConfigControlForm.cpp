/*
 * Builds the configuration-slot list window and its modal edit dialog, both driven by one binding
 * over a two-column table. The constructor creates the widgets, then inside guarded() adds the
 * binding, attaches the list, binds the dialog's two combo boxes and hands the binding to a
 * TTableController that performs the first read. Edit opens the dialog on the selected row. Set
 * writes through that same controller and, only for the "active" action, follows the accepted
 * dialog with a progress window. The dialog reaches the controller only through the list form's
 * table(), which dereferences without a check; EditButtonClick opens the dialog only once the
 * controller exists.
 */
#include "features/tables/TMultipleConfigControlForm.h"

#include "binding/NvSNMPRequest2Edits.h"
#include "binding/OptionLists.h"
#include "features/common/ProgressForm.h"
#include "features/common/TableController.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Wide enough for the caption with an address.
constexpr int kDialogWidth = 360;

// The entries line up with the header's Var enum (ConfigId, then ConfigAction), which is how the
// bindComboBox calls below name a column; the all-null entry ends the table.
const NvSNMPVarDesc kConfigControlTable[] = {
    {"1.3.6.1.4.1.99321.12.1.2.8.4.1.1", "Config Control ID", SYNTAX_INTEGER, ACCESS_NOTACCESS,
     &optConfigControlId},
    {"1.3.6.1.4.1.99321.12.1.2.8.4.1.2", "Config Action", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optConfigAction},
    {nullptr, nullptr, 0, 0},
};

} // namespace

// ---------------------------------------------------------------------------
// The dialog

TMultiConfigControlEditForm::TMultiConfigControlEditForm(TMultipleConfigControlForm& list)
    : QDialog(&list), list_(list) {
    setObjectName(QStringLiteral("MultiConfigControlEditForm"));
    setModal(true);
    setMinimumWidth(kDialogWidth);
    IDComboBox = designed<QComboBox>("IDComboBox", this);
    // Disabled, so the slot shown for the selected row cannot be changed here; only the action is
    // picked.
    IDComboBox->setEnabled(false);
    ActionComboBox = designed<QComboBox>("ActionComboBox", this);
    SetButton = designed<QPushButton>("SetButton", QStringLiteral("Set"), this);
    CloseButton = designed<QPushButton>("CloseButton", QStringLiteral("Close"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Config Control ID"), IDComboBox);
    form->addRow(QStringLiteral("Config Action"), ActionComboBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SetButton);
    buttons->addWidget(CloseButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    connect(SetButton, &QPushButton::clicked, this, &TMultiConfigControlEditForm::SetButtonClick);
    // Close rejects, so exec() in EditButtonClick returns and the selection is cleared just as
    // after Set.
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TMultiConfigControlEditForm::SetButtonClick() {
    TTableController& table = list_.table();
    // A busy controller leaves the dialog open with nothing written.
    if (!table.requireIdle())
        return;
    // Only the text "active" leads to the progress window; any other action is written and the
    // dialog just closes.
    const bool activate = ActionComboBox->currentText() == QStringLiteral("active");
    // A refused write keeps the dialog; nothing is being done on the device
    // then, so no progress is shown.
    if (!table.write({}))
        return;
    // The dialog is accepted before the progress window opens, so it is gone while the progress
    // runs; the progress is parented to the list form.
    accept();
    if (!activate)
        return;
    TProgressForm2 progress(&list_);
    progress.setWindowTitle(QStringLiteral("Set Config"));
    progress.LB_Prompt->setText(QStringLiteral("Active Config is doing..."));
    // kActivateSteps is 15, the seconds the header gives for the window to stay.
    progress.limit = TMultipleConfigControlForm::kActivateSteps;
    progress.exec();
}

// ---------------------------------------------------------------------------
// The list window

TMultipleConfigControlForm::TMultipleConfigControlForm(const FeatureContext& context)
    : TFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("MultipleConfigControlForm"));
    setWindowTitle(QStringLiteral("Multiple Config Control"));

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

    connect(GetButton, &QPushButton::clicked, this, &TMultipleConfigControlForm::GetButtonClick);
    connect(EditButton, &QPushButton::clicked, this, &TMultipleConfigControlForm::EditButtonClick);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            &TMultipleConfigControlForm::EditButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    // Set before guarded() so a failure while building the binding has somewhere to show.
    setFailureTarget(Memo1);
    // Created ahead of the guarded block because the block binds the dialog's combo boxes.
    dialog_ = new TMultiConfigControlEditForm(*this);
    // table_ is assigned only inside this block; if the block stops before that line it stays
    // null, which the slots test for.
    guarded([this] {
        binding_ = &addBinding(kConfigControlTable, MVT_UMV, 1);
        // 300 hundredths of a second gives the device three seconds per attempt.
        binding_->request.timeout = kRequestTimeout;
        binding_->attachListView(ListView1, false);
        binding_->bindComboBox(ConfigId, dialog_->IDComboBox);
        binding_->bindComboBox(ConfigAction, dialog_->ActionComboBox);
        binding_->setStatusTarget(Memo1);
        table_ = std::make_unique<TTableController>(*this, *binding_, StaticText1);
        table_->setRowButtons({EditButton});
        table_->refresh();
    });
}

// Releases the controller in the body, before the other members and the base class are torn down.
TMultipleConfigControlForm::~TMultipleConfigControlForm() {
    table_.reset();
}

void TMultipleConfigControlForm::GetButtonClick() {
    if (table_)
        table_->refresh();
}

void TMultipleConfigControlForm::EditButtonClick() {
    if (!table_ || !table_->hasSelection())
        return;
    // The title is rebuilt from the list's title on every open, e.g. "Multiple Config Control
    // (Edit)".
    dialog_->setWindowTitle(windowTitle() + QStringLiteral(" (Edit)"));
    dialog_->exec();
    // Runs after Set and after Close alike.
    table_->clearSelection();
}

/*
 * Builds the Multiple Config Control list window, whose rows pair a config control ID with an
 * action, and a dialog that edits the selected row's action. The ID is shown locked, since it
 * identifies the row. Set waits for an idle table, writes the row and closes the dialog. When the
 * action written was "active", it then shows a modal progress window for kActivateSteps steps.
 */
#include "gui/features/tables/TMultipleConfigControlForm.h"

#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/ProgressForm.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Wide enough for the caption with an address.
constexpr int kDialogWidth = 360;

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
    : TRowDialog(&list, "MultiConfigControlEditForm", {}, kDialogWidth), list_(list) {
    IDComboBox = designed<QComboBox>("IDComboBox", this);
    IDComboBox->setEnabled(false);
    ActionComboBox = designed<QComboBox>("ActionComboBox", this);
    addField(QStringLiteral("Config Control ID"), IDComboBox);
    addField(QStringLiteral("Config Action"), ActionComboBox);
    layOut();
}

void TMultiConfigControlEditForm::SetButtonClick() {
    TTableController& table = list_.table();
    if (!table.requireIdle())
        return;
    // The choice is read before the write and the close. Only the text "active" leads to the
    // progress window; any other action just closes the dialog.
    const bool activate = ActionComboBox->currentText() == QStringLiteral("active");
    // A refused write keeps the dialog; nothing is being done on the device
    // then, so no progress is shown.
    if (!table.write({}))
        return;
    accept();
    if (!activate)
        return;
    // The progress window is modal. exec returns only when that window closes, after the edit
    // dialog has already been accepted.
    TProgressForm2 progress(&list_);
    progress.setWindowTitle(QStringLiteral("Set Config"));
    progress.LB_Prompt->setText(QStringLiteral("Active Config is doing..."));
    progress.limit = TMultipleConfigControlForm::kActivateSteps;
    progress.exec();
}

// ---------------------------------------------------------------------------
// The list window

TMultipleConfigControlForm::TMultipleConfigControlForm(const FeatureContext& context)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo) {
    setObjectName(QStringLiteral("MultipleConfigControlForm"));
    setWindowTitle(QStringLiteral("Multiple Config Control"));
    addRefreshButton();
    EditButton = addButton("EditButton", QStringLiteral("Edit"),
                           &TMultipleConfigControlForm::EditButtonClick);
    addCloseButton();
    layOut();

    // Double-clicking a row acts like Edit, including its check for a selection.
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this,
            &TMultipleConfigControlForm::EditButtonClick);

    dialog_ = new TMultiConfigControlEditForm(*this);
    guarded([this] {
        NvSNMPRequest2Edits& b = bindList(kConfigControlTable, 1);
        // Every request of this list uses kRequestTimeout.
        b.request.timeout = kRequestTimeout;
        b.bindComboBox(ConfigId, dialog_->IDComboBox);
        b.bindComboBox(ConfigAction, dialog_->ActionComboBox);
        startList({EditButton});
    });
}

void TMultipleConfigControlForm::EditButtonClick() {
    // Without a table or a selected row the click is ignored. The caption is the window title with
    // " (Edit)" added.
    if (table_ && table_->hasSelection())
        showRowDialog(*dialog_, windowTitle() + QStringLiteral(" (Edit)"));
}

/*
 * Builds the shared 802.1Q forwarding window: a list bound to the given table, with the port-list
 * tabs under it and a "Set" whose action the subclass picks. Subclasses supply the table, the key
 * count and the tab pages, and the base list form does the reading.
 */
#include "gui/features/multicast/ForwardingForm.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QTabWidget>
#include <QVBoxLayout>

TForwardingForm::TForwardingForm(const FeatureContext& context, const char* name,
                                 const QString& caption, const NvSNMPVarDesc* table, int keyCount,
                                 const std::vector<TPortListEditor::Page>& pages, SetAction set)
    : TListFeatureForm(context, kDesignedWidth, kDesignedHeight, Messages::Memo),
      ports_(this->context()) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setRowCountCaption(QStringLiteral("Samples"));
    addRefreshButton();
    // With SetAction::None no button is added, so SetButton stays null.
    if (set == SetAction::Write)
        SetButton = addButton("SetButton", QStringLiteral("Set"), &TForwardingForm::SetButtonClick);
    else if (set == SetAction::Read)
        SetButton = addButton("SetButton", QStringLiteral("Set"), &TForwardingForm::GetButtonClick);
    auto* under = new QVBoxLayout;
    guarded([&] {
        NvSNMPRequest2Edits& b = bindList(table, keyCount);
        PageControl1 = ports_.addPages(this, b, pages, true);
        under->addWidget(PageControl1, 1);
        startList({});
    });
    layOut(under);
}

// Returns without writing unless a row is selected and no request is running.
void TForwardingForm::SetButtonClick() {
    if (!table_ || !table_->requireSelection() || !table_->requireIdle())
        return;
    table_->write({});
}

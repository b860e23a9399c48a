#include "gui/panels/ConfigForm.h"

#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "gui/binding/NvControlEvents.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/panels/SNMPPanels.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TConfigForm::TConfigForm(const PanelContext& panelContext)
    : QDialog(panelContext.owner), context(panelContext) {
    setObjectName(QStringLiteral("ConfigForm"));
    setWindowTitle(QStringLiteral("ConfigForm"));
    setModal(true);
    resize(kInitialWindowSize);
    fitAndCentre(this);
    // The first read runs once the window handles messages, that is once it
    // is on screen.
    QCoreApplication::postEvent(this, new QEvent(static_cast<QEvent::Type>(kRefreshMessage)));
}

TConfigForm::~TConfigForm() {
    stopBindings();
}

bool TConfigForm::event(QEvent* e) {
    if (e->type() == static_cast<QEvent::Type>(kRefreshMessage)) {
        refresh();
        return true;
    }
    return QDialog::event(e);
}

void TConfigForm::requireType(unsigned char type, const char* message) const {
    if (formType != type)
        throw NvException(message, kPanelErrorCode);
}

void TConfigForm::growClientTo(const QSize& wanted) {
    resize(size().expandedTo(wanted));
    fitAndCentre(this);
}

TSNMPEditorPanel* TConfigForm::makeEditor(NvSNMPRequest2Edits* binding) {
    std::unique_ptr<NvSNMPRequest2Edits> owned(binding);
    requireType(Empty, "Can not change Type of a Config Form!");
    formType = Editor;
    bindings.push_back(std::move(owned));
    auto* panel = new TSNMPEditorPanel(this, binding);
    panel->messages->memo->setReadOnly(true);
    panel->placeInForm(this);
    growClientTo(panel->size().boundedTo(QSize(kMaxPanelWidth, kMaxPanelHeight)));
    panels.push_back(panel);
    return panel;
}

TSNMPListViewPanel* TConfigForm::makeTable(NvSNMPRequest2Edits* binding, int addRow,
                                           const QString& addText, int deleteRow,
                                           const QString& deleteText) {
    std::unique_ptr<NvSNMPRequest2Edits> owned(binding);
    requireType(Empty, "Can not change Type of a Config Form!");
    formType = Table;
    bindings.push_back(std::move(owned));
    auto* panel = new TSNMPListViewPanel(this, binding);
    panel->messages->memo->setReadOnly(true);
    if (!addText.isEmpty())
        panel->SetAddStatus(addRow, addText);
    if (!deleteText.isEmpty())
        panel->SetDeleteStatus(deleteRow, deleteText);
    panel->placeInForm(this);
    growClientTo(panel->size().boundedTo(QSize(kMaxPanelWidth, kMaxPanelHeight)));
    panels.push_back(panel);
    return panel;
}

void TConfigForm::makePages() {
    requireType(Empty, "Can not change Type of a Config Form!");
    formType = Pages;
    pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pages"));
    // Every tab stays visible, as the multi-line tabs of the design do.
    pages->setUsesScrollButtons(false);
    pages->tabBar()->setExpanding(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    connect(pages, &QTabWidget::currentChanged, this, [this] { refresh(); });
}

QWidget* TConfigForm::addPage(const QString& caption, NvSNMPRequest2Edits* binding) {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page%1").arg(pages->count()));
    setControlTag(page, pages->count());
    // A page's row dialogs are captioned by the page and the session's address.
    page->setProperty("dialogCaption", caption + context.addressText);
    bindings.emplace_back(binding);
    {
        // Adding the first page makes it current; its read waits for the
        // window to be shown.
        const QSignalBlocker quiet(pages);
        pages->addTab(page, caption);
    }
    return page;
}

void TConfigForm::sizePage(QWidget* page, QWidget* panel) {
    const QSize pageSize = page->size().expandedTo(panel->size());
    page->resize(pageSize);
    const QSize wanted(pageSize.width(), pageSize.height() + pages->tabBar()->sizeHint().height());
    pages->resize(pages->size().expandedTo(wanted));
    growClientTo(pages->size());
}

TSNMPEditorPanel* TConfigForm::addEditorPage(const QString& caption, NvSNMPRequest2Edits* binding) {
    std::unique_ptr<NvSNMPRequest2Edits> owned(binding);
    requireType(Pages, "Can not add editor page to a none-page pannel!");
    QWidget* page = addPage(caption, owned.release());
    auto* panel = new TSNMPEditorPanel(page, binding);
    panel->messages->memo->setReadOnly(true);
    panel->placeInForm(this);
    sizePage(page, panel);
    panels.push_back(panel);
    return panel;
}

TSNMPListViewPanel* TConfigForm::addTablePage(const QString& caption, NvSNMPRequest2Edits* binding,
                                              int addRow, const QString& addText, int deleteRow,
                                              const QString& deleteText) {
    std::unique_ptr<NvSNMPRequest2Edits> owned(binding);
    requireType(Pages, "Can not add listview page to a none-page pannel!");
    QWidget* page = addPage(caption, owned.release());
    auto* panel = new TSNMPListViewPanel(page, binding);
    panel->messages->memo->setReadOnly(true);
    if (!addText.isEmpty())
        panel->SetAddStatus(addRow, addText);
    if (!deleteText.isEmpty())
        panel->SetDeleteStatus(deleteRow, deleteText);
    panel->placeInForm(this);
    sizePage(page, panel);
    panels.push_back(panel);
    return panel;
}

void TConfigForm::refresh() {
    // A read asked for while the window closes (its first-read message, a
    // page change) would wake a binding that is being stopped.
    if (closing_)
        return;
    NvSNMPRequest2Edits* chosen = nullptr;
    switch (formType) {
    case Empty:
        return;
    case Editor:
    case Table:
        chosen = bindings.empty() ? nullptr : bindings.front().get();
        break;
    case Pages: {
        if (!pages || pages->count() == 0)
            return;
        const int tag = controlTag(pages->currentWidget());
        if (tag >= 0 && tag < static_cast<int>(bindings.size()))
            chosen = bindings[static_cast<size_t>(tag)].get();
        break;
    }
    default:
        throw NvException("Refresh a Form with unknown Form Type!", kPanelErrorCode);
    }
    if (!chosen)
        return;
    // Only the page in front talks to the device: a walk still running on
    // the page left behind stops after its next answer.
    if (activeBinding && activeBinding != chosen)
        activeBinding->request.alive = false;
    chosen->request.alive = true;
    activeBinding = chosen;
    // A walk of this page still under way goes on; a second one would
    // interleave its rows with the first.
    if (chosen->asynchronous && chosen->busy)
        return;
    try {
        chosen->get();
    } catch (const NvException& e) {
        chosen->showStatus(e.message());
    }
}

void TConfigForm::stopBindings() {
    if (bindings.empty())
        return;
    closing_ = true;
    for (auto& binding : bindings) {
        binding->request.alive = false;
        // A walk stops after its next answer; a silent agent ends it with a
        // time-out, so the wait is bounded by the request's own limit.
        eventProcessor.waitUntil([&binding] { return !binding->busy; },
                                 NvSNMPRequest::kDestroyWaitMs);
    }
    activeBinding = nullptr;
    for (TSNMPPanel* panel : panels)
        panel->binding = nullptr;
    bindings.clear();
}

void TConfigForm::closeEvent(QCloseEvent* e) {
    stopBindings();
    QDialog::closeEvent(e);
}

void TConfigForm::done(int result) {
    stopBindings();
    QDialog::done(result);
}

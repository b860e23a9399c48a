/*
 * Builds the SNMP windows from a horizontal splitter that holds a client area and a button column;
 * the client area is a vertical splitter with the content above a message area. The editor panel
 * adds a column of value fields and writes the checked ones. The list panel shows a table, and for
 * add and edit it lends that editor to a modal dialog, then takes it back. Writes and deletes
 * briefly mark variables of the binding's list invalid and force the binding synchronous; scoped
 * guards restore both flags on every exit.
 */
#include "gui/panels/SNMPPanels.h"

#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "gui/binding/NvControlEvents.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/platform/Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

// With no anchor given, the parent's window is the anchor. The window is shrunk to the free screen
// area minus its frame, then centred on the anchor, or on the free area when there is none.
void fitAndCentre(QWidget* window, QWidget* anchor) {
    if (!anchor && window->parentWidget())
        anchor = window->parentWidget()->window();
    QScreen* screen = anchor ? anchor->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen, a 1024x768 area at the origin stands in as the free area.
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // The frame comes on top of the client area.
    const QSize frame = window->frameGeometry().size() - window->geometry().size();
    QSize size = window->size();
    size.setWidth(std::min(size.width(), free.width() - frame.width()));
    size.setHeight(std::min(size.height(), free.height() - frame.height()));
    window->resize(size);

    // A window anchored on itself is centred on the free area instead of on its own frame.
    const QRect around = anchor && anchor != window ? anchor->frameGeometry() : free;
    QPoint topLeft(around.center().x() - size.width() / 2, around.center().y() - size.height() / 2);
    // The upper bound is never below the lower, because std::clamp needs lo <= hi. With free left
    // 0, right 1919 and width 800, x is kept within 0..1119; a window wider than the screen goes
    // to the left edge.
    topLeft.setX(
        std::clamp(topLeft.x(), free.left(), std::max(free.left(), free.right() - size.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), free.top(), std::max(free.top(), free.bottom() - size.height())));
    window->move(topLeft);
}

// --- TSNMPPanel -----------------------------------------------------------------

TSNMPPanel::TSNMPPanel(QWidget* parent, TSNMPPanel* otherPanel, NvSNMPRequest2Edits* b)
    : QWidget(parent), binding(b) {
    setObjectName(QStringLiteral("snmpPanel"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);
    outer->addWidget(splitter);

    // The client panel is the splitter's stretching pane, and the button column keeps its width.
    clientPanel = new QWidget(splitter);
    clientPanel->setObjectName(QStringLiteral("clientPanel"));
    auto* clientLayout = new QVBoxLayout(clientPanel);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    bottomSplitter = new QSplitter(Qt::Vertical, clientPanel);
    bottomSplitter->setObjectName(QStringLiteral("bottomSplitter"));
    bottomSplitter->setChildrenCollapsible(false);
    clientLayout->addWidget(bottomSplitter);

    buttons = new TCtrlBtnPanel(splitter);
    splitter->addWidget(clientPanel);
    splitter->addWidget(buttons);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    // Only a panel made without another panel owns a message area. A dialog panel passes the list
    // panel as otherPanel and writes its status to that panel's memo.
    if (!otherPanel) {
        messages = new TMsgPanel(bottomSplitter);
        bottomSplitter->addWidget(messages);
    }
    if (binding) {
        TMsgPanel* target = otherPanel ? otherPanel->messages : messages;
        if (target)
            binding->setStatusTarget(target->memo);
    }
    // Both buttons reach the virtual refresh and closeWindow, so subclasses change what they do.
    connect(buttons->refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connect(buttons->closeButton, &QPushButton::clicked, this, [this] { closeWindow(); });
}

void TSNMPPanel::setContent(QWidget* control) {
    // A replaced content is hidden but stays in the splitter, where it is later given a height of
    // 0.
    if (content && content != control)
        content->hide();
    content = control;
    // The content sits above the message area and takes the room the
    // window gives beyond the panel's own size.
    bottomSplitter->insertWidget(0, control);
    for (int i = 0; i < bottomSplitter->count(); ++i)
        bottomSplitter->setStretchFactor(i, bottomSplitter->widget(i) == control ? 1 : 0);
    control->show();

    const QSize wanted = control->sizeHint();
    // The width is the content's hint plus the button column, the handle and 3 pixels. A 400-pixel
    // content with a 106-pixel column and a 5-pixel handle gives 514.
    const int width = wanted.width() + buttons->width() + splitter->handleWidth() + 3;
    int height =
        wanted.height() + (messages ? messages->height() : 0) + bottomSplitter->handleWidth();
    // The panel is never shorter than the stacked buttons, so every visible button fits.
    height = std::max(height, buttons->contentHeight());
    resize(width, height);
    // The content fills the client panel; the message area keeps its height.
    QList<int> heights;
    // The content gets its hinted height, the message area keeps its own, and any other widget,
    // such as a hidden earlier content, gets 0.
    for (int i = 0; i < bottomSplitter->count(); ++i) {
        QWidget* w = bottomSplitter->widget(i);
        heights << (w == control ? wanted.height() : (w == messages ? messages->height() : 0));
    }
    bottomSplitter->setSizes(heights);
    splitter->setSizes({wanted.width(), buttons->width()});
}

void TSNMPPanel::placeInForm(QWidget* form) {
    // The form is remembered, and closeWindow and the dialogs use it in place of the widget's own
    // top window.
    window = form;
    QWidget* host = parentWidget() ? parentWidget() : form;
    // The host gets a margin-free layout only if it has none, and the panel is added to it only
    // once.
    if (!host->layout()) {
        auto* layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (host->layout()->indexOf(this) < 0)
        host->layout()->addWidget(this);

    // The client area grows to the panel, then is cut to what a generic
    // window may take; the value area scrolls beyond that.
    QSize client = form->size().expandedTo(size());
    client = client.boundedTo(QSize(kMaxPanelWidth, kMaxPanelHeight));
    form->resize(client);
    fitAndCentre(form);
}

// Errors go to the binding's status line. Without a binding they are dropped.
void TSNMPPanel::showError(const std::string& message) {
    if (binding)
        binding->showStatus(message);
}

// Get failures are shown and not passed on, so a refresh can run straight from a button click.
void TSNMPPanel::refresh() {
    if (!binding)
        return;
    try {
        binding->get();
    } catch (const NvException& e) {
        showError(e.message());
    }
}

void TSNMPPanel::closeWindow() {
    QWidget* w = window ? window : QWidget::window();
    // close() returns false when the window refuses to close; the operator is then told with a
    // message.
    if (!w->close())
        platform().message(this, QStringLiteral("Please initial close form"));
}

// --- TSNMPEditorPanel -----------------------------------------------------------

TSNMPEditorPanel::TSNMPEditorPanel(QWidget* parent, NvSNMPRequest2Edits* b)
    : TSNMPPanel(parent, nullptr, b) {
    // The editor is a child of the bottom splitter but is only laid out by setContent. Set Checked
    // starts disabled until a row check box enables it through updateSetButton.
    editor = new TEditsPanel(bottomSplitter, b);
    connect(buttons->setCheckedButton, &QPushButton::clicked, this, [this] { setChecked(); });
    buttons->setCheckedButton->setEnabled(false);
    connect(buttons->checkAllButton, &QPushButton::clicked, this, [this] { checkAll(); });
    connect(buttons->clearChecksButton, &QPushButton::clicked, this, [this] { clearChecks(); });
    // Buttons are arranged before setContent, which measures the button column's contentHeight.
    editor->arrangeButtons(buttons);
    setContent(editor);
}

void TSNMPEditorPanel::checkAll() {
    editor->setAllChecks(true);
}

void TSNMPEditorPanel::clearChecks() {
    editor->setAllChecks(false);
}

namespace {

// Marks variables "invalid" for one write and takes the marks off again,
// also when the write fails.
class InvalidMarks {
public:
    // Used as a scope guard: the destructor clears only the marks this object set.
    explicit InvalidMarks(NvSNMPVarList& list) : list_(list) {}
    ~InvalidMarks() {
        for (int i : marked_)
            list_.item(i).access &= ~ACCESS_INVALID;
    }
    void mark(int i) {
        // A variable that was already invalid is not recorded, so it stays invalid after the guard
        // ends.
        if (list_.item(i).access & ACCESS_INVALID)
            return;
        list_.item(i).access |= ACCESS_INVALID;
        marked_.push_back(i);
    }

private:
    NvSNMPVarList& list_;
    std::vector<int> marked_;
};

// Makes a binding synchronous for one operation.
class SynchronousFor {
public:
    // The earlier flag is saved and put back on every exit, including early returns and
    // exceptions.
    explicit SynchronousFor(NvSNMPRequest2Edits* b) : b_(b), saved_(b->asynchronous) {
        b_->asynchronous = false;
    }
    ~SynchronousFor() { b_->asynchronous = saved_; }

private:
    NvSNMPRequest2Edits* b_;
    bool saved_;
};

// Any control that is neither a line edit nor a combo box, or a null control, reads as empty text.
QString controlText(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(control))
        return c->currentText();
    return QString();
}

} // namespace

void TSNMPEditorPanel::setChecked(QDialog* dialog) {
    bool empty = false;
    {
        // The guards are declared synchronous first, marks second, so the marks come off before
        // the binding is made asynchronous again.
        SynchronousFor sync(binding);
        NvSNMPVarList& list = binding->request.varList;
        // Unchecked rows are marked before the controls are read: they are not
        // sent, so an empty address in one of them is no error.
        InvalidMarks marks(list);
        // Row i is taken to be variable i of the list; the editor builds one row per variable.
        for (int i = 0; i < editor->rowCount(); ++i)
            if (!editor->rows[static_cast<size_t>(i)].checkBox->isChecked())
                marks.mark(i);
        try {
            // If collecting fails, the function returns with the dialog still open, and the guards
            // undo the marks and the flag.
            binding->collectValues();
        } catch (const NvException& e) {
            showError(e.message());
            return;
        }
        // Only rows that will be sent are checked. One empty row stops the write and keeps the
        // dialog open.
        for (int i = 0; i < editor->rowCount() && !empty; ++i)
            if (!(list.item(i).access & ACCESS_INVALID) &&
                controlText(editor->rows[static_cast<size_t>(i)].control).isEmpty())
                empty = true;
        if (empty) {
            platform().message(dialog ? static_cast<QWidget*>(dialog) : this,
                               QStringLiteral("Some items are empty!"));
        } else {
            try {
                // The binding performs the write while synchronous, so it is finished before the
                // guards end. Its errors go to the status line.
                binding->set(false, false, std::string(), nullptr);
            } catch (const NvException& e) {
                showError(e.message());
            }
        }
    }
    // A dialog closes after the set, failed or not; the outcome stays on the
    // status line.
    if (!empty && dialog)
        dialog->accept();
}

void TSNMPEditorPanel::setFieldFormat(int row, const std::string& format) {
    // rows.at throws std::out_of_range for a row outside the editor.
    const TEditsPanel::Row& r = editor->rows.at(static_cast<size_t>(row));
    // Only line-edit rows take a format. Combo rows and every other kind throw with the panel
    // error code.
    switch (r.kind) {
    case TEditsPanel::ReadOnlyEdit:
    case TEditsPanel::WritableEdit:
        break;
    case TEditsPanel::WritableCombo:
        throw NvException("Can not set Var format to a ComboBox!", kPanelErrorCode);
    default:
        throw NvException("Unknow UI Control type!", kPanelErrorCode);
    }
    // The old binding is removed before rebinding, and the stored format is updated so the row
    // keeps it.
    binding->unbind(row);
    editor->rows[static_cast<size_t>(row)].format = format;
    binding->bindEdits(row, format, editor->edit(row));
}

void TSNMPEditorPanel::setEditorWidth(int width) {
    // setContent runs again so the panel resizes to the new width, and the form is refitted if the
    // panel was already placed.
    editor->setEditWidth(width);
    setContent(editor);
    if (window)
        placeInForm(window);
}

// --- TSNMPListViewPanel ---------------------------------------------------------

TSNMPListViewPanel::TSNMPListViewPanel(QWidget* parent, NvSNMPRequest2Edits* b)
    : TSNMPEditorPanel(parent, b) {
    // By default, adding starts from empty fields; callers can replace this hook.
    onBeforeAdd = [this] { editor->clearValues(); };
    table = new TListViewPanel(bottomSplitter, b);
    table->arrangeButtons(buttons);
    // The Edit button is hidden when no row is editable, as the dialog would have nothing to
    // change.
    bool editable = false;
    for (int i = 0; i < editor->rowCount(); ++i)
        editable = editable || editor->isEditableRow(i);
    if (!editable) {
        buttons->editButton->hide();
        buttons->arrange();
    }
    // The table becomes the content, so setContent hides the editor, which then appears only in
    // the dialogs.
    setContent(table);

    QTreeWidget* view = table->listView;
    // Clicks and mouse moves on the viewport come through eventFilter; tracking lets moves arrive
    // with no button held.
    view->viewport()->installEventFilter(this);
    view->viewport()->setMouseTracking(true);
    connect(view, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) {
        if (!table->listView->selectedItems().isEmpty())
            edit();
    });
    QAbstractItemModel* model = view->model();
    // The item count is kept in step with every insert, removal and reset of the table's rows.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { updateCount(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { updateCount(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { updateCount(); });
    connect(buttons->addButton, &QPushButton::clicked, this, [this] { add(); });
    connect(buttons->editButton, &QPushButton::clicked, this, [this] { edit(); });
    connect(buttons->deleteButton, &QPushButton::clicked, this, [this] { deleteRow(); });
}

void TSNMPListViewPanel::SetAddStatus(int row, const QString& text) {
    // The row must have a combo box that holds the text; otherwise this throws before any state is
    // changed. A valid call shows the Add button and rearranges the column.
    QComboBox* c = row >= 0 && row < editor->rowCount() ? editor->combo(row) : nullptr;
    if (!c || c->findText(text) < 0)
        throw NvException("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" +
                              text.toStdString(),
                          kPanelErrorCode);
    table->addStatusVariable = row;
    table->addStatusText = text;
    buttons->addButton->show();
    buttons->arrange();
}

void TSNMPListViewPanel::SetDeleteStatus(int row, const QString& text) {
    QComboBox* c = row >= 0 && row < editor->rowCount() ? editor->combo(row) : nullptr;
    if (!c || c->findText(text) < 0)
        throw NvException("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:" +
                              text.toStdString(),
                          kPanelErrorCode);
    table->deleteStatusVariable = row;
    table->deleteStatusText = text;
    buttons->deleteButton->show();
    buttons->arrange();
}

void TSNMPListViewPanel::updateCount() {
    buttons->countText->setText(QString::number(table->listView->topLevelItemCount()));
}

bool TSNMPListViewPanel::eventFilter(QObject* watched, QEvent* event) {
    // The filter only watches events and always passes them on.
    if (watched == table->listView->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease)
            listClicked();
        else if (event->type() == QEvent::MouseMove)
            showHint(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return TSNMPEditorPanel::eventFilter(watched, event);
}

void TSNMPListViewPanel::listClicked() {
    // Edit and Delete work on the selected table row, so they follow the selection that the
    // release just set.
    const bool selected = !table->listView->selectedItems().isEmpty();
    buttons->editButton->setEnabled(selected);
    buttons->deleteButton->setEnabled(selected);
    if (!selected)
        editor->clearValues();
}

// The tooltip lists each column as caption, tabs, two spaces and the item's value. With captions
// "Index" and "Name", longest is 5, so "Name" gets one tab and "Index" none. Off any item the
// tooltip is cleared.
void TSNMPListViewPanel::showHint(const QPoint& pos) {
    QTreeWidget* view = table->listView;
    QTreeWidgetItem* item = view->itemAt(pos);
    if (!item) {
        view->setToolTip(QString());
        view->viewport()->setToolTip(QString());
        return;
    }
    const int columns = view->columnCount();
    qsizetype longest = 0;
    for (int c = 0; c < columns; ++c)
        longest = std::max(longest, view->headerItem()->text(c).size());
    QString hint;
    for (int c = 0; c < columns; ++c) {
        const QString caption = view->headerItem()->text(c);
        hint += caption + QString(longest - caption.size(), QLatin1Char('\t')) +
                QStringLiteral("  ") + item->text(c) + QLatin1Char('\n');
    }
    view->setToolTip(hint);
    view->viewport()->setToolTip(hint);
}

TSNMPListViewPanel::~TSNMPListViewPanel() {
    // The list view goes after this part of the panel: its last signals must
    // not reach it.
    table->listView->model()->disconnect(this);
    // The filter is removed as well, so no viewport event reaches a panel that is being destroyed.
    table->listView->viewport()->removeEventFilter(this);
}

void TSNMPListViewPanel::refresh() {
    // A running asynchronous read is not started again. Edit and Delete stay disabled until a
    // table row is clicked again.
    if (!binding || (binding->asynchronous && binding->busy))
        return;
    buttons->editButton->setEnabled(false);
    buttons->deleteButton->setEnabled(false);
    TSNMPPanel::refresh();
    updateCount();
}

// The caption comes from the first source found: the parent window's title, the parent's
// "dialogCaption" property, then the panel's own window. Add or Edit is appended.
QString TSNMPListViewPanel::dialogCaption(DialogKind kind) const {
    QString caption;
    QWidget* p = parentWidget();
    if (p && p->isWindow()) {
        caption = p->windowTitle();
    } else if (p && p->property("dialogCaption").isValid()) {
        caption = p->property("dialogCaption").toString();
    } else {
        caption = (window ? window : QWidget::window())->windowTitle();
    }
    return caption +
           (kind == DialogKind::Add ? QStringLiteral(" (Add)") : QStringLiteral(" (Edit)"));
}

void TSNMPListViewPanel::runDialog(DialogKind kind, const std::function<void()>& prepare) {
    // The table is read again after every dialog, whether or not anything was written.
    showDialog(kind, prepare);
    refresh();
}

void TSNMPListViewPanel::showDialog(DialogKind kind, const std::function<void()>& prepare) {
    QWidget* owner = window ? window : QWidget::window();
    // The dialog lives on the stack, and exec blocks until it ends, so lambdas may capture it by
    // reference.
    QDialog dlg(owner);
    dlg.resize(kInitialWindowSize);
    dlg.setObjectName(kind == DialogKind::Add ? QStringLiteral("addDialog")
                                              : QStringLiteral("editDialog"));
    dlg.setModal(true);
    dlg.setWindowTitle(dialogCaption(kind));
    // The binding's constraint owner is set to the dialog while it is open; GiveBack restores the
    // owner.
    binding->setConstraintOwner(&dlg);

    // Passing this as otherPanel makes the dialog panel write its status to the list panel's
    // message area.
    auto* frame = new TSNMPPanel(&dlg, this, binding);
    setControlTag(frame->buttons->setCheckedButton, 1);
    connect(frame->buttons->setCheckedButton, &QPushButton::clicked, this,
            [this, &dlg] { setChecked(&dlg); });
    connect(frame->buttons->checkAllButton, &QPushButton::clicked, this, [this] { checkAll(); });
    connect(frame->buttons->clearChecksButton, &QPushButton::clicked, this,
            [this] { clearChecks(); });

    // The editor is lent to the dialog, and comes back hidden however the
    // dialog ends; it must not go with the dialog.
    struct GiveBack {
        TSNMPListViewPanel* panel;
        QWidget* owner;
        ~GiveBack() {
            panel->dialog_ = nullptr;
            panel->editor->hide();
            panel->editor->setParent(panel->bottomSplitter);
            panel->editor->setButtonPanel(panel->buttons);
            // Re-running setContent for the table restores the list panel's sizes after the editor
            // has left.
            if (panel->content)
                panel->setContent(panel->content);
            if (panel->binding)
                panel->binding->setConstraintOwner(owner);
        }
    } giveBack{this, owner};
    // The editor moves into the dialog's splitter, and its rows start disabled and unchecked.
    editor->setParent(frame->bottomSplitter);
    editor->enableRows(false);
    editor->arrangeButtons(frame->buttons);
    prepare();
    // The column is laid out after prepare, because prepare may hide rows or change their state.
    editor->layoutColumn();
    frame->setContent(editor);
    // Refresh is hidden in the dialog; the list panel refreshes itself after the dialog ends.
    frame->buttons->refreshButton->hide();
    frame->buttons->arrange();
    frame->placeInForm(&dlg);
    fitAndCentre(&dlg, owner);

    dialog_ = &dlg;
    dlg.exec();
}

void TSNMPListViewPanel::add() {
    if (onBeforeAdd)
        onBeforeAdd();
    runDialog(DialogKind::Add, [this] {
        NvSNMPVarList& list = binding->request.varList;
        // Keys are always sent.
        for (int i = 0; i < list.keyCount && i < editor->rowCount(); ++i) {
            editor->enableRow(i, true);
            QCheckBox* box = editor->rows[static_cast<size_t>(i)].checkBox;
            box->setChecked(true);
            box->show();
            box->setEnabled(false);
        }
        const int status = table->addStatusVariable;
        // The add-status row is fixed to the value checked by SetAddStatus and is always sent.
        if (status >= 0 && status < editor->rowCount()) {
            TEditsPanel::Row& r = editor->rows[static_cast<size_t>(status)];
            if (QComboBox* c = editor->combo(status)) {
                c->setCurrentIndex(c->findText(table->addStatusText));
                c->setEnabled(false);
            }
            r.checkBox->setChecked(true);
            r.checkBox->show();
            r.checkBox->setEnabled(false);
        }
        // With no selection the table shows no current row, and Edit and Delete stay disabled
        // during an add.
        table->listView->clearSelection();
        table->listView->setCurrentItem(nullptr);
        buttons->editButton->setEnabled(false);
        buttons->deleteButton->setEnabled(false);
        editor->updateSetButton();
    });
    if (onAfterAdd)
        onAfterAdd();
}

void TSNMPListViewPanel::stopWalk() {
    // Only an asynchronous binding can have a walk running; the wait is bounded by
    // kStopWalkWaitMs.
    if (!binding->asynchronous)
        return;
    binding->stopWalk(kStopWalkWaitMs);
}

void TSNMPListViewPanel::edit() {
    if (onBeforeEdit)
        onBeforeEdit();
    stopWalk();

    struct Removed {
        int row;
        int index;
        QString text;
    };
    std::vector<Removed> removed;
    std::vector<int> hiddenRows;
    // While the dialog is open, the add and delete status values are taken out of their combo
    // boxes, so editing cannot pick them.
    runDialog(DialogKind::Edit, [&] {
        // An existing row may change state but is neither created nor
        // destroyed here.
        const std::pair<int, QString> statuses[] = {
            {table->addStatusVariable, table->addStatusText},
            {table->deleteStatusVariable, table->deleteStatusText}};
        for (const auto& [row, text] : statuses) {
            if (row < 0 || row >= editor->rowCount())
                continue;
            QComboBox* c = editor->combo(row);
            if (!c)
                continue;
            const int index = c->findText(text);
            if (index < 0)
                continue;
            // The selection stays on the row's value when another item goes.
            const QString current = c->currentText();
            {
                // Signals are blocked, so the removal and the reselection send no change notices
                // to connected code.
                const QSignalBlocker quiet(c);
                c->removeItem(index);
                c->setCurrentIndex(c->findText(current));
            }
            removed.push_back({row, index, text});
            // A combo box left empty hides its row, unless the variable is already hidden. Only
            // rows hidden here are unhidden afterwards.
            if (c->count() == 0 && !(binding->request.varList.item(row).access & ACCESS_HIDDEN)) {
                editor->hideRow(row);
                hiddenRows.push_back(row);
            }
        }
        editor->updateSetButton();
    });
    // Items are reinserted in reverse order so each saved index is right again. If both values sat
    // at 2 and 3 in one box, the second was saved as 2; the delete value goes back at 2 first,
    // then the add value at 2.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it) {
        QComboBox* c = editor->combo(it->row);
        const QString current = c->currentText();
        const QSignalBlocker quiet(c);
        c->insertItem(it->index, it->text);
        c->setCurrentIndex(c->findText(current));
    }
    for (int row : hiddenRows)
        editor->unhideRow(row);
    if (onAfterEdit)
        onAfterEdit();
}

void TSNMPListViewPanel::deleteRow() {
    if (!platform().confirm(this, QStringLiteral("Are you sure to delete it?")))
        return;
    // The table is read again right after the delete; a walk still running
    // would mix its rows into that read.
    stopWalk();
    const int status = table->deleteStatusVariable;
    {
        // Every variable except the keys and the delete-status variable is marked, so the delete
        // writes only these.
        SynchronousFor sync(binding);
        NvSNMPVarList& list = binding->request.varList;
        InvalidMarks marks(list);
        for (int i = 0; i < list.count(); ++i)
            if (i >= list.keyCount && i != status)
                marks.mark(i);
        try {
            binding->collectValues();
            // After collecting, the status value overrides whatever its control held. With no
            // status row set, only the keys are sent.
            if (status >= 0 && status < list.count())
                list.item(status).value = table->deleteStatusText.toStdString();
            binding->set(false, false, std::string(), nullptr);
        } catch (const NvException& e) {
            showError(e.message());
        }
        // Read again while still synchronous, with the marks taken off.
    }
    // The binding is kept synchronous so the read ends before this returns, and refresh's
    // asynchronous-busy check does not stop it.
    SynchronousFor sync(binding);
    refresh();
}

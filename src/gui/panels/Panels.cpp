/*
 * Builds the widgets of the SNMP panels. These are a hand-placed column of command buttons, a
 * message memo, a scrolling sheet with one check box, label and value row per variable, and a list
 * view sized from its captions. Rows are built from the binding's variable list in index order, so
 * a row's index and tag equal its variable's index. The row panel and the list panel each choose
 * which buttons of a TCtrlBtnPanel are shown. They then call arrange so that hidden buttons leave
 * no gap. TCtrlsList checks indexes and throws NvException for bad ones.
 */
#include "gui/panels/Panels.h"

#include "core/NvErrors.h"
#include "gui/binding/NvControlEvents.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Black text on the button-face colour for read-only values, on white for
// the others.
void paintControl(QWidget* control, bool readOnly) {
    QPalette p = control->palette();
    p.setColor(QPalette::Text, Qt::black);
    // The read-only base comes from the control's own button colour, so it follows the current
    // palette.
    p.setColor(QPalette::Base, readOnly ? control->palette().color(QPalette::Button) : Qt::white);
    control->setPalette(p);
}

} // namespace

// --- TCtrlBtnPanel --------------------------------------------------------------

TCtrlBtnPanel::TCtrlBtnPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("buttons"));
    countLabel = new QLabel(QStringLiteral("Samples"), this);
    countLabel->setObjectName(QStringLiteral("countLabel"));
    countText = new QLabel(QStringLiteral("0"), this);
    countText->setObjectName(QStringLiteral("countText"));
    countText->setAlignment(Qt::AlignCenter);
    countText->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    countText->setFixedHeight(21);

    refreshButton =
        makeButton("refreshButton", QStringLiteral("Refresh"), QStringLiteral("Get.bmp"));
    editButton = makeButton("editButton", QStringLiteral("Edit"), QStringLiteral("Set.bmp"));
    setCheckedButton = makeButton("setCheckedButton", QStringLiteral("Set Checked"),
                                  QStringLiteral("SetCheck.bmp"));
    addButton = makeButton("addButton", QStringLiteral("Add"), QStringLiteral("Add.bmp"));
    deleteButton =
        makeButton("deleteButton", QStringLiteral("Delete"), QStringLiteral("Delete.bmp"));
    checkAllButton =
        makeButton("checkAllButton", QStringLiteral("Check All"), QStringLiteral("SelectAll.bmp"));
    clearChecksButton = makeButton("clearChecksButton", QStringLiteral("Clear Checks"),
                                   QStringLiteral("SelectNone.bmp"));
    closeButton = makeButton("closeButton", QStringLiteral("Close"), QStringLiteral("Close.bmp"));

    // The order of this list is the top-to-bottom order that arrange lays out: the count text
    // above its label, then the buttons.
    items = {countText, countLabel,   refreshButton,  editButton,        setCheckedButton,
             addButton, deleteButton, checkAllButton, clearChecksButton, closeButton};
    // Add and Delete stay hidden until a list panel with a status variable shows them.
    addButton->hide();
    deleteButton->hide();
    arrange();
    // arrange has already given every item kButtonWidth, so the panel is that width plus the left
    // margin on both sides.
    setFixedWidth(2 * leftMargin + refreshButton->width());
}

QPushButton* TCtrlBtnPanel::makeButton(const char* name, const QString& caption,
                                       const QString& glyphFile) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    // The hint's height is kept; arrange later sets the width.
    b->resize(b->sizeHint());
    // A glyph file in the working folder replaces the caption; a missing or
    // unreadable one leaves it.
    const QString path = QDir::currentPath() + QLatin1Char('/') + glyphFile;
    if (QFile::exists(path)) {
        QPixmap glyph;
        // If the load fails, the text caption stays.
        if (glyph.load(path) && !glyph.isNull()) {
            b->setText(QString());
            b->setIcon(QIcon(glyph));
            b->setIconSize(glyph.size());
        }
    }
    return b;
}

void TCtrlBtnPanel::arrange() {
    int top = topMargin;
    for (QWidget* item : items) {
        // A hidden item is still placed at the current top, but it does not move top on. The next
        // visible item then takes its place, at the previous visible item's bottom plus kGap.
        item->setGeometry(leftMargin, top, kButtonWidth, item->height());
        if (!item->isHidden())
            top = item->y() + item->height() + kGap;
    }
}

int TCtrlBtnPanel::contentHeight() const {
    int bottom = topMargin;
    // A panel with no visible item reports topMargin.
    for (QWidget* item : items)
        if (!item->isHidden())
            bottom = item->y() + item->height() + kGap;
    return bottom;
}

// --- TMsgPanel ------------------------------------------------------------------

TMsgPanel::TMsgPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("messages"));
    memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("memo"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    setMinimumHeight(kHeight);
    resize(width(), kHeight);
}

// --- TEditsPanel ----------------------------------------------------------------

TEditsPanel::TEditsPanel(QWidget* parent, NvSNMPRequest2Edits* b) : QWidget(parent), binding(b) {
    setObjectName(QStringLiteral("editor"));
    scrollBox = new QScrollArea(this);
    scrollBox->setObjectName(QStringLiteral("scrollBox"));
    // The sheet keeps the size layoutColumn gives it, and the box scrolls when the panel is
    // smaller than that.
    scrollBox->setWidgetResizable(false);
    sheet_ = new QWidget;
    scrollBox->setWidget(sheet_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollBox);
    // The order matters: labels are sized while rows are built, enableRows then sets each row's
    // state, and layoutColumn needs the label widths to place the value column.
    buildRows();
    enableRows(false);
    layoutColumn();
}

void TEditsPanel::buildRows() {
    if (!binding)
        return;
    NvSNMPVarList& list = binding->request.varList;
    for (int i = 0; i < list.count(); ++i) {
        const NvSNMPVar& var = list.item(i);
        Row row;
        const bool written = list.isSetMarked(i);
        const bool options = var.optionList != nullptr;
        // Only a set-marked variable with an option list gets a combo box; a read-only variable
        // gets a line edit whether or not it has options.
        row.kind = written ? (options ? WritableCombo : WritableEdit)
                           : (options ? ReadOnlyOptions : ReadOnlyEdit);
        row.format = "%s";

        row.checkBox = new QCheckBox(sheet_);
        row.checkBox->setObjectName(QStringLiteral("checkBox%1").arg(i));
        // Each of the row's three widgets is tagged with the variable's index.
        setControlTag(row.checkBox, i);
        row.checkBox->setFocusPolicy(Qt::NoFocus);
        // The width of 20 matches the 20 pixels layoutColumn leaves between the check box column
        // and the label column.
        row.checkBox->resize(20, row.checkBox->sizeHint().height());
        connect(row.checkBox, &QCheckBox::clicked, this, [this] { updateSetButton(); });

        row.label = new QLabel(QString::fromStdString(var.label), sheet_);
        row.label->setObjectName(QStringLiteral("label%1").arg(i));
        setControlTag(row.label, i);
        row.label->adjustSize();

        if (row.kind == WritableCombo) {
            auto* combo = new QComboBox(sheet_);
            combo->setObjectName(QStringLiteral("combo%1").arg(i));
            setControlTag(combo, i);
            row.control = combo;
            binding->bindComboBox(i, combo);
        } else {
            auto* edit = new QLineEdit(sheet_);
            edit->setObjectName(QStringLiteral("edit%1").arg(i));
            setControlTag(edit, i);
            row.control = edit;
            binding->bindEdits(i, row.format, edit);
        }
        row.control->resize(editWidth, row.control->sizeHint().height());
        rows.push_back(row);
    }
}

QLineEdit* TEditsPanel::edit(int row) const {
    // at throws std::out_of_range for a bad row. The cast gives null when the row holds the other
    // kind of control, so edit is null for combo rows and combo is null for edit rows.
    return qobject_cast<QLineEdit*>(rows.at(static_cast<size_t>(row)).control);
}

QComboBox* TEditsPanel::combo(int row) const {
    return qobject_cast<QComboBox*>(rows.at(static_cast<size_t>(row)).control);
}

bool TEditsPanel::isKeyRow(int row) const {
    if (!binding)
        return false;
    const NvSNMPVarList& list = binding->request.varList;
    // Key rows exist only in MVT_FMV and MVT_UMV lists: with a keyCount of 2, rows 0 and 1 are
    // keys.
    return (list.kind == MVT_FMV || list.kind == MVT_UMV) && row < list.keyCount;
}

bool TEditsPanel::isEditableRow(int row) const {
    return binding && binding->request.varList.isSetMarked(row) && !isKeyRow(row);
}

void TEditsPanel::paintRow(const Row& row, bool readOnly) {
    paintControl(row.control, readOnly);
}

void TEditsPanel::disableRow(int row) {
    // Three components per row: check box, label and value control.
    const int limit = static_cast<int>(sheet_->children().size()) / 3;
    if (row < 0 || row >= limit) {
        platform().message(this,
                           QStringLiteral("aIdx is overtop!\n you may define < %1").arg(limit));
        return;
    }
    Row& r = rows[static_cast<size_t>(row)];
    r.checkBox->setEnabled(false);
    // Unchecking keeps disabled rows out of checkedRowCount and so off the Set Checked button.
    r.checkBox->setChecked(false);
    r.checkBox->hide();
    // Line edits are made read-only and unfocusable rather than disabled, so their values stay
    // readable; other controls are disabled.
    if (auto* e = qobject_cast<QLineEdit*>(r.control)) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    } else {
        r.control->setEnabled(false);
    }
    paintRow(r, true);
}

void TEditsPanel::enableRow(int row, bool checked) {
    Row& r = rows.at(static_cast<size_t>(row));
    r.checkBox->setEnabled(true);
    // The box is enabled either way but shown only for a variable not marked hidden.
    if (!binding || !(binding->request.varList.item(row).access & ACCESS_HIDDEN))
        r.checkBox->show();
    r.checkBox->setChecked(checked);
    if (auto* e = qobject_cast<QLineEdit*>(r.control)) {
        e->setReadOnly(false);
        e->setFocusPolicy(Qt::StrongFocus);
    } else {
        r.control->setEnabled(true);
    }
    paintRow(r, false);
}

void TEditsPanel::enableRows(bool checked) {
    checkDefault = checked;
    for (int i = 0; i < rowCount(); ++i) {
        const int kind = rows[static_cast<size_t>(i)].kind;
        // Read-only kinds and key rows are always disabled; only the remaining rows take the check
        // state, which checkDefault remembers.
        if (kind == ReadOnlyEdit || kind == ReadOnlyOptions || isKeyRow(i))
            disableRow(i);
        else
            enableRow(i, checked);
    }
}

void TEditsPanel::layoutColumn() {
    auto shown = [this](int i) {
        return !binding || !(binding->request.varList.item(i).access & ACCESS_HIDDEN);
    };
    int widestLabel = 0;
    for (int i = 0; i < rowCount(); ++i)
        if (shown(i))
            widestLabel = std::max(widestLabel, rows[static_cast<size_t>(i)].label->width());

    const int checkLeft = 20;
    // The check box sits at x 20, the label at 45 and the value column 5 pixels past the widest
    // shown label; a widest label of 80 puts the controls at 130.
    const int labelLeft = checkLeft + 20 + 5;
    const int controlLeft = labelLeft + widestLabel + 5;
    int top = 20;
    bool first = true;
    int right = 0, bottom = 0;
    for (int i = 0; i < rowCount(); ++i) {
        if (!shown(i))
            continue;
        Row& r = rows[static_cast<size_t>(i)];
        int h = r.control->height();
        // Rows lower than 20 pixels get a height of 21.
        if (h < 20)
            h = 21;
        // The first shown row is at y 20. Each later row moves down by its own height plus 5, and
        // hidden rows take no space.
        if (!first)
            top += h + 5;
        first = false;
        r.control->setGeometry(controlLeft, top, editWidth, h);
        r.checkBox->move(checkLeft, top + (h - r.checkBox->height()) / 2);
        r.label->move(labelLeft, top + (h - r.label->height()) / 2);
        right = std::max(right, r.control->x() + r.control->width());
        bottom = std::max(bottom, r.control->y() + r.control->height());
    }
    // The sheet leaves 40 pixels beyond the right-most control and the lowest row.
    const QSize size(right + 40, bottom + 40);
    sheet_->resize(size);
    // The scroll box's frame comes on top, so that a panel at its own size
    // shows every row without scrolling.
    const int frame = 2 * scrollBox->frameWidth();
    designedSize_ = QSize(size.width() + frame, size.height() + frame);
    resize(designedSize_);
}

void TEditsPanel::setEditWidth(int width) {
    editWidth = width;
    layoutColumn();
}

void TEditsPanel::clearValues() {
    for (int i = 0; i < rowCount(); ++i) {
        if (QLineEdit* e = edit(i))
            e->clear();
        else if (QComboBox* c = combo(i))
            c->setCurrentIndex(-1);
        if (binding)
            binding->request.varList.item(i).value.clear();
    }
}

void TEditsPanel::hideRow(int row) {
    Row& r = rows.at(static_cast<size_t>(row));
    // The hidden flag lives in the variable's access bits, which layoutColumn and enableRow read;
    // unhideRow clears it.
    if (binding)
        binding->request.varList.item(row).access |= ACCESS_HIDDEN;
    r.checkBox->hide();
    r.label->hide();
    r.control->hide();
    layoutColumn();
}

void TEditsPanel::unhideRow(int row) {
    Row& r = rows.at(static_cast<size_t>(row));
    if (binding)
        binding->request.varList.item(row).access &= ~ACCESS_HIDDEN;
    // Only an enabled check box comes back, so the boxes of read-only and key rows stay hidden.
    if (r.checkBox->isEnabled())
        r.checkBox->show();
    r.label->show();
    r.control->show();
    layoutColumn();
}

void TEditsPanel::setRowValue(int row, const QString& text) {
    if (QLineEdit* e = edit(row))
        e->setText(text);
    else if (QComboBox* c = combo(row))
        c->setCurrentIndex(c->findText(text));
    if (binding)
        binding->request.varList.item(row).value = text.toStdString();
}

int TEditsPanel::checkedRowCount() const {
    int n = 0;
    for (const Row& r : rows)
        if (r.checkBox->isChecked())
            ++n;
    return n;
}

int TEditsPanel::enabledCheckBoxCount() const {
    int n = 0;
    for (const Row& r : rows)
        if (r.checkBox->isEnabled())
            ++n;
    return n;
}

void TEditsPanel::setAllChecks(bool checked) {
    for (Row& r : rows)
        if (r.checkBox->isEnabled())
            r.checkBox->setChecked(checked);
    updateSetButton();
}

void TEditsPanel::updateSetButton() {
    // No buttons are known until arrangeButtons has run.
    if (buttons_)
        buttons_->setCheckedButton->setEnabled(checkedRowCount() > 0);
}

void TEditsPanel::arrangeButtons(TCtrlBtnPanel* b) {
    // Without a binding, this throws before any button is touched.
    if (!binding)
        throw NvException("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!", kPanelErrorCode);
    buttons_ = b;
    b->countLabel->hide();
    b->countText->hide();
    b->refreshButton->show();
    b->setCheckedButton->show();
    b->checkAllButton->show();
    b->clearChecksButton->show();
    b->closeButton->show();
    b->editButton->hide();
    b->addButton->hide();
    b->deleteButton->hide();

    bool anyEditable = false;
    for (int i = 0; i < rowCount(); ++i)
        anyEditable = anyEditable || isEditableRow(i);
    // With no editable row, only Refresh and Close remain.
    if (!anyEditable) {
        b->setCheckedButton->hide();
        b->checkAllButton->hide();
        b->clearChecksButton->hide();
    } else if (enabledCheckBoxCount() <= 1) {
        // A single value is set directly.
        b->checkAllButton->hide();
        b->clearChecksButton->hide();
        // The button loses its glyph and says "Set". It is enabled at once, since the lone box is
        // checked for the user.
        b->setCheckedButton->setText(QStringLiteral("Set"));
        b->setCheckedButton->setIcon(QIcon());
        b->setCheckedButton->setEnabled(true);
        for (Row& r : rows)
            if (r.checkBox->isEnabled())
                r.checkBox->setChecked(true);
        // When at most one box ends up checked, every row's check box is hidden, because the rows
        // can no longer be chosen one by one.
        if (checkedRowCount() <= 1)
            for (Row& r : rows)
                r.checkBox->hide();
    }
    // Re-arranged so the buttons hidden above leave no gaps.
    b->arrange();
}

// --- TListViewPanel -------------------------------------------------------------

TListViewPanel::TListViewPanel(QWidget* parent, NvSNMPRequest2Edits* b)
    : QWidget(parent), binding(b) {
    setObjectName(QStringLiteral("table"));
    listView = new QTreeWidget(this);
    listView->setObjectName(QStringLiteral("ListView1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(listView);
    if (binding)
        binding->attachListView(listView, false);
    int chars = 0;
    const int columns = listView->columnCount();
    // The width grows with the total caption length: captions of 30 characters give 30 ×
    // kPixelsPerCaptionChar plus the frame on both sides, capped at kMaxWidth.
    for (int c = 0; c < columns; ++c)
        chars += static_cast<int>(listView->headerItem()->text(c).size());
    const int width =
        std::min(2 * listView->frameWidth() + kPixelsPerCaptionChar * chars, kMaxWidth);
    designedSize_ = QSize(width, kHeight);
    resize(designedSize_);
}

void TListViewPanel::arrangeButtons(TCtrlBtnPanel* b) {
    b->countLabel->show();
    b->countText->show();
    b->refreshButton->show();
    b->closeButton->show();
    b->editButton->show();
    // Edit and Delete start disabled.
    b->editButton->setEnabled(false);
    b->deleteButton->setEnabled(false);
    b->setCheckedButton->hide();
    b->checkAllButton->hide();
    b->clearChecksButton->hide();
    // Add and Delete appear only when a status variable was given for them (index 0 or more).
    b->addButton->setVisible(addStatusVariable >= 0);
    b->deleteButton->setVisible(deleteStatusVariable >= 0);
    b->arrange();
}

// --- TCtrlsList -----------------------------------------------------------------

void TCtrlsList::error(const std::string& message, long long data) {
    // The message and the number are joined by a space, e.g. "List index out of bounds 7".
    throw NvException(message + " " + std::to_string(data), kPanelErrorCode);
}

QWidget* TCtrlsList::at(int index) const {
    // Negative indexes are refused as well as those at or past the end.
    if (index < 0 || index >= size())
        error("List index out of bounds", index);
    return QList<QWidget*>::at(index);
}

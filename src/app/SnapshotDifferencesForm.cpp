/*
 * A dialog listing snapshot differences. It has a summary label, a read-only six-column list, and
 * Copy, Export CSV and Close buttons. The constructor fills each row from one SnapshotDifference.
 * Copying and export are handed to the list-view helpers.
 */
#include "app/SnapshotDifferencesForm.h"

#include "gui/panels/ListViewMenu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// What changed: a field, or the state of a window or a row as a whole.
QString itemText(const SnapshotDifference& d) {
    // Status changes show "status" in place of a field label.
    QString item = d.kind == SnapshotDifference::Kind::Status ? QStringLiteral("status")
                                                              : text(d.label);
    // A list name is put in front: list "L" with label "F" gives "L: F", and with an empty label
    // just "L".
    if (!d.list.empty())
        item = item.isEmpty() ? text(d.list) : text(d.list) + QStringLiteral(": ") + item;
    return item;
}

} // namespace

// The order matches the column indices 0 to 5 set for each row in the constructor.
QStringList TSnapshotDifferencesForm::columnCaptions() {
    return {QStringLiteral("Window"), QStringLiteral("Item"),   QStringLiteral("Row"),
            QStringLiteral("Change"), QStringLiteral("Before"), QStringLiteral("After")};
}

TSnapshotDifferencesForm::TSnapshotDifferencesForm(
    QWidget* parent, const QString& before, const std::vector<SnapshotDifference>& differences)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TSnapshotDifferencesForm"));
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StaticText1->setWordWrap(true);
    // For example 0 gives "No differences from x.snapshot", 1 gives "1 difference …" and 3 gives
    // "3 differences …".
    const QString count = differences.empty()       ? QStringLiteral("No differences")
                          : differences.size() == 1 ? QStringLiteral("1 difference")
                                                    : QStringLiteral("%1 differences")
                                                          .arg(differences.size());
    StaticText1->setText(QStringLiteral("%1 from %2").arg(count, before));

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setHeaderLabels(columnCaptions());
    // Rows are flat, with no tree branches to open.
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    // Read-only, with whole rows selected, several at a time, so that Copy can take a chosen set.
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const SnapshotDifference& d : differences) {
        auto* item = new QTreeWidgetItem(ListView1);
        item->setText(0, text(d.window));
        item->setText(1, itemText(d));
        item->setText(2, text(d.index));
        item->setText(3, QString::fromLatin1(kindText(d.kind)));
        item->setText(4, text(d.before));
        item->setText(5, text(d.after));
    }
    // Sized after filling, so each column fits its longest text.
    for (int c = 0; c < ListView1->columnCount(); ++c)
        ListView1->resizeColumnToContents(c);

    btnCopy = new QPushButton(QStringLiteral("Copy"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnExport = new QPushButton(QStringLiteral("Export CSV"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    // With nothing listed there is nothing to copy or export.
    btnCopy->setEnabled(!differences.empty());
    btnExport->setEnabled(!differences.empty());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnCopy);
    buttons->addWidget(btnExport);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StaticText1);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);
    resize(760, 420);

    connect(btnCopy, &QPushButton::clicked, this, &TSnapshotDifferencesForm::copy);
    // Exports the whole list, not only the selection.
    connect(btnExport, &QPushButton::clicked, this, [this] { exportListViewCsv(*ListView1); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TSnapshotDifferencesForm::copy() {
    // The selected rows, or all of them when none is selected.
    copyListView(*ListView1, !ListView1->selectedItems().isEmpty());
}

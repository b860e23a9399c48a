/*
 * Lists every menu command a click could run now. Each list item shows the command's trimmed menu
 * path joined with " > " and carries its QAction under a user-data role. Typing hides the items
 * that matches() rejects and selects the first one still shown. Enter or activating an item
 * records that item's action and accepts the dialog. The event filter sends the list-moving keys
 * from the search field to the list.
 */
#include "app/FindCommandForm.h"

#include "app/MenuCatalogue.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr int kActionRole = Qt::UserRole;

} // namespace

TFindCommandForm::TFindCommandForm(const MenuCatalogue& menus, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFindCommandForm"));
    setWindowTitle(QStringLiteral("Find a Command"));
    edtFind = new QLineEdit(this);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    edtFind->setPlaceholderText(QStringLiteral("Type part of a menu caption or path"));
    lstCommands = new QListWidget(this);
    lstCommands->setObjectName(QStringLiteral("lstCommands"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtFind);
    layout->addWidget(lstCommands);
    resize(560, 420);

    // Only what a click could run now: reachable, enabled commands.
    for (QAction* a : menus.actions()) {
        // Skips submenus, separators, disabled actions, actions under a disabled menu and
        // unreachable ones.
        if (a->menu() || a->isSeparator() || !a->isEnabled() || !menus.menusAboveEnabled(a) ||
            !menus.reachable(a))
            continue;
        // Some captions end in a blank ("802.1Q VLAN "): shown without it.
        QStringList parts = menus.path(a).split(QLatin1Char('>'));
        for (QString& part : parts)
            part = part.trimmed();
        auto* item = new QListWidgetItem(parts.join(QStringLiteral(" > ")), lstCommands);
        // Stored as a QObject* so that choose() can cast it back to a QAction.
        item->setData(kActionRole, QVariant::fromValue(static_cast<QObject*>(a)));
    }
    connect(edtFind, &QLineEdit::textChanged, this, &TFindCommandForm::filter);
    connect(edtFind, &QLineEdit::returnPressed, this, &TFindCommandForm::choose);
    connect(lstCommands, &QListWidget::itemActivated, this, &TFindCommandForm::choose);
    edtFind->installEventFilter(this);
    // Runs once with empty text, which shows all items and selects the first.
    filter();
}

bool TFindCommandForm::matches(const QString& path, const QString& search) {
    // For example, "vlan port" matches "Config > 802.1Q VLAN > Port Settings" because both words
    // occur in it. An empty search gives no words, so it matches every path.
    const QStringList words = search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& w : words)
        if (!path.contains(w, Qt::CaseInsensitive))
            return false;
    return true;
}

void TFindCommandForm::filter() {
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < lstCommands->count(); ++i) {
        QListWidgetItem* item = lstCommands->item(i);
        const bool shown = matches(item->text(), edtFind->text());
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    // When no item is shown, first is nullptr and the current item is cleared.
    lstCommands->setCurrentItem(first);
}

void TFindCommandForm::choose() {
    QListWidgetItem* item = lstCommands->currentItem();
    // The current item can be hidden after filtering, so it is checked before use.
    if (!item || item->isHidden())
        return;
    // qobject_cast yields nullptr if the stored object is not a QAction.
    chosen_ = qobject_cast<QAction*>(item->data(kActionRole).value<QObject*>());
    accept();
}

bool TFindCommandForm::eventFilter(QObject* watched, QEvent* event) {
    // Up and down move through the list while the search field keeps the focus.
    if (watched == edtFind && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(lstCommands, event);
            // Returning true keeps the line edit from handling the key as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

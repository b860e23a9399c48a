// Every text a window shows or holds in its controls, to look for what must
// never appear there (a server key).
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QStringList>
#include <QTreeWidget>

namespace kxtest {

inline QStringList widgetTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->windowTitle() << w->toolTip();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            texts << e->text() << e->placeholderText();
        else if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            texts << m->toPlainText();
        else if (auto* s = qobject_cast<QStatusBar*>(w))
            texts << s->currentMessage();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        else if (auto* t = qobject_cast<QTreeWidget*>(w))
            for (int r = 0; r < t->topLevelItemCount(); ++r)
                for (int col = 0; col < t->columnCount(); ++col)
                    texts << t->topLevelItem(r)->text(col);
    }
    return texts;
}

// True when no text of the window contains `secret`.
inline bool showsNowhere(QWidget* window, const QString& secret) {
    for (const QString& t : widgetTexts(window))
        if (t.contains(secret))
            return false;
    return true;
}

} // namespace kxtest

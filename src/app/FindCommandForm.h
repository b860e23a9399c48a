// "Find a Command": a search over the enabled menu commands by caption and
// menu path; Enter runs the chosen one as its menu item would.
#pragma once

#include <QDialog>

class MenuCatalogue;
class QAction;
class QLineEdit;
class QListWidget;

class TFindCommandForm : public QDialog {
    Q_OBJECT
public:
    TFindCommandForm(const MenuCatalogue& menus, QWidget* parent);

    // The command chosen with Enter or a double click; nullptr when the
    // window was closed without one. The caller runs it once the window is
    // gone, so that the command's own window does not open over this one.
    QAction* chosen() const { return chosen_; }

    // Whether a command's menu path matches the search text: every word of
    // it, in any order and case, occurs in the path.
    static bool matches(const QString& path, const QString& search);

    QLineEdit* edtFind;
    QListWidget* lstCommands;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filter();
    void choose();

    QAction* chosen_ = nullptr;
};

// The list window of one table: the list view `ListView1`, the sunken row
// count `StaticText1`, a message area (the read-only memo `Memo1` or the
// status bar `StatusBar1`) and the row of buttons under the list ("Refresh"
// first, the row count on its left), over one list binding and its table
// controller. A window adds its own buttons and fields in the order of its
// design (the order they are made is the tab order) and then calls layOut.
#pragma once

#include "gui/features/common/FeatureForm.h"

#include <QPushButton>

#include <cstdint>
#include <memory>
#include <vector>

class QLayout;
class QLineEdit;
class QTreeWidget;
class TTableController;

class TListFeatureForm : public TFeatureForm {
    Q_OBJECT
public:
    // Where the binding's status lines and the window's failures go.
    enum class Messages { Memo, StatusBar };

    ~TListFeatureForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1 = nullptr;  // with Messages::Memo
    QStatusBar* StatusBar1 = nullptr; // with Messages::StatusBar
    QPushButton* GetButton = nullptr;
    QPushButton* CloseButton = nullptr; // null where the design has none

    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

public slots:
    // Reads the table again; nothing while a read runs or without a list.
    virtual void GetButtonClick();

protected:
    // Makes the list view, the row count and the message area.
    TListFeatureForm(const FeatureContext& context, int designedWidth, int designedHeight,
                     Messages messages);

    // The buttons of the row, in the order they are made; `clicked`, a slot
    // of the window, handles the button.
    QPushButton* addButton(const char* name, const QString& text);
    template <class Window>
    QPushButton* addButton(const char* name, const QString& text, void (Window::*clicked)()) {
        QPushButton* button = addButton(name, text);
        connect(button, &QPushButton::clicked, static_cast<Window*>(this), clicked);
        return button;
    }
    // `GetButton` "Refresh", which calls GetButtonClick.
    void addRefreshButton();
    // `CloseButton` "Close", which closes the window.
    void addCloseButton();
    // A caption on the left of the row count ("Samples").
    void setRowCountCaption(const QString& text);
    // A panel of the status bar as wide as the bar allows; it becomes the
    // message target. `name` null: a panel the design leaves unnamed.
    QLabel* addStatusPanel(const char* name);

    // The list (taking the height left), `underList` (fields of an inline
    // editor, may be null), the memo, the button row, the status bar.
    void layOut(QLayout* underList = nullptr);

    // The window's binding over `table` (list kind), shown in ListView1,
    // its status lines in the message area. Call inside guarded().
    NvSNMPRequest2Edits& bindList(const NvSNMPVarDesc* table, std::int32_t keyCount);
    // The table controller over it, the buttons enabled only while a row is
    // selected, and the first read. A secret column (a server key) is masked
    // before any row is filled.
    void startList(std::vector<QWidget*> rowButtons, int secretVariable = -1,
                   QLineEdit* secretEdit = nullptr);

    // Shows a row dialog modally, with `caption` unless that is empty, and
    // clears the selection when it returns; nothing without a list.
    void showRowDialog(QDialog& dialog, const QString& caption = {});

    NvSNMPRequest2Edits* binding_ = nullptr;
    std::unique_ptr<TTableController> table_;

private:
    std::vector<QPushButton*> buttons_;
    QLabel* statusPanel_ = nullptr;
    QLabel* rowCountCaption_ = nullptr;
};

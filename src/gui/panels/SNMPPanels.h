// SNMP panels: a complete editor for one binding, with the value area on the
// left, the button column on the right and the message area below. The
// editor panel edits a group of scalars; the list-view panel shows a table
// and adds, edits and deletes rows through modal dialogs that borrow the
// editor.
#pragma once

#include "gui/panels/Panels.h"

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

class NvSNMPRequest2Edits;
class QDialog;
class QSplitter;

// Keeps a window on the screen: no larger than the screen's free area, centred
// on `anchor` (by default the window's owner; without one the screen), moved
// inside the screen.
void fitAndCentre(QWidget* window, QWidget* anchor = nullptr);

// The largest client area a generic window's panel asks for.
inline constexpr int kMaxPanelWidth = 800;
inline constexpr int kMaxPanelHeight = 550;
// A generic window starts this small and grows to its panel.
inline constexpr QSize kInitialWindowSize{120, 80};

class TSNMPPanel : public QWidget {
    Q_OBJECT
public:
    // Without `otherPanel` the panel has a message area of its own; with it,
    // the status line is that panel's message area (the dialog frames).
    TSNMPPanel(QWidget* parent, TSNMPPanel* otherPanel, NvSNMPRequest2Edits* binding);

    NvSNMPRequest2Edits* binding;
    TCtrlBtnPanel* buttons;
    QWidget* clientPanel;
    TMsgPanel* messages = nullptr; // may be absent
    QWidget* window = nullptr;
    QWidget* content = nullptr;
    QSplitter* splitter;       // between the client panel and the button column
    QSplitter* bottomSplitter; // between the content and the message area

    void setContent(QWidget* control);
    void placeInForm(QWidget* form);
    virtual void refresh();
    // Writes a failure (or any text) on the binding's status line.
    void showError(const std::string& message);

protected:
    void closeWindow();
};

class TSNMPEditorPanel : public TSNMPPanel {
    Q_OBJECT
public:
    TSNMPEditorPanel(QWidget* parent, NvSNMPRequest2Edits* binding);

    TEditsPanel* editor;

    // The "Set Checked" / "Set" button; `dialog` is the dialog it sits in
    // (it closes after the set), nullptr in the window itself.
    void setChecked(QDialog* dialog = nullptr);
    void checkAll();
    void clearChecks();
    void setFieldFormat(int row, const std::string& format);
    void setEditorWidth(int width);
};

class TSNMPListViewPanel : public TSNMPEditorPanel {
    Q_OBJECT
public:
    TSNMPListViewPanel(QWidget* parent, NvSNMPRequest2Edits* binding);
    ~TSNMPListViewPanel() override;

    TListViewPanel* table;
    std::function<void()> onBeforeAdd; // preset to the editor's clearValues
    std::function<void()> onAfterAdd;
    std::function<void()> onBeforeEdit;
    std::function<void()> onAfterEdit;

    void SetAddStatus(int row, const QString& text);
    void SetDeleteStatus(int row, const QString& text);

    void refresh() override;
    void add();
    void edit();
    void deleteRow();

    // The dialog while Add or Edit shows it; else nullptr.
    QDialog* dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class DialogKind { Add, Edit };
    QString dialogCaption(DialogKind kind) const;
    // Lets an asynchronous walk in progress end (it stops after its next
    // answer), waiting at most kStopWalkWaitMs.
    void stopWalk();
    static constexpr int kStopWalkWaitMs = 1000;
    // The dialog frame, then the table read again.
    void runDialog(DialogKind kind, const std::function<void()>& prepare);
    // Builds the dialog frame around the editor, lets `prepare` set the
    // rows, shows it, and gives the editor back afterwards.
    void showDialog(DialogKind kind, const std::function<void()>& prepare);
    void listClicked();
    void updateCount();
    void showHint(const QPoint& pos);

    QDialog* dialog_ = nullptr;
};

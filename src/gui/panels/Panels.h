// Panel components of the generic windows: the button column, the message
// area, the column of labelled value fields built from a variable list, the
// table view, and a small list of controls.
#pragma once

#include "core/NvErrors.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class NvSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTreeWidget;

// Code of the errors raised when a window is built or used wrongly.
inline constexpr int kPanelErrorCode = kUnknownCode;

// The column of command buttons on the right of a generic window.
class TCtrlBtnPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCtrlBtnPanel(QWidget* parent);

    QLabel* countLabel;
    QLabel* countText;
    QPushButton* refreshButton;
    QPushButton* editButton;
    QPushButton* setCheckedButton;
    QPushButton* addButton;
    QPushButton* deleteButton;
    QPushButton* checkAllButton;
    QPushButton* clearChecksButton;
    QPushButton* closeButton;

    // Layout order.
    QList<QWidget*> items;
    int leftMargin = 10;
    int topMargin = 10;

    // Stacks the visible items from the top; call after every change of
    // visibility.
    void arrange();
    // The height the visible items take (their column plus the top margin).
    int contentHeight() const;

    static constexpr int kButtonWidth = 96;
    static constexpr int kGap = 5;

private:
    QPushButton* makeButton(const char* name, const QString& caption, const QString& glyphFile);
};

// The message area below a generic window's value area.
class TMsgPanel : public QWidget {
    Q_OBJECT
public:
    explicit TMsgPanel(QWidget* parent);
    QPlainTextEdit* memo;
    static constexpr int kHeight = 50;
};

// A scrolling column of labelled value fields, one row per variable of a
// binding's list.
class TEditsPanel : public QWidget {
    Q_OBJECT
public:
    enum RowKind {
        EndOfRows = 0,
        ReadOnlyEdit = 1,
        WritableEdit = 2,
        WritableCombo = 3,
        ReadOnlyOptions = 4,
    };
    struct Row {
        int kind = EndOfRows;
        std::string format;
        QWidget* control = nullptr; // QLineEdit or QComboBox
        QCheckBox* checkBox = nullptr;
        QLabel* label = nullptr;
    };

    TEditsPanel(QWidget* parent, NvSNMPRequest2Edits* binding);

    NvSNMPRequest2Edits* binding;
    QScrollArea* scrollBox;
    std::vector<Row> rows; // one per variable
    int editWidth = 121;
    bool checkDefault = false;

    int rowCount() const { return static_cast<int>(rows.size()); }
    QLineEdit* edit(int row) const;
    QComboBox* combo(int row) const;

    void arrangeButtons(class TCtrlBtnPanel* buttonPanel);
    TCtrlBtnPanel* buttonPanel() const { return buttons_; }
    // The button column whose "Set Checked" button the row check boxes drive.
    void setButtonPanel(TCtrlBtnPanel* buttonPanel) { buttons_ = buttonPanel; }
    void setEditWidth(int width);
    void clearValues();
    void hideRow(int row);
    void unhideRow(int row);
    void setRowValue(int row, const QString& text);
    void enableRows(bool checkDefault);
    void enableRow(int row, bool checked);
    void disableRow(int row);
    // Lays the rows out in a column and sizes the panel.
    void layoutColumn();
    // The size the layout gave the panel (the window may show less of it).
    QSize sizeHint() const override { return designedSize_; }

    // A row is key when it is one of the first keyCount variables of a table list.
    bool isKeyRow(int row) const;
    // Written by a set and not a key: the rows an operator may change.
    bool isEditableRow(int row) const;
    int checkedRowCount() const;
    int enabledCheckBoxCount() const;
    // Checks or unchecks every enabled row check box and updates the
    // "Set Checked" button.
    void setAllChecks(bool checked);
    // Enables the "Set Checked" button when a row is checked.
    void updateSetButton();

private:
    void buildRows();
    void paintRow(const Row& row, bool readOnly);

    QWidget* sheet_; // inside the scroll box, parent of the rows
    QSize designedSize_;
    TCtrlBtnPanel* buttons_ = nullptr;
};

// A table view filling the panel, attached to a binding.
class TListViewPanel : public QWidget {
    Q_OBJECT
public:
    TListViewPanel(QWidget* parent, NvSNMPRequest2Edits* binding);

    NvSNMPRequest2Edits* binding;
    QTreeWidget* listView;
    int addStatusVariable = -1;
    int deleteStatusVariable = -1;
    QString addStatusText;
    QString deleteStatusText;

    void arrangeButtons(TCtrlBtnPanel* buttonPanel);
    // The size the panel gave itself from its column captions.
    QSize sizeHint() const override { return designedSize_; }

    static constexpr int kMaxWidth = 450;
    static constexpr int kHeight = 350;
    static constexpr int kPixelsPerCaptionChar = 8;

private:
    QSize designedSize_;
};

// A row of controls treated as a unit.
class TCtrlsList : public QList<QWidget*> {
public:
    // The list's error routine: raises the message with the offending value.
    [[noreturn]] static void error(const std::string& message, long long data);
    QWidget* at(int index) const;
};

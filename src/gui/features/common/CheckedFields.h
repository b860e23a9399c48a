// Rows of (check box, field, variable) in the dialogs that write only what
// the operator ticked: "Check All" and "Clear", the first ticked field left
// empty, and the variables of the unticked rows to leave out of the write.
#pragma once

#include <QString>

#include <vector>

class QCheckBox;
class QWidget;

class TCheckedFields {
public:
    struct Row {
        QCheckBox* box;
        QWidget* field; // a QLineEdit or a QComboBox
        int variable;
        QString emptyMessage; // shown when the row is ticked and its field empty
    };

    void add(Row row) { rows_.push_back(std::move(row)); }
    void checkAll();
    void clear();

    // The first ticked row whose field is empty (an edit without text, a
    // combo box without a choice), or null.
    const Row* firstTickedEmpty() const;
    // Variables of the rows not ticked, or ticked but disabled by the window,
    // to leave out of the write.
    std::vector<int> unticked() const;
    // Variables of the ticked (and enabled) rows, in the order they were added.
    std::vector<int> ticked() const;

    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

// "Summer Time": the daylight-saving settings on the generic scalar editor,
// whose four date rows are composite fields over the bytes of their values
// (month, week and weekday, or day and month, then hour and minute). Every
// check runs before anything is written.
#pragma once

#include "gui/features/common/FeatureForm.h"
#include "gui/panels/Panels.h"

#include <array>

class QComboBox;
class QLineEdit;
class TSNMPEditorPanel;

class TSummerTimeForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TSummerTimeForm(const FeatureContext& context);

    enum Var { Status, Offset, RepeatStart, RepeatEnd, AnnualStart, AnnualEnd };

    // The controls of one date row; `week` and `weekday` on the repeat rows,
    // `day` on the annual rows.
    struct DateRow {
        QWidget* panel = nullptr;
        QComboBox* month = nullptr;
        QComboBox* week = nullptr;
        QComboBox* weekday = nullptr;
        QLineEdit* day = nullptr;
        QLineEdit* hour = nullptr;
        QLineEdit* minute = nullptr;
        TCtrlsList controls; // the panel, then its controls in their order
    };

    TSNMPEditorPanel* editor() const { return panel_; }
    QComboBox* statusCombo() const;
    QLineEdit* offsetEdit() const;
    QCheckBox* rowBox(int row) const;
    DateRow& dateRow(int row) { return dates_.at(static_cast<std::size_t>(row - RepeatStart)); }

    static constexpr int kDesignedWidth = 460;
    static constexpr int kDesignedHeight = 260;

public slots:
    void readValues();
    void writeValues();

private:
    void buildDateRow(int row);
    // Shows the date rows of the status chosen; hidden rows are unticked.
    void showRowsOfStatus();
    // The checks in their order; false after the first failure's message.
    bool checksPass();
    bool dateRowPasses(int row);
    bool rowComplete(int row) const;
    bool writeOnly(const std::vector<int>& variables);

    NvSNMPRequest2Edits* binding_ = nullptr;
    TSNMPEditorPanel* panel_ = nullptr;
    std::array<DateRow, 4> dates_;
};

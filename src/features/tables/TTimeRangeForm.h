// "Time Range": named periods of the week (weekdays and a daily start and end
// time) that access rules refer to, edited in the fields under the list.
#pragma once

#include "features/common/FeatureForm.h"

#include <memory>
#include <vector>

class NvSNMPRequest2Edits;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class TTableController;

class TTimeRangeForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TTimeRangeForm(const FeatureContext& context);
    ~TTimeRangeForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QLineEdit* NameEdit;
    // Bits 0 to 7 of the day map: Monday ... Sunday, and a hidden "None".
    QCheckBox* MondayCheckBox;
    QCheckBox* TuesdayCheckBox;
    QCheckBox* WednesdayCheckBox;
    QCheckBox* ThursdayCheckBox;
    QCheckBox* FridayCheckBox;
    QCheckBox* SaturdayCheckBox;
    QCheckBox* SundayCheckBox;
    QCheckBox* NoneCheckBox;
    QLineEdit* StartTimeEdit;
    QLineEdit* EndTimeEdit;
    QComboBox* StatusComboBox;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel; // the first panel, status target

    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the time range table.
    enum Var { Name, Days, StartTime, EndTime, Status };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 460;

public slots:
    void GetButtonClick();
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

private:
    std::vector<QCheckBox*> weekdays() const;
    // The checks Add and Edit share (Add also wants a name); false after
    // showing the first failure.
    bool checksPass(bool adding);
    void selectionChanged();
    void clearFields();

    NvSNMPRequest2Edits* binding_ = nullptr;
    std::unique_ptr<TTableController> table_;
};

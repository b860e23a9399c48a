// "Time Range": named periods of the week (weekdays and a daily start and end
// time) that access rules refer to, edited in the fields under the list.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

class TTimeRangeForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TTimeRangeForm(const FeatureContext& context);
    ~TTimeRangeForm() override;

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
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QLabel* StatusPanel; // the first panel of StatusBar1, status target

    // Variables of the time range table.
    enum Var { Name, Days, StartTime, EndTime, Status };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 460;

public slots:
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
};

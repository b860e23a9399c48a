// "Equiment Basic Information": what the device says it is equipped with, and
// whether it runs as a stack. Closing it lets the main window look at the
// stack mode again.
#pragma once

#include "gui/features/common/ScalarFeatureForm.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class TEquipmentBasicInfoForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TEquipmentBasicInfoForm(const FeatureContext& context);

    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QPushButton* GetButton;
    QPushButton* SetButton;

    static constexpr int kDesignedWidth = 380;
    static constexpr int kDesignedHeight = 240;

public slots:
    void GetButtonClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
};

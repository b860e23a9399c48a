// "Enable Method List": the method lists used when an operator asks for
// administrator rights.
#pragma once

#include "gui/features/auth/MethodListForm.h"

class TEnableMethodForm : public TMethodListForm {
    Q_OBJECT
public:
    explicit TEnableMethodForm(const FeatureContext& context);

    QLineEdit*& NameEdit = nameEdit;
    QComboBox*& Type1ComboBox = typeCombos[0];
    QComboBox*& Type2ComboBox = typeCombos[1];
    QComboBox*& Type3ComboBox = typeCombos[2];
    QComboBox*& Type4ComboBox = typeCombos[3];
    QLineEdit*& ServerGroupEdit1 = groupEdits[0];
    QLineEdit*& ServerGroupEdit2 = groupEdits[1];
    QLineEdit*& ServerGroupEdit3 = groupEdits[2];
    QLineEdit*& ServerGroupEdit4 = groupEdits[3];
};

// "Login Method List": the method lists used when an operator logs in.
#pragma once

#include "gui/features/auth/MethodListForm.h"

// Login method-list window whose reference members give the shared editor's widgets their designed
// names, so ComboBoxType1 and typeCombos[0] are one pointer.
class TLoginMethodListForm : public TMethodListForm {
    Q_OBJECT
public:
    explicit TLoginMethodListForm(const FeatureContext& context);

    QLineEdit*& ListnameEdit = nameEdit;
    QComboBox*& ComboBoxType1 = typeCombos[0];
    QComboBox*& ComboBoxType2 = typeCombos[1];
    QComboBox*& ComboBoxType3 = typeCombos[2];
    QComboBox*& ComboBoxType4 = typeCombos[3];
    QLineEdit*& Server1Edit = groupEdits[0];
    QLineEdit*& Server2Edit = groupEdits[1];
    QLineEdit*& Server3Edit = groupEdits[2];
    QLineEdit*& Server4Edit = groupEdits[3];
};

// "Static Filtering" > "Multicast Information": static multicast entries, the
// egress ports of a group address, made permanent, changed or removed.
#pragma once

#include "gui/features/multicast/StaticFilterForm.h"

class TMulticastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TMulticastFilterInformationForm(const FeatureContext& context);

    QLineEdit* ED_MulticastVID;
    QLineEdit* ED_MACAddress;
    QPushButton* AddButton;
    QPushButton* SetButton;
    QPushButton* DeleteButton;

public slots:
    void AddButtonClick();
    void SetButtonClick();
    void DeleteButtonClick();
};

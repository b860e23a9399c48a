// "Static Filtering" > "Unicast Information": static unicast entries, the
// ports a MAC address may go to, made permanent or removed.
#pragma once

#include "gui/features/multicast/StaticFilterForm.h"

class TUnicastFilterInformationForm : public TStaticFilterForm {
    Q_OBJECT
public:
    explicit TUnicastFilterInformationForm(const FeatureContext& context);

    QLineEdit* ED_UnicastVID;
    QLineEdit* UnicastAddress;
    QPushButton* AddButton;
    QPushButton* DeleteButton;

public slots:
    void AddButtonClick();
    void DeleteButtonClick();
};

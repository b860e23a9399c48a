// "IP-MAC Binding Blocked Table": stations the device blocks because their
// IP and MAC address are not bound; Delete releases the selected one.
#pragma once

#include "gui/features/common/ListFeatureForm.h"

class QComboBox;

class TIpMacBindBlockedForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TIpMacBindBlockedForm(const FeatureContext& context);

    QComboBox* cbxType; // hidden: the type written
    QPushButton* DeleteButton;

    enum Var { Vid, Mac, VlanName, Port, Type };

    static constexpr int kDesignedWidth = 520;
    static constexpr int kDesignedHeight = 360;

public slots:
    void DeleteButtonClick();
};

// "IPV6 ARP Control": the device's IPv6 neighbour entries, static ones added
// through a dialog on the system interface (5121) and entries deleted by
// writing their type "invalid".
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TARPIPV6ControlForm;

class TARPIPv6ControlEditForm : public TRowDialog {
    Q_OBJECT
public:
    explicit TARPIPv6ControlEditForm(TARPIPV6ControlForm& list);

    QLineEdit* IndexEdit;
    QLineEdit* IPAddressEdit;
    QLineEdit* MACEdit;
    QComboBox* TypeComboBox;

public slots:
    void FormActivate() override;
    void SetButtonClick() override;

private:
    // The checks in their order; false after showing the first failure.
    bool checksPass();

    TARPIPV6ControlForm& list_;
};

class TARPIPV6ControlForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TARPIPV6ControlForm(const FeatureContext& context);

    QPushButton* AddButton;
    QPushButton* DeleteButton;

    TARPIPv6ControlEditForm* dialog() const { return dialog_; }

    // Variables of the table.
    enum Var { IfIndex, IpAddress, MacAddress, Type };

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 400;

public slots:
    void AddButtonClick();
    void DeleteButtonClick();

private:
    TARPIPv6ControlEditForm* dialog_ = nullptr;
};

// "IP-MAC Binding Form": the bound pairs of IP and MAC address, each with
// the ports it holds on (a stack port selector) and its mode, edited in the
// fields under the list.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

class QComboBox;
class QLineEdit;
class TStackingPortUitForm;

class TIPMACBindingForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TIPMACBindingForm(const FeatureContext& context);
    ~TIPMACBindingForm() override;

    QLineEdit* edtIpAddr;
    QLineEdit* edtMacAddr;
    QComboBox* ComboStatus;
    QComboBox* cbxMode;
    TStackingPortUitForm* PortSelector = nullptr;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;

    enum Var { IpIndex, MacAddress, Ports, Status, Mode };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 560;

public slots:
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();

private:
    void selectionChanged();
    void clearFields();
    // Add and Edit: the checks, then the write and a new read.
    void writeRow(bool add);
    void failed();

    TPortListEditor ports_;
};

// "IPV6 ARP Control": the device's IPv6 neighbour entries, static ones added
// through a dialog on the system interface (5121) and entries deleted by
// writing their type "invalid".
#pragma once

#include "features/common/FeatureForm.h"

#include <memory>

class NvSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class TTableController;
class TARPIPV6ControlForm;

class TARPIPv6ControlEditForm : public QDialog {
    Q_OBJECT
public:
    explicit TARPIPv6ControlEditForm(TARPIPV6ControlForm& list);

    QLineEdit* IndexEdit;
    QLineEdit* IPAddressEdit;
    QLineEdit* MACEdit;
    QComboBox* TypeComboBox;
    QPushButton* SetButton;
    QPushButton* CloseButton;

public slots:
    void FormActivate();
    void SetButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The checks in their order; false after showing the first failure.
    bool checksPass();

    TARPIPV6ControlForm& list_;
};

class TARPIPV6ControlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TARPIPV6ControlForm(const FeatureContext& context);
    ~TARPIPV6ControlForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

    TARPIPv6ControlEditForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the table.
    enum Var { IfIndex, IpAddress, MacAddress, Type };

    static constexpr int kDesignedWidth = 560;
    static constexpr int kDesignedHeight = 400;

public slots:
    void GetButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
    TARPIPv6ControlEditForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};

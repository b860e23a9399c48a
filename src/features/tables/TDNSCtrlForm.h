// "DNS Control": the domains whose DNS queries the switch relays to a given
// server, added through a dialog and deleted by writing their state
// "invalid".
#pragma once

#include "features/common/FeatureForm.h"

#include <memory>

class NvSNMPRequest2Edits;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class TTableController;
class TDNSCtrlForm;

class TDNSCtrlAddForm : public QDialog {
    Q_OBJECT
public:
    explicit TDNSCtrlAddForm(TDNSCtrlForm& list);

    QLineEdit* DomainNameEdit;
    QLineEdit* IPAddrEdit;
    QComboBox* StateComboBox;
    QPushButton* SetButton;
    QPushButton* CloseButton;

public slots:
    void FormActivate();
    void SetButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDNSCtrlForm& list_;
};

class TDNSCtrlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TDNSCtrlForm(const FeatureContext& context);
    ~TDNSCtrlForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QStatusBar* StatusBar1;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

    TDNSCtrlAddForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the DNS relay control table.
    enum Var { DomainName, IpAddress, State };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 360;

public slots:
    void GetButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
    TDNSCtrlAddForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};

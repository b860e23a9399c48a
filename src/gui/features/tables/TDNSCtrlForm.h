// "DNS Control": the domains whose DNS queries the switch relays to a given
// server, added through a dialog and deleted by writing their state
// "invalid".
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TDNSCtrlForm;

class TDNSCtrlAddForm : public TRowDialog {
    Q_OBJECT
public:
    explicit TDNSCtrlAddForm(TDNSCtrlForm& list);

    QLineEdit* DomainNameEdit;
    QLineEdit* IPAddrEdit;
    QComboBox* StateComboBox;

public slots:
    void FormActivate() override;
    void SetButtonClick() override;

private:
    TDNSCtrlForm& list_;
};

class TDNSCtrlForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TDNSCtrlForm(const FeatureContext& context);

    QPushButton* AddButton;
    QPushButton* DeleteButton;

    TDNSCtrlAddForm* dialog() const { return dialog_; }

    // Variables of the DNS relay control table.
    enum Var { DomainName, IpAddress, State };

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 360;

public slots:
    void AddButtonClick();
    void DeleteButtonClick();

private:
    TDNSCtrlAddForm* dialog_ = nullptr;
};

// "Double VLAN": the service-provider VLANs of double tagging (uplink and
// access ports of each), configurable only while the switch's Double VLAN
// global state is enabled.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

class QComboBox;
class QLineEdit;
class QTabWidget;
class TStackingPortUitForm;

class TDoubleVLANForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TDoubleVLANForm(const FeatureContext& context);
    ~TDoubleVLANForm() override;

    QLabel* lbState;
    QLabel* lbmsg;
    QLineEdit* edtID;
    QLineEdit* edtName;
    QLineEdit* edtTPID;
    QComboBox* cbxStatus;
    QTabWidget* PageControl1;
    QWidget* tsUplink;  // "Up link Ports"
    QWidget* tsAccess;  // "Access Ports"
    QWidget* tsUnknown; // "Unknow Ports"
    TStackingPortUitForm* UplinkSelector = nullptr;
    TStackingPortUitForm* AccessSelector = nullptr;
    TStackingPortUitForm* UnknownSelector = nullptr;
    QPushButton* SetButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;

    enum Var { SpVid, Name, TpId, Uplink, Access, Unknown, Status };

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 600;

public slots:
    void SetButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    void selectionChanged();
    void clearFields();
    void showTab(QWidget* page, const QString& text);

    TPortListEditor ports_;
    bool configurable_ = false;
};

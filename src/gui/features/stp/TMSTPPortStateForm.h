// "MSTP Port State": the MSTP settings of every port, edited one port at a
// time. The admin hello time is per port only under MSTP: in STP or RSTP mode
// the dialog leaves it out of the write.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TMSTPPortStateForm;

class TMSTPPortStateEditForm : public TRowDialog {
    Q_OBJECT
public:
    explicit TMSTPPortStateEditForm(TMSTPPortStateForm& list);

    QLineEdit* edtPortIndex;
    QLineEdit* edtOperHelloTime;
    QLineEdit* edtAdminHelloTime;
    QComboBox* cbxPortEnable;
    QLineEdit* edtExtPathCost;
    QComboBox* cbxMigration;
    QComboBox* cbxAdminEdgePort;
    QComboBox* cbxOperEdgePort;
    QComboBox* cbxAdminP2P;
    QComboBox* cbxOperP2P;
    QComboBox* cbxSTPlbd;
    QComboBox* cbxBPDUFlt;

public slots:
    void FormActivate() override;
    void SetButtonClick() override;

private:
    TMSTPPortStateForm& list_;
};

class TMSTPPortStateForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TMSTPPortStateForm(const FeatureContext& context);

    QTreeWidget* lvMSTPPortState; // the list view
    QPlainTextEdit* memMsg;       // the memo
    QLabel* ST_Version;           // hidden: the STP version read last
    QPushButton* EditButton;

    TMSTPPortStateEditForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& versionBinding() { return *version_; }

    // Variables of the MSTP port table.
    enum Var {
        Port,
        OperHelloTime,
        AdminHelloTime,
        PortEnable,
        ExtPathCost,
        Migration,
        AdminEdgePort,
        OperEdgePort,
        AdminP2P,
        OperP2P,
        PortLbd,
        BpduFiltering
    };

    static constexpr int kDesignedWidth = 760;
    static constexpr int kDesignedHeight = 420;

public slots:
    void GetButtonClick() override;
    void EditButtonClick();

private:
    void readVersion();

    NvSNMPRequest2Edits* version_ = nullptr;
    TMSTPPortStateEditForm* dialog_;
};

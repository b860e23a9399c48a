// "BOOTCtrlTableForm": the DHCP/BOOTP relay servers of each IP interface, at
// most four per interface, added through a dialog and deleted by writing
// their state "invalid". The state of the selected row shows on the list
// window itself.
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
class TBOOTCtrlTableForm;

class TNewBootpCtrlForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewBootpCtrlForm(TBOOTCtrlTableForm& list);

    QLineEdit* InterfaceNameEdit;
    QLineEdit* ServerEdit;
    QPushButton* SetButton;
    QPushButton* CloseButton;

public slots:
    void SetButtonClick();

private:
    bool checksPass();

    TBOOTCtrlTableForm& list_;
};

class TBOOTCtrlTableForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TBOOTCtrlTableForm(const FeatureContext& context);
    ~TBOOTCtrlTableForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QPlainTextEdit* Memo1;
    QComboBox* ComboBox1;
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* DeleteButton;
    QPushButton* CloseButton;

    TNewBootpCtrlForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

    // Variables of the table.
    enum Var { InterfaceName, Server, State };

    // Relay servers one interface can have.
    static constexpr int kServersPerInterface = 4;

    static constexpr int kDesignedWidth = 480;
    static constexpr int kDesignedHeight = 400;

public slots:
    void GetButtonClick();
    void AddButtonClick();
    void DeleteButtonClick();

private:
    NvSNMPRequest2Edits* binding_ = nullptr;
    TNewBootpCtrlForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};

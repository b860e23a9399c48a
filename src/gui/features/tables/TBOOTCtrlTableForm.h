// "BOOTCtrlTableForm": the DHCP/BOOTP relay servers of each IP interface, at
// most four per interface, added through a dialog and deleted by writing
// their state "invalid". The state of the selected row shows on the list
// window itself.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TBOOTCtrlTableForm;

class TNewBootpCtrlForm : public TRowDialog {
    Q_OBJECT
public:
    explicit TNewBootpCtrlForm(TBOOTCtrlTableForm& list);

    QLineEdit* InterfaceNameEdit;
    QLineEdit* ServerEdit;

public slots:
    void SetButtonClick() override;

private:
    bool checksPass();

    TBOOTCtrlTableForm& list_;
};

class TBOOTCtrlTableForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TBOOTCtrlTableForm(const FeatureContext& context);

    QComboBox* ComboBox1;
    QPushButton* AddButton;
    QPushButton* DeleteButton;

    TNewBootpCtrlForm* dialog() const { return dialog_; }

    // Variables of the table.
    enum Var { InterfaceName, Server, State };

    // Relay servers one interface can have.
    static constexpr int kServersPerInterface = 4;

    static constexpr int kDesignedWidth = 480;
    static constexpr int kDesignedHeight = 400;

public slots:
    void AddButtonClick();
    void DeleteButtonClick();

private:
    TNewBootpCtrlForm* dialog_ = nullptr;
};

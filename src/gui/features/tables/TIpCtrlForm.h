// "IP Control": the switch's IP interfaces (address, mask, VLAN, primary or
// secondary), listed, added and edited through a dialog, deleted by
// RowStatus "destroy". The "System" interface stays, and a primary interface
// goes only after its secondary.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/RowDialog.h"

class QComboBox;
class QLineEdit;
class TIpCtrlForm;

class TIPCtrlEdtForm : public TRowDialog {
    Q_OBJECT
public:
    enum class Mode { Edit, Add };

    explicit TIPCtrlEdtForm(TIpCtrlForm& list);

    QLineEdit* IPAddrEdit;
    QLineEdit* IfIndexEdit;
    QLineEdit* IfNameEdit;
    QLineEdit* MaskEdit;
    QLineEdit* VlanNameEdit;
    QComboBox* ModeComboBox;
    QComboBox* SecondaryComboBox;
    QComboBox* StateComboBox;
    QComboBox* LinkStateComboBox;

    Mode mode = Mode::Add;

public slots:
    void FormActivate() override;
    void SetButtonClick() override;

private:
    bool addChecksPass();
    // The three choices, the only checks of Edit and the last ones of Add.
    bool choicesPass();

    TIpCtrlForm& list_;
};

class TIpCtrlForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TIpCtrlForm(const FeatureContext& context);

    QLabel* StatusPanel0; // the first status panel
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QPushButton* StopButton;

    TIPCtrlEdtForm* dialog() const { return dialog_; }

    // Variables of the IP interface table.
    enum Var {
        IpAddress,
        IfIndex,
        InterfaceName,
        SubnetMask,
        VlanName,
        GetMode,
        Secondary,
        State,
        OperState
    };

    static constexpr int kDesignedWidth = 760;
    static constexpr int kDesignedHeight = 400;

public slots:
    void GetButtonClick() override;
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    void StopButtonClick();

private:
    void openDialog(TIPCtrlEdtForm::Mode mode);
    void readDone(const QString& result);
    void selectionChanged();

    TIPCtrlEdtForm* dialog_ = nullptr;
};

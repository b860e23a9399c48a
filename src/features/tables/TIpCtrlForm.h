// "IP Control": the switch's IP interfaces (address, mask, VLAN, primary or
// secondary), listed, added and edited through a dialog, deleted by
// RowStatus "destroy". The "System" interface stays, and a primary interface
// goes only after its secondary.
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
class TIpCtrlForm;

class TIPCtrlEdtForm : public QDialog {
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
    QPushButton* SetButton;
    QPushButton* CloseButton;

    Mode mode = Mode::Add;

public slots:
    void FormActivate();
    void SetButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool addChecksPass();
    // The three choices, the only checks of Edit and the last ones of Add.
    bool choicesPass();

    TIpCtrlForm& list_;
};

class TIpCtrlForm : public TFeatureForm {
    Q_OBJECT
public:
    explicit TIpCtrlForm(const FeatureContext& context);
    ~TIpCtrlForm() override;

    QTreeWidget* ListView1;
    QLabel* StaticText1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel0; // the first status panel
    QPushButton* GetButton;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QPushButton* StopButton;
    QPushButton* CloseButton;

    TIPCtrlEdtForm* dialog() const { return dialog_; }
    NvSNMPRequest2Edits& binding() { return *binding_; }
    TTableController& table() { return *table_; }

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
    void GetButtonClick();
    void AddButtonClick();
    void EditButtonClick();
    void DeleteButtonClick();
    void StopButtonClick();

private:
    void openDialog(TIPCtrlEdtForm::Mode mode);
    void readDone(const QString& result);
    void selectionChanged();

    NvSNMPRequest2Edits* binding_ = nullptr;
    TIPCtrlEdtForm* dialog_ = nullptr;
    std::unique_ptr<TTableController> table_;
};

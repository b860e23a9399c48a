// "Port Trunk Table": the trunk groups, each with its master port (a
// stack-wide number shown as unit and port), members ticked on a stack port
// selector, type and state, edited in the fields under the list.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"
#include "gui/features/ports/UnitPortFields.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QTabWidget;
class TStackingPortUitForm;

// The trunk table, also read by the mirror window (a mirror target may not
// be a member of an enabled trunk).
extern const NvSNMPVarDesc kPortTrunkTable[];

class TPortTrunkForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TPortTrunkForm(const FeatureContext& context);
    ~TPortTrunkForm() override;

    QLineEdit* ED_Index;
    QLineEdit* ED_Name;
    QLineEdit* ED_MasterPort; // hidden: the stack-wide master number
    QComboBox* Combo_Type;
    QComboBox* Combo_State; // hidden: the state variable as written
    QComboBox* ComboBox1;   // "enable" / "disable", what the operator asks
    QLineEdit* UnitEdit;
    QLineEdit* PortEdit;
    QLabel* ST_FloodingPort;
    QLabel* StatusPanel; // the first status panel
    QTabWidget* PageControl1;
    TStackingPortUitForm* MemberSelector = nullptr;
    TStackingPortUitForm* ActiveSelector = nullptr;
    QPushButton* AddButton;
    QPushButton* SetButton;
    QPushButton* DeleteButton;

    enum Var { Index, Name, MasterPort, Members, FloodingPort, TrunkType, TrunkState, ActivePorts };

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 620;
    static constexpr int kRequestTimeout = 300; // hundredths of a second

public slots:
    void AddButtonClick();
    void SetButtonClick();
    void DeleteButtonClick();

private:
    void selectionChanged();
    void clearFields();
    // After a refused write: the port and flooding fields empty, nothing
    // ticked, Add enabled (the message is already shown).
    void clearAfterFailure();
    // The master's stack-wide number when unit and port name a port of a
    // present unit; 0 after showing "set valid master port".
    int checkedMaster();
    // 2 to 8 members ticked over the whole stack; a ninth is unticked.
    bool checkMembers();
    bool masterTicked(int master);

    TPortListEditor ports_;
    std::vector<ports::UnitRecord> units_;
};

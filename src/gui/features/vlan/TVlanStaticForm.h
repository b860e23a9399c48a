// "VLAN Static Form": the configured VLANs of the bridge, each with its name
// and three port lists (egress, forbidden egress, untagged) ticked on stack
// port selectors, edited in the fields under the list.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QTabWidget;
class TStackingPortUitForm;

class TVlanStaticForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TVlanStaticForm(const FeatureContext& context);
    ~TVlanStaticForm() override;

    QTreeWidget* LV_dot1qVlanStaticEntry; // ListView1 under its designed name
    QLabel* ST_Count2;                    // StaticText1 under its designed name
    QLineEdit* ED_VLANID;
    QLineEdit* ED_VLANName;
    QComboBox* Status;
    QLabel* NextFreeLocalVlanIndex;
    QTabWidget* PageControl1;
    TStackingPortUitForm* EgressSelector = nullptr;
    TStackingPortUitForm* ForbiddenSelector = nullptr;
    TStackingPortUitForm* UntaggedSelector = nullptr;
    QPushButton* RefreshBtn;
    QPushButton* SetBtn;
    QPushButton* AddBtn;
    QPushButton* DeleteBtn;

    // Variables of the static VLAN table.
    enum Var { VlanId, Name, Egress, Forbidden, Untagged, RowStatus };

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 600;

    NvSNMPRequest2Edits* scalarBinding() const { return scalar_; }

public slots:
    void RefreshBtnClick();
    void SetBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();

private:
    void clearEditor();
    void selectionChanged();
    void readScalar();
    // The refusals before a write, each shown in a message box.
    bool idPasses();
    bool portsConsistent();
    // One synchronous write of the values gathered, with every variable but
    // `sent` left out. False after showing the failure.
    bool writeOnly(const std::vector<int>& sent);

    TPortListEditor ports_;
    NvSNMPRequest2Edits* scalar_ = nullptr;
};

// "Port Mirror Table": the mirror target (a stack-wide number shown as unit
// and port), the ingress and egress source ports ticked on stack port
// selectors, and the mirroring state. A target may be no source and no
// member of an enabled trunk.
#pragma once

#include "gui/features/common/PortListEditor.h"
#include "gui/features/common/ScalarFeatureForm.h"
#include "gui/features/ports/UnitPortFields.h"

#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class TStackingPortUitForm;

class TPortMirrorForm : public TScalarFeatureForm {
    Q_OBJECT
public:
    explicit TPortMirrorForm(const FeatureContext& context);

    QLineEdit* ET_TargetPort; // hidden: the stack-wide target number
    QLineEdit* UnitEdit;
    QLineEdit* PortEdit;
    QGroupBox* GroupIngress;
    QGroupBox* GroupEgress;
    TStackingPortUitForm* IngressSelector = nullptr;
    TStackingPortUitForm* EgressSelector = nullptr;
    QCheckBox* CK_Status;
    QTreeWidget* TrunkList; // hidden: the trunk table
    QPushButton* btnSetMember;
    QPushButton* btnClearMember;
    QPushButton* btnRefresh;
    QLabel* StatusPanel; // the first status panel

    enum Var { TargetPort, Ingress, Egress, State };

    NvSNMPRequest2Edits* binding() const { return binding_; }

    static constexpr int kDesignedWidth = 600;
    static constexpr int kDesignedHeight = 640;

public slots:
    void btnSetMemberClick();
    void btnClearMemberClick();
    void btnRefreshClick();

private:
    void showTarget();
    // The target's stack-wide number when it passes the checks, else 0.
    int checkedTarget();
    bool isEnabledTrunkMember(int n) const;

    NvSNMPRequest2Edits* binding_ = nullptr;
    NvSNMPRequest2Edits* trunks_ = nullptr;
    TPortListEditor ports_;
    std::vector<ports::UnitRecord> units_;
};

// "VLAN Current Table": the VLANs the bridge runs now (configured or learnt),
// read only, with the egress and untagged ports of the selected one shown on
// stack port selectors.
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

class QTabWidget;
class TStackingPortUitForm;

class TVLanCurrentTableForm : public TListFeatureForm {
    Q_OBJECT
public:
    explicit TVLanCurrentTableForm(const FeatureContext& context);
    ~TVLanCurrentTableForm() override;

    QLabel* ST_VLANNumDeletes; // "VLAN Delete Numbers"
    QLabel* ST_VLANIndex;      // the selected VLAN
    QTabWidget* PageControl1;
    TStackingPortUitForm* EgressSelector = nullptr;
    TStackingPortUitForm* UntaggedSelector = nullptr;
    QPushButton* SetButton; // the design's, kept hidden: nothing here is written

    // Variables of the current VLAN table.
    enum Var { TimeMark, VlanIndex, FdbId, Egress, Untagged, VlanStatus, CreationTime };

    static constexpr int kDesignedWidth = 640;
    static constexpr int kDesignedHeight = 560;

    NvSNMPRequest2Edits* scalarBinding() const { return scalar_; }

public slots:
    void GetButtonClick() override;

private:
    void selectionChanged();

    TPortListEditor ports_;
    NvSNMPRequest2Edits* scalar_ = nullptr;
};

// The router-port windows of IGMP and MLD snooping: per VLAN the static,
// learnt and forbidden router ports, each list on a tab of its own; the
// selected VLAN's static and forbidden lists are written back by "Set".
#pragma once

#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/PortListEditor.h"

class QTabWidget;

class TRouterPortsForm : public TListFeatureForm {
    Q_OBJECT
public:
    // Variables of a router ports table.
    enum Var { VlanId, StaticPorts, DynamicPorts, ForbiddenPorts };

    QLabel* stVlanID;
    QTabWidget* PageControl1;
    QPushButton* SetButton;

    const TPortListEditor& ports() const { return ports_; }

public slots:
    void SetButtonClick();

protected:
    // `table`: the four variables above; `messages`: memo or status bar.
    TRouterPortsForm(const FeatureContext& context, const char* name, const QString& caption,
                     const NvSNMPVarDesc* table, Messages messages);

private:
    void selectionChanged();
    void clearEditor();

    TPortListEditor ports_;
};

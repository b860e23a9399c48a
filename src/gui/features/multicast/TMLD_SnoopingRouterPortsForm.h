// "MLD Snooping" > "Router Ports": the MLD snooping router ports of each VLAN.
#pragma once

#include "gui/features/multicast/RouterPortsForm.h"

class TMLD_SnoopingRouterPortsForm : public TRouterPortsForm {
    Q_OBJECT
public:
    explicit TMLD_SnoopingRouterPortsForm(const FeatureContext& context);
};

// "IGMP Router Ports": the IGMP snooping router ports of each VLAN.
#pragma once

#include "gui/features/multicast/RouterPortsForm.h"

class TIGMPRouterPortsForm : public TRouterPortsForm {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(const FeatureContext& context);
};

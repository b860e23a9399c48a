// "Forward Unregistered Information": per VLAN the ports that traffic for
// unregistered groups goes to, shown in the list; its port tabs stay unbound.
#pragma once

#include "gui/features/multicast/ForwardingForm.h"

class TForwardUnregisteredInformationForm : public TForwardingForm {
    Q_OBJECT
public:
    explicit TForwardUnregisteredInformationForm(const FeatureContext& context);

    enum Var { VlanId, UnregisteredPorts, StaticPorts, ForbiddenPorts };
};

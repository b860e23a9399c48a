// "Multicast Forwarding Information": per VLAN the ports all multicast
// traffic goes to, of which the static and the forbidden ones are set here.
#pragma once

#include "gui/features/multicast/ForwardingForm.h"

class TMulticastForwardingInformationForm : public TForwardingForm {
    Q_OBJECT
public:
    explicit TMulticastForwardingInformationForm(const FeatureContext& context);

    enum Var { VlanId, AllPorts, StaticPorts, ForbiddenPorts };
};

// "Tp Group Destination Forwarded": the ports each learnt group address is
// forwarded to per VLAN, read only.
#pragma once

#include "gui/features/multicast/ForwardingForm.h"

class TTpGroupDestinationForwardedForm : public TForwardingForm {
    Q_OBJECT
public:
    explicit TTpGroupDestinationForwardedForm(const FeatureContext& context);

    enum Var { VlanId, GroupAddress, EgressPorts, LearntPorts };
};

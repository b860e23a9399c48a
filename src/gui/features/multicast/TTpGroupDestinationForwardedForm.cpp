#include "gui/features/multicast/TTpGroupDestinationForwardedForm.h"

namespace {

const NvSNMPVarDesc kTpGroupTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(const FeatureContext& context)
    : TForwardingForm(context, "TpGroupDestinationForwardedForm",
                      QStringLiteral("Tp Group Destination Forwarded"), kTpGroupTable, 2,
                      {{QStringLiteral("Egress Ports"), EgressPorts},
                       {QStringLiteral("GMRP Learnt Ports"), LearntPorts}},
                      SetAction::None) {}

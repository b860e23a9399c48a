/*
 * Hands TForwardingForm a read-only table of group addresses per VLAN and the ports each one is
 * forwarded to; SetAction::None offers no write.
 */
#include "gui/features/multicast/TTpGroupDestinationForwardedForm.h"

#include "core/Oids.h"

namespace {

const NvSNMPVarDesc kTpGroupTable[] = {
    {oids::kDot1qVlanIndex, "VLAN ID", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {oids::kDot1qTpGroupAddress, "Group Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {oids::kDot1qTpGroupEgressPorts, "Egress Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {oids::kDot1qTpGroupLearnt, "GMRP Learnt Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

} // namespace

// The 2 here, like the 1 in the forward-all form, equals the count of leading ACCESS_NOTACCESS
// columns that index the table.
TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(const FeatureContext& context)
    : TForwardingForm(context, "TpGroupDestinationForwardedForm",
                      QStringLiteral("Tp Group Destination Forwarded"), kTpGroupTable, 2,
                      {{QStringLiteral("Egress Ports"), EgressPorts},
                       {QStringLiteral("GMRP Learnt Ports"), LearntPorts}},
                      SetAction::None) {}

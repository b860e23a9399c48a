/*
 * Supplies the IGMP snooping router-port table to the shared router-ports window, with messages
 * going to the memo.
 */
#include "gui/features/multicast/TIGMPRouterPortsForm.h"

namespace {

// Order must match TRouterPortsForm::Var: VLAN ID, then the static, dynamic and forbidden lists;
// only static and forbidden are writable.
const NvSNMPVarDesc kIgmpRouterPorts[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.11.6.1.1", "IGMP Router Ports VLAN ID", SYNTAX_INTEGER,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.6.1.2", "IGMP Router Static Port List", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.6.1.3", "IGMP Router Dynamic Port List", SYNTAX_OCTETSTR,
     ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.6.1.4", "IGMP Router Forbidden Port List", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TIGMPRouterPortsForm::TIGMPRouterPortsForm(const FeatureContext& context)
    : TRouterPortsForm(context, "IGMPRouterPortsForm", QStringLiteral("IGMP Router ports"),
                       kIgmpRouterPorts, Messages::Memo) {}

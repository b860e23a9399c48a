/*
 * Supplies the MLD snooping router-port table to the shared router-ports window, with messages on
 * the status bar instead of a memo.
 */
#include "gui/features/multicast/TMLD_SnoopingRouterPortsForm.h"

namespace {

// Entries follow the TRouterPortsForm::Var order; the dynamic list is marked read-only, and the
// static and forbidden lists are read-write.
const NvSNMPVarDesc kMldRouterPorts[] = {
    {"1.3.6.1.4.1.99321.12.34.3.4.1.1", "Router Ports VLAN ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.4.1.2", "Router Static Port List", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.34.3.4.1.3", "Dynamic Port List", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.4.1.4", "Router Forbidden Port List", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(const FeatureContext& context)
    : TRouterPortsForm(context, "MLD_SnoopingRouterPortsForm",
                       QStringLiteral("MLD Snooping Router Ports Form"), kMldRouterPorts,
                       Messages::StatusBar) {}

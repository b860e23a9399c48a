/*
 * Gives the forwarding window the 802.1Q unregistered-ports table, with the VLAN index as its one
 * key, one read-only port list and two writable ones. Each of the three tabs gets variable -1, so
 * no selector is bound and the port lists appear only in the list.
 */
#include "gui/features/multicast/TForwardUnregisteredInformationForm.h"

#include "core/Oids.h"

namespace {

// The all-null entry ends the table.
const NvSNMPVarDesc kForwardUnregisteredTable[] = {
    {oids::kDot1qVlanIndex, "VLAN ID", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.5.1.1", "Unregistered Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.5.1.2", "Unregistered Static Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.2.5.1.3", "Unregistered Forbidden Ports", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

} // namespace

// "Set" only reads the table again: the tabs' selectors are bound to nothing.
TForwardUnregisteredInformationForm::TForwardUnregisteredInformationForm(
    const FeatureContext& context)
    : TForwardingForm(context, "ForwardUnregisteredInformationForm",
                      QStringLiteral("Forward Unregistered Information"), kForwardUnregisteredTable,
                      1,
                      {{QStringLiteral("Unregistered Ports"), -1},
                       {QStringLiteral("Unregistered Static Ports"), -1},
                       {QStringLiteral("Unregistered Forbidden Ports"), -1}},
                      SetAction::Read) {}

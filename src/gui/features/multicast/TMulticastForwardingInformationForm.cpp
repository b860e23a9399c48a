/*
 * Describes a per-VLAN table of port lists and hands it, with a map from column title to Var, to
 * TForwardingForm, which does all reading and writing; SetAction::Write lets the static and
 * forbidden lists be set.
 */
#include "gui/features/multicast/TMulticastForwardingInformationForm.h"

#include "core/Oids.h"

namespace {

// Rows follow the order of the header's Var enum; the all-null row ends the table.
const NvSNMPVarDesc kForwardAllTable[] = {
    {oids::kDot1qVlanIndex, "VLAN ID", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.4.1.1", "All Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.4.1.2", "Static Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.2.4.1.3", "Forbidden Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(
    const FeatureContext& context)
    : TForwardingForm(context, "MulticastForwardingInformationForm",
                      QStringLiteral("MulticastForwardingInformationForm"), kForwardAllTable, 1,
                      {{QStringLiteral("All Ports"), AllPorts},
                       {QStringLiteral("Static Ports"), StaticPorts},
                       {QStringLiteral("Forbidden Ports"), ForbiddenPorts}},
                      SetAction::Write) {}

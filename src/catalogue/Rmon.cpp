// The generic commands of the "RMON" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/Oids.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// RMON > RMON Control
const NvSNMPVarDesc kRMONControl[] = {
    {oids::kRmonState, "RMON State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
const GenericListSpec kRMONControlLists[] = {
    {.table = kRMONControl, .kind = SVT_SV},
    {},
};

// RMON > Probe Config > Net Configuration
const NvSNMPVarDesc kNetConfiguration[] = {
    {"1.3.6.1.2.1.16.19.11.1.1", "IP Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.16.19.11.1.2", "Subnet Mask", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.16.19.11.1.3", "Status", SYNTAX_INTEGER, ACCESS_READONLY, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
const GenericListSpec kNetConfigurationLists[] = {
    {.table = kNetConfiguration, .kind = MVT_FMV, .keyCount = 0},
    {},
};

// RMON > Probe Config > Net Default Gateway
const NvSNMPVarDesc kNetDefaultGateway[] = {
    {"1.3.6.1.2.1.16.19.12", "Default Gateway", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
const GenericListSpec kNetDefaultGatewayLists[] = {
    {.table = kNetDefaultGateway, .kind = SVT_SV},
    {},
};

const CatalogueEntry kEntries[] = {
    {"RMON > RMON Control", false, CommandExtra::RmonMenuStateOnClose,
     {"RMON Control: ", GenericLayout::Editor, kRMONControlLists}},
    {"RMON > Probe Config > Net Configuration", false, CommandExtra::None,
     {"Net Configuration: ", GenericLayout::Table, kNetConfigurationLists}},
    {"RMON > Probe Config > Net Default Gateway", false, CommandExtra::None,
     {"Net Default Gateway: ", GenericLayout::Editor, kNetDefaultGatewayLists}},
};
// clang-format on

} // namespace

std::span<const CatalogueEntry> rmonCommands() {
    return kEntries;
}

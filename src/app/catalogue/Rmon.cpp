// Generic commands of the "RMON" menu: descriptor tables and command records.
#include "app/catalogue/GenericCommand.h"
#include "binding/OptionLists.h"

namespace {

// clang-format off

// RMON > RMON Control
const NvSNMPVarDesc kRMONControl[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.1.2.4", "RMON State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// One list fills the window, so the page title is nullptr. Kind SVT_SV with an index count of 0
// and rowStatus -1 means no row is added or deleted here.
const GenericPage kRMONControlPages[] = {
    {nullptr, kRMONControl, SVT_SV, 0, -1, {}},
};

// RMON > Probe Config > Net Configuration
const NvSNMPVarDesc kNetConfiguration[] = {
    {"1.3.6.1.2.1.16.19.11.1.1", "IP Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.16.19.11.1.2", "Subnet Mask", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.16.19.11.1.3", "Status", SYNTAX_INTEGER, ACCESS_READONLY, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// This page is MVT_FMV with an index count of 0, and all three columns are read-only. rowStatus
// stays -1 even though a Status column is shown, so this window neither creates nor destroys rows.
const GenericPage kNetConfigurationPages[] = {
    {nullptr, kNetConfiguration, MVT_FMV, 0, -1, {}},
};

// RMON > Probe Config > Net Default Gateway
const NvSNMPVarDesc kNetDefaultGateway[] = {
    {"1.3.6.1.2.1.16.19.12", "Default Gateway", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
const GenericPage kNetDefaultGatewayPages[] = {
    {nullptr, kNetDefaultGateway, SVT_SV, 0, -1, {}},
};

// These three records are listed in menu order. The anonymous namespace keeps this kCommands apart
// from the one in each other catalogue file. Only RMON Control carries RmonMenuStateOnClose.
const GenericCommand kCommands[] = {
    {"RMON > RMON Control",
     "RMON Control: ",
     false, false, kRMONControlPages,
     {{}, {}, {}, false},
     CommandExtra::RmonMenuStateOnClose},
    {"RMON > Probe Config > Net Configuration",
     "Net Configuration: ",
     false, false, kNetConfigurationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"RMON > Probe Config > Net Default Gateway",
     "Net Default Gateway: ",
     false, false, kNetDefaultGatewayPages,
     {{}, {}, {}, false},
     CommandExtra::None},
};
// clang-format on

} // namespace

// The span takes its length from the array, 3 here. The array has static storage, so the span
// stays valid.
std::span<const GenericCommand> rmonCommands() {
    return kCommands;
}

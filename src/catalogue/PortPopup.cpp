// The generic commands of the port pop-up menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// PortInfoPopupMenu > Port Information
const NvSNMPVarDesc kPortPopupPortInformation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.3", "Port Info Unit ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.4", "Port Info Type", SYNTAX_INTEGER, ACCESS_READONLY, &optPortType},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.5", "Port Info Link Status", SYNTAX_INTEGER, ACCESS_READONLY, &optLinkStatus},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.6", "Port Info Nway Status", SYNTAX_INTEGER, ACCESS_READONLY, &optNwayStatus},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.7", "Port Info Error Disable Reason", SYNTAX_INTEGER, ACCESS_READONLY, &optErrorDisableReason},
    {nullptr, nullptr, 0, 0},
};
const GenericListSpec kPortPopupPortInformationLists[] = {
    {.table = kPortPopupPortInformation, .kind = MVT_SV, .keyCount = 0},
    {},
};

// PortInfoPopupMenu > Port Configuration
const NvSNMPVarDesc kPortPopupPortConfiguration[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.3", "Unit Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.4", "Admin State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnable2Disable3},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.5", "Nway State", SYNTAX_INTEGER, ACCESS_READWRITE, &optNwayState},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.6", "Flow Control State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.7", "Lock State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.8", "MAC Notify State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
const GenericListSpec kPortPopupPortConfigurationLists[] = {
    {.table = kPortPopupPortConfiguration, .kind = MVT_SV, .keyCount = 0},
    {},
};

const CatalogueEntry kEntries[] = {
    {"PortInfoPopupMenu > Port Information", false, CommandExtra::None,
     {nullptr, GenericLayout::Editor, kPortPopupPortInformationLists, {{GenericSizeOp::AddValueColumn, 50, true}, {GenericSizeOp::AddWidth, 50, true}}}},
    {"PortInfoPopupMenu > Port Configuration", false, CommandExtra::None,
     {nullptr, GenericLayout::Editor, kPortPopupPortConfigurationLists, {{GenericSizeOp::AddValueColumn, 82, true}, {GenericSizeOp::AddWidth, 82, true}}}},
};
// clang-format on

} // namespace

std::span<const CatalogueEntry> portPopupCommands() {
    return kEntries;
}

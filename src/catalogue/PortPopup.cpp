// The generic commands of the port pop-up menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/Oids.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// PortInfoPopupMenu > Port Information
const NvSNMPVarDesc kPortPopupPortInformation[] = {
    {oids::kPortInfoUnitId, "Port Info Unit ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kPortInfoType, "Port Info Type", SYNTAX_INTEGER, ACCESS_READONLY, &optPortType},
    {oids::kPortInfoLinkStatus, "Port Info Link Status", SYNTAX_INTEGER, ACCESS_READONLY, &optLinkStatus},
    {oids::kPortInfoNwayStatus, "Port Info Nway Status", SYNTAX_INTEGER, ACCESS_READONLY, &optNwayStatus},
    {oids::kPortInfoErrorDisableReason, "Port Info Error Disable Reason", SYNTAX_INTEGER, ACCESS_READONLY, &optErrorDisableReason},
    {nullptr, nullptr, 0, 0},
};
// The kind is MVT_SV with keyCount 0. Every descriptor in the table above is read-only, and none
// is marked ACCESS_NOTACCESS the way the key columns in the 802.1X tables are.
const GenericListSpec kPortPopupPortInformationLists[] = {
    {.table = kPortPopupPortInformation, .kind = MVT_SV, .keyCount = 0},
    {},
};

// PortInfoPopupMenu > Port Configuration
const NvSNMPVarDesc kPortPopupPortConfiguration[] = {
    {oids::kPortCtrlUnitIndex, "Unit Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kPortCtrlAdminState, "Admin State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnable2Disable3},
    {oids::kPortCtrlNwayState, "Nway State", SYNTAX_INTEGER, ACCESS_READWRITE, &optNwayState},
    {oids::kPortCtrlFlowControlState, "Flow Control State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {oids::kPortCtrlLockState, "Lock State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {oids::kPortCtrlMacNotifyState, "MAC Notify State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// Port Configuration uses the same MVT_SV kind and keyCount 0 as Port Information. Here all rows
// after Unit Index are read-write, each with its own option list.
const GenericListSpec kPortPopupPortConfigurationLists[] = {
    {.table = kPortPopupPortConfiguration, .kind = MVT_SV, .keyCount = 0},
    {},
};

// Both entries pass nullptr where other catalogue files pass a title string ending in ": ". Each
// entry widens the value column and the window width by the same amount: 50 for Port Information
// and 82 for Port Configuration.
const CatalogueEntry kEntries[] = {
    {"PortInfoPopupMenu > Port Information", false, CommandExtra::None,
     {nullptr, GenericLayout::Editor, kPortPopupPortInformationLists, {{GenericSizeOp::AddValueColumn, 50, true}, {GenericSizeOp::AddWidth, 50, true}}}},
    {"PortInfoPopupMenu > Port Configuration", false, CommandExtra::None,
     {nullptr, GenericLayout::Editor, kPortPopupPortConfigurationLists, {{GenericSizeOp::AddValueColumn, 82, true}, {GenericSizeOp::AddWidth, 82, true}}}},
};
// clang-format on

} // namespace

// Returns a span over the two entries above. Its size is deduced from the array, so there is no
// terminator row.
std::span<const CatalogueEntry> portPopupCommands() {
    return kEntries;
}

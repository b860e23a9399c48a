// The generic commands of the "Bridge" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// Bridge > 802.1d  > Information
const NvSNMPVarDesc kInformation[] = {
    {"1.3.6.1.2.1.17.1.1", "Bridge Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.1.3", "Type", SYNTAX_INTEGER, ACCESS_READONLY, &optBridgeType},
    {"1.3.6.1.2.1.17.4.2", "Aging Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// One list over the three scalar descriptors above. Like every list table here, it ends with an
// empty spec, and its null table is where listCount and talksV2cWhileOpen stop. Only Aging Time is
// ACCESS_READWRITE, and Type carries the optBridgeType option list as its fifth member.
const GenericListSpec kInformationLists[] = {
    {.table = kInformation, .kind = SVT_SV},
    {},
};

// Bridge > Spanning Tree > Configuration Identification
const NvSNMPVarDesc kConfigurationIdentification[] = {
    {"1.3.6.1.4.1.99321.12.15.2.1", "Configuration Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.2", "Revision Level", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// A single scalar list for the configuration name and revision level, both writable. The all-null
// row of the descriptor table is the end marker, which the descriptor loops test through oid.
const GenericListSpec kConfigurationIdentificationLists[] = {
    {.table = kConfigurationIdentification, .kind = SVT_SV},
    {},
};

// Bridge > Spanning Tree > Instance Information
const NvSNMPVarDesc kInstanceInformation[] = {
    {"1.3.6.1.4.1.99321.12.15.2.3.1.1", "MSTI ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.2", "Type", SYNTAX_INTEGER, ACCESS_READONLY, &optMstType},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.3", "VLAN Mapped 1", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.4", "VLAN Mapped 2", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.5", "VLAN Mapped 3", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.6", "VLAN Mapped 4", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.7", "Bridge Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.8", "Designated Root Bridge", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.9", "Root Cost", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.10", "Root Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.11", "Max Age", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.12", "Forward Delay", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.13", "Last Topology Change", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.14", "Topology Changes", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.15", "Remain Hops", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.16", "Designated Bridge", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.17", "Regional Root Bridge", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.18", "Internal Root Cost", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.19", "Hello Time", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.20", "Max Hops", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.21", "Tx Hold Count", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.22", "Bridge MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.23", "Bridge Status", SYNTAX_INTEGER, ACCESS_READONLY, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.15.2.3.1.24", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// rowStatus 23 is the zero-based position of the "Status" descriptor, the last of the 24 above.
// addText and deleteText are the header's createAndGo and destroy values, the row status values
// written to add and delete rows of this table. keyCount is 1, with MSTI ID as the leading column.
const GenericListSpec kInstanceInformationLists[] = {
    {.table = kInstanceInformation, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 23, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// Bridge > Spanning Tree > Port MSTP Information
const NvSNMPVarDesc kPortMSTPInformation[] = {
    {"1.3.6.1.4.1.99321.12.15.2.5.1.1", "MSTP Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.5.1.2", "MSTP Instance ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.5.1.3", "MSTP Port Designated Bridge", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.15.2.5.1.4", "MSTP Port Internal Path Cost", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.5.1.5", "MSTP Port Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.15.2.5.1.6", "MST Port Status", SYNTAX_INTEGER, ACCESS_READONLY, &optMstPortStatus},
    {"1.3.6.1.4.1.99321.12.15.2.5.1.7", "MST Port Role", SYNTAX_INTEGER, ACCESS_READONLY, &optMstPortRole},
    {nullptr, nullptr, 0, 0},
};
// This list has two keys and no rowStatus, addText or deleteText, unlike Instance Information, so
// it names no row status column. The port index and the instance ID lead the table.
const GenericListSpec kPortMSTPInformationLists[] = {
    {.table = kPortMSTPInformation, .kind = MVT_UMV, .keyCount = 2},
    {},
};

// Bridge > Spanning Tree > STP Port Table
const NvSNMPVarDesc kSTPPortTablePortState[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.2", "Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.2.15.1.3", "State", SYNTAX_INTEGER, ACCESS_READONLY, &optStpPortState},
    {"1.3.6.1.2.1.17.2.15.1.4", "Enable", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.2.1.17.2.15.1.5", "Path Cost", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.2.15.1.6", "Designated Root", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.7", "Designated Cost", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.8", "Designated Bridge", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.9", "Designated Port", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.10", "Forward Transitions", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// A second view of the same table columns as Port State. It drops Forward Transitions (.10), adds
// Path Cost 32 (.11) after Path Cost, and moves State behind the writable columns, so descriptor
// positions differ between the two tables and cannot be shared across them.
const NvSNMPVarDesc kSTPPortTablePortConfiguration[] = {
    {"1.3.6.1.2.1.17.2.15.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.2", "Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.2.15.1.4", "Enable", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.2.1.17.2.15.1.5", "Path Cost", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.2.15.1.11", "Path Cost 32", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.2.15.1.3", "State", SYNTAX_INTEGER, ACCESS_READONLY, &optStpPortState},
    {"1.3.6.1.2.1.17.2.15.1.6", "Designated Root", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.7", "Designated Cost", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.8", "Designated Bridge", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.2.15.1.9", "Designated Port", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Two pages, each with its own caption, descriptor table and kind: the first is MVT_FMV and the
// second MVT_UMV, and both have keyCount 1 with Port leading. listCount gives 2 for this command.
const GenericListSpec kSTPPortTableLists[] = {
    {.pageCaption = "Port State", .table = kSTPPortTablePortState, .kind = MVT_FMV, .keyCount = 1},
    {.pageCaption = "Port Configuration", .table = kSTPPortTablePortConfiguration, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Five Bridge commands. The STP Port Table is marked hidden, so the running program's menus do not
// reach it, yet it stays in the catalogue and findCatalogueEntry still finds it by path. None of
// these tables holds SYNTAX_COUNTER64 (their two counters are SYNTAX_COUNTER), so
// SessionVersionFor never switches an SNMPv1 session for them. The path "Bridge > 802.1d  >
// Information" keeps its double blank, and lookups must match it exactly.
const CatalogueEntry kEntries[] = {
    {"Bridge > 802.1d  > Information", false, CommandExtra::None,
     {"Information: ", GenericLayout::Editor, kInformationLists}},
    {"Bridge > Spanning Tree > Configuration Identification", false, CommandExtra::None,
     {"Configuration Identification: ", GenericLayout::Editor, kConfigurationIdentificationLists, {{GenericSizeOp::AddHeight, 20, true}}}},
    {"Bridge > Spanning Tree > Instance Information", false, CommandExtra::None,
     {"Instance Information: ", GenericLayout::Table, kInstanceInformationLists}},
    {"Bridge > Spanning Tree > Port MSTP Information", false, CommandExtra::None,
     {"Port MSTP Information: ", GenericLayout::Table, kPortMSTPInformationLists}},
    {"Bridge > Spanning Tree > STP Port Table", true, CommandExtra::None,
     {"STP Port Table: ", GenericLayout::Pages, kSTPPortTableLists}},
};
// clang-format on

} // namespace

// The span refers to the static array, so it stays valid for the whole program. allEntries copies
// it in third place, after the basic configuration and RMON commands.
std::span<const CatalogueEntry> bridgeCommands() {
    return kEntries;
}

// The generic commands of the "VLAN" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/Oids.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// VLAN > 802.1P > Priority Information > Default User Priorities of Each Port
const NvSNMPVarDesc kDefaultUserPrioritiesOfEachPort[] = {
    {oids::kDot1dBasePort, "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Number Of Traffic Classes", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Port comes from the shared oids::kDot1dBasePort constant and is the single key. Both priority
// columns are writable, but no row status, add or delete text is set.
const GenericListSpec kDefaultUserPrioritiesOfEachPortLists[] = {
    {.table = kDefaultUserPrioritiesOfEachPort, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// VLAN > 802.1P > Priority Information > Regenerated User Priorities
const NvSNMPVarDesc kRegeneratedUserPriorities[] = {
    {oids::kDot1dBasePort, "Port", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// keyCount = 2 matches Port and User Priority, both ACCESS_NOTACCESS, leaving Regenerated User
// Priority as the one writable column.
const GenericListSpec kRegeneratedUserPrioritiesLists[] = {
    {.table = kRegeneratedUserPriorities, .kind = MVT_UMV, .keyCount = 2},
    {},
};

// VLAN > 802.1P > Priority Information > User Priorities To Traffic Class
const NvSNMPVarDesc kUserPrioritiesToTrafficClass[] = {
    {oids::kDot1dBasePort, "Port", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Priority", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Traffic Class", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Same two-key layout as the regeneration table, with Traffic Class as the only writable column.
const GenericListSpec kUserPrioritiesToTrafficClassLists[] = {
    {.table = kUserPrioritiesToTrafficClass, .kind = MVT_UMV, .keyCount = 2},
    {},
};

// VLAN > 802.1P > Priority Information > Port Outbound Access Priorities
const NvSNMPVarDesc kPortOutboundAccessPriorities[] = {
    {oids::kDot1dBasePort, "Port", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.4.1.1", "Outbound Access Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The second key reuses the Regenerated User Priority OID from kRegeneratedUserPriorities rather
// than an arc under the outbound-priority entry. The list is MVT_FMV, and its one value column is
// read-only.
const GenericListSpec kPortOutboundAccessPrioritiesLists[] = {
    {.table = kPortOutboundAccessPriorities, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// VLAN > 802.1P > High Capacity > Port Table
const NvSNMPVarDesc kPortTable[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.1", "HC In Frames", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.2", "HC Out Frames", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.3", "HC In Discards", SYNTAX_COUNTER64, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Port comes from a literal OID here, not from oids::kDot1dBasePort. The three SYNTAX_COUNTER64
// columns are read-only.
const GenericListSpec kPortTableLists[] = {
    {.table = kPortTable, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// VLAN > 802.1P > High Capacity > Port Overflow
const NvSNMPVarDesc kPortOverflow[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.1", "In Overflow Frames", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.2", "Out Overflow Frames", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.3", "In Overflow Discards", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Shares the Port OID with kPortTable, but its overflow columns use SYNTAX_COUNTER instead of
// SYNTAX_COUNTER64.
const GenericListSpec kPortOverflowLists[] = {
    {.table = kPortOverflow, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information
const NvSNMPVarDesc kUnicastForwardingInformation[] = {
    {oids::kDot1qFdbId, "FDB ID", SYNTAX_GUAGE, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "MAC Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", SYNTAX_INTEGER, ACCESS_READONLY, &optFdbEntryStatus},
    {nullptr, nullptr, 0, 0},
};
// FDB ID and MAC Address are the two not-accessible keys, and Status takes its labels from
// optFdbEntryStatus.
const GenericListSpec kUnicastForwardingInformationLists[] = {
    {.table = kUnicastForwardingInformation, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// VLAN > 802.1Q > Forwarding/Filtering > Filtering Database
const NvSNMPVarDesc kFilteringDatabase[] = {
    {oids::kDot1qFdbId, "FDB ID", SYNTAX_GUAGE, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "Dynamic Count", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// One key, FDB ID, shared with kUnicastForwardingInformation through oids::kDot1qFdbId.
const GenericListSpec kFilteringDatabaseLists[] = {
    {.table = kFilteringDatabase, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// VLAN > 802.1Q > Forwarding/Filtering > Filtering Information
const NvSNMPVarDesc kFilteringInformation[] = {
    {oids::kDot1qVlanIndex, "VLAN ID", SYNTAX_GUAGE, ACCESS_NOTACCESS},
    {oids::kDot1qTpGroupAddress, "Group Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {oids::kDot1qTpGroupEgressPorts, "Egress Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {oids::kDot1qTpGroupLearnt, "GMRP Learnt Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Every descriptor here comes from oids constants. The two keys are VLAN ID and Group Address, and
// both port columns are octet strings.
const GenericListSpec kFilteringInformationLists[] = {
    {.table = kFilteringInformation, .kind = MVT_UMV, .keyCount = 2},
    {},
};

// Every entry uses GenericLayout::Table, since every list here is MVT. Five entries apply
// SetHeight with 450 and true, five set the flag to true, and Unicast Forwarding Information alone
// has a nullptr title.
const CatalogueEntry kEntries[] = {
    {"VLAN > 802.1P > Priority Information > Default User Priorities of Each Port", false, CommandExtra::None,
     {"Default User Priorities of Each Port: ", GenericLayout::Table, kDefaultUserPrioritiesOfEachPortLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"VLAN > 802.1P > Priority Information > Regenerated User Priorities", true, CommandExtra::None,
     {"Regenerated User Priorities: ", GenericLayout::Table, kRegeneratedUserPrioritiesLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"VLAN > 802.1P > Priority Information > User Priorities To Traffic Class", false, CommandExtra::None,
     {"User Priorities To Traffic Class: ", GenericLayout::Table, kUserPrioritiesToTrafficClassLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"VLAN > 802.1P > Priority Information > Port Outbound Access Priorities", true, CommandExtra::None,
     {"Port Outbound Access Priorities: ", GenericLayout::Table, kPortOutboundAccessPrioritiesLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"VLAN > 802.1P > High Capacity > Port Table", true, CommandExtra::None,
     {"Port Table: ", GenericLayout::Table, kPortTableLists}},
    {"VLAN > 802.1P > High Capacity > Port Overflow", true, CommandExtra::None,
     {"Port Overflow: ", GenericLayout::Table, kPortOverflowLists}},
    {"VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information", false, CommandExtra::None,
     {nullptr, GenericLayout::Table, kUnicastForwardingInformationLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Database", false, CommandExtra::None,
     {"Filtering Database: ", GenericLayout::Table, kFilteringDatabaseLists}},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Information", true, CommandExtra::None,
     {"Filtering Information: ", GenericLayout::Table, kFilteringInformationLists}},
};
// clang-format on

} // namespace

// Returns kEntries as a span over static storage, valid for the program's lifetime and in the
// order listed.
std::span<const CatalogueEntry> vlanCommands() {
    return kEntries;
}

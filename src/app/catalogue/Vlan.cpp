// Generic commands of the "VLAN" menu: descriptor tables and command records.
#include "app/catalogue/GenericCommand.h"
#include "binding/OptionLists.h"

namespace {

// clang-format off

// VLAN > 802.1P > Priority Information > Default User Priorities of Each Port
const NvSNMPVarDesc kDefaultUserPrioritiesOfEachPort[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Number Of Traffic Classes", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Port uses the same OID as the first column of the other three Priority Information tables, but
// here it is read-only rather than not accessible. The 1 matches it as the sole leading column,
// and -1 reflects that there is no row-status column.
const GenericPage kDefaultUserPrioritiesOfEachPortPages[] = {
    {nullptr, kDefaultUserPrioritiesOfEachPort, MVT_UMV, 1, -1, {}},
};

// VLAN > 802.1P > Priority Information > Regenerated User Priorities
const NvSNMPVarDesc kRegeneratedUserPriorities[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Port and User Priority are the two leading columns. Regenerated User Priority is the only
// editable value.
const GenericPage kRegeneratedUserPrioritiesPages[] = {
    {nullptr, kRegeneratedUserPriorities, MVT_UMV, 2, -1, {}},
};

// VLAN > 802.1P > Priority Information > User Priorities To Traffic Class
const NvSNMPVarDesc kUserPrioritiesToTrafficClass[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Priority", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Traffic Class", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// This has the same two-column lead as the regenerated table, here Port and Priority. Traffic
// Class is the single read-write value.
const GenericPage kUserPrioritiesToTrafficClassPages[] = {
    {nullptr, kUserPrioritiesToTrafficClass, MVT_UMV, 2, -1, {}},
};

// VLAN > 802.1P > Priority Information > Port Outbound Access Priorities
const NvSNMPVarDesc kPortOutboundAccessPriorities[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.4.1.1", "Outbound Access Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Unlike its three siblings, this page is MVT_FMV. Its second leading column reuses the
// Regenerated User Priority OID, which is read-write in the regenerated table and not accessible
// here.
const GenericPage kPortOutboundAccessPrioritiesPages[] = {
    {nullptr, kPortOutboundAccessPriorities, MVT_FMV, 2, -1, {}},
};

// VLAN > 802.1P > High Capacity > Port Table
const NvSNMPVarDesc kPortTable[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.1", "HC In Frames", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.2", "HC Out Frames", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.5.1.3", "HC In Discards", SYNTAX_COUNTER64, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Three SYNTAX_COUNTER64 columns follow one leading Port column. Port Overflow below shares the
// Port OID and the leading count but uses SYNTAX_COUNTER.
const GenericPage kPortTablePages[] = {
    {nullptr, kPortTable, MVT_FMV, 1, -1, {}},
};

// VLAN > 802.1P > High Capacity > Port Overflow
const NvSNMPVarDesc kPortOverflow[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.1", "In Overflow Frames", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.2", "Out Overflow Frames", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.6.1.3", "In Overflow Discards", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
const GenericPage kPortOverflowPages[] = {
    {nullptr, kPortOverflow, MVT_FMV, 1, -1, {}},
};

// VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information
const NvSNMPVarDesc kUnicastForwardingInformation[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SYNTAX_GUAGE, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "MAC Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", SYNTAX_INTEGER, ACCESS_READONLY, &optFdbEntryStatus},
    {nullptr, nullptr, 0, 0},
};
// FDB ID and MAC Address are the two leading columns. FDB ID borrows the first column of
// kFilteringDatabase, including its SYNTAX_GUAGE syntax.
const GenericPage kUnicastForwardingInformationPages[] = {
    {nullptr, kUnicastForwardingInformation, MVT_FMV, 2, -1, {}},
};

// VLAN > 802.1Q > Forwarding/Filtering > Filtering Database
const NvSNMPVarDesc kFilteringDatabase[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SYNTAX_GUAGE, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "Dynamic Count", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// One leading FDB ID column stands in front of a single read-only counter.
const GenericPage kFilteringDatabasePages[] = {
    {nullptr, kFilteringDatabase, MVT_FMV, 1, -1, {}},
};

// VLAN > 802.1Q > Forwarding/Filtering > Filtering Information
const NvSNMPVarDesc kFilteringInformation[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYNTAX_GUAGE, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", SYNTAX_MACADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The VLAN ID key comes from an OID outside this table's own prefix. The page is MVT_UMV even
// though both data columns are read-only.
const GenericPage kFilteringInformationPages[] = {
    {nullptr, kFilteringInformation, MVT_UMV, 2, -1, {}},
};

// There are nine records. The four Priority Information records and Unicast Forwarding Information
// put {Set, 450, true} in the second sizing slot. The first boolean is true for Regenerated User
// Priorities, Port Outbound Access Priorities, both High Capacity tables and Filtering
// Information. Only Unicast Forwarding Information has a nullptr label.
const GenericCommand kCommands[] = {
    {"VLAN > 802.1P > Priority Information > Default User Priorities of Each Port",
     "Default User Priorities of Each Port: ",
     false, false, kDefaultUserPrioritiesOfEachPortPages,
     {{}, {SizeStep::Set, 450, true}, {}, false},
     CommandExtra::None},
    {"VLAN > 802.1P > Priority Information > Regenerated User Priorities",
     "Regenerated User Priorities: ",
     true, false, kRegeneratedUserPrioritiesPages,
     {{}, {SizeStep::Set, 450, true}, {}, false},
     CommandExtra::None},
    {"VLAN > 802.1P > Priority Information > User Priorities To Traffic Class",
     "User Priorities To Traffic Class: ",
     false, false, kUserPrioritiesToTrafficClassPages,
     {{}, {SizeStep::Set, 450, true}, {}, false},
     CommandExtra::None},
    {"VLAN > 802.1P > Priority Information > Port Outbound Access Priorities",
     "Port Outbound Access Priorities: ",
     true, false, kPortOutboundAccessPrioritiesPages,
     {{}, {SizeStep::Set, 450, true}, {}, false},
     CommandExtra::None},
    {"VLAN > 802.1P > High Capacity > Port Table",
     "Port Table: ",
     true, false, kPortTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"VLAN > 802.1P > High Capacity > Port Overflow",
     "Port Overflow: ",
     true, false, kPortOverflowPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information",
     nullptr,
     false, false, kUnicastForwardingInformationPages,
     {{}, {SizeStep::Set, 450, true}, {}, false},
     CommandExtra::None},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Database",
     "Filtering Database: ",
     false, false, kFilteringDatabasePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Information",
     "Filtering Information: ",
     true, false, kFilteringInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
};
// clang-format on

} // namespace

// Returns the nine records as a span over the static const array, so callers see a fixed-length
// view that stays valid for the program's lifetime.
std::span<const GenericCommand> vlanCommands() {
    return kCommands;
}

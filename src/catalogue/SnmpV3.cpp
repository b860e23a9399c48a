// The generic commands of the "SNMP V3" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// SNMP V3 > SNMP Engine
const NvSNMPVarDesc kSNMPEngine[] = {
    {"1.3.6.1.6.3.10.2.1.1", "Engine ID", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.6.3.10.2.1.2", "Engine Boots", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.6.3.10.2.1.3", "Engine Time", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.6.3.10.2.1.4", "Max Message Size", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Read-only engine scalars in one SVT_SV list. The matching kEntries entry widens this view with
// AddValueColumn.
const GenericListSpec kSNMPEngineLists[] = {
    {.table = kSNMPEngine, .kind = SVT_SV},
    {},
};

// SNMP V3 > Message Processing and Dispatching
const NvSNMPVarDesc kMessageProcessingAndDispatching[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Messages", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Three SYNTAX_COUNTER scalars, all read-only, in a single list with no formats.
const GenericListSpec kMessageProcessingAndDispatchingLists[] = {
    {.table = kMessageProcessingAndDispatching, .kind = SVT_SV},
    {},
};

// SNMP V3 > SNMP Target MIB > General Information
const NvSNMPVarDesc kSNMPTargetMIBGeneralInformation[] = {
    {"1.3.6.1.6.3.12.1.1", "Spin Lock", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Mixes the writable Spin Lock with two read-only counters. The OIDs skip arcs .2 and .3 under
// 12.1 because the Target Address and Target Parameters tables defined next sit on those arcs.
const GenericListSpec kSNMPTargetMIBGeneralInformationLists[] = {
    {.table = kSNMPTargetMIBGeneralInformation, .kind = SVT_SV},
    {},
};

// SNMP V3 > SNMP Target MIB > Target Address Table
const NvSNMPVarDesc kTargetAddressTable[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.12.1.2.1.2", "Transport Domain", SYNTAX_OBJECTID, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.3", "Transport Address", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.4", "Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.5", "Retry Count", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.6", "Tag List", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.7", "Parameters", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.8", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Index 4 is Retry Count, counting Address Name as 0. The format string applies only to that
// column, and the -1 row ends the list.
const GenericFieldFormat kTargetAddressTableFormats[] = {
    {4, "%i{n0x255l3}"},
    {-1, nullptr},
};
// keyCount = 1 matches the implied-index Address Name, the only ACCESS_NOTACCESS column, and
// rowStatus = 8 is the zero-based position of Row Status. Inserting a column ahead of Retry Count
// or Row Status means updating rowStatus and the index 4 in kTargetAddressTableFormats together.
const GenericListSpec kTargetAddressTableLists[] = {
    {.table = kTargetAddressTable, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 8, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kTargetAddressTableFormats},
    {},
};

// SNMP V3 > SNMP Target MIB > Target Parameters
const NvSNMPVarDesc kTargetParameters[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Parameters Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.12.1.3.1.2", "Message Processing Model", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.4", "Security Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", SYNTAX_INTEGER, ACCESS_READWRITE, &optSecurityLevel},
    {"1.3.6.1.6.3.12.1.3.1.6", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Same pattern without formats. Parameters Name is the single implied key, and rowStatus = 6
// points at Row Status, the seventh descriptor.
const GenericListSpec kTargetParametersLists[] = {
    {.table = kTargetParameters, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 6, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > User-based Security Model > Statistics
const NvSNMPVarDesc kStatistics[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Levels", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.2", "Not In Time Windows", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Names", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown Engine IDs", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digests", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Errors", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Six read-only counters in one scalar list.
const GenericListSpec kStatisticsLists[] = {
    {.table = kStatistics, .kind = SVT_SV},
    {},
};

// SNMP V3 > User-based Security Model > User Table
const NvSNMPVarDesc kUserTable[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", SYNTAX_OCTETSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", SYNTAX_OBJECTID, ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", SYNTAX_OBJECTID, ACCESS_READWRITE, &optAuthProtocols},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", SYNTAX_OBJECTID, ACCESS_READWRITE, &optPrivProtocols},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// The two ACCESS_NOTACCESS descriptors, Engine ID and User Name, line up with keyCount = 2, and
// rowStatus = 12 is Status, the thirteenth descriptor. The authentication and privacy protocols
// are SYNTAX_OBJECTID values with option lists of their own, while the key-change fields are plain
// octet strings.
const GenericListSpec kUserTableLists[] = {
    {.table = kUserTable, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 12, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > View-base Access Control Mode > Security Group Table
const NvSNMPVarDesc kSecurityGroupTable[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.2.1.4", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.16.1.2.1.5", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// keyCount = 2 matches Security Model and Security Name, and rowStatus = 4 selects Status. Group
// Name at index 2 carries the OID that kAccessTable reuses as its first key.
const GenericListSpec kSecurityGroupTableLists[] = {
    {.table = kSecurityGroupTable, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 4, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > View-base Access Control Mode > Access Table
const NvSNMPVarDesc kAccessTable[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.1", "Context Prefix", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.2", "Security Model", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", SYNTAX_INTEGER, ACCESS_NOTACCESS, &optSecurityLevel},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", SYNTAX_INTEGER, ACCESS_READWRITE, &optContextMatch},
    {"1.3.6.1.6.3.16.1.4.1.5", "Read View Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.6", "Write View Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.7", "Notify View Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.8", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.16.1.4.1.9", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// keyCount = 4 matches the four leading ACCESS_NOTACCESS descriptors. The first of them borrows
// Group Name's OID from the Security Group table, so that key lies outside the access-entry arc
// the other columns use. rowStatus = 9 is Status, counting Group Name as index 0.
const GenericListSpec kAccessTableLists[] = {
    {.table = kAccessTable, .kind = MVT_UMV, .keyCount = 4, .rowStatus = 9, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > View-base Access Control Mode > View MIB Tree Family Table
const NvSNMPVarDesc kViewMIBTreeFamilyTable[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "View Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "Subtree", SYNTAX_OBJECTID, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optIncludedExcluded},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// View Name and Subtree are the two leading not-accessible descriptors, and rowStatus = 5 is
// Status. optIncludedExcluded is the same option list the Notify Filter Entry table attaches to
// its type column.
const GenericListSpec kViewMIBTreeFamilyTableLists[] = {
    {.table = kViewMIBTreeFamilyTable, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 5, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > Notifications > Notify Table
const NvSNMPVarDesc kNotifyTable[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Notify Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.13.1.1.1.2", "Notify Tag", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrapInform},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// A single implied-index key, Notify Name. rowStatus = 4 points at Row Status, the fifth
// descriptor.
const GenericListSpec kNotifyTableLists[] = {
    {.table = kNotifyTable, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 4, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > Notifications > Notify Filter Profile Table
const NvSNMPVarDesc kNotifyFilterProfileTable[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Parameters Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.13.1.2.1.2", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.13.1.2.1.3", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// The key descriptor reuses the Parameters Name OID from kTargetParameters with the same implied
// flag, so both tables begin with the same OID. rowStatus = 3 is Row Status.
const GenericListSpec kNotifyFilterProfileTableLists[] = {
    {.table = kNotifyFilterProfileTable, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 3, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > Notifications > Notify Filter Entry Table
const NvSNMPVarDesc kNotifyFilterEntryTable[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.13.1.3.1.1", "Subtree", SYNTAX_OBJECTID, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.13.1.3.1.2", "Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.13.1.3.1.3", "Notify Filter Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optIncludedExcluded},
    {"1.3.6.1.6.3.13.1.3.1.4", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.13.1.3.1.5", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Two keys: the profile name, which reuses the OID that kNotifyFilterProfileTable shows as a
// writable column, and the implied Subtree. rowStatus = 5 is Row Status.
const GenericListSpec kNotifyFilterEntryTableLists[] = {
    {.table = kNotifyFilterEntryTable, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 5, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > Community > Community String Table
const NvSNMPVarDesc kCommunityStringTable[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Community Index", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.18.1.1.1.2", "Community Name", SYNTAX_OCTETSTR, ACCESS_WRITEONLY},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.18.1.1.1.8", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Community Index is the implied key and Community Name is write-only. rowStatus = 7 picks Status
// as the eighth descriptor.
const GenericListSpec kCommunityStringTableLists[] = {
    {.table = kCommunityStringTable, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 7, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// SNMP V3 > Community > Target Address Table
const NvSNMPVarDesc kCommunityTargetAddressTable[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.18.1.2.1.1", "Transport Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.2.1.2", "Maximum Message Size", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// An MVT_UMV list keyed on the Address Name OID that kTargetAddressTable also uses. It sets no row
// status, add or delete text, so those members stay at their defaults.
const GenericListSpec kCommunityTargetAddressTableLists[] = {
    {.table = kCommunityTargetAddressTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Menu entries in display order, each with CommandExtra::None and a false flag. SNMP Engine adds a
// value column with 30 and true, and Notify Filter Profile Table uses SetHeight with 450 and true.
// Scalar lists use the Editor layout and row tables the Table layout. The two Target Address Table
// entries share a title but point at different list arrays.
const CatalogueEntry kEntries[] = {
    {"SNMP V3 > SNMP Engine", false, CommandExtra::None,
     {"SNMP Engine: ", GenericLayout::Editor, kSNMPEngineLists, {{GenericSizeOp::AddValueColumn, 30, true}}}},
    {"SNMP V3 > Message Processing and Dispatching", false, CommandExtra::None,
     {"Message Processingand Dispatching: ", GenericLayout::Editor, kMessageProcessingAndDispatchingLists}},
    {"SNMP V3 > SNMP Target MIB > General Information", false, CommandExtra::None,
     {"General Information: ", GenericLayout::Editor, kSNMPTargetMIBGeneralInformationLists}},
    {"SNMP V3 > SNMP Target MIB > Target Address Table", false, CommandExtra::None,
     {"Target Address Table: ", GenericLayout::Table, kTargetAddressTableLists}},
    {"SNMP V3 > SNMP Target MIB > Target Parameters", false, CommandExtra::None,
     {"Target Parameters: ", GenericLayout::Table, kTargetParametersLists}},
    {"SNMP V3 > User-based Security Model > Statistics", false, CommandExtra::None,
     {"Statistics: ", GenericLayout::Editor, kStatisticsLists}},
    {"SNMP V3 > User-based Security Model > User Table", false, CommandExtra::None,
     {"User Table: ", GenericLayout::Table, kUserTableLists}},
    {"SNMP V3 > View-base Access Control Mode > Security Group Table", false, CommandExtra::None,
     {"Security Group Table: ", GenericLayout::Table, kSecurityGroupTableLists}},
    {"SNMP V3 > View-base Access Control Mode > Access Table", false, CommandExtra::None,
     {"Access Table: ", GenericLayout::Table, kAccessTableLists}},
    {"SNMP V3 > View-base Access Control Mode > View MIB Tree Family Table", false, CommandExtra::None,
     {"View MIB Tree Family Table: ", GenericLayout::Table, kViewMIBTreeFamilyTableLists}},
    {"SNMP V3 > Notifications > Notify Table", false, CommandExtra::None,
     {"Notify Table: ", GenericLayout::Table, kNotifyTableLists}},
    {"SNMP V3 > Notifications > Notify Filter Profile Table", false, CommandExtra::None,
     {"Notify Filter Profile Table: ", GenericLayout::Table, kNotifyFilterProfileTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"SNMP V3 > Notifications > Notify Filter Entry Table", false, CommandExtra::None,
     {"Notify Filter Entry Table: ", GenericLayout::Table, kNotifyFilterEntryTableLists}},
    {"SNMP V3 > Community > Community String Table", false, CommandExtra::None,
     {"Community String Table: ", GenericLayout::Table, kCommunityStringTableLists}},
    {"SNMP V3 > Community > Target Address Table", false, CommandExtra::None,
     {"Target Address Table: ", GenericLayout::Table, kCommunityTargetAddressTableLists}},
};
// clang-format on

} // namespace

// Hands out kEntries as a span. The array has static storage duration, so the span never dangles.
std::span<const CatalogueEntry> snmpV3Commands() {
    return kEntries;
}

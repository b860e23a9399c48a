// Generic commands of the "SNMP V3" menu: descriptor tables and command records.
#include "app/catalogue/GenericCommand.h"
#include "binding/OptionLists.h"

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
// These are four read-only scalars on a single SVT_SV page, so the page uses 0 and -1 and has no
// format list.
const GenericPage kSNMPEnginePages[] = {
    {nullptr, kSNMPEngine, SVT_SV, 0, -1, {}},
};

// SNMP V3 > Message Processing and Dispatching
const NvSNMPVarDesc kMessageProcessingAndDispatching[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Messages", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// These three counters use the same scalar page shape as the engine page: 0, -1 and no format
// entries.
const GenericPage kMessageProcessingAndDispatchingPages[] = {
    {nullptr, kMessageProcessingAndDispatching, SVT_SV, 0, -1, {}},
};

// SNMP V3 > SNMP Target MIB > General Information
const NvSNMPVarDesc kSNMPTargetMIBGeneralInformation[] = {
    {"1.3.6.1.6.3.12.1.1", "Spin Lock", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Spin Lock is the one read-write value beside two read-only counters. The page still uses the
// scalar 0 and -1 settings, because every entry is a scalar rather than a table column.
const GenericPage kSNMPTargetMIBGeneralInformationPages[] = {
    {nullptr, kSNMPTargetMIBGeneralInformation, SVT_SV, 0, -1, {}},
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
// Zero-based position 4 in kTargetAddressTable is Retry Count, not Timeout: Address Name is 0,
// Transport Domain 1, Transport Address 2, Timeout 3. It is the only column in this file with its
// own format string.
const NvFieldFormatEntry kTargetAddressTableFormats[] = {
    {4, "%i{n0x255l3}"},
};
// The 1 matches the single not-accessible leading column, Address Name, which also carries
// ACCESS_IMPLIED. The 8 is the zero-based position of Row Status, the ninth of nine descriptors.
const GenericPage kTargetAddressTablePages[] = {
    {nullptr, kTargetAddressTable, MVT_UMV, 1, 8, kTargetAddressTableFormats},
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
// This follows the same layout: one leading Parameters Name column, and Row Status at position 6,
// the seventh of seven descriptors. The page has no format overrides.
const GenericPage kTargetParametersPages[] = {
    {nullptr, kTargetParameters, MVT_UMV, 1, 6, {}},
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
// These six read-only counters all sit on one scalar page with no row-status position.
const GenericPage kStatisticsPages[] = {
    {nullptr, kStatistics, SVT_SV, 0, -1, {}},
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
// Engine ID and User Name are the two not-accessible leading columns, hence 2. Status is the
// thirteenth descriptor, so its position is 12. Unlike the single-column keys in this file,
// neither leading column carries ACCESS_IMPLIED.
const GenericPage kUserTablePages[] = {
    {nullptr, kUserTable, MVT_UMV, 2, 12, {}},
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
// Security Model and Security Name are the two not-accessible leading columns. Status is the fifth
// descriptor, so it sits at position 4.
const GenericPage kSecurityGroupTablePages[] = {
    {nullptr, kSecurityGroupTable, MVT_UMV, 2, 4, {}},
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
// Four not-accessible columns lead, the most in this file. The first reuses the Group Name OID
// from the third descriptor of kSecurityGroupTable rather than one under this table's own prefix.
// Access Security Level keeps its option list even though it is not accessible. Status is at
// position 9.
const GenericPage kAccessTablePages[] = {
    {nullptr, kAccessTable, MVT_UMV, 4, 9, {}},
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
// View Name and Subtree are the two leading columns. Status is the sixth descriptor, so its
// position is 5.
const GenericPage kViewMIBTreeFamilyTablePages[] = {
    {nullptr, kViewMIBTreeFamilyTable, MVT_UMV, 2, 5, {}},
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
// Notify Name, flagged ACCESS_IMPLIED, is the one leading column. Row Status is the fifth
// descriptor, at position 4.
const GenericPage kNotifyTablePages[] = {
    {nullptr, kNotifyTable, MVT_UMV, 1, 4, {}},
};

// SNMP V3 > Notifications > Notify Filter Profile Table
const NvSNMPVarDesc kNotifyFilterProfileTable[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Parameters Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.13.1.2.1.2", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.13.1.2.1.3", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// The leading column repeats both the OID and the access flags of the first descriptor of
// kTargetParameters. Row Status is at position 3.
const GenericPage kNotifyFilterProfileTablePages[] = {
    {nullptr, kNotifyFilterProfileTable, MVT_UMV, 1, 3, {}},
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
// The first column reuses the profile-name OID that is read-write in kNotifyFilterProfileTable,
// marked not accessible here. ACCESS_IMPLIED sits on the second leading column, Subtree, rather
// than the first. Row Status is at position 5.
const GenericPage kNotifyFilterEntryTablePages[] = {
    {nullptr, kNotifyFilterEntryTable, MVT_UMV, 2, 5, {}},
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
// Community Index is the one leading column, and Status is at position 7. Community Name is the
// only write-only column in this file.
const GenericPage kCommunityStringTablePages[] = {
    {nullptr, kCommunityStringTable, MVT_UMV, 1, 7, {}},
};

// SNMP V3 > Community > Target Address Table
const NvSNMPVarDesc kCommunityTargetAddressTable[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.18.1.2.1.1", "Transport Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.2.1.2", "Maximum Message Size", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// The leading column borrows the Address Name OID from kTargetAddressTable. With no row-status
// column, the position is -1, the only -1 among this file's MVT_UMV pages.
const GenericPage kCommunityTargetAddressTablePages[] = {
    {nullptr, kCommunityTargetAddressTable, MVT_UMV, 1, -1, {}},
};

// There are fifteen records. Only two fill a SizeStep slot: SNMP Engine puts {Add, 30, true} in
// the third slot, and Notify Filter Profile Table puts {Set, 450, true} in the second. No record
// sets either boolean or the final sizing value. Both Target Address Table entries use the same
// label but point at different pages, so only their path strings tell them apart.
const GenericCommand kCommands[] = {
    {"SNMP V3 > SNMP Engine",
     "SNMP Engine: ",
     false, false, kSNMPEnginePages,
     {{}, {}, {SizeStep::Add, 30, true}, false},
     CommandExtra::None},
    {"SNMP V3 > Message Processing and Dispatching",
     "Message Processingand Dispatching: ",
     false, false, kMessageProcessingAndDispatchingPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > SNMP Target MIB > General Information",
     "General Information: ",
     false, false, kSNMPTargetMIBGeneralInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > SNMP Target MIB > Target Address Table",
     "Target Address Table: ",
     false, false, kTargetAddressTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > SNMP Target MIB > Target Parameters",
     "Target Parameters: ",
     false, false, kTargetParametersPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > User-based Security Model > Statistics",
     "Statistics: ",
     false, false, kStatisticsPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > User-based Security Model > User Table",
     "User Table: ",
     false, false, kUserTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > View-base Access Control Mode > Security Group Table",
     "Security Group Table: ",
     false, false, kSecurityGroupTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > View-base Access Control Mode > Access Table",
     "Access Table: ",
     false, false, kAccessTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > View-base Access Control Mode > View MIB Tree Family Table",
     "View MIB Tree Family Table: ",
     false, false, kViewMIBTreeFamilyTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > Notifications > Notify Table",
     "Notify Table: ",
     false, false, kNotifyTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > Notifications > Notify Filter Profile Table",
     "Notify Filter Profile Table: ",
     false, false, kNotifyFilterProfileTablePages,
     {{}, {SizeStep::Set, 450, true}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > Notifications > Notify Filter Entry Table",
     "Notify Filter Entry Table: ",
     false, false, kNotifyFilterEntryTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > Community > Community String Table",
     "Community String Table: ",
     false, false, kCommunityStringTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"SNMP V3 > Community > Target Address Table",
     "Target Address Table: ",
     false, false, kCommunityTargetAddressTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
};
// clang-format on

} // namespace

// Returns the fifteen records as a span over static const storage. The length comes from the array
// itself, so adding a record needs no change here.
std::span<const GenericCommand> snmpV3Commands() {
    return kCommands;
}

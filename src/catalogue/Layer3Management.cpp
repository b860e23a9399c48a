// The generic commands of the "Layer 3 Management" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/Oids.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// Layer 3 Management > Device Ctrl
const NvSNMPVarDesc kDeviceCtrl[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.1.1.1", "RIP State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.1.1.2", "OSPF State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.1.1.3", "DVMRP State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.1.1.4", "PIM-DM State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.1.1.5", "VRRP State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.1.1.6", "OSPF Router ID", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.1.1.7", "IP Forwarding State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// Wraps kDeviceCtrl as the only list of the Device Ctrl command; kEntries points at this array,
// not at the descriptor table. Like every list array in this file it ends with an empty {}
// element, so any further list goes before it. C++ requires designated fields in declaration
// order, and this file always writes them as pageCaption, table, kind, keyCount, rowStatus,
// addText, deleteText, formats; fields that are left out keep their defaults.
const GenericListSpec kDeviceCtrlLists[] = {
    {.table = kDeviceCtrl, .kind = SVT_SV},
    {},
};

// Layer 3 Management > MD5 Information 
const NvSNMPVarDesc kMD5Information[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.4.1.1", "MD5 Key ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.4.1.2", "MD5 Key", SYNTAX_DISPLAYSTR, ACCESS_WRITEONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.4.1.3", "MD5 Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Formats for kMD5Information, each pairing a zero-based position in that table with a format
// string: 0 is MD5 Key ID and 1 is MD5 Key. The {-1, nullptr} pair closes the array, as in every
// format array here. Positions follow the order of the descriptors, so inserting a descriptor
// above either column shifts the number it needs.
const GenericFieldFormat kMD5InformationFormats[] = {
    {0, "%i{n1x255l3}"},
    {1, "%s{l16}"},
    {-1, nullptr},
};
// keyCount 1 matches the single leading read-only column, MD5 Key ID. rowStatus 2 is the
// zero-based position of MD5 Status (0 Key ID, 1 Key, 2 Status), the column that uses
// optRowStatus. addText and deleteText give the create and destroy texts for it. Reordering
// kMD5Information means updating rowStatus and the positions in kMD5InformationFormats together.
const GenericListSpec kMD5InformationLists[] = {
    {.table = kMD5Information, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 2, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kMD5InformationFormats},
    {},
};

// Layer 3 Management > IP Management > ARP Aging Time
const NvSNMPVarDesc kARPAgingTime[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.2.3", "ARP Aging Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Holds ARP Aging Time as the only scalar of a single list. Every Editor entry in kEntries names
// one list like this, of kind SVT_SV.
const GenericListSpec kARPAgingTimeLists[] = {
    {.table = kARPAgingTime, .kind = SVT_SV},
    {},
};

// Layer 3 Management > IP Management > IP Forwarding Table
const NvSNMPVarDesc kIPForwardingTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.2.2.1.1.1", "IP Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.2.1.1.2", "Interface Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.2.1.1.3", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.2.1.1.4", "Type", SYNTAX_INTEGER, ACCESS_READONLY, &optOtherStaticDynamic},
    {nullptr, nullptr, 0, 0},
};
// keyCount 1 covers IP Address, the first column. All four columns of kIPForwardingTable are
// read-only, and this list sets no rowStatus, add or delete text.
const GenericListSpec kIPForwardingTableLists[] = {
    {.table = kIPForwardingTable, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Layer 3 Management > DHCP Basic Configuration
const NvSNMPVarDesc kDHCPBasicConfiguration[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.1", "Relay DHCP Hops Count Limit", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.2", "Relay DHCP Time Threshold", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.3", "Relay DHCP State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.4", "Relay DHCP Option82 State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabled0Enabled1},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.5", "Relay DHCP Option82 Check State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabled0Enabled1},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.1.6", "Relay DHCP Option82 Policy", SYNTAX_INTEGER, ACCESS_READWRITE, &optOption82Policy},
    {nullptr, nullptr, 0, 0},
};
// Groups the DHCP relay scalars into one Editor list. Relay DHCP State names
// optOtherDisabledEnabled, but the two Option82 switches name optDisabled0Enabled1 and Option82
// Policy names optOption82Policy. The rows do not share one option list, so each descriptor keeps
// the list it names.
const GenericListSpec kDHCPBasicConfigurationLists[] = {
    {.table = kDHCPBasicConfiguration, .kind = SVT_SV},
    {},
};

// Layer 3 Management > DNS Basic Configuration
const NvSNMPVarDesc kDNSBasicConfiguration[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.1", "Relay DNS State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.2", "Relay DNS Primary Server", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.3", "Relay DNS Secondary Server", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.4", "Relay DNS Cache State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.3.2.5", "Relay DNS Static Table State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// Puts the DNS relay settings into one scalar list. The kEntries row that uses it passes nullptr
// as its title, while the DHCP row above passes a "Name: " string.
const GenericListSpec kDNSBasicConfigurationLists[] = {
    {.table = kDNSBasicConfiguration, .kind = SVT_SV},
    {},
};

// Layer 3 Management > Route Preference Table
const NvSNMPVarDesc kRoutePreferenceTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.9.1", "RIP Preference", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.9.2", "OSPF Intra Preference", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.9.3", "Static Preference", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.9.4", "OSPF Inter Preference", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.9.5", "OSPF Ext T1 Preference", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.9.6", "OSPF Ext T2 Preference", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.9.7", "Local Preference", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Holds seven scalar preferences in one list. Local Preference is the only read-only descriptor
// among them; the other six are ACCESS_READWRITE.
const GenericListSpec kRoutePreferenceTableLists[] = {
    {.table = kRoutePreferenceTable, .kind = SVT_SV},
    {},
};

// Layer 3 Management > Policy Route
const NvSNMPVarDesc kPolicyRoute[] = {
    {"1.3.6.1.4.1.99321.12.32.3.1.1.1", "Policy Route Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.32.3.1.1.2", "Profile ID", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.32.3.1.1.3", "Next Hop", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.32.3.1.1.4", "State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.32.3.1.1.5", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// rowStatus 4 is the position of Status in kPolicyRoute (0 Name, 1 Profile ID, 2 Next Hop, 3
// State, 4 Status). State at position 3 uses optEnabledDisabled and is a separate column from the
// row status. keyCount 1 covers Policy Route Name, the table's only read-only column, and no
// formats array is attached.
const GenericListSpec kPolicyRouteLists[] = {
    {.table = kPolicyRoute, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 4, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// Layer 3 Management > RIP2 (RFC1724)
const NvSNMPVarDesc kRIP2RFC1724RIP2Globals[] = {
    {"1.3.6.1.2.1.23.1.1", "Route Changes", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.1.2", "Queries", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Per-interface RIP2 counters under the standard RIP2 MIB subtree 1.3.6.1.2.1.23. The first
// column, Interface Address, is the one key column counted by keyCount 1 in kRIP2RFC1724Lists.
// Status sits last, at position 4, with optRowStatus.
const NvSNMPVarDesc kRIP2RFC1724RoutingInformation[] = {
    {"1.3.6.1.2.1.23.2.1.1", "Interface Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.2.1.2", "Received Bad Packets", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.2.1.3", "Received Bad Routes", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.2.1.4", "Sent Updates", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.2.1.5", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Per-interface RIP2 settings, again led by Interface Address at position 0. Domain and
// Authentication Key are OCTET STRING descriptors rather than DisplayString ones. Status sits at
// position 7 with optRowStatus, after Default Metric at position 6.
const NvSNMPVarDesc kRIP2RFC1724RoutingConfiguration[] = {
    {"1.3.6.1.2.1.23.3.1.1", "Interface Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.3.1.2", "Domain", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.23.3.1.3", "Authentication Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optPasswordAuthType},
    {"1.3.6.1.2.1.23.3.1.4", "Authentication Key", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.23.3.1.5", "Interface Send", SYNTAX_INTEGER, ACCESS_READWRITE, &optRipSend},
    {"1.3.6.1.2.1.23.3.1.6", "Accepted RIP Version", SYNTAX_INTEGER, ACCESS_READWRITE, &optRipReceive},
    {"1.3.6.1.2.1.23.3.1.7", "Default Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.23.3.1.8", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Three pages for one command. In kEntries, the Pages entries are the only ones whose list arrays
// hold more than one element, and the only ones that set pageCaption. The first page holds the
// scalar RIP2 counters. The other two are per-interface tables, each keyed by its leading
// Interface Address column.
const GenericListSpec kRIP2RFC1724Lists[] = {
    {.pageCaption = "RIP2 Globals", .table = kRIP2RFC1724RIP2Globals, .kind = SVT_SV},
    {.pageCaption = "Routing Information", .table = kRIP2RFC1724RoutingInformation, .kind = MVT_FMV, .keyCount = 1},
    {.pageCaption = "Routing Configuration", .table = kRIP2RFC1724RoutingConfiguration, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 3 Management > OSPF (RFC1850) > Area Info
const NvSNMPVarDesc kAreaInfoAreaInformation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.10.1.1", "Area ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.10.1.2", "Area Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optAreaType},
    {"1.3.6.1.4.1.99321.11.70.5.3.10.1.3", "Stub Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.10.1.4", "Area Summary State", SYNTAX_INTEGER, ACCESS_READWRITE, &optNoneDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.10.1.5", "Area Translate State", SYNTAX_INTEGER, ACCESS_READWRITE, &optNoneDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// The stub area table: indexed by area and TOS.
const NvSNMPVarDesc kAreaInfoStubArea[] = {
    {"1.3.6.1.2.1.14.3.1.1", "Area ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.14.3.1.2", "TOS", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.14.3.1.3", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.14.3.1.4", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {"1.3.6.1.2.1.14.3.1.5", "Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optOspfMetricType},
    {nullptr, nullptr, 0, 0},
};
// Area aggregate rows from the standard OSPF MIB. The four leading read-only columns (Area ID,
// LSDB Type, Network, Mask) are the ones counted by keyCount 4 in kAreaInfoLists. Status at
// position 4 and Effect at position 5 are the writable columns.
const NvSNMPVarDesc kAreaInfoAreaAggregate[] = {
    {"1.3.6.1.2.1.14.14.1.1", "Area ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.14.14.1.2", "LSDB Type", SYNTAX_INTEGER, ACCESS_READONLY, &optLsdbType},
    {"1.3.6.1.2.1.14.14.1.3", "Network", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.14.14.1.4", "Mask", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.14.14.1.5", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {"1.3.6.1.2.1.14.14.1.6", "Effect", SYNTAX_INTEGER, ACCESS_READWRITE, &optAreaRangeEffect},
    {nullptr, nullptr, 0, 0},
};
// The Area Info pages mix one vendor-subtree table with two standard OSPF MIB tables. Each
// keyCount equals the number of leading read-only columns in its table: 1 for Area ID, 2 for Area
// ID plus TOS, and 4 for Area ID, LSDB Type, Network and Mask. Adding a key column to one of these
// tables means raising its keyCount to match.
const GenericListSpec kAreaInfoLists[] = {
    {.pageCaption = "Area Information", .table = kAreaInfoAreaInformation, .kind = MVT_UMV, .keyCount = 1},
    {.pageCaption = "Stub Area", .table = kAreaInfoStubArea, .kind = MVT_UMV, .keyCount = 2},
    {.pageCaption = "Area Aggregate", .table = kAreaInfoAreaAggregate, .kind = MVT_UMV, .keyCount = 4},
    {},
};

// Layer 3 Management > OSPF (RFC1850) > Lsdb  Info
const NvSNMPVarDesc kLsdbInfoLinkStateDatabase[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1.1", "Area ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1.2", "Type", SYNTAX_INTEGER, ACCESS_READONLY, &optLsaType},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1.3", "Link State ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1.4", "Router ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1.5", "Sequence", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1.6", "Age", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1.7", "Checksum", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1.8", "Advertisement", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// This external link-state table has no Area ID column, so it starts at Type. Its first three
// read-only columns (Type, Link State ID, Router ID) are the ones counted as keys in
// kLsdbInfoLists, and Forwarding Address comes last at position 9.
const NvSNMPVarDesc kLsdbInfoExternalLinkStateDatabase[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.1", "Type", SYNTAX_INTEGER, ACCESS_READONLY, &optExternalLsaType},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.2", "Link State ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.3", "Router ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.4", "Sequence", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.5", "Age", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.6", "Checksum", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.7", "Network Mask", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.8", "Metric Type", SYNTAX_INTEGER, ACCESS_READONLY, &optExternalMetricType},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.9", "Metric", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1.10", "Forwarding Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Both Lsdb pages are MVT_FMV lists, and every descriptor behind them is read-only. keyCount is 4
// for the area table (Area ID, Type, Link State ID, Router ID). It is 3 for the external table,
// which has no Area ID column.
const GenericListSpec kLsdbInfoLists[] = {
    {.pageCaption = "Link State Database", .table = kLsdbInfoLinkStateDatabase, .kind = MVT_FMV, .keyCount = 4},
    {.pageCaption = "External Link State Database", .table = kLsdbInfoExternalLinkStateDatabase, .kind = MVT_FMV, .keyCount = 3},
    {},
};

// Layer 3 Management > OSPF (RFC1850) > Interface Table
const NvSNMPVarDesc kInterfaceTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.1", "IP Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.2", "Address Less If", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.3", "Area ID", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.4", "Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optOspfIfType},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.5", "Admin Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.6", "Router Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.7", "Transit Delay", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.8", "Retransmit Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.9", "Hello Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.10", "Router Dead Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.11", "Poll Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.12", "State", SYNTAX_INTEGER, ACCESS_READONLY, &optOspfIfState},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.13", "Designated Router", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.14", "Backup Designated Router", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.15", "Events", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.16", "Auth Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optAuthenticationType},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.17", "Auth Key", SYNTAX_OCTETSTR, ACCESS_WRITEONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.18", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.19", "Multicast Forwarding", SYNTAX_INTEGER, ACCESS_READWRITE, &optMulticastForwarding},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.20", "Demand", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrueFalse},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.21", "MD5 Key ID", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.8.1.22", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Formats four integer columns of kInterfaceTable by zero-based position: 5 Router Priority, 8
// Hello Interval, 9 Router Dead Interval and 10 Poll Interval. In every integer format in this
// file, the figure after l equals the digit count of the figure after x. For example, 255 has
// three digits and pairs with l3, and 65535 has five and pairs with l5.
const GenericFieldFormat kInterfaceTableFormats[] = {
    {5, "%i{n0x255l3}"},
    {8, "%i{n1x65535l5}"},
    {9, "%i{n1x65535l5}"},
    {10, "%i{n1x65535l5}"},
    {-1, nullptr},
};
// keyCount 2 matches the two read-only leading columns, IP Address and Address Less If. Positions
// in kInterfaceTableFormats count from 0 across all twenty-two descriptors, so inserting a
// descriptor before Poll Interval shifts them.
const GenericListSpec kInterfaceTableLists[] = {
    {.table = kInterfaceTable, .kind = MVT_UMV, .keyCount = 2, .formats = kInterfaceTableFormats},
    {},
};

// Layer 3 Management > OSPF (RFC1850) > Virtual Interface Table
const NvSNMPVarDesc kVirtualInterfaceTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.1", "Area ID", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.2", "Neighbor", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.3", "Transit Delay", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.4", "Retransmit Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.5", "Hello Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.6", "Router Dead Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.7", "State", SYNTAX_INTEGER, ACCESS_READONLY, &optVirtualIfState},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.8", "Events", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.9", "Authentication Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optAuthenticationType},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.10", "Authentication Key", SYNTAX_OCTETSTR, ACCESS_WRITEONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.11", "MD5 Key ID", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.7.1.12", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Eight formats for kVirtualInterfaceTable. Positions 0 and 1 (Area ID, Neighbor) and 9
// (Authentication Key) get string formats. Positions 2 to 5 (Transit Delay, Retransmit Interval,
// Hello Interval, Router Dead Interval) and 10 (MD5 Key ID) get integer formats. Router Dead
// Interval takes the widest one, l10 paired with a ten-digit x figure. Positions 6, 7, 8 and 11
// have no entry.
const GenericFieldFormat kVirtualInterfaceTableFormats[] = {
    {0, "%s{l16}"},
    {1, "%s{l16}"},
    {2, "%i{n0x3600l4}"},
    {3, "%i{n0x3600l4}"},
    {4, "%i{n1x65535l5}"},
    {5, "%i{n0x2147483647l10}"},
    {9, "%s{l256}"},
    {10, "%i{n0x255l3}"},
    {-1, nullptr},
};
// rowStatus 11 is Status, the last of twelve descriptors counted from 0 (Area ID) to 11. keyCount
// 2 covers Area ID and Neighbor, the two leading read-only IP address columns, which
// kVirtualInterfaceTableFormats also gives string formats.
const GenericListSpec kVirtualInterfaceTableLists[] = {
    {.table = kVirtualInterfaceTable, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 11, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kVirtualInterfaceTableFormats},
    {},
};

// Layer 3 Management > VRRP (RFC2787) > VRRP Control
const NvSNMPVarDesc kVRRPControl[] = {
    {"1.3.6.1.2.1.68.1.2", "Notification Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// A single standard VRRP MIB scalar, Notification Control, forms the only list of the VRRP Control
// editor.
const GenericListSpec kVRRPControlLists[] = {
    {.table = kVRRPControl, .kind = SVT_SV},
    {},
};

// Layer 3 Management > VRRP (RFC2787) > VRRP Operation
const NvSNMPVarDesc kVRRPOperation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.1", "IF Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.2", "VRID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.3", "Virtual MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.4", "Virtual Router State", SYNTAX_INTEGER, ACCESS_READONLY, &optVrrpState},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.5", "Admin State", SYNTAX_INTEGER, ACCESS_READWRITE, &optUpDown},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.6", "Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.7", "Critical IP Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.8", "Master IP Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.9", "Primary IP Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.10", "Authentication Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optAuthenticationType},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.11", "Authentication Key", SYNTAX_OCTETSTR, ACCESS_WRITEONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.12", "Advertisement Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.13", "Preempt Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrueFalse},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.14", "Up Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.15", "Check Critical IP State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOther0Disabled1Enabled2},
    {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1.16", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// keyCount 2 covers IF Index and VRID. rowStatus 15 is Status, the sixteenth descriptor counted
// from 0. The list refers to that column only by position, so adding a descriptor anywhere before
// Status means raising rowStatus by one.
const GenericListSpec kVRRPOperationLists[] = {
    {.table = kVRRPOperation, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 15, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// Layer 3 Management > VRRP (RFC2787) > Virtual Route Address
const NvSNMPVarDesc kVirtualRouteAddress[] = {
    {oids::kIfIndex, "IF Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.68.1.3.1.1", "VRID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.68.1.4.1.1", "IP Address", SYNTAX_IPADDRESS, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.68.1.4.1.2", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// The three key columns (IF Index, VRID, IP Address) are all ACCESS_NOTACCESS and are the ones
// counted by keyCount 3. Status follows at position 3, which rowStatus names. IF Index takes its
// OID from oids::kIfIndex. VRID's OID lies under 1.3.6.1.2.1.68.1.3, a different branch from the
// IP Address and Status columns under 1.3.6.1.2.1.68.1.4.
const GenericListSpec kVirtualRouteAddressLists[] = {
    {.table = kVirtualRouteAddress, .kind = MVT_UMV, .keyCount = 3, .rowStatus = 3, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// Layer 3 Management > VRRP (RFC2787) > VRRP Error Statistics
const NvSNMPVarDesc kVRRPErrorStatistics[] = {
    {"1.3.6.1.2.1.68.2.1", "Checksum Errors", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.2", "Version Errors", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.3", "VRID Errors", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Groups three standard VRRP error counters, all read-only scalars, into one Editor list.
const GenericListSpec kVRRPErrorStatisticsLists[] = {
    {.table = kVRRPErrorStatistics, .kind = SVT_SV},
    {},
};

// Layer 3 Management > VRRP (RFC2787) > Virtual Route Statistics
const NvSNMPVarDesc kVirtualRouteStatistics[] = {
    {oids::kIfIndex, "IF Index", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.68.1.3.1.1", "VRID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.68.2.4.1.1", "Become Master", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.2", "Advertisements Received", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.3", "Advertisement Interval Errors", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.4", "Authentication Failures", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.5", "IP TTL Errors", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.6", "Priority Zero Packets Received", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.7", "Priority Zero Packets Sent", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.8", "Invalid Type Packets Received", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.9", "Address List Errors", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.10", "Invalid Authentication Type", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.11", "Authentication Type Mismatch", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.68.2.4.1.12", "Packet Length Errors", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Per-router VRRP statistics keyed by two ACCESS_NOTACCESS columns, IF Index and VRID, built the
// same way as the first two columns of kVirtualRouteAddress. The twelve counters after them are
// all read-only.
const GenericListSpec kVirtualRouteStatisticsLists[] = {
    {.table = kVirtualRouteStatistics, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// Layer 3 Management > PIM > PIM Cbsr Information
const NvSNMPVarDesc kPIMCbsrInformation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.11.1.1", "Cbsr Hash Mask Length", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.1.2", "Cbsr Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Holds the candidate-BSR scalars in one list. The kEntries row for this command, like each of the
// eight PIM rows, passes true as its second field.
const GenericListSpec kPIMCbsrInformationLists[] = {
    {.table = kPIMCbsrInformation, .kind = SVT_SV},
    {},
};

// Layer 3 Management > PIM > PIM Cbsr Table
const NvSNMPVarDesc kPIMCbsrTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.11.1.3.1.1", "Interface Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.1.3.1.2", "Cbsr State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// keyCount 1 covers Interface Index. Cbsr State is the only writable column, and this list
// declares no row-status column.
const GenericListSpec kPIMCbsrTableLists[] = {
    {.table = kPIMCbsrTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 3 Management > PIM > PIM Candidate RP  Management
const NvSNMPVarDesc kPIMCandidateRPManagement[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.11.2.1", "Candidate RP Hold Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.2.2", "Candidate RP Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.2.3", "Candidate RP Wildcard Prefix Count", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Holds the three candidate-RP scalars in one Editor list.
const GenericListSpec kPIMCandidateRPManagementLists[] = {
    {.table = kPIMCandidateRPManagement, .kind = SVT_SV},
    {},
};

// Layer 3 Management > PIM > PIM Stp Management
const NvSNMPVarDesc kPIMStpManagement[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.11.3.1", "Last Hop SPT Switchover", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.3.2", "RP SPT Switchover", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// Holds two SPT switchover settings in one list, both using optEnabledDisabled.
const GenericListSpec kPIMStpManagementLists[] = {
    {.table = kPIMStpManagement, .kind = SVT_SV},
    {},
};

// Layer 3 Management > PIM > PIM Register Checksum Including Data Table
const NvSNMPVarDesc kPIMRegisterChecksumIncludingDataTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.11.4.1.1", "RP Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.4.1.2", "Register Checksum Including Data", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// Keyed by RP Address alone (keyCount 1). The one writable column uses optEnabledDisabled.
const GenericListSpec kPIMRegisterChecksumIncludingDataTableLists[] = {
    {.table = kPIMRegisterChecksumIncludingDataTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 3 Management > PIM > PIM Information Management
const NvSNMPVarDesc kPIMInformationManagement[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.11.5.1", "Register Probe Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.5.2", "Register Suppression Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Register probe and suppression times as scalars. Their OIDs sit under the same .11.5 branch as
// kPIMInformationTable, whose rows hang below .11.5.3.
const GenericListSpec kPIMInformationManagementLists[] = {
    {.table = kPIMInformationManagement, .kind = SVT_SV},
    {},
};

// Layer 3 Management > PIM > PIM Information Table
const NvSNMPVarDesc kPIMInformationTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.11.5.3.1.1", "Interface Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.5.3.1.2", "DR Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Per-interface DR Priority, keyed by the leading Interface Index column.
const GenericListSpec kPIMInformationTableLists[] = {
    {.table = kPIMInformationTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 3 Management > PIM > PIM Static RP Table
const NvSNMPVarDesc kPIMStaticRPTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.11.6.1.1", "Group Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.6.1.2", "Group Mask", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.6.1.3", "RP Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.11.6.1.4", "Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optInvalidValid},
    {nullptr, nullptr, 0, 0},
};
// keyCount 2 covers Group Address and Group Mask. Status uses optInvalidValid rather than
// optRowStatus, and this list sets no rowStatus, addText or deleteText.
const GenericListSpec kPIMStaticRPTableLists[] = {
    {.table = kPIMStaticRPTable, .kind = MVT_UMV, .keyCount = 2},
    {},
};

// Layer 3 Management > IGMP > Interface Table
const NvSNMPVarDesc kIGMPInterfaceTable[] = {
    {"1.3.6.1.4.1.99321.12.18.1.4.1.1", "Interface", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.18.1.4.1.2", "Query Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.18.1.4.1.3", "Version", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.18.1.4.1.4", "IF Config Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optIfConfigStatus},
    {"1.3.6.1.4.1.99321.12.18.1.4.1.5", "Querier", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.18.1.4.1.6", "Query Max Response Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.18.1.4.1.7", "Robustness", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.18.1.4.1.8", "Last Member Query Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.18.1.4.1.9", "Joins", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// rowStatus 3 names IF Config Status at position 3 (0 Interface, 1 Query Interval, 2 Version, 3 IF
// Config Status), which uses optIfConfigStatus rather than optRowStatus. kRowStatusCreate and
// kRowStatusDestroy are still the add and delete texts. keyCount 1 covers Interface.
const GenericListSpec kIGMPInterfaceTableLists[] = {
    {.table = kIGMPInterfaceTable, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 3, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// Layer 3 Management > IGMP > Cache Table
const NvSNMPVarDesc kCacheTable[] = {
    {"1.3.6.1.4.1.99321.12.18.1.6.1.1", "Group Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.18.1.6.1.2", "Interface", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.18.1.6.1.3", "Self", SYNTAX_INTEGER, ACCESS_READONLY, &optTrueFalse},
    {"1.3.6.1.4.1.99321.12.18.1.6.1.4", "Last Reporter", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.18.1.6.1.5", "Up Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.18.1.6.1.6", "Expiry Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.18.1.6.1.7", "Source Filter Mode", SYNTAX_INTEGER, ACCESS_READONLY, &optSourceFilterMode},
    {"1.3.6.1.4.1.99321.12.18.1.6.1.8", "Version1 Host Timer", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Cache entries keyed by Group Address and Interface (keyCount 2). Every descriptor in kCacheTable
// is read-only.
const GenericListSpec kCacheTableLists[] = {
    {.table = kCacheTable, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// One CatalogueEntry per command: menu path, a flag, a CommandExtra value, then a block of title,
// layout, list array and optional size operations. Each Editor entry names one SVT_SV list, and
// each Table entry one MVT_UMV or MVT_FMV list. The three Pages entries carry several captioned
// lists. The flag is true only for the eight PIM entries. Titles are nullptr or mostly the last
// path segment plus ": ", with RIP2 shortened to "RIP2: ". Size operations pair a GenericSizeOp
// with a value, some adding true, as in AddHeight -80 for MD5 Information.
const CatalogueEntry kEntries[] = {
    {"Layer 3 Management > Device Ctrl", false, CommandExtra::None,
     {"Device Ctrl: ", GenericLayout::Editor, kDeviceCtrlLists}},
    {"Layer 3 Management > MD5 Information ", false, CommandExtra::None,
     {"MD5 Information : ", GenericLayout::Table, kMD5InformationLists, {{GenericSizeOp::AddHeight, -80, true}}}},
    {"Layer 3 Management > IP Management > ARP Aging Time", false, CommandExtra::None,
     {"ARP Aging Time: ", GenericLayout::Editor, kARPAgingTimeLists}},
    {"Layer 3 Management > IP Management > IP Forwarding Table", false, CommandExtra::None,
     {"IP Forwarding Table: ", GenericLayout::Table, kIPForwardingTableLists}},
    {"Layer 3 Management > DHCP Basic Configuration", false, CommandExtra::None,
     {"DHCP Basic Configuration: ", GenericLayout::Editor, kDHCPBasicConfigurationLists}},
    {"Layer 3 Management > DNS Basic Configuration", false, CommandExtra::None,
     {nullptr, GenericLayout::Editor, kDNSBasicConfigurationLists}},
    {"Layer 3 Management > Route Preference Table", false, CommandExtra::None,
     {"Route Preference Table: ", GenericLayout::Editor, kRoutePreferenceTableLists}},
    {"Layer 3 Management > Policy Route", false, CommandExtra::None,
     {"Policy Route: ", GenericLayout::Table, kPolicyRouteLists}},
    {"Layer 3 Management > RIP2 (RFC1724)", false, CommandExtra::None,
     {"RIP2: ", GenericLayout::Pages, kRIP2RFC1724Lists, {{GenericSizeOp::SetWidth, 500}, {GenericSizeOp::SetHeight, 500}}}},
    {"Layer 3 Management > OSPF (RFC1850) > Area Info", false, CommandExtra::None,
     {nullptr, GenericLayout::Pages, kAreaInfoLists, {{GenericSizeOp::SetHeight, 450}}}},
    {"Layer 3 Management > OSPF (RFC1850) > Lsdb  Info", false, CommandExtra::None,
     {nullptr, GenericLayout::Pages, kLsdbInfoLists, {{GenericSizeOp::SetWidth, 600}, {GenericSizeOp::SetHeight, 400}}}},
    {"Layer 3 Management > OSPF (RFC1850) > Interface Table", false, CommandExtra::None,
     {nullptr, GenericLayout::Table, kInterfaceTableLists, {{GenericSizeOp::AddHeight, -50, true}}}},
    {"Layer 3 Management > OSPF (RFC1850) > Virtual Interface Table", false, CommandExtra::None,
     {nullptr, GenericLayout::Table, kVirtualInterfaceTableLists}},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Control", false, CommandExtra::None,
     {"VRRP Control: ", GenericLayout::Editor, kVRRPControlLists}},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Operation", false, CommandExtra::None,
     {"VRRP Operation: ", GenericLayout::Table, kVRRPOperationLists}},
    {"Layer 3 Management > VRRP (RFC2787) > Virtual Route Address", false, CommandExtra::None,
     {"Virtual Route Address: ", GenericLayout::Table, kVirtualRouteAddressLists}},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Error Statistics", false, CommandExtra::None,
     {"VRRP Error Statistics: ", GenericLayout::Editor, kVRRPErrorStatisticsLists}},
    {"Layer 3 Management > VRRP (RFC2787) > Virtual Route Statistics", false, CommandExtra::None,
     {"Virtual Route Statistics: ", GenericLayout::Table, kVirtualRouteStatisticsLists}},
    {"Layer 3 Management > PIM > PIM Cbsr Information", true, CommandExtra::None,
     {"PIM Cbsr Information: ", GenericLayout::Editor, kPIMCbsrInformationLists}},
    {"Layer 3 Management > PIM > PIM Cbsr Table", true, CommandExtra::None,
     {"PIM Cbsr Table: ", GenericLayout::Table, kPIMCbsrTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 3 Management > PIM > PIM Candidate RP  Management", true, CommandExtra::None,
     {"PIM Candidate RP  Management: ", GenericLayout::Editor, kPIMCandidateRPManagementLists}},
    {"Layer 3 Management > PIM > PIM Stp Management", true, CommandExtra::None,
     {"PIM Stp Management: ", GenericLayout::Editor, kPIMStpManagementLists}},
    {"Layer 3 Management > PIM > PIM Register Checksum Including Data Table", true, CommandExtra::None,
     {"PIM Register Checksum Including Data Table: ", GenericLayout::Table, kPIMRegisterChecksumIncludingDataTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 3 Management > PIM > PIM Information Management", true, CommandExtra::None,
     {"PIM Information Management: ", GenericLayout::Editor, kPIMInformationManagementLists}},
    {"Layer 3 Management > PIM > PIM Information Table", true, CommandExtra::None,
     {"PIM Information Table: ", GenericLayout::Table, kPIMInformationTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 3 Management > PIM > PIM Static RP Table", true, CommandExtra::None,
     {"PIM Static RP Table: ", GenericLayout::Table, kPIMStaticRPTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 3 Management > IGMP > Interface Table", false, CommandExtra::None,
     {nullptr, GenericLayout::Table, kIGMPInterfaceTableLists}},
    {"Layer 3 Management > IGMP > Cache Table", false, CommandExtra::None,
     {"Cache Table: ", GenericLayout::Table, kCacheTableLists}},
};
// clang-format on

} // namespace

// Exposes the whole kEntries array, 28 entries, as a read-only span. kEntries sits in an anonymous
// namespace but has static storage duration, so the span stays valid for the life of the program.
// Unlike the descriptor, format and list arrays, kEntries has no end marker: the span's length
// comes from the array type, so commands are added or removed by editing kEntries alone.
std::span<const CatalogueEntry> layer3ManagementCommands() {
    // Converting the built-in array to std::span deduces its length from the array type at compile
    // time.
    return kEntries;
}

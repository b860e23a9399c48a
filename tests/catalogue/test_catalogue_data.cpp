// The generic commands' data checked against the menu catalogue: one table
// transcribed from the catalogue (menu path, visibility, variable lists with
// their kind, size and OID prefixes, row status variable, field formats), and
// the commands whose window title, list kind and index count are fixed.
#include "catalogue/Catalogue.h"
#include "catalogue/MenuTable.h"
#include "core/NvFieldFormat.h"
#include "core/NvOptionList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The kind of variable list a catalogue row expects. shapeMatches maps Scalars to SVT_SV, OneRow
// to MVT_SV, and Table to either MVT_FMV or MVT_UMV, so this table does not say which of the two
// table kinds a list uses.
enum ListShape { Scalars, OneRow, Table };

// One variable list of a command as transcribed from the catalogue.
// ListsRowStatusAndFormatsMatchTheCatalogue compares it by position with the command's list specs.
struct ListRow {
    ListShape shape;
    // The exact number of descriptors in the list's table, as countDescriptors counts them. It
    // also bounds the loop that reads each descriptor's OID.
    int count;
    // Parent OIDs of the list's variables. Each variable's OID minus its last arc must be one of
    // these, and every entry must be the parent of at least one variable, so a prefix that no
    // variable uses fails the test.
    std::vector<std::string> prefixes;
};

// One generic command of the catalogue, keyed by its menu path. kCatalogue holds one row per
// command, and the tests look each up with findCatalogueEntry.
struct CatalogueRow {
    // Menu captions joined by " > ", keeping any spaces the captions carry, such as the trailing
    // space of "MD5 Information ". TitlesFollowTheMenuCaption derives the default title from the
    // part after the last separator.
    std::string path;
    // Compared with CatalogueEntry::hidden. EveryGenericCommandOnceAndNoOther expects 127 of the
    // 152 rows to have it false, so 25 are hidden.
    bool hidden;
    // More than one entry means the command's layout must be Pages and every list must have a page
    // caption. A single entry selects Table or Editor by its shape.
    std::vector<ListRow> lists;
    // Index of the row status column among a list's variables, or -1 when no list has one. The
    // check keeps the value from the last list that sets a non-negative rowStatus.
    int rowStatus;
    // Maps a variable index to a format string, merged over all lists of the command. A later
    // list's entry for the same index replaces an earlier one, and an empty map means no list has
    // formats.
    std::map<int, std::string> formats;
};

// clang-format off
const std::vector<CatalogueRow> kCatalogue = {
    {"Basic Configuration > Device Management > Device Information",
     false,
     {{Scalars, 4, {"1.3.6.1.4.1.99321.11.70.5.2.1.1"}}},
     -1,
     {}},
    {"Basic Configuration > Device Management > Alarm Control",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.11.70.5.2.1.3"}}},
     -1,
     {}},
    {"Basic Configuration > Equipment Management > Unit information",
     true,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.12.11.1.9"}}},
     -1,
     {}},
    {"Basic Configuration > Equipment Management > Unit Table",
     true,
     {{Table, 12, {"1.3.6.1.4.1.99321.12.11.1.9.4.1"}}},
     -1,
     {}},
    {"Basic Configuration > Equipment Management > Power Table",
     false,
     {{Table, 3, {"1.3.6.1.4.1.99321.12.11.1.6.1"}}},
     -1,
     {}},
    {"Basic Configuration > Equipment Management > Fan Table",
     false,
     {{Table, 3, {"1.3.6.1.4.1.99321.12.11.1.7.1"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Basic Information",
     false,
     {{Scalars, 5, {"1.3.6.1.4.1.99321.12.1.1"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > MIB Capabilities",
     false,
     {{Table, 4, {"1.3.6.1.4.1.99321.12.1.1.2.1"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Basic Configuration",
     false,
     {{Scalars, 4, {"1.3.6.1.4.1.99321.12.1.2"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Agent Supported Update Files",
     false,
     {{Table, 9, {"1.3.6.1.4.1.99321.12.1.2.1.1.1"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Agent Supported Config Files",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.12.1.2.1"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > CPU Utilization",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.12.1.1.6"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Multiple Image Management",
     true,
     {{Table, 6, {"1.3.6.1.4.1.99321.12.1.2.7.1"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Multiple Config Management > General Information",
     true,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.12.1.2.8"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Multiple Config Management > Multiple Config Information",
     true,
     {{Table, 6, {"1.3.6.1.4.1.99321.12.1.2.8.1.1"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Severity Control Management",
     false,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.12.1.2.9"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > IP Proto-Configure",
     false,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.12.1.3"}}},
     -1,
     {}},
    {"Basic Configuration > Agent Management > Ping Test",
     true,
     {{Scalars, 6, {"1.3.6.1.4.1.99321.12.1.4"}}},
     -1,
     {}},
    {"Basic Configuration > System Log > System Log State",
     false,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.12"}}},
     -1,
     {}},
    {"Basic Configuration > Time Management > Current Time",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.12.10"}}},
     -1,
     {{1, "%s{l21}"}}},
    {"Basic Configuration > Time Management > System Time",
     false,
     {{Scalars, 5, {"1.3.6.1.4.1.99321.12.10", "1.3.6.1.4.1.99321.12.10.10"}}},
     -1,
     {}},
    {"Basic Configuration > Time Management > Network Time",
     false,
     {{Scalars, 5, {"1.3.6.1.4.1.99321.12.10.11"}}},
     -1,
     {}},
    {"Basic Configuration > IF-MIB > IfX Table",
     false,
     {{Table, 20, {"1.3.6.1.2.1.2.2.1", "1.3.6.1.2.1.31.1.1.1"}}},
     -1,
     {}},
    {"Basic Configuration > File System > Media Information",
     false,
     {{Table, 6, {"1.3.6.1.4.1.99321.12.14.2.1.1"}}},
     -1,
     {}},
    {"Basic Configuration > File System > Directory Path",
     false,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.14.3.3"}}},
     -1,
     {}},
    {"Basic Configuration > File System > Directory Information",
     false,
     {{Table, 4, {"1.3.6.1.4.1.99321.12.14.3.3.2.1"}}},
     -1,
     {}},
    {"Basic Configuration > File System > File Control > File Rename",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.12.14.4.1"}}},
     -1,
     {}},
    {"Basic Configuration > File System > File Control > File Delete",
     false,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.14.4.2"}}},
     -1,
     {}},
    {"RMON > RMON Control",
     false,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.11.70.5.2.1.2"}}},
     -1,
     {}},
    {"RMON > Probe Config > Net Configuration",
     false,
     {{Table, 3, {"1.3.6.1.2.1.16.19.11.1"}}},
     -1,
     {}},
    {"RMON > Probe Config > Net Default Gateway",
     false,
     {{Scalars, 1, {"1.3.6.1.2.1.16.19"}}},
     -1,
     {}},
    {"Bridge > 802.1d  > Information",
     false,
     {{Scalars, 3, {"1.3.6.1.2.1.17.1", "1.3.6.1.2.1.17.4"}}},
     -1,
     {}},
    {"Bridge > Spanning Tree > Configuration Identification",
     false,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.12.15.2"}}},
     -1,
     {}},
    {"Bridge > Spanning Tree > Instance Information",
     false,
     {{Table, 24, {"1.3.6.1.4.1.99321.12.15.2.3.1"}}},
     23,
     {}},
    {"Bridge > Spanning Tree > Port MSTP Information",
     false,
     {{Table, 7, {"1.3.6.1.4.1.99321.12.15.2.5.1"}}},
     -1,
     {}},
    {"Bridge > Spanning Tree > STP Port Table",
     true,
     {{Table, 10, {"1.3.6.1.2.1.17.2.15.1"}}, {Table, 10, {"1.3.6.1.2.1.17.2.15.1"}}},
     -1,
     {}},
    {"VLAN > 802.1P > Priority Information > Default User Priorities of Each Port",
     false,
     {{Table, 3, {"1.3.6.1.2.1.17.1.4.1", "1.3.6.1.2.1.17.6.1.2.1.1"}}},
     -1,
     {}},
    {"VLAN > 802.1P > Priority Information > Regenerated User Priorities",
     true,
     {{Table, 3, {"1.3.6.1.2.1.17.1.4.1", "1.3.6.1.2.1.17.6.1.2.2.1"}}},
     -1,
     {}},
    {"VLAN > 802.1P > Priority Information > User Priorities To Traffic Class",
     false,
     {{Table, 3, {"1.3.6.1.2.1.17.1.4.1", "1.3.6.1.2.1.17.6.1.2.3.1"}}},
     -1,
     {}},
    {"VLAN > 802.1P > Priority Information > Port Outbound Access Priorities",
     true,
     {{Table, 3, {"1.3.6.1.2.1.17.1.4.1", "1.3.6.1.2.1.17.6.1.2.2.1", "1.3.6.1.2.1.17.6.1.2.4.1"}}},
     -1,
     {}},
    {"VLAN > 802.1P > High Capacity > Port Table",
     true,
     {{Table, 4, {"1.3.6.1.2.1.17.4.4.1", "1.3.6.1.2.1.17.4.5.1"}}},
     -1,
     {}},
    {"VLAN > 802.1P > High Capacity > Port Overflow",
     true,
     {{Table, 4, {"1.3.6.1.2.1.17.4.4.1", "1.3.6.1.2.1.17.4.6.1"}}},
     -1,
     {}},
    {"VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information",
     false,
     {{Table, 4, {"1.3.6.1.2.1.17.7.1.2.1.1", "1.3.6.1.2.1.17.7.1.2.2.1"}}},
     -1,
     {}},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Database",
     false,
     {{Table, 2, {"1.3.6.1.2.1.17.7.1.2.1.1"}}},
     -1,
     {}},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Information",
     true,
     {{Table, 4, {"1.3.6.1.2.1.17.7.1.4.2.1", "1.3.6.1.2.1.17.7.1.2.3.1"}}},
     -1,
     {}},
    {"SNMP V3 > SNMP Engine",
     false,
     {{Scalars, 4, {"1.3.6.1.6.3.10.2.1"}}},
     -1,
     {}},
    {"SNMP V3 > Message Processing and Dispatching",
     false,
     {{Scalars, 3, {"1.3.6.1.6.3.11.2.1"}}},
     -1,
     {}},
    {"SNMP V3 > SNMP Target MIB > General Information",
     false,
     {{Scalars, 3, {"1.3.6.1.6.3.12.1"}}},
     -1,
     {}},
    {"SNMP V3 > SNMP Target MIB > Target Address Table",
     false,
     {{Table, 9, {"1.3.6.1.6.3.12.1.2.1"}}},
     8,
     {{4, "%i{n0x255l3}"}}},
    {"SNMP V3 > SNMP Target MIB > Target Parameters",
     false,
     {{Table, 7, {"1.3.6.1.6.3.12.1.3.1"}}},
     6,
     {}},
    {"SNMP V3 > User-based Security Model > Statistics",
     false,
     {{Scalars, 6, {"1.3.6.1.6.3.15.1.1"}}},
     -1,
     {}},
    {"SNMP V3 > User-based Security Model > User Table",
     false,
     {{Table, 13, {"1.3.6.1.6.3.15.1.2.2.1"}}},
     12,
     {}},
    {"SNMP V3 > View-base Access Control Mode > Security Group Table",
     false,
     {{Table, 5, {"1.3.6.1.6.3.16.1.2.1"}}},
     4,
     {}},
    {"SNMP V3 > View-base Access Control Mode > Access Table",
     false,
     {{Table, 10, {"1.3.6.1.6.3.16.1.2.1", "1.3.6.1.6.3.16.1.4.1"}}},
     9,
     {}},
    {"SNMP V3 > View-base Access Control Mode > View MIB Tree Family Table",
     false,
     {{Table, 6, {"1.3.6.1.6.3.16.1.5.2.1"}}},
     5,
     {}},
    {"SNMP V3 > Notifications > Notify Table",
     false,
     {{Table, 5, {"1.3.6.1.6.3.13.1.1.1"}}},
     4,
     {}},
    {"SNMP V3 > Notifications > Notify Filter Profile Table",
     false,
     {{Table, 4, {"1.3.6.1.6.3.12.1.3.1", "1.3.6.1.6.3.13.1.2.1"}}},
     3,
     {}},
    {"SNMP V3 > Notifications > Notify Filter Entry Table",
     false,
     {{Table, 6, {"1.3.6.1.6.3.13.1.2.1", "1.3.6.1.6.3.13.1.3.1"}}},
     5,
     {}},
    {"SNMP V3 > Community > Community String Table",
     false,
     {{Table, 8, {"1.3.6.1.6.3.18.1.1.1"}}},
     7,
     {}},
    {"SNMP V3 > Community > Target Address Table",
     false,
     {{Table, 3, {"1.3.6.1.6.3.12.1.2.1", "1.3.6.1.6.3.18.1.2.1"}}},
     -1,
     {}},
    {"Security Management > Authentication Mode Setting",
     false,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.12.3.1"}}},
     -1,
     {}},
    {"Security Management > 802.1X > Configuration",
     false,
     {{Scalars, 1, {"1.0.8802.1.1.1.1.1"}}},
     -1,
     {}},
    {"Security Management > 802.1X > Port Table",
     false,
     {{Table, 5, {"1.0.8802.1.1.1.1.1.2.1"}}},
     -1,
     {}},
    {"Security Management > 802.1X > Port Configuration",
     false,
     {{Table, 15, {"1.0.8802.1.1.1.1.1.2.1", "1.0.8802.1.1.1.1.2.1.1"}}},
     -1,
     {}},
    {"Security Management > 802.1X > Port Statistics",
     false,
     {{Table, 13, {"1.0.8802.1.1.1.1.1.2.1", "1.0.8802.1.1.1.1.2.2.1"}}},
     -1,
     {}},
    {"Security Management > 802.1X > Port Diagnostics",
     false,
     {{Table, 19, {"1.0.8802.1.1.1.1.1.2.1", "1.0.8802.1.1.1.1.2.3.1"}}},
     -1,
     {}},
    {"Security Management > 802.1X > Port Session Statistics",
     false,
     {{Table, 10, {"1.0.8802.1.1.1.1.1.2.1", "1.0.8802.1.1.1.1.2.4.1"}}},
     -1,
     {}},
    {"Security Management > 802.1X > MAC Base Authentication > State Table",
     false,
     {{Table, 5, {"1.3.6.1.4.1.99321.12.3.6.1.1"}}},
     -1,
     {}},
    {"Security Management > 802.1X > MAC Base Authentication > Session Information",
     false,
     {{Table, 11, {"1.3.6.1.4.1.99321.12.3.6.1.1", "1.3.6.1.4.1.99321.12.3.6.4.1"}}},
     -1,
     {}},
    {"Security Management > RADIUS Management > Authentication Information",
     false,
     {{Scalars, 2, {"1.3.6.1.2.1.67.1.2.1.1"}}},
     -1,
     {}},
    {"Security Management > RADIUS Management > Authentication Table",
     false,
     {{Table, 15, {"1.3.6.1.2.1.67.1.2.1.1.3.1"}}},
     -1,
     {}},
    {"Security Management > RADIUS Management > Accounting Control > Basic Information",
     false,
     {{Scalars, 2, {"1.3.6.1.2.1.67.2.2.1.1"}}},
     -1,
     {}},
    {"Security Management > RADIUS Management > Accounting Control > Server Table",
     false,
     {{Table, 13, {"1.3.6.1.2.1.67.2.2.1.1.3.1"}}},
     -1,
     {}},
    {"Security Management > AAC > AAC Control",
     false,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.5.1"}}},
     -1,
     {}},
    {"Security Management > AAC > AAC Information",
     false,
     {{Scalars, 6, {"1.3.6.1.4.1.99321.12.5.2", "1.3.6.1.4.1.99321.12.5.8"}}},
     -1,
     {}},
    {"Security Management > AAC > Login Information",
     false,
     {{Scalars, 8, {"1.3.6.1.4.1.99321.12.5.7.1", "1.3.6.1.4.1.99321.12.5.7.2"}}},
     -1,
     {}},
    {"Security Management > AAC > Server Group",
     false,
     {{Table, 18, {"1.3.6.1.4.1.99321.12.5.9.1"}}},
     17,
     {}},
    {"Security Management > SSH > SSH Management",
     false,
     {{Scalars, 7, {"1.3.6.1.4.1.99321.12.6.1"}}},
     -1,
     {}},
    {"Security Management > SSH > Diffie Hellman Algorithm",
     true,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.6.3"}}},
     -1,
     {}},
    {"Security Management > SSH > Encryption Algorithm",
     false,
     {{Scalars, 14, {"1.3.6.1.4.1.99321.12.6.3.1", "1.3.6.1.4.1.99321.12.6.3.3", "1.3.6.1.4.1.99321.12.6.3.5"}}},
     -1,
     {}},
    {"Security Management > SSH > Authentication Method",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.12.6.3.2"}}},
     -1,
     {}},
    {"Security Management > SSH > HMAC Algorithm",
     true,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.12.6.3.3"}}},
     -1,
     {}},
    {"Security Management > SSH > Public Key Algorithm",
     true,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.12.6.3.5"}}},
     -1,
     {}},
    {"Security Management > SSL > SSL Certificate File",
     false,
     {{Scalars, 5, {"1.3.6.1.4.1.99321.12.7.2"}}},
     -1,
     {}},
    {"Security Management > Safeguard_Engine > Global Management",
     false,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.19.1"}}},
     -1,
     {}},
    {"Security Management > Safeguard_Engine > ARP Storm Control",
     true,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.19.3"}}},
     -1,
     {}},
    {"Security Management > IP-MAC Bind > Binding Control",
     false,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.12.23.1"}}},
     -1,
     {}},
    {"Security Management > IP-MAC Bind > Port Information",
     false,
     {{Table, 2, {"1.3.6.1.4.1.99321.12.23.3.2.1"}}},
     -1,
     {}},
    {"Layer 2 Management > Multicast Filter",
     false,
     {{Table, 2, {"1.3.6.1.4.1.99321.11.70.5.2.2.1.1"}}},
     -1,
     {}},
    {"Layer 2 Management > Port Management > Jumbo Frame Ctrl",
     false,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.11.70.5.2.3"}}},
     -1,
     {}},
    {"Layer 2 Management > Port Management > Port Information Table",
     false,
     {{Table, 7, {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1"}}},
     -1,
     {}},
    {"Layer 2 Management > Port Management > Port Control Table",
     false,
     {{Table, 8, {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1"}}},
     -1,
     {}},
    {"Layer 2 Management > Port Management > Trunk Basic Information",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.11.70.5.2.9"}}},
     -1,
     {}},
    {"Layer 2 Management > Port Management > LACP Port Table",
     false,
     {{Table, 2, {"1.3.6.1.4.1.99321.11.70.5.2.9.5.1"}}},
     -1,
     {}},
    {"Layer 2 Management > Port Management > Port Security Management > Port Security Table",
     false,
     {{Table, 4, {"1.3.6.1.4.1.99321.11.70.5.2.7.1.1"}}},
     -1,
     {}},
    {"Layer 2 Management > QoS Management > QoS Control",
     false,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.11.70.5.2.6"}}},
     -1,
     {}},
    {"Layer 2 Management > QoS Management > Bandwidth Control Table",
     false,
     {{Table, 3, {"1.3.6.1.4.1.99321.11.70.5.2.6.1.1"}}},
     -1,
     {}},
    {"Layer 2 Management > QoS Management > SchedulingTable",
     false,
     {{Table, 3, {"1.3.6.1.4.1.99321.11.70.5.2.6.2.1"}}},
     -1,
     {}},
    {"Layer 2 Management > QoS Management > 802.1p User Priority Table",
     false,
     {{Table, 2, {"1.3.6.1.4.1.99321.11.70.5.2.6.3.1"}}},
     -1,
     {}},
    {"Layer 2 Management > QoS Management > 802.1p Default Priority Table",
     false,
     {{Table, 2, {"1.3.6.1.4.1.99321.11.70.5.2.6.4.1"}}},
     -1,
     {}},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Management",
     false,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.11.70.5.2.11"}}},
     -1,
     {}},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Control Table",
     false,
     {{Table, 12, {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1"}}},
     -1,
     {}},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Information ",
     false,
     {{Table, 5, {"1.3.6.1.4.1.99321.11.70.5.2.11.5.1"}}},
     -1,
     {}},
    {"Layer 2 Management > Packet Storm Management > Packet Storm Control Table",
     false,
     {{Table, 9, {"1.3.6.1.4.1.99321.12.25.3.1.1"}}},
     -1,
     {}},
    {"Layer 2 Management > CPU Filter > CPU Filter Control",
     false,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.9.1"}}},
     -1,
     {}},
    {"Layer 2 Management > CPU Filter > Ethernet Mask (CPU Filter)",
     false,
     {{Table, 8, {"1.3.6.1.4.1.99321.12.9.4.1.1"}}},
     7,
     {{0, "%i{n1x5l1}"}, {3, "%s{l12}"}, {4, "%s{l12}"}}},
    {"Layer 2 Management > CPU Filter > Ethernet Rule (CPU Filter)",
     false,
     {{Table, 11, {"1.3.6.1.4.1.99321.12.9.5.1.1"}}},
     10,
     {{0, "%i{n1x5l1}"}, {1, "%i{n1x100l3}"}, {3, "%s{l12}"}, {4, "%s{l12}"}, {6, "%s{l4}"}}},
    {"Layer 2 Management > CPU Filter > IP Mask (CPU Filter)",
     false,
     {{Table, 19, {"1.3.6.1.4.1.99321.12.9.4.2.1"}}},
     18,
     {{0, "%i{n1x5l1}"}, {3, "%s{l16}"}, {4, "%s{l16}"}, {11, "%s{l4}"}, {12, "%s{l4}"}, {14, "%i{n0x63l2}"}, {16, "%i{n0x255l3}"}, {17, "%s{l8}"}}},
    {"Layer 2 Management > CPU Filter > IP Rule (CPU Filter)",
     false,
     {{Table, 18, {"1.3.6.1.4.1.99321.12.9.5.2.1"}}},
     17,
     {{0, "%i{n1x5l1}"}, {1, "%i{n1x100l3}"}, {3, "%s{l16}"}, {4, "%s{l16}"}, {5, "%i{n0x63l2}"}, {7, "%i{n0x255l3}"}, {8, "%i{n0x255l3}"}, {9, "%i{n0x65535l5}"}, {10, "%i{n0x65535l5}"}, {11, "%i{n0x63l2}"}, {12, "%i{n0x255l3}"}, {13, "%s{l8}"}}},
    {"Layer 2 Management > CPU Filter > Packet Content Mask (CPU Filter)",
     false,
     {{Table, 7, {"1.3.6.1.4.1.99321.12.9.4.3.1"}}},
     6,
     {{0, "%i{n1x5l1}"}, {1, "%s{l32}"}, {2, "%s{l32}"}, {3, "%s{l32}"}, {4, "%s{l32}"}, {5, "%s{l32}"}}},
    {"Layer 2 Management > CPU Filter > Packet Content Rule (CPU Filter)",
     false,
     {{Table, 11, {"1.3.6.1.4.1.99321.12.9.5.3.1"}}},
     10,
     {{0, "%i{n1x5l1}"}, {1, "%i{n1x100l3}"}, {2, "%s{l32}"}, {3, "%s{l32}"}, {4, "%s{l32}"}, {5, "%s{l32}"}, {6, "%s{l32}"}}},
    {"Layer 2 Management > 802.3 ad > Aggregator Table",
     false,
     {{Table, 11, {"1.3.6.1.4.1.99321.12.4.1.1.1.1"}}},
     -1,
     {}},
    {"Layer 2 Management > 802.3 ad > Aggregator Port List",
     false,
     {{Table, 2, {"1.3.6.1.4.1.99321.12.4.1.1.1.1", "1.3.6.1.4.1.99321.12.4.1.1.2.1"}}},
     -1,
     {}},
    {"Layer 2 Management > MLD Snooping > Management",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.12.34.1", "1.3.6.1.4.1.99321.12.34.3"}}},
     -1,
     {}},
    {"Layer 2 Management > MLD Snooping > Control",
     false,
     {{Table, 12, {"1.3.6.1.4.1.99321.12.34.3.2.1"}}},
     -1,
     {}},
    {"Layer 3 Management > Device Ctrl",
     false,
     {{Scalars, 7, {"1.3.6.1.4.1.99321.11.70.5.3.1.1"}}},
     -1,
     {}},
    {"Layer 3 Management > MD5 Information ",
     false,
     {{Table, 3, {"1.3.6.1.4.1.99321.11.70.5.3.4.1"}}},
     2,
     {{0, "%i{n1x255l3}"}, {1, "%s{l16}"}}},
    {"Layer 3 Management > IP Management > ARP Aging Time",
     false,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.11.70.5.3.2"}}},
     -1,
     {}},
    {"Layer 3 Management > IP Management > IP Forwarding Table",
     false,
     {{Table, 4, {"1.3.6.1.4.1.99321.11.70.5.3.2.2.1.1"}}},
     -1,
     {}},
    {"Layer 3 Management > DHCP Basic Configuration",
     false,
     {{Scalars, 6, {"1.3.6.1.4.1.99321.11.70.5.3.3.1"}}},
     -1,
     {}},
    {"Layer 3 Management > DNS Basic Configuration",
     false,
     {{Scalars, 5, {"1.3.6.1.4.1.99321.11.70.5.3.3.2"}}},
     -1,
     {}},
    {"Layer 3 Management > Route Preference Table",
     false,
     {{Scalars, 7, {"1.3.6.1.4.1.99321.11.70.5.3.9"}}},
     -1,
     {}},
    {"Layer 3 Management > Policy Route",
     false,
     {{Table, 5, {"1.3.6.1.4.1.99321.12.32.3.1.1"}}},
     4,
     {}},
    {"Layer 3 Management > RIP2 (RFC1724)",
     false,
     {{Scalars, 2, {"1.3.6.1.2.1.23.1"}}, {Table, 5, {"1.3.6.1.2.1.23.2.1"}}, {Table, 8, {"1.3.6.1.2.1.23.3.1"}}},
     -1,
     {}},
    {"Layer 3 Management > OSPF (RFC1850) > Area Info",
     false,
     {{Table, 5, {"1.3.6.1.4.1.99321.11.70.5.3.10.1"}}, {Table, 5, {"1.3.6.1.2.1.14.3.1"}}, {Table, 6, {"1.3.6.1.2.1.14.14.1"}}},
     -1,
     {}},
    {"Layer 3 Management > OSPF (RFC1850) > Lsdb  Info",
     false,
     {{Table, 8, {"1.3.6.1.4.1.99321.11.70.5.3.13.1.1"}}, {Table, 10, {"1.3.6.1.4.1.99321.11.70.5.3.13.2.1"}}},
     -1,
     {}},
    {"Layer 3 Management > OSPF (RFC1850) > Interface Table",
     false,
     {{Table, 22, {"1.3.6.1.4.1.99321.11.70.5.3.8.1"}}},
     -1,
     {{5, "%i{n0x255l3}"}, {8, "%i{n1x65535l5}"}, {9, "%i{n1x65535l5}"}, {10, "%i{n1x65535l5}"}}},
    {"Layer 3 Management > OSPF (RFC1850) > Virtual Interface Table",
     false,
     {{Table, 12, {"1.3.6.1.4.1.99321.11.70.5.3.7.1"}}},
     11,
     {{0, "%s{l16}"}, {1, "%s{l16}"}, {2, "%i{n0x3600l4}"}, {3, "%i{n0x3600l4}"}, {4, "%i{n1x65535l5}"}, {5, "%i{n0x2147483647l10}"}, {9, "%s{l256}"}, {10, "%i{n0x255l3}"}}},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Control",
     false,
     {{Scalars, 1, {"1.3.6.1.2.1.68.1"}}},
     -1,
     {}},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Operation",
     false,
     {{Table, 16, {"1.3.6.1.4.1.99321.11.70.5.3.14.1.1"}}},
     15,
     {}},
    {"Layer 3 Management > VRRP (RFC2787) > Virtual Route Address",
     false,
     {{Table, 4, {"1.3.6.1.2.1.2.2.1", "1.3.6.1.2.1.68.1.3.1", "1.3.6.1.2.1.68.1.4.1"}}},
     3,
     {}},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Error Statistics",
     false,
     {{Scalars, 3, {"1.3.6.1.2.1.68.2"}}},
     -1,
     {}},
    {"Layer 3 Management > VRRP (RFC2787) > Virtual Route Statistics",
     false,
     {{Table, 14, {"1.3.6.1.2.1.2.2.1", "1.3.6.1.2.1.68.1.3.1", "1.3.6.1.2.1.68.2.4.1"}}},
     -1,
     {}},
    {"Layer 3 Management > PIM > PIM Cbsr Information",
     true,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.11.70.5.3.11.1"}}},
     -1,
     {}},
    {"Layer 3 Management > PIM > PIM Cbsr Table",
     true,
     {{Table, 2, {"1.3.6.1.4.1.99321.11.70.5.3.11.1.3.1"}}},
     -1,
     {}},
    {"Layer 3 Management > PIM > PIM Candidate RP  Management",
     true,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.11.70.5.3.11.2"}}},
     -1,
     {}},
    {"Layer 3 Management > PIM > PIM Stp Management",
     true,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.11.70.5.3.11.3"}}},
     -1,
     {}},
    {"Layer 3 Management > PIM > PIM Register Checksum Including Data Table",
     true,
     {{Table, 2, {"1.3.6.1.4.1.99321.11.70.5.3.11.4.1"}}},
     -1,
     {}},
    {"Layer 3 Management > PIM > PIM Information Management",
     true,
     {{Scalars, 2, {"1.3.6.1.4.1.99321.11.70.5.3.11.5"}}},
     -1,
     {}},
    {"Layer 3 Management > PIM > PIM Information Table",
     true,
     {{Table, 2, {"1.3.6.1.4.1.99321.11.70.5.3.11.5.3.1"}}},
     -1,
     {}},
    {"Layer 3 Management > PIM > PIM Static RP Table",
     true,
     {{Table, 4, {"1.3.6.1.4.1.99321.11.70.5.3.11.6.1"}}},
     -1,
     {}},
    {"Layer 3 Management > IGMP > Interface Table",
     false,
     {{Table, 9, {"1.3.6.1.4.1.99321.12.18.1.4.1"}}},
     3,
     {}},
    {"Layer 3 Management > IGMP > Cache Table",
     false,
     {{Table, 8, {"1.3.6.1.4.1.99321.12.18.1.6.1"}}},
     -1,
     {}},
    {"Single IP > Single IP Control",
     false,
     {{Scalars, 4, {"1.3.6.1.4.1.99321.12.8.1.2"}}},
     -1,
     {{2, "%i{n100x255l3}"}, {3, "%i{n30x90l2}"}}},
    {"Single IP > My Information",
     false,
     {{Scalars, 3, {"1.3.6.1.4.1.99321.12.8.1.1"}}},
     -1,
     {}},
    {"Single IP > Member Switch",
     false,
     {{Table, 10, {"1.3.6.1.4.1.99321.12.8.1.3.1"}}},
     9,
     {{8, "%s{l16}"}}},
    {"Single IP > Candidate Switch",
     false,
     {{Table, 7, {"1.3.6.1.4.1.99321.12.8.1.4.1"}}},
     -1,
     {}},
    {"Single IP > Group Information",
     false,
     {{Table, 8, {"1.3.6.1.4.1.99321.12.8.1.5.1"}}},
     -1,
     {}},
    {"Single IP > Neighbor Switch",
     false,
     {{Table, 3, {"1.3.6.1.4.1.99321.12.8.1.6.1"}}},
     -1,
     {}},
    {"Single IP > MS Trap Message",
     true,
     {{Scalars, 1, {"1.3.6.1.4.1.99321.12.8.6.1"}}},
     -1,
     {}},
    {"PortInfoPopupMenu > Port Information",
     false,
     {{OneRow, 5, {"1.3.6.1.4.1.99321.11.70.5.2.3.1.1"}}},
     -1,
     {}},
    {"PortInfoPopupMenu > Port Configuration",
     false,
     {{OneRow, 6, {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1"}}},
     -1,
     {}},
};
// clang-format on

std::string parentOf(const std::string& oid) {
    // Drops the last arc, so "1.3.6.1.2.1.2.2.1.5" gives "1.3.6.1.2.1.2.2.1". A string without a
    // dot comes back whole, because rfind returns npos and substr then takes everything.
    return oid.substr(0, oid.rfind('.'));
}

// Tells whether a list's kind byte fits the expected shape. The final return false is reached only
// for a ListShape value outside the three enumerators.
bool shapeMatches(ListShape shape, std::uint8_t kind) {
    switch (shape) {
    case Scalars:
        return kind == SVT_SV;
    case OneRow:
        return kind == MVT_SV;
    case Table:
        // Either table kind passes here. FixedTitlesKindsAndIndexes pins the exact kind for the
        // commands listed in kFixed.
        return kind == MVT_FMV || kind == MVT_UMV;
    }
    return false;
}

// Collects pointers to a command's list specs, which form an array ended by an entry whose table
// is null. A null lists pointer gives an empty vector.
std::vector<const GenericListSpec*> listsOf(const GenericCommand& c) {
    std::vector<const GenericListSpec*> v;
    for (const GenericListSpec* l = c.lists; l && l->table; ++l)
        v.push_back(l);
    return v;
}

// Builds the expected path set from kCatalogue, so a duplicated row would shrink it below 152 and
// stop the test at the assert. Each registered entry must then appear once and be expected, and
// the final set comparison catches rows that no entry covers.
TEST(CatalogueData, EveryGenericCommandOnceAndNoOther) {
    std::set<std::string> expected, seen;
    int visible = 0;
    for (const auto& row : kCatalogue) {
        expected.insert(row.path);
        visible += row.hidden ? 0 : 1;
    }
    // Fixed totals of the catalogue. Adding or removing a row, or flipping a row's hidden flag,
    // means these numbers change with it.
    ASSERT_EQ(expected.size(), 152u);
    EXPECT_EQ(visible, 127);
    for (const CatalogueEntry& e : catalogueEntries()) {
        // insert returns false for a path already seen, which marks a command registered twice.
        EXPECT_TRUE(seen.insert(e.path).second) << "twice: " << e.path;
        EXPECT_TRUE(expected.count(e.path)) << "not in the catalogue: " << e.path;
    }
    EXPECT_EQ(seen, expected);
}

// For every transcribed row, checks the command registered under its path: visibility, number of
// lists, layout, each list's shape, size and OID parents, and the merged row status and formats.
TEST(CatalogueData, ListsRowStatusAndFormatsMatchTheCatalogue) {
    for (const auto& row : kCatalogue) {
        SCOPED_TRACE(row.path);
        const CatalogueEntry* e = findCatalogueEntry(row.path);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->hidden, row.hidden);
        auto lists = listsOf(e->command);
        // The walk over the terminated array and listCount must both agree with the catalogue. The
        // assert stops this row before lists[i] could be indexed past the end.
        ASSERT_EQ(lists.size(), row.lists.size());
        ASSERT_EQ(listCount(e->command), static_cast<int>(row.lists.size()));
        // Example: RIP2 has three lists, so it must use Pages. Fan Table has one Table list,
        // giving Table. Device Information has one Scalars list, giving Editor, as a single OneRow
        // list would.
        bool paged = row.lists.size() > 1;
        EXPECT_EQ(e->command.layout, paged                         ? GenericLayout::Pages
                                     : row.lists[0].shape == Table ? GenericLayout::Table
                                                                   : GenericLayout::Editor);
        std::map<int, std::string> formats;
        int rowStatus = -1;
        for (std::size_t i = 0; i < row.lists.size(); ++i) {
            const GenericListSpec& list = *lists[i];
            const ListRow& want = row.lists[i];
            EXPECT_TRUE(shapeMatches(want.shape, list.kind)) << "list " << i;
            // Page captions must appear exactly on paged commands. A single-list command with a
            // caption fails, and so does a paged one without.
            EXPECT_EQ(list.pageCaption != nullptr, paged) << "list " << i;
            // Asserting the count first keeps the loop below inside the descriptor table.
            ASSERT_EQ(countDescriptors(list.table), want.count) << "list " << i;
            // Each variable lies directly under one of the list's prefixes,
            // and each prefix holds at least one of them.
            std::set<std::string> used;
            // Example: System Time has five variables and two prefixes. Each variable's parent
            // must be one of the two, and both must turn up at least once.
            for (int v = 0; v < want.count; ++v) {
                std::string parent = parentOf(list.table[v].oid);
                EXPECT_TRUE(std::count(want.prefixes.begin(), want.prefixes.end(), parent))
                    << list.table[v].oid << " is under none of the prefixes";
                used.insert(parent);
            }
            // Fails when a prefix in the catalogue row is not the parent of any variable of this
            // list.
            EXPECT_EQ(used, std::set<std::string>(want.prefixes.begin(), want.prefixes.end()));
            // The formats array ends at an entry with a negative variable, and a null formats
            // pointer means the list has none.
            for (const GenericFieldFormat* f = list.formats; f && f->variable >= 0; ++f)
                formats[f->variable] = f->format;
            // Only a non-negative status overwrites, so the value kept comes from the last list
            // that has one.
            if (list.rowStatus >= 0)
                rowStatus = list.rowStatus;
        }
        EXPECT_EQ(rowStatus, row.rowStatus);
        // The maps are compared whole, so an extra format, a missing one, or a different string
        // for the same index all fail.
        EXPECT_EQ(formats, row.formats);
    }
}

// Where the catalogue fixes them: the window title (nullptr keeps the
// window's designed caption), and the first list's kind, index count and
// first label.
struct FixedRow {
    // Menu path of a command, looked up with findCatalogueEntry.
    const char* path;
    // Expected title, or nullptr when the command's title pointer must itself be null rather than
    // any string.
    const char* title;
    // The exact kind of the first list, where the catalogue table above only tells scalars, one
    // row and table apart.
    std::uint8_t kind;
    // Number of index variables of the first list; every SVT_SV row here has 0.
    int keyCount;
    // Label of the first descriptor of the first list. nullptr skips the check, as for RIP2.
    const char* firstLabel;
};

// Fifteen commands, one per row. Virtual Interface Table is the only one with a null title, and it
// also appears in kDesignedCaption, which TitlesFollowTheMenuCaption checks the same way.
const FixedRow kFixed[] = {
    {"Basic Configuration > Device Management > Device Information", "Device Information: ", SVT_SV,
     0, "Total Number Of Port"},
    {"Basic Configuration > Equipment Management > Power Table", "Power Table: ", MVT_FMV, 1,
     "Power Unit Index"},
    {"Basic Configuration > Time Management > Current Time", "Current Time: ", SVT_SV, 0,
     "Time Capacity"},
    {"Basic Configuration > IF-MIB > IfX Table", "IfX Table: ", MVT_UMV, 1, "Interface Index"},
    {"RMON > RMON Control", "RMON Control: ", SVT_SV, 0, "RMON State"},
    {"SNMP V3 > Message Processing and Dispatching", "Message Processingand Dispatching: ", SVT_SV,
     0, "Unknown Security Models"},
    {"SNMP V3 > SNMP Target MIB > Target Address Table", "Target Address Table: ", MVT_UMV, 1,
     "Address Name"},
    {"SNMP V3 > User-based Security Model > User Table", "User Table: ", MVT_UMV, 2, "Engine ID"},
    {"Security Management > Authentication Mode Setting", "Authentication Mode Setting: ", SVT_SV,
     0, "User Authentication Protocol"},
    {"Security Management > 802.1X > Configuration", "802.1X Configuration: ", SVT_SV, 0,
     "System Authentication Control"},
    {"Layer 2 Management > Port Management > Port Control Table", "Port Control Table:", MVT_FMV, 2,
     "Port Index"},
    {"Layer 2 Management > CPU Filter > IP Rule (CPU Filter)", "IP Rule (CPU Filter): ", MVT_UMV, 2,
     "Profile ID"},
    {"Layer 3 Management > RIP2 (RFC1724)", "RIP2: ", SVT_SV, 0, nullptr},
    {"Layer 3 Management > OSPF (RFC1850) > Virtual Interface Table", nullptr, MVT_UMV, 2,
     "Area ID"},
    {"Single IP > Single IP Control", "Single IP Control: ", SVT_SV, 0, "Single IP Status"},
};

// Commands that keep the window's designed caption.
const std::set<std::string> kDesignedCaption = {
    "VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information",
    "Layer 2 Management > QoS Management > 802.1p Default Priority Table",
    "Single IP > Member Switch",
    "Single IP > Candidate Switch",
    "Single IP > Group Information",
    "Layer 3 Management > DNS Basic Configuration",
    "Layer 3 Management > OSPF (RFC1850) > Area Info",
    "Layer 3 Management > OSPF (RFC1850) > Lsdb  Info",
    "Layer 3 Management > OSPF (RFC1850) > Interface Table",
    "Layer 3 Management > IGMP > Interface Table",
    "Layer 3 Management > OSPF (RFC1850) > Virtual Interface Table",
    // The port pop-up's windows take a caption per port.
    "PortInfoPopupMenu > Port Information",
    "PortInfoPopupMenu > Port Configuration",
};

// Titles other than the menu caption followed by ": ".
const std::map<std::string, std::string> kOwnTitle = {
    {"SNMP V3 > Message Processing and Dispatching", "Message Processingand Dispatching: "},
    {"Security Management > 802.1X > Configuration", "802.1X Configuration: "},
    // The windows described column by column keep the captions given there.
    {"Security Management > AAC > AAC Information", "AAC Information Table: "},
    {"Security Management > AAC > Server Group", "Server Group Table: "},
    {"Layer 2 Management > CPU Filter > CPU Filter Control", "CPU Filtering Control: "},
    {"Layer 2 Management > Port Management > Port Control Table", "Port Control Table:"},
    {"Layer 3 Management > RIP2 (RFC1724)", "RIP2: "},
};

// Checks the fixed rows against the first list of each command, then checks RIP2's three pages one
// by one, since its row in kFixed leaves the label unchecked.
TEST(CatalogueData, FixedTitlesKindsAndIndexes) {
    for (const FixedRow& f : kFixed) {
        SCOPED_TRACE(f.path);
        const CatalogueEntry* e = findCatalogueEntry(f.path);
        ASSERT_NE(e, nullptr);
        const GenericCommand& c = e->command;
        // A null expectation requires a null title pointer, not merely an empty or matching
        // string.
        if (f.title) {
            EXPECT_STREQ(c.title, f.title);
        } else {
            EXPECT_EQ(c.title, nullptr);
        }
        // Only the first list is compared here; for RIP2 the later lists' kinds are checked below.
        EXPECT_EQ(c.lists[0].kind, f.kind);
        EXPECT_EQ(c.lists[0].keyCount, f.keyCount);
        if (f.firstLabel) {
            EXPECT_STREQ(c.lists[0].table[0].label, f.firstLabel);
        }
    }
    const CatalogueEntry* rip = findCatalogueEntry("Layer 3 Management > RIP2 (RFC1724)");
    ASSERT_NE(rip, nullptr);
    auto lists = listsOf(rip->command);
    ASSERT_EQ(lists.size(), 3u);
    // Pages follow catalogue order: the globals first, then the two routing tables, which use
    // different table kinds.
    EXPECT_STREQ(lists[0]->pageCaption, "RIP2 Globals");
    EXPECT_STREQ(lists[1]->pageCaption, "Routing Information");
    EXPECT_EQ(lists[1]->kind, MVT_FMV);
    EXPECT_STREQ(lists[2]->pageCaption, "Routing Configuration");
    EXPECT_EQ(lists[2]->kind, MVT_UMV);
}

// Every command outside kDesignedCaption needs a title: its entry in kOwnTitle if it has one,
// otherwise the last menu caption followed by ": ".
TEST(CatalogueData, TitlesFollowTheMenuCaption) {
    for (const CatalogueEntry& e : catalogueEntries()) {
        SCOPED_TRACE(e.path);
        std::string path = e.path;
        if (kDesignedCaption.count(path)) {
            EXPECT_EQ(e.command.title, nullptr);
            continue;
        }
        // Asserted first, so a null title stops this entry before it is compared with a string.
        ASSERT_NE(e.command.title, nullptr);
        auto own = kOwnTitle.find(path);
        // Example: "RMON > RMON Control" gives "RMON Control" and the title "RMON Control: ".
        // "Layer 3 Management > MD5 Information " keeps its trailing space and gives "MD5
        // Information : ".
        std::string caption = path.substr(path.rfind(" > ") + 3);
        // An entry in kOwnTitle replaces the derived title entirely. That covers titles with other
        // wording and "Port Control Table:", which has no trailing space.
        EXPECT_EQ(e.command.title, own != kOwnTitle.end() ? own->second : caption + ": ");
    }
}

// Row status and formats must be usable as they are: the status column can
// take "createAndGo" and "destroy", every format parses and names a variable
// of its list.
TEST(CatalogueData, RowStatusAndFormatsAreUsable) {
    // Runs over every registered command, not just the kCatalogue rows with formats, so any list
    // spec with a status column or formats is checked.
    for (const CatalogueEntry& e : catalogueEntries()) {
        SCOPED_TRACE(e.path);
        for (const GenericListSpec* list : listsOf(e.command)) {
            int count = countDescriptors(list->table);
            // A negative rowStatus means the list has no status column.
            if (list->rowStatus >= 0) {
                // Bounds the index before the descriptor is read.
                ASSERT_LT(list->rowStatus, count);
                const NvSNMPVarDesc& rs = list->table[list->rowStatus];
                EXPECT_EQ(rs.access, ACCESS_READWRITE);
                ASSERT_NE(rs.optionList, nullptr);
                // The add and delete texts are fixed strings, and each must be found in the status
                // column's option list, where a negative result from findByText counts as missing.
                EXPECT_STREQ(list->addText, "createAndGo");
                EXPECT_STREQ(list->deleteText, "destroy");
                EXPECT_GE(rs.optionList->findByText(list->addText), 0);
                EXPECT_GE(rs.optionList->findByText(list->deleteText), 0);
                // A row status column is allowed only on table kinds.
                EXPECT_TRUE(isTableKind(list->kind));
            } else {
                // Without a status column the list offers no add or delete text.
                EXPECT_EQ(list->addText, nullptr);
                EXPECT_EQ(list->deleteText, nullptr);
            }
            // Each format's index must fall inside its list, and each string must parse; an empty
            // optional from tryParseFieldFormat fails the check.
            for (const GenericFieldFormat* f = list->formats; f && f->variable >= 0; ++f) {
                EXPECT_LT(f->variable, count);
                EXPECT_TRUE(tryParseFieldFormat(f->format).has_value()) << f->format;
            }
        }
    }
}

// The records a variable list is built from: index variables first, the
// value-less access kinds only among them, IMPLIED only on the last one.
TEST(CatalogueData, DescriptorTablesAreWellFormed) {
    // The syntaxes a descriptor may carry; any other value fails the check.
    const std::set<std::uint32_t> syntaxes = {
        SYNTAX_INTEGER,   SYNTAX_BITSTR,     SYNTAX_OCTETSTR,   SYNTAX_OBJECTID,
        SYNTAX_IPADDRESS, SYNTAX_COUNTER,    SYNTAX_GUAGE,      SYNTAX_TIMETICKS,
        SYNTAX_COUNTER64, SYNTAX_MACADDRESS, SYNTAX_DISPLAYSTR, SYNTAX_IPV6ADDRESS};
    // The accepted access values. IMPLIED is accepted only combined with not-accessible, never
    // alone or with a readable access.
    const std::set<std::int32_t> accesses = {ACCESS_NOTACCESS, ACCESS_READONLY, ACCESS_WRITEONLY,
                                             ACCESS_READWRITE, ACCESS_NOTACCESS | ACCESS_IMPLIED};
    for (const CatalogueEntry& e : catalogueEntries()) {
        SCOPED_TRACE(e.path);
        for (const GenericListSpec* list : listsOf(e.command)) {
            int count = countDescriptors(list->table);
            EXPECT_GE(list->keyCount, 0);
            // Table kinds allow up to four index variables and every other kind none. keyCount
            // below count keeps at least one variable that is not an index; for example, User
            // Table has 13 variables and 2 indexes.
            EXPECT_LE(list->keyCount, isTableKind(list->kind) ? 4 : 0);
            EXPECT_LT(list->keyCount, count);
            // OIDs must be unique within one list; uniqueness is checked per list, not across a
            // command's lists.
            std::set<std::string> oids;
            for (int i = 0; i < count; ++i) {
                const NvSNMPVarDesc& d = list->table[i];
                SCOPED_TRACE(d.oid);
                EXPECT_TRUE(oids.insert(d.oid).second) << "repeated";
                // Labels must be non-null and non-empty.
                EXPECT_TRUE(d.label && *d.label);
                EXPECT_TRUE(syntaxes.count(d.syntax));
                EXPECT_TRUE(accesses.count(d.access));
                // Not-accessible variables must sit among the first keyCount positions, the index
                // variables.
                if (d.access & ACCESS_NOTACCESS) {
                    EXPECT_LT(i, list->keyCount);
                }
                // IMPLIED is allowed only on the last index, at position keyCount - 1, so with
                // keyCount 0 no descriptor can carry it.
                if (d.access & ACCESS_IMPLIED) {
                    EXPECT_EQ(i, list->keyCount - 1);
                }
                // No descriptor in the catalogue may carry a get or set expression.
                EXPECT_EQ(d.getExpression, nullptr);
                EXPECT_EQ(d.setExpression, nullptr);
                // The OID may hold only digits and dots, which keeps parentOf's result a plain OID
                // prefix.
                EXPECT_EQ(std::string(d.oid).find_first_not_of("0123456789."), std::string::npos);
            }
        }
    }
}

// Each command belongs to one generic item of the menus, and each generic
// item of the menus has its command.
TEST(CatalogueData, CommandsMatchTheMenuTables) {
    // Rebuilds menu paths from the flat menu tables and keeps those of generic items. The set of
    // registered commands must equal this set exactly.
    std::set<std::string> generic;
    // A menu table is a flat array in menu order, ended by an item with a negative depth.
    auto collect = [&](const MenuItemSpec* table, std::string root) {
        std::vector<std::string> stack;
        for (const MenuItemSpec* item = table; item->depth >= 0; ++item) {
            // Truncating to the item's depth drops earlier siblings and their subtrees before the
            // item's own caption goes on. Example: depth 0 "RMON" then depth 1 "RMON Control"
            // gives RMON, RMON Control, and a following depth 1 item replaces the second entry.
            stack.resize(static_cast<std::size_t>(item->depth));
            stack.push_back(item->caption);
            std::string path = root;
            for (const auto& caption : stack)
                path += (path.empty() ? "" : kMenuPathSeparator) + caption;
            // Only generic items are collected, but other items still shape the stack for their
            // children.
            if (item->kind == MenuKind::Generic)
                generic.insert(path);
        }
    };
    collect(kMainMenuItems, "");
    collect(kPortPopupItems, "PortInfoPopupMenu");
    std::set<std::string> commands;
    // The set would fold a path registered twice; EveryGenericCommandOnceAndNoOther catches that
    // case instead.
    for (const CatalogueEntry& e : catalogueEntries())
        commands.insert(e.path);
    EXPECT_EQ(commands, generic);
}

using Steps = std::vector<std::tuple<GenericSizeOp, int, bool>>;

// Lists the command's size steps in their stored order as (operation, amount, scaled) tuples,
// skipping None entries wherever they sit.
Steps stepsOf(const GenericCommand& c) {
    Steps v;
    for (const GenericSizeStep& s : c.size)
        if (s.op != GenericSizeOp::None)
            v.emplace_back(s.op, s.amount, s.scaled);
    return v;
}

// The size adjustments of the catalogue, by command.
TEST(CatalogueData, SizeAdjustments) {
    using enum GenericSizeOp;
    // The scaled 450 height step, shared by many commands and counted below. IfX Table's unscaled
    // 450 step is a different tuple and does not count.
    const auto h450 = std::make_tuple(SetHeight, 450, true);
    // Each listed command must have exactly these steps in this order. An empty list, as for
    // Device Information, requires no steps at all.
    const std::map<std::string, Steps> expected = {
        {"Basic Configuration > Agent Management > MIB Capabilities",
         {{AddWidth, 100, true}, h450}},
        {"Basic Configuration > Equipment Management > Fan Table", {h450}},
        {"Layer 2 Management > CPU Filter > Packet Content Rule (CPU Filter)", {h450}},
        {"Basic Configuration > IF-MIB > IfX Table", {{SetHeight, 450, false}}},
        {"Layer 3 Management > RIP2 (RFC1724)", {{SetWidth, 500, false}, {SetHeight, 500, false}}},
        {"Layer 3 Management > OSPF (RFC1850) > Lsdb  Info",
         {{SetWidth, 600, false}, {SetHeight, 400, false}}},
        {"SNMP V3 > SNMP Engine", {{AddValueColumn, 30, true}}},
        {"Security Management > Authentication Mode Setting",
         {{AddHeight, 10, true}, {SetValueColumn, 142, true}}},
        {"Security Management > SSH > HMAC Algorithm", {{AddHeight, 15, true}}},
        {"Basic Configuration > System Log > System Log State", {{AddHeight, 20, true}}},
        {"Layer 3 Management > OSPF (RFC1850) > Interface Table", {{AddHeight, -50, true}}},
        {"Layer 3 Management > MD5 Information ", {{AddHeight, -80, true}}},
        {"Layer 2 Management > Port Management > Port Information Table",
         {h450, {AddValueColumn, 50, true}}},
        {"Layer 2 Management > Port Management > Port Control Table",
         {h450, {AddValueColumn, 82, true}}},
        {"Layer 2 Management > Multicast Filter", {h450, {SetValueColumn, 180, false}}},
        {"Single IP > Member Switch", {{HideEditButton, 0, false}}},
        {"Security Management > AAC > Server Group", {{HideEditButton, 0, false}}},
        {"Basic Configuration > Device Management > Device Information", {}},
        // The value column first, then the window.
        {"PortInfoPopupMenu > Port Information",
         {{AddValueColumn, 50, true}, {AddWidth, 50, true}}},
        {"PortInfoPopupMenu > Port Configuration",
         {{AddValueColumn, 82, true}, {AddWidth, 82, true}}},
    };
    for (const auto& [path, steps] : expected) {
        SCOPED_TRACE(path);
        const CatalogueEntry* e = findCatalogueEntry(path);
        ASSERT_NE(e, nullptr);
        // Vectors of tuples compare element by element, so the same steps in another order fail;
        // the pop-up windows must put the value column step before the width step.
        EXPECT_EQ(stepsOf(e->command), steps);
    }
    // Counts commands with the scaled 450 height anywhere in their steps. Six of the 32 are listed
    // above, so the rest are held only by this total.
    int tall = 0;
    for (const CatalogueEntry& e : catalogueEntries()) {
        Steps s = stepsOf(e.command);
        tall += std::count(s.begin(), s.end(), h450) ? 1 : 0;
    }
    EXPECT_EQ(tall, 32);
}

// Only these two commands may carry an extra; every other command must have CommandExtra::None.
TEST(CatalogueData, Extras) {
    std::map<std::string, CommandExtra> extras;
    for (const CatalogueEntry& e : catalogueEntries())
        if (e.extra != CommandExtra::None)
            extras[e.path] = e.extra;
    const std::map<std::string, CommandExtra> expected = {
        {"Security Management > 802.1X > Configuration", CommandExtra::Dot1xMenuState},
        {"RMON > RMON Control", CommandExtra::RmonMenuStateOnClose},
    };
    EXPECT_EQ(extras, expected);
}

// The windows whose lists hold 64-bit counters talk SNMPv2c on an SNMPv1
// session, not only "IfX Table".
TEST(CatalogueData, WindowsWithCounter64TalkV2c) {
    // The sets are compared whole, so the test fails for another command where talksV2cWhileOpen
    // returns true, and for any of these four where it returns false.
    std::set<std::string> v2c;
    for (const CatalogueEntry& e : catalogueEntries())
        if (talksV2cWhileOpen(e.command))
            v2c.insert(e.path);
    const std::set<std::string> expected = {
        "Basic Configuration > IF-MIB > IfX Table",
        "VLAN > 802.1P > High Capacity > Port Table",
        "Security Management > 802.1X > Port Session Statistics",
        "Security Management > 802.1X > MAC Base Authentication > Session Information",
    };
    EXPECT_EQ(v2c, expected);
}

} // namespace

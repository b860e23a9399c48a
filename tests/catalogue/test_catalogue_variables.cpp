// Every generic variable that the descriptions of the windows name, checked
// against tables transcribed from those descriptions: per window its title,
// list kind, keys and each variable's position, OID, label, syntax, access and
// value set; and, over the whole catalogue, the value set behind every label
// that the option-list catalogue ties to one.
#include "catalogue/Catalogue.h"
#include "core/NvOptionList.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Values = std::vector<std::pair<int, std::string>>;

// How a described variable may be used. accessBits turns Key into ACCESS_NOTACCESS, RO into
// ACCESS_READONLY and RW into ACCESS_READWRITE. The window test also requires the Key entries to
// be exactly the first keyCount variables of a window, so a Key placed after an RO or RW entry
// fails.
enum Access { Key, RO, RW };

// One variable as described: its column under the list's prefix, label,
// syntax (0: not said), access and values (nullopt: not said; empty: none).
struct Var {
    // Joined to the window's prefix with a dot to give the expected OID. With prefix
    // "1.3.6.1.4.1.99321.12.5" and column "2.3", the catalogue descriptor must carry
    // "1.3.6.1.4.1.99321.12.5.2.3". The column may therefore span several arcs, as the AAC windows
    // use.
    const char* column;
    // Compared as text with the descriptor's label. RowStatusIsTheDescribedColumn also searches it
    // for the substring "Row Status" to work out which index the entry must name as its row status
    // column.
    const char* label;
    // Compared only when nonzero, so most pop-up and AAC variables leave their syntax unchecked.
    // The k-aliases below name the SYNTAX_ constants that are checked.
    std::uint32_t syntax;
    // Checked on every variable through accessBits, unlike syntax and values, which may be left
    // unsaid.
    Access access;
    // When set, it is compared pair by pair, in order, with valuesOf of the descriptor's option
    // list. The same numbers in a different order, or different text, count as a mismatch.
    std::optional<Values> values = std::nullopt;
};

// One catalogue entry as its description gives it, looked up by path. It is checked against the
// entry's single generic list and against that list's descriptor table, position by position.
struct Window {
    // Lookup key passed to findCatalogueEntry. It also labels failures through SCOPED_TRACE, so it
    // must match the catalogue's path string exactly.
    const char* path;
    // Expected command title, compared as text. nullptr skips the check, which is how both
    // PortInfoPopupMenu windows are given.
    const char* title;
    // Expected list kind, compared with GenericListSpec::kind, for example MVT_SV for a pop-up,
    // SVT_SV for a scalar window, MVT_UMV or MVT_FMV for tables.
    std::uint8_t kind;
    // Number of index variables at the head of vars. It must equal the list's keyCount and the
    // number of leading Key entries. For example, the rule tables use 2 (Profile ID, Access ID)
    // and the mask tables use 1.
    int keyCount;
    // OID shared by every variable of the window. Each Var::column is appended after a dot.
    const char* prefix;
    // Listed in the catalogue's table order. Entry i is compared with table[i], so inserting or
    // reordering a variable here shifts every later comparison.
    std::vector<Var> vars;
};

// The empty set: the variable's option list must yield no items. Because valuesOf returns an empty
// vector for a null list, this also passes when the descriptor has no option list at all.
const Values kNone{};
// The six row states, numbered 1 to 6. Used for every "Row Status" column described with values.
const Values kRowStatus{{1, "active"},      {2, "notInService"},  {3, "notReady"},
                        {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}};
// Numbered 1 for enabled and 2 for disabled. The next set uses 2 and 3 for the same words, and the
// two are not interchangeable, since pairs are compared exactly.
const Values kEnabledDisabled{{1, "enabled"}, {2, "disabled"}};
// The AAC Authen Admin State set: disabled is 2 and enabled is 3, listed with disabled first. That
// order is part of the expectation.
const Values kDisabledEnabled{{2, "disabled"}, {3, "enabled"}};
// Verbs rather than adjectives. Used for the TCP Flag Bit and Protocol ID options of the IP mask,
// and compared only with that exact spelling.
const Values kEnableDisable{{1, "enable"}, {2, "disable"}};
// Shared by the Permit column of all three CPU filter rule tables.
const Values kDenyPermit{{1, "deny"}, {2, "permit"}};
// Also listed in kLabelledSets for "Use Protocol Type" and "Protocol". The window test and
// LabelledValueSets both hold those variables to this set.
const Values kProtocolType{{1, "none"}, {2, "icmp"}, {3, "igmp"},
                           {4, "tcp"},  {5, "udp"},  {6, "protocolId"}};
// Shared by the TCP and UDP options of the IP mask. It also appears in kLabelledSets under those
// two labels.
const Values kTcpUdpOption{{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}};
// Expected on all eight Auth Protocol columns of the server group table.
const Values kServerGroupProtocol{{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"},
                                  {4, "radius"}, {5, "none"},    {6, "other"}};

// Short names for the syntax constants, so the table rows stay on one line. A syntax written as 0
// instead is skipped by the window test.
constexpr std::uint32_t kInt = SYNTAX_INTEGER;
constexpr std::uint32_t kText = SYNTAX_DISPLAYSTR;
constexpr std::uint32_t kOctets = SYNTAX_OCTETSTR;
constexpr std::uint32_t kBits = SYNTAX_BITSTR;
constexpr std::uint32_t kMac = SYNTAX_MACADDRESS;
constexpr std::uint32_t kIp = SYNTAX_IPADDRESS;

// clang-format off
const std::vector<Window> kWindows = {
    // --- Port pop-up: one port's row ------------------------------------------------
    {"PortInfoPopupMenu > Port Information", nullptr, MVT_SV, 0, "1.3.6.1.4.1.99321.11.70.5.2.3.1.1", {
        {"3", "Port Info Unit ID", 0, RO},
        {"4", "Port Info Type", 0, RO, Values{{0, "portType-none"}, {2, "portType-100Base-T"}, {3, "portType-100Base-X"}, {4, "portType-1000Base-T"}, {5, "portType-1000Base-X"}, {6, "portType-10GBase-R"}, {7, "portType-10GBase-CX4"}, {8, "portType-SIO"}, {9, "portType-module-empty"}, {10, "portType-user-last"}}},
        {"5", "Port Info Link Status", 0, RO, Values{{1, "other"}, {2, "link-pass"}, {3, "link-fail"}}},
        {"6", "Port Info Nway Status", 0, RO},
        {"7", "Port Info Error Disable Reason", 0, RO, Values{{1, "err-none"}, {2, "storm-control"}, {3, "lbd-control"}}},
    }},
    {"PortInfoPopupMenu > Port Configuration", nullptr, MVT_SV, 0, "1.3.6.1.4.1.99321.11.70.5.2.3.2.1", {
        {"3", "Unit Index", 0, RO},
        {"4", "Admin State", 0, RW},
        {"5", "Nway State", 0, RW},
        {"6", "Flow Control State", 0, RW},
        {"7", "Lock State", 0, RW},
        {"8", "MAC Notify State", 0, RW},
    }},

    // --- Authentication servers: the four configuration windows ------------------------
    {"Security Management > AAC > AAC Control", "AAC Control: ", SVT_SV, 0, "1.3.6.1.4.1.99321.12.5", {
        {"1.1", "AAC Authen Admin State", kInt, RW, kDisabledEnabled},
    }},
    {"Security Management > AAC > AAC Information", "AAC Information Table: ", SVT_SV, 0, "1.3.6.1.4.1.99321.12.5", {
        {"2.1", "AAC Max Method List", 0, RO},
        {"2.2", "AAC Max Enable Method List", 0, RO},
        {"2.3", "AAC Max ServerGroup", 0, RO},
        {"2.4", "AAC Max Server", 0, RO},
        {"8.1", "AAC Response Timeout[1..255]", 0, RW},
        {"8.2", "AAC Attempt[1..255]", 0, RW},
    }},
    {"Security Management > AAC > Login Information", "Login Information: ", SVT_SV, 0, "1.3.6.1.4.1.99321.12.5.7", {
        {"1.1", "AP Console Login Method", kText, RW},
        {"2.1", "AP Console Enable Method", kText, RW},
        {"1.2", "AP Telnet Login Method", kText, RW},
        {"2.2", "AP Telnet Enable Method", kText, RW},
        {"1.3", "AP SSH Login Method", kText, RW},
        {"2.3", "AP SSH Enable Method", kText, RW},
        {"1.4", "AP Http Login Method", kText, RW},
        {"2.4", "AP Http Enable Method", kText, RW},
    }},
    {"Security Management > AAC > Server Group", "Server Group Table: ", MVT_FMV, 1, "1.3.6.1.4.1.99321.12.5.9.1", {
        {"1", "AAC Server Group Name", 0, Key},
        {"2", "AAC Server Group IP Address1", 0, RO},
        {"3", "AAC Server Group Auth Protocol1", 0, RO, kServerGroupProtocol},
        {"4", "AAC Server Group IP Address2", 0, RO},
        {"5", "AAC Server Group Auth Protocol2", 0, RO, kServerGroupProtocol},
        {"6", "AAC Server Group IP Address3", 0, RO},
        {"7", "AAC Server Group Auth Protocol3", 0, RO, kServerGroupProtocol},
        {"8", "AAC Server Group IP Address4", 0, RO},
        {"9", "AAC Server Group Auth Protocol4", 0, RO, kServerGroupProtocol},
        {"10", "AAC Server Group IP Address5", 0, RO},
        {"11", "AAC Server Group Auth Protocol5", 0, RO, kServerGroupProtocol},
        {"12", "AAC Server Group IP Address6", 0, RO},
        {"13", "AAC Server Group Auth Protocol6", 0, RO, kServerGroupProtocol},
        {"14", "AAC Server Group IP Address7", 0, RO},
        {"15", "AAC Server Group Auth Protocol7", 0, RO, kServerGroupProtocol},
        {"16", "AAC Server Group IP Address8", 0, RO},
        {"17", "AAC Server Group Auth Protocol8", 0, RO, kServerGroupProtocol},
        {"18", "AAC Server Group Row Status", 0, RW, kRowStatus},
    }},

    // --- CPU filter: the switch, the profiles, the rules ---------------------------------
    {"Layer 2 Management > CPU Filter > CPU Filter Control", "CPU Filtering Control: ", SVT_SV, 0, "1.3.6.1.4.1.99321.12.9.1", {
        {"1", "CPU Interface Filtering State", 0, RW},
    }},
    // The "Use ..." and option columns carry the value sets that the same
    // labels have in the profile and rule tables of the switch's ACLs.
    {"Layer 2 Management > CPU Filter > Ethernet Mask (CPU Filter)", "Ethernet Mask (CPU Filter): ", MVT_UMV, 1, "1.3.6.1.4.1.99321.12.9.4.1.1", {
        {"1", "CPU ACL Ethernet Profile ID", kInt, Key},
        {"2", "CPU ACL Ethernet Use VLAN", kInt, RW, kEnabledDisabled},
        {"3", "CPU ACL Ethernet MAC Address Mask State", kInt, RW, Values{{1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}}},
        {"4", "CPU ACL Ethernet Source MAC Address Mask", kMac, RW},
        {"5", "CPU ACL Ethernet Destination MAC Address Mask", kMac, RW},
        {"6", "CPU ACL Ethernet Use 8021P", kInt, RW, kEnabledDisabled},
        {"7", "CPU ACL Ethernet Use Ethernet Type", kInt, RW, kEnabledDisabled},
        {"8", "CPU ACL Ethernet Row Status", kInt, RW, kRowStatus},
    }},
    {"Layer 2 Management > CPU Filter > IP Mask (CPU Filter)", "IP Mask (CPU Filter): ", MVT_UMV, 1, "1.3.6.1.4.1.99321.12.9.4.2.1", {
        {"1", "Profile ID", kInt, Key},
        {"2", "Use VLAN", kInt, RW, kEnabledDisabled},
        {"3", "IP Address Mask State", kInt, RW, Values{{1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}}},
        {"4", "IP Address Mask Source", kIp, RW},
        {"5", "IP Address Mask Destination", kIp, RW},
        {"6", "Use DSCP", kInt, RW, kEnabledDisabled},
        {"7", "Use Protocol Type", kInt, RW, kProtocolType},
        {"8", "ICMP Option", kInt, RW, Values{{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}}},
        {"9", "IGMP Option", kInt, RW, kEnabledDisabled},
        {"10", "TCP Option", kInt, RW, kTcpUdpOption},
        {"11", "UDP Option", kInt, RW, kTcpUdpOption},
        {"12", "TCP or UDP Srouce Port Mask", kOctets, RW},
        {"13", "TCP or UDP Destination Port Mask", kOctets, RW},
        {"14", "TCP Flag Bit", kInt, RW, kEnableDisable},
        {"15", "TCP Flag Bit Mask", kInt, RW, kNone},
        {"16", "Protocol ID Option", kInt, RW, kEnableDisable},
        {"17", "Protocol ID Mask", kInt, RW, kNone},
        {"18", "User Mask", kOctets, RW},
        {"19", "Row Status", kInt, RW, kRowStatus},
    }},
    {"Layer 2 Management > CPU Filter > Packet Content Mask (CPU Filter)", "Packet Content Mask (CPU Filter): ", MVT_UMV, 1, "1.3.6.1.4.1.99321.12.9.4.3.1", {
        {"1", "Profile ID", kInt, Key},
        {"2", "Packet Content Offset Mask[1-15]", kOctets, RW},
        {"3", "Packet Content Offset Mask[16-31]", kOctets, RW},
        {"4", "Packet Content Offset Mask[32-47]", kOctets, RW},
        {"5", "Packet Content Offset Mask[48-63]", kOctets, RW},
        {"6", "Packet Content Offset Mask[64-79]", kOctets, RW},
        {"7", "Row Status", kInt, RW, kRowStatus},
    }},
    {"Layer 2 Management > CPU Filter > Ethernet Rule (CPU Filter)", "Ethernet Rule (CPU Filter): ", MVT_UMV, 2, "1.3.6.1.4.1.99321.12.9.5.1.1", {
        {"1", "Profile ID", kInt, Key},
        {"2", "Access ID", kInt, Key},
        {"3", "VLAN", kText, RW},
        {"4", "Rule Source MAC Address", kMac, RW},
        {"5", "Rule Destination MAC Address", kMac, RW},
        {"6", "8021P", kInt, RW, kNone},
        {"7", "Ethernet Type", kOctets, RW},
        {"8", "Permit", kInt, RW, kDenyPermit},
        {"9", "Port", kBits, RW},
        {"10", "Time Range Name", kText, RW},
        {"11", "Row Status", kInt, RW, kRowStatus},
    }},
    {"Layer 2 Management > CPU Filter > IP Rule (CPU Filter)", "IP Rule (CPU Filter): ", MVT_UMV, 2, "1.3.6.1.4.1.99321.12.9.5.2.1", {
        {"1", "Profile ID", kInt, Key},
        {"2", "Access ID", kInt, Key},
        {"3", "VLAN", kText, RW},
        {"4", "Source IP Address", kIp, RW},
        {"5", "Destination IP address", kIp, RW},
        {"6", "DSCP", kInt, RW, kNone},
        {"7", "Protocol", kInt, RO, kProtocolType},
        {"8", "Type", kInt, RW, kNone},
        {"9", "Code", kInt, RW, kNone},
        {"10", "Source Port", kInt, RW, kNone},
        {"11", "Destination Port", kInt, RW, kNone},
        {"12", "Flag Bits", kInt, RW, kNone},
        {"13", "Protocol ID", kInt, RW, kNone},
        {"14", "User Mask", kOctets, RW},
        {"15", "Permit", kInt, RW, kDenyPermit},
        {"16", "Port", kBits, RW},
        {"17", "Time Range Name", kText, RW},
        {"18", "Row Status", kInt, RW, kRowStatus},
    }},
    {"Layer 2 Management > CPU Filter > Packet Content Rule (CPU Filter)", "Packet Content Rule (CPU Filter): ", MVT_UMV, 2, "1.3.6.1.4.1.99321.12.9.5.3.1", {
        {"1", "Profile ID", kInt, Key},
        {"2", "Access ID", kInt, Key},
        {"3", "Payload Offset [1-15]", kOctets, RW},
        {"4", "Payload Offset [16-31]", kOctets, RW},
        {"5", "Payload Offset [32-47]", kOctets, RW},
        {"6", "Payload Offset [48-63]", kOctets, RW},
        {"7", "Payload Offset [64-79]", kOctets, RW},
        {"8", "Permit", kInt, RW, kDenyPermit},
        {"9", "Port", kBits, RW},
        {"10", "Time Range Name", kText, RW},
        {"11", "Row Status", kInt, RW, kRowStatus},
    }},
};

// The value sets of the option-list catalogue with the labels of variables
// that use them. A label may belong to several sets.
const std::vector<std::pair<Values, std::vector<std::string>>> kLabelledSets = {
    {{{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"}},
     {"AAC Server Group Auth Protocol1", "AAC Server Group Auth Protocol2"}},
    {{{1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}},
     {"Use Protocol Type", "Protocol"}},
    {{{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}},
     {"TCP Option", "UDP Option"}},
    {{{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"}, {6, "local"}, {8, "none"}, {9, "other"}},
     {"Method1 Type", "Method2 Type"}},
    {{{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"}, {7, "local-enable"}, {8, "none"}, {9, "other"}},
     {"Enable Method1 Type", "Enable Method2 Type"}},
    {{{1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}},
     {"MAC Address Mask State", "CPU ACL Ethernet MAC Address Mask State"}},
    {{{1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}},
     {"Address Mask State", "IP Address Mask State"}},
    {{{1, "none"}, {2, "start"}},
     {"FS File Rename Activity", "Guest VLAN Delete State"}},
    {{{1, "other"}, {2, "enable"}, {3, "disable"}},
     {"State", "ACL Mode State"}},
    {{{1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}},
     {"Type"}},
    {{{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}},
     {"Status"}},
    {{{1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"}},
     {"Status"}},
    {{{1, "disabled"}, {2, "enabled"}},
     {"Storm Control Broadcast Status", "Storm Control Multicast Status"}},
    {{{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}},
     {"ICMP Option"}},
    {{{1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"}, {5, "authenticated"}, {6, "aborting"}, {7, "held"}, {8, "forceAuth"}, {9, "forceUnauth"}},
     {"PAE State"}},
    {{{1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"}, {7, "initialize"}},
     {"Backend  State", "Backend State"}},
    {{{1, "authorized"}, {2, "unauthorized"}},
     {"Control Led Port Status", "Port Status"}},
    {{{1, "remoteAuthServer"}, {2, "localAuthServer"}},
     {"Session Authentic Method", "Authentic Method"}},
    {{{1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"}, {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"}, {999, "notTerminatedYet"}},
     {"Session Terminate Cause", "Terminate Cause"}},
    {{{0, "both"}, {1, "in"}},
     {"Administrative Controlled Directions", "Operational Controlled Directions"}},
    {{{1, "other"}, {2, "invalid"}, {3, "valid"}},
     {"Status", "State"}},
    {{{0, "disabled"}, {1, "enabled"}},
     {"Relay DHCP Option82 State", "Relay DHCP Option82 Check State"}},
    {{{2, "invalid"}, {3, "valid"}},
     {"Relay DNS Control State", "Status"}},
    {{{1, "none"}, {2, "disabled"}, {3, "enabled"}},
     {"Area Summary State", "Area Translate State"}},
    {{{1, "initialize"}, {2, "backup"}, {3, "master"}},
     {"State", "Virtual Router State"}},
    {{{1, "up"}, {2, "down"}},
     {"Admin State", "Administrate State"}},
    {{{1, "noAuthentication"}, {2, "simpleTextPassword"}, {3, "ipAuthenticationHeader"}},
     {"Auth Type", "Authentication Type"}},
    {{{1, "other"}, {2, "disable"}, {3, "enable"}},
     {"MLD Snooping Control State", "MLD Snooping Fast Done State"}},
    {{{1, "denyNextPort"}, {2, "denyLowPriorityPort"}},
     {"PoE System Power Disconnect Method", "PoE System Info Power Disconnect Method"}},
    {{{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}},
     {"Server Auth Protocol", "AAC Control Server Auth Protocol"}},
    {{{2, "enable"}, {3, "disable"}},
     {"Port State", "Admin State"}},
    {{{1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}},
     {"Security Level", "Access Security Level"}},
    {{{1, "included"}, {2, "excluded"}},
     {"Notify Filter Type", "VACM View Tree Family Type"}},
    {{{1, "disabled"}, {2, "blocking"}, {3, "listening"}, {4, "learning"}, {5, "forwarding"}, {6, "broken"}},
     {"State", "Status"}},
    {{{1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}},
     {"Protocol Capability"}},
    {{{0, "critical"}, {1, "warning"}, {2, "information"}},
     {"System Severity Trap Control", "System Severity Log Control"}},
    {{{0, "true"}, {1, "false"}, {2, "auto"}},
     {"MSTP Port Admin P2P", "MSTP Port Oper P2P"}},
    {{{1, "copper"}, {2, "fiber"}},
     {"Port Info Medium Type", "Medium Type"}},
    {{{2, "disable"}, {3, "enable"}},
     {"IGMP Control State", "IGMP Fast Leave State"}},
    {{{1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}},
     {"Admin Mode", "Oper Mode"}},
    {{{1, "independent"}, {2, "shared"}},
     {"Type", "Default VLAN Constraint Type"}},
    {{{1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}},
     {"IP Address Mask State"}},
    {{{2, "authProtocolLocal"}, {4, "authProtocolRadiusEap"}},
     {"User Authentication Protocol"}},
    {{{1, "portBase"}, {2, "macBase"}, {3, "none"}},
     {"Device Authentication Mode"}},
    {{{1, "RadiusServerIndex-1"}, {2, "RadiusServerIndex-2"}, {3, "RadiusServerIndex-3"}},
     {"Server Index"}},
    {{{1, "acctServiceIndex-network"}, {2, "acctServiceIndex-exec"}, {3, "acctServiceIndex-system"}},
     {"Service Index"}},
    {{{1, "RadiusAcctServiceMethodNone"}, {2, "RadiusAcctServiceMethodRadius"}},
     {"Service Method"}},
    {{{1, "radiusAcctServiceModeNone"}, {2, "radiusAcctServiceModeStartStop"}, {3, "radiusAcctServiceModeStopOnly"}},
     {"Service Mode"}},
    {{{0, "other"}, {1, "lowVoltage"}, {2, "overCurrent"}, {3, "working"}, {4, "fail"}, {5, "connect"}, {6, "disconnect"}},
     {"Power Status"}},
    {{{0, "other"}, {1, "working"}, {2, "fail"}},
     {"Fan Status"}},
    {{{1, "enabled"}, {2, "disabled"}, {3, "other"}},
     {"Equipment Mode"}},
    {{{1, "other"}, {2, "auto"}, {3, "stand-alone"}, {4, "master"}, {5, "slave"}},
     {"Management Current Mode", "Mgmt Current Mode"}},
    {{{0, "disable"}, {1, "repeating"}, {2, "annual"}},
     {"Summer Time Status"}},
    {{{0, "system"}, {1, "server1"}, {2, "server2"}},
     {"Time Source"}},
    {{{0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}},
     {"FS Media Info Media ID"}},
    {{{1, "dir"}, {2, "file"}},
     {"FS Directory Attribute"}},
    {{{1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}},
     {"Port Control"}},
    {{{1, "disconnected"}, {2, "logoff"}, {3, "connecting"}, {4, "authenticating"}, {5, "authenticated"}, {6, "acquired"}, {7, "held"}},
     {"PAE State"}},
    {{{1, "include"}, {2, "exclude"}},
     {"Source Filter Mode"}},
    {{{1, "other"}, {2, "manual"}, {3, "bootp"}, {4, "dhcp"}},
     {"Mode"}},
    {{{1, "other"}, {2, "up"}, {3, "down"}},
     {"Oper State"}},
    {{{1, "other"}, {2, "static"}, {3, "dynamic"}},
     {"Type"}},
    {{{1, "primary"}, {2, "backup"}},
     {"Backup State"}},
    {{{0, "replace"}, {1, "drop"}, {2, "keep"}},
     {"Relay DHCP Option82 Policy"}},
    {{{1, "other"}, {2, "rip"}, {3, "ospf"}, {4, "static"}, {5, "local"}},
     {"Source Protocol"}},
    {{{1, "other"}, {2, "rip"}, {3, "ospf"}},
     {"Destination Protocol"}},
    {{{1, "other"}, {2, "all"}, {3, "type-1"}, {4, "type-2"}, {5, "internal"}, {6, "external"}, {7, "inter-E1"}, {8, "inter-E2"}, {9, "extType1"}, {10, "extType2"}},
     {"Type"}},
    {{{1, "active"}, {4, "createAndGo"}, {6, "destroy"}},
     {"Status"}},
    {{{1, "normal"}, {2, "stub"}, {3, "nssa"}},
     {"Area Type"}},
    {{{1, "down"}, {4, "pointToPoint"}},
     {"State"}},
    {{{1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}},
     {"Type"}},
    {{{1, "down"}, {2, "loopback"}, {3, "waiting"}, {4, "pointToPoint"}, {5, "designatedRouter"}, {6, "backupDesignatedRouter"}, {7, "otherDesignatedRouter"}},
     {"State"}},
    {{{1, "blocked"}, {2, "multicast"}, {3, "unicast"}},
     {"Multicast Forwarding"}},
    {{{1, "routerLink"}, {2, "networkLink"}, {3, "summaryLink"}, {4, "asSummaryLink"}, {5, "asExternalLink"}, {6, "multicastLink"}, {7, "nssaExternalLink"}},
     {"Type"}},
    {{{5, "asExternalLink"}, {7, "nssaExternalLink"}},
     {"Type"}},
    {{{0, "unrecognized"}, {1, "type-1"}, {2, "type-2"}},
     {"Metric Type"}},
    {{{0, "other"}, {1, "disabled"}, {2, "enabled"}},
     {"Check Critical IP State"}},
    {{{1, "other"}, {2, "reject"}, {3, "local"}, {4, "remote"}},
     {"Type"}},
    {{{1, "other"}, {2, "local"}, {3, "netmgmt"}, {4, "icmp"}, {5, "egp"}, {6, "ggp"}, {7, "hello"}, {8, "rip"}, {9, "isIs"}, {10, "esIs"}, {11, "ciscoIgrp"}, {12, "bbnSpfIgp"}, {13, "ospf"}, {14, "bgp"}, {15, "idpr"}, {16, "ciscoEigrp"}},
     {"Protocol"}},
    {{{1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}},
     {"Type"}},
    {{{1, "None"}, {2, "Simple Password"}},
     {"Authentication Type"}},
    {{{1, "doNotSend"}, {2, "ripVersion1"}, {3, "rip1Compatible"}, {4, "ripVersion2"}},
     {"Interface Send"}},
    {{{1, "rip1"}, {2, "rip2"}, {3, "rip1OrRip2"}, {4, "doNotRecieve"}},
     {"Accepted RIP Version"}},
    {{{1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}},
     {"IF Config Status"}},
    {{{1, "other"}, {2, "querier"}, {3, "non-querier"}},
     {"MLD Snooping Current State"}},
    {{{1, "critical"}, {2, "high"}, {3, "low"}},
     {"Priority"}},
    {{{1, "class0"}, {2, "class1"}, {3, "class2"}, {4, "class3"}, {5, "user-defined"}},
     {"Power Limit"}},
    {{{1, "on"}, {2, "off"}, {3, "error"}},
     {"Led Status"}},
    {{{1, "dot1q-vlan"}, {2, "protocol-ip"}, {3, "protocol-ipx802dot3"}, {4, "protocol-ipx802dot2"}, {5, "protocol-ipxSnap"}, {6, "protocol-ipxEthernet2"}, {7, "protocol-appleTalk"}, {8, "protocol-decLat"}, {10, "protocol-sna802dot2"}, {11, "protocol-snaEthernet2"}, {12, "protocol-netBios"}, {13, "protocol-xns"}, {14, "protocol-vines"}, {15, "protocol-ipV6"}, {16, "protocol-userDefined"}, {17, "protocol-rarp"}},
     {"Protocol Type"}},
    {{{1, "ethernet"}, {2, "llc"}, {3, "snap"}, {4, "all"}},
     {"Encap Type"}},
    {{{1, "running"}, {2, "warmBoot"}, {3, "coldBoot"}},
     {"Reset Control"}},
    {{{1, "ip"}, {2, "bridge"}, {3, "decnet"}, {4, "other"}},
     {"Operate Protocol"}},
    {{{0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}},
     {"SSH Session Key Rekeying"}},
    {{{1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}},
     {"Certificate File Ctrl"}},
    {{{1, "none"}, {2, "rsa"}, {3, "dsa"}},
     {"Certificate File Show Satus"}},
    {{{1, "add"}, {2, "delete"}},
     {"AAC Control Server Row State"}},
    {{{1, "strict"}, {2, "fuzzy"}},
     {"Safeguard mode"}},
    {{{1, "normal"}, {2, "exhausted"}},
     {"Safeguard Current Status"}},
    {{{1, "arp"}, {2, "acl"}},
     {"Mode"}},
    {{{2, "blockByAddrBind"}, {3, "delete"}},
     {"Blocked Type"}},
    {{{1, "cs"}, {2, "cas"}, {3, "ms"}},
     {"Single IP Role"}},
    {{{1, "commander"}, {2, "candidate"}, {3, "member"}},
     {"Role"}},
    {{{1, "trap"}, {2, "inform"}},
     {"Type"}},
    {{{1, "exact"}, {2, "prefix"}},
     {"Access Context Match"}},
    {{{1, "unknown"}, {2, "decLb100"}, {3, "ieee8021d"}},
     {"STP Version"}},
    {{{0, "STP Compatibility"}, {2, "RSTP"}},
     {"STP Version"}},
    {{{0, "forceTrue"}, {1, "forceFalse"}, {2, "Auto"}},
     {"Administrate Point To Point"}},
    {{{0, "stp"}, {1, "rstp"}, {2, "mstp"}},
     {"STP Version"}},
    {{{1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}},
     {"Type"}},
    {{{1, "other"}, {2, "in-use"}, {3, "not-in-use"}},
     {"Console Status"}},
    {{{1, "other"}, {2, "proceeding"}, {3, "completed"}, {4, "failed"}},
     {"Device Configuration Status"}},
    {{{1, "other"}, {2, "in-process"}, {3, "invalid-file"}, {4, "violation"}, {5, "file-not-found"}, {6, "disk-full"}, {7, "complete"}, {8, "time-out"}, {9, "not-format"}, {10, "memory-full"}},
     {"Firmware Download Status"}},
    {{{0, "not-supported"}, {1, "supported"}},
     {"Dual Image Status"}},
    {{{1, "other"}, {2, "cold-start"}, {4, "no-reset"}},
     {"System Reset State"}},
    {{{1, "other"}, {2, "console"}, {3, "out-of-band"}, {4, "notAvail"}},
     {"Rs232 Port Config"}},
    {{{1, "other"}, {2, "cfg"}, {4, "log"}, {5, "all"}},
     {"Save Config"}},
    {{{1, "other"}, {2, "network-load"}, {3, "out-of-band-load"}},
     {"Agent File Transfer Type"}},
    {{{1, "other"}, {2, "upload"}, {3, "download"}},
     {"Agent File Load Type"}},
    {{{1, "other"}, {2, "inactive"}, {3, "start"}},
     {"Agent File Control"}},
    {{{1, "cfgId-1"}, {2, "cfgId-2"}},
     {"Config Control ID"}},
    {{{1, "active"}, {2, "delete"}, {3, "bootup"}, {4, "none"}},
     {"Config Action"}},
    {{{1, "other"}, {2, "disabled"}, {3, "bootp"}, {4, "dhcp"}},
     {"Agent IP Get IP From"}},
    {{{2, "false"}},
     {"Promiscuous Mode"}},
    {{{1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}},
     {"Storm Trap Control"}},
    {{{1, "shutdown"}, {2, "drop"}},
     {"Storm Control Action Status"}},
    {{{1, "yes"}, {2, "no"}},
     {"Storm Control Shutdown Forever"}},
    {{{0, "cist"}, {1, "msti"}},
     {"Type"}},
    {{{1, "other"}, {2, "disabled"}, {3, "discarding"}, {4, "learning"}, {5, "forwarding"}, {6, "broken"}, {7, "no-stp-enabled"}, {8, "err-disabled"}},
     {"MST Port Status"}},
    {{{0, "disable"}, {1, "alternate"}, {2, "backup"}, {3, "root"}, {4, "desinated"}, {5, "master"}, {6, "nonstp"}, {7, "loopback"}},
     {"MST Port Role"}},
    {{{1, "normal"}, {2, "active"}},
     {"Clean All Statistic Counter"}},
    {{{1, "forward-all-groups"}, {2, "forward-unregistered-groups"}, {3, "filter-unregistered-groups"}},
     {"Mode"}},
    {{{0, "none"}, {1, "permit"}, {2, "deny"}},
     {"Access"}},
    {{{1, "valid"}, {2, "invalid"}},
     {"Delete State"}},
    {{{0, "portType-none"}, {2, "portType-100Base-T"}, {3, "portType-100Base-X"}, {4, "portType-1000Base-T"}, {5, "portType-1000Base-X"}, {6, "portType-10GBase-R"}, {7, "portType-10GBase-CX4"}, {8, "portType-SIO"}, {9, "portType-module-empty"}, {10, "portType-user-last"}},
     {"Port Info Type"}},
    {{{1, "other"}, {2, "link-pass"}, {3, "link-fail"}},
     {"Port Info Link Status"}},
    {{{0, "link-down"}, {1, "full-10Mbps-8023x"}, {2, "full-10Mbps-none"}, {3, "half-10Mbps-backp"}, {4, "half-10Mbps-none"}, {5, "full-100Mbps-8023x"}, {6, "full-100Mbps-none"}, {7, "half-100Mbps-backp"}, {8, "half-100Mbps-none"}, {9, "full-1Gigabps-8023x"}, {10, "full-1Gigabps-none"}, {11, "half-1Gigabps-backp"}, {12, "half-1Gigabps-none"}, {13, "full-10Gigabps-8023x"}, {14, "full-10Gigabps-none"}, {15, "half-10Gigabps-8023x"}, {16, "half-10Gigabps-none"}, {17, "empty"}, {18, "err-disabled"}},
     {"Port Info Nway Status"}},
    {{{1, "err-none"}, {2, "storm-control"}, {3, "lbd-control"}},
     {"Port Info Error Disable Reason"}},
    {{{1, "other"}, {2, "nway-enabled"}, {3, "nway-disabled-10Mbps-Half"}, {4, "nway-disabled-10Mbps-Full"}, {5, "nway-disabled-100Mbps-Half"}, {6, "nway-disabled-100Mbps-Full"}, {8, "nway-disabled-1Gigabps-Full"}, {9, "nway-disabled-1Gigabps-Full-master"}, {10, "nway-disabled-1Gigabps-Full-slave"}},
     {"Nway State"}},
    {{{2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"}, {5, "ip-source"}, {6, "ip-destination"}, {7, "ip-source-dest"}},
     {"Trunk Algorithm"}},
    {{{1, "active"}, {2, "passive"}},
     {"LACP Port State"}},
    {{{1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}},
     {"Trunk State"}},
    {{{2, "static"}, {3, "lacp"}},
     {"Trunk Type"}},
    {{{2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}},
     {"Security Mode"}},
    {{{1, "strict"}, {3, "weightfair"}},
     {"QoS Scheduling Mechanism Control"}},
    {{{1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}},
     {"QoS Scheduling Mechanism"}},
    {{{2, "querier"}, {3, "non-querier"}},
     {"IGMP Current State"}},
    {{{0, "stop"}, {1, "active"}},
     {"Control"}},
    {{{0, "finish"}, {1, "proceeding"}},
     {"Status"}},
    {{{1, "swSysLogServerIndex-1"}, {2, "swSysLogServerIndex-2"}, {3, "swSysLogServerIndex-3"}, {4, "swSysLogServerIndex-4"}},
     {"Index"}},
    {{{0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"}, {5, "local5"}, {6, "local6"}, {7, "local7"}},
     {"Facility"}},
    {{{1, "all"}, {2, "warning"}, {3, "informational"}},
     {"Severity"}},
    {{{1, "ospfMetric"}, {2, "comparableCost"}, {3, "nonComparable"}},
     {"Type"}},
    {{{3, "summaryLink"}, {7, "nssaExternalLink"}},
     {"LSDB Type"}},
    {{{1, "advertiseMatching"}, {2, "doNotAdvertiseMatching"}},
     {"Effect"}},
    {{{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}},
     {"VLAN Status"}},
    {{{1, "Active"}, {2, "NotInService"}, {3, "NotReady"}, {4, "CreateAndGo"}, {5, "CreateAndWait"}, {6, "Destroy"}},
     {"Status"}},
    {{{1, "admitAll"}, {2, "admitOnlyVLANTagged"}},
     {"Acceptable Frame Types"}},
    {{{1, "other"}, {2, "layer2-default"}, {3, "layer2-ieee8021q"}, {4, "layer3-ip-ipx-switching"}, {5, "layer3-ip-ipx-default-routing"}, {6, "layer3-ip-ipx-ieee8021q-routing"}},
     {"VLAN Mode"}},

};
// clang-format on

Values valuesOf(const NvOptionList* list) {
    // Pairs are built in list order, with the text copied into std::string. Comparisons with the
    // expected Values therefore go by content, not by pointer.
    Values v;
    // A null list stops the loop at once, so a descriptor without an option list yields an empty
    // vector. A list whose count is 0 gives the same result.
    for (int i = 0; list && i < list->count(); ++i)
        v.emplace_back(list->item(i).value, std::string(list->item(i).text));
    return v;
}

// Maps the table's Access onto the ACCESS_ constants that descriptors store in their access field.
std::int32_t accessBits(Access a) {
    switch (a) {
    case Key:
        return ACCESS_NOTACCESS;
    case RO:
        return ACCESS_READONLY;
    case RW:
        return ACCESS_READWRITE;
    }
    // Reached only for a value outside the three enumerators. It returns -1 so that such a value
    // fails the comparison instead of matching an access code.
    return -1;
}

// Walks kWindows and, for each window, checks the catalogue entry's title, its single list's kind
// and key count, and then every descriptor against the described variable at the same position.
TEST(CatalogueVariables, WindowsAsTheirDescriptionsGiveThem) {
    for (const Window& w : kWindows) {
        // Puts the window path on every failure message raised below, including those inside the
        // per-variable loop.
        SCOPED_TRACE(w.path);
        const CatalogueEntry* e = findCatalogueEntry(w.path);
        // ASSERT returns from the whole test, not just this iteration. A missing entry therefore
        // leaves every later window unchecked until it is found.
        ASSERT_NE(e, nullptr);
        // Only windows described with a title have it compared. The two port pop-ups pass nullptr.
        if (w.title) {
            EXPECT_STREQ(e->command.title, w.title);
        }
        // The window description covers exactly one list. Several lists would leave the others
        // unchecked, so the count must be 1 before lists[0] is trusted.
        ASSERT_EQ(listCount(e->command), 1);
        const GenericListSpec& list = e->command.lists[0];
        EXPECT_EQ(list.kind, w.kind);
        EXPECT_EQ(list.keyCount, w.keyCount);
        // The counts must agree before table[i] is read. The ASSERT stops the test on a mismatch,
        // so the loop never reads past the catalogue table's end.
        ASSERT_EQ(countDescriptors(list.table), static_cast<int>(w.vars.size()));
        for (std::size_t i = 0; i < w.vars.size(); ++i) {
            const Var& want = w.vars[i];
            const NvSNMPVarDesc& d = list.table[i];
            // Adds the position and the described label, so a failure names the variable as well
            // as the window.
            SCOPED_TRACE(testing::Message() << "variable " << i << " " << want.label);
            // Concatenates prefix, a dot and column. For the Ethernet Rule's "Permit" this gives
            // "1.3.6.1.4.1.99321.12.9.5.1.1.8", which must equal the descriptor's OID text
            // exactly.
            EXPECT_EQ(std::string(d.oid), std::string(w.prefix) + "." + want.column);
            EXPECT_STREQ(d.label, want.label);
            // A syntax described as 0 means not said, and the descriptor's syntax is then accepted
            // whatever it is.
            if (want.syntax) {
                EXPECT_EQ(d.syntax, want.syntax);
            }
            // Access is always checked. A Key variable must carry ACCESS_NOTACCESS.
            EXPECT_EQ(d.access, accessBits(want.access));
            // Ties the Key marks to keyCount. For the Ethernet Rule (keyCount 2), index 0 and
            // index 1 are Key and satisfy true == true. Index 2, "VLAN", is RW and satisfies false
            // == false. A Key at index 2 would fail.
            EXPECT_EQ(want.access == Key, static_cast<int>(i) < w.keyCount);
            // Only variables described with values are compared. kNone still takes part and
            // demands an empty option list.
            if (want.values) {
                EXPECT_EQ(valuesOf(d.optionList), *want.values);
            }
        }
    }
}

// Objects that the dedicated windows' descriptions give and generic windows
// show as well: every generic variable at such an OID agrees with them.
struct SharedObject {
    // Full OID text, compared with each descriptor's OID as a string.
    const char* oid;
    std::uint32_t syntax; // 0: not said
    std::int32_t access;  // 0: not said
    // nullopt leaves the option list unchecked. A set value must equal valuesOf of every
    // descriptor at this OID.
    std::optional<Values> values = std::nullopt;
};

// Each object here must appear in at least one generic window, and every occurrence must agree
// with the syntax, access and values given. Only the RMON State entry constrains values.
const SharedObject kSharedObjects[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.1.2.4", kInt, ACCESS_READWRITE, kDisabledEnabled}, // RMON State
    {"1.3.6.1.4.1.99321.12.3.6.1.1.1", kMac, ACCESS_READONLY}, // MAC base: MAC address
    {"1.3.6.1.4.1.99321.12.3.6.1.1.2", 0, ACCESS_NOTACCESS},   // MAC base: port number
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", 0, ACCESS_NOTACCESS},       // FDB index
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", 0, ACCESS_NOTACCESS},       // VLAN index
};

// Searches the whole catalogue for each shared OID, across every entry, every list and every
// descriptor. It counts the matches and checks each one.
TEST(CatalogueVariables, ObjectsSharedWithDedicatedWindows) {
    for (const SharedObject& o : kSharedObjects) {
        SCOPED_TRACE(o.oid);
        // Counts occurrences across all windows, so an OID shown by several entries is checked in
        // each of them.
        int seen = 0;
        for (const CatalogueEntry& e : catalogueEntries()) {
            // The list array ends at the first element whose table is null. A null lists pointer
            // means the entry has no lists, and the loop does not run.
            for (const GenericListSpec* l = e.command.lists; l && l->table; ++l) {
                // Each descriptor table ends at the entry whose oid is null. The loop relies on
                // that terminator being present.
                for (const NvSNMPVarDesc* d = l->table; d->oid; ++d) {
                    // d->oid is a const char*, so it is turned into a std::string to compare text.
                    // Comparing the pointer with o.oid would not compare contents.
                    if (std::string(d->oid) != o.oid)
                        continue;
                    // Names the entry holding the matching descriptor, since the same OID may
                    // appear in several windows.
                    SCOPED_TRACE(e.path);
                    ++seen;
                    // Zero means the description says nothing about syntax, and the check is
                    // skipped.
                    if (o.syntax) {
                        EXPECT_EQ(d->syntax, o.syntax);
                    }
                    // As with syntax, a zero access skips the comparison.
                    if (o.access) {
                        EXPECT_EQ(d->access, o.access);
                    }
                    // Only the RMON State object carries values, which are held to
                    // kDisabledEnabled (2 disabled, 3 enabled).
                    if (o.values) {
                        EXPECT_EQ(valuesOf(d->optionList), *o.values);
                    }
                }
            }
        }
        // Fails an OID that no generic window shows, so a stale entry in kSharedObjects does not
        // pass unnoticed.
        EXPECT_GT(seen, 0) << "no generic window shows it";
    }
}

// A row status variable stands where the rows are added and deleted.
TEST(CatalogueVariables, RowStatusIsTheDescribedColumn) {
    // Checks that each described window's list names, as its rowStatus, the index of the variable
    // labelled with "Row Status".
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.path);
        const CatalogueEntry* e = findCatalogueEntry(w.path);
        // An unknown path ends the whole test here, as in the first test.
        ASSERT_NE(e, nullptr);
        // Stays -1 when no described label contains "Row Status". The entry's list must then also
        // report -1, as the CPU Filter Control and AAC scalar windows expect.
        int described = -1;
        // The last matching label wins. The Server Group table gives 17, the IP Mask gives 18, and
        // the Ethernet Mask gives 7, because its row status label is "CPU ACL Ethernet Row
        // Status".
        for (std::size_t i = 0; i < w.vars.size(); ++i)
            if (std::string(w.vars[i].label).find("Row Status") != std::string::npos)
                described = static_cast<int>(i);
        // Reads the first list of the entry, the one the described variables belong to.
        EXPECT_EQ(e->command.lists[0].rowStatus, described);
    }
}

// Wherever a label of the option-list catalogue shows up in a generic
// window, the variable carries one of the value sets tied to that label. The
// one-word labels ("Status", "State", "Type", "Priority") are left out: the
// catalogue names them for a few of many objects with different sets, row
// statuses among them.
TEST(CatalogueVariables, LabelledValueSets) {
    // Inverts kLabelledSets into label → every set that names it. "Admin State", for instance,
    // maps to both {1 up, 2 down} and {2 enable, 3 disable}. The pointers stay valid because
    // kLabelledSets is a global that is never changed.
    std::map<std::string, std::vector<const Values*>> byLabel;
    for (const auto& [values, labels] : kLabelledSets)
        for (const std::string& label : labels)
            byLabel[label].push_back(&values);
    // Labels actually found in a generic window. The final loop uses it to prove that the check
    // ran on known variables.
    std::set<std::string> met;
    for (const CatalogueEntry& e : catalogueEntries()) {
        // Same traversal as the shared-object test: lists up to a null table, descriptors up to a
        // null OID.
        for (const GenericListSpec* l = e.command.lists; l && l->table; ++l) {
            for (const NvSNMPVarDesc* d = l->table; d->oid; ++d) {
                // The const char* label is converted to std::string for the map lookup, so the
                // search matches by text.
                auto sets = byLabel.find(d->label);
                // Skips labels the catalogue does not tie to a set, and any label without a space.
                // So "Protocol" and "Type" are never checked here, while "Use Protocol Type" is.
                if (sets == byLabel.end() ||
                    std::string_view(d->label).find(' ') == std::string_view::npos)
                    continue;
                // Names entry, label and OID, since the same label may occur in many windows with
                // different OIDs.
                SCOPED_TRACE(testing::Message() << e.path << ": " << d->label << " " << d->oid);
                // Recorded before the comparison, so a label counts as met even when its values
                // fail.
                met.insert(d->label);
                // A descriptor without an option list yields an empty set. No set in kLabelledSets
                // is empty, so such a variable fails here.
                const Values have = valuesOf(d->optionList);
                // Accepts any one of the label's sets. For "Admin State", the Port Configuration
                // variable passes if its list equals either {1 up, 2 down} or {2 enable, 3
                // disable}.
                bool matches = false;
                for (const Values* v : sets->second)
                    matches = matches || have == *v;
                // Failing means the variable's values match none of the sets its label is tied to.
                // It may hold a different set or no list at all.
                EXPECT_TRUE(matches) << "a value set of another label";
            }
        }
    }
    // The check has something to bite on.
    for (const char* label :
         {"AAC Server Group Auth Protocol1", "Use Protocol Type", "TCP Option",
          "CPU ACL Ethernet MAC Address Mask State", "IP Address Mask State", "ICMP Option",
          "Admin State", "Port Info Link Status", "ACL Mode State"})
        EXPECT_TRUE(met.count(label)) << label;
}

} // namespace

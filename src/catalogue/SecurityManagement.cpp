// The generic commands of the "Security Management" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/Oids.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// Security Management > Authentication Mode Setting
const NvSNMPVarDesc kAuthenticationModeSetting[] = {
    {"1.3.6.1.4.1.99321.12.3.1.1", "User Authentication Protocol", SYNTAX_INTEGER, ACCESS_READWRITE, &optUserAuthProtocol},
    {"1.3.6.1.4.1.99321.12.3.1.2", "Device Authentication Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optDeviceAuthMode},
    {nullptr, nullptr, 0, 0},
};
// SVT_SV with no keyCount, as in every list here that backs a GenericLayout::Editor entry. The
// value-initialized {} closes the array, the same way the all-null row closes each descriptor
// table.
const GenericListSpec kAuthenticationModeSettingLists[] = {
    {.table = kAuthenticationModeSetting, .kind = SVT_SV},
    {},
};

// Security Management > 802.1X > Configuration
const NvSNMPVarDesc kConfiguration[] = {
    {oids::kDot1xPaeSystemAuthControl, "System Authentication Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// A single-variable list. Its entry in kEntries is the only one in this file whose CommandExtra is
// not None (Dot1xMenuState).
const GenericListSpec kConfigurationLists[] = {
    {.table = kConfiguration, .kind = SVT_SV},
    {},
};

// Security Management > 802.1X > Port Table
const NvSNMPVarDesc kDot1XPortTable[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", SYNTAX_BITSTR, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrueFalse},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrueFalse},
    {nullptr, nullptr, 0, 0},
};
const GenericListSpec kDot1XPortTableLists[] = {
    {.table = kDot1XPortTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Security Management > 802.1X > Port Configuration
const NvSNMPVarDesc kPortConfiguration[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", SYNTAX_INTEGER, ACCESS_READONLY, &optAuthenticatorPaeState},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State", SYNTAX_INTEGER, ACCESS_READONLY, &optBackendState},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", SYNTAX_INTEGER, ACCESS_READWRITE, &optControlledDirections},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", SYNTAX_INTEGER, ACCESS_READONLY, &optControlledDirections},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", SYNTAX_INTEGER, ACCESS_READONLY, &optPortAuthStatus},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optPortControl},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", SYNTAX_GUAGE, ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.8", "Tx Period", SYNTAX_GUAGE, ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supplicant Timeout", SYNTAX_GUAGE, ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", SYNTAX_GUAGE, ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max Request", SYNTAX_GUAGE, ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.12", "Reauthentication Period", SYNTAX_GUAGE, ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.13", "Reauthentication Enabled", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrueFalse},
    {"1.0.8802.1.1.1.1.2.1.1.14", "Key Transmission Enabled", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrueFalse},
    {nullptr, nullptr, 0, 0},
};
// MVT_UMV, like the other two UMV lists in this file, is paired with a table that has read-write
// columns beyond its key. Here those are the directions, control, timers and the two true/false
// switches.
const GenericListSpec kPortConfigurationLists[] = {
    {.table = kPortConfiguration, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Security Management > 802.1X > Port Statistics
const NvSNMPVarDesc kPortStatistics[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames Tx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Resp ID Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Resp Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Req ID Frames Tx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Req Frames Tx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAP Length Error Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The 802.1X statistics, diagnostics and session tables use MVT_FMV. Apart from the borrowed Port
// Number key, every column in them is ACCESS_READONLY. Here that is twelve counters, a gauge and a
// MAC address.
const GenericListSpec kPortStatisticsLists[] = {
    {.table = kPortStatistics, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Security Management > 802.1X > Port Diagnostics
const NvSNMPVarDesc kPortDiagnostics[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.2", "EAP Logoffs While Connecting", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Success While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Timeouts While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Fail While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Reauths While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.8", "EAP Starts While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.9", "EAP Logoff While Authenticating", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Reauths While Authenticated", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.11", "EAP Starts While Authenticated", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.12", "EAP Logoff While Authenticated", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend Non Nak Responses From Supplicant", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Auth Successes", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Auth Fails", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Same shape as Port Statistics: the Port Number key, then eighteen read-only counters from the
// 2.3.1 subtree.
const GenericListSpec kPortDiagnosticsLists[] = {
    {.table = kPortDiagnostics, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Security Management > 802.1X > Port Session Statistics
const NvSNMPVarDesc kPortSessionStatistics[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Session Octets Rx", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Session Octets Tx", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Session Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Session Frames Tx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.5", "Session ID", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Session Authentic Method", SYNTAX_INTEGER, ACCESS_READONLY, &optAuthenticMethod},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Session Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Session Terminate Cause", SYNTAX_INTEGER, ACCESS_READONLY, &optTerminateCause},
    {"1.0.8802.1.1.1.1.2.4.1.9", "Session User Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The octet counts are SYNTAX_COUNTER64 and the frame counts SYNTAX_COUNTER. Method and terminate
// cause are shown through option lists, and two columns are display strings.
const GenericListSpec kPortSessionStatisticsLists[] = {
    {.table = kPortSessionStatistics, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Security Management > 802.1X > MAC Base Authentication > State Table
const NvSNMPVarDesc kStateTable[] = {
    {oids::kMacAuthMacAddress, "MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {oids::kMacAuthPortNumber, "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.3.6.1.1.3", "PAE State", SYNTAX_INTEGER, ACCESS_READONLY, &optSupplicantPaeState},
    {"1.3.6.1.4.1.99321.12.3.6.1.1.4", "Backend  State", SYNTAX_INTEGER, ACCESS_READONLY, &optBackendState},
    {"1.3.6.1.4.1.99321.12.3.6.1.1.5", "Control Led Port Status", SYNTAX_INTEGER, ACCESS_READONLY, &optPortAuthStatus},
    {nullptr, nullptr, 0, 0},
};
// keyCount 2 spans the first two descriptors, MAC Address and Port Number. Both use the shared
// oids constants and both come before the private 6.1.1 columns. Session Information repeats that
// pair.
const GenericListSpec kStateTableLists[] = {
    {.table = kStateTable, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// Security Management > 802.1X > MAC Base Authentication > Session Information
const NvSNMPVarDesc kSessionInformation[] = {
    {oids::kMacAuthMacAddress, "MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {oids::kMacAuthPortNumber, "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.1", "Session Octets Rx", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.2", "Session Octets Tx", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.3", "Session Frames Rx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.4", "Session Frames Tx", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.5", "Session ID", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.6", "Authentic Method", SYNTAX_INTEGER, ACCESS_READONLY, &optAuthenticMethod},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.7", "Session Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.8", "Terminate Cause", SYNTAX_INTEGER, ACCESS_READONLY, &optTerminateCause},
    {"1.3.6.1.4.1.99321.12.3.6.4.1.9", "Session User Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Same two-column key as State Table. Unlike the standard 802.1X session table, "Authentic Method"
// and "Terminate Cause" carry no "Session" prefix, but they use the same option lists.
const GenericListSpec kSessionInformationLists[] = {
    {.table = kSessionInformation, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// Security Management > RADIUS Management > Authentication Information
const NvSNMPVarDesc kAuthenticationInformation[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.1", "Invalid Server Addresses", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.2", "Client Identifier", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Has the same two variables as Accounting Control > Basic Information. Only the subtree differs:
// 67.1 here, 67.2 there.
const GenericListSpec kAuthenticationInformationLists[] = {
    {.table = kAuthenticationInformation, .kind = SVT_SV},
    {},
};

// Security Management > RADIUS Management > Authentication Table
const NvSNMPVarDesc kAuthenticationTable[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.1", "Server Index", SYNTAX_INTEGER, ACCESS_NOTACCESS, &optRadiusServerIndex},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.2", "Server Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.3", "Client Server Port Number", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.4", "Round Trip Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.5", "Access Requests", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.6", "Access Retransmissions", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.7", "Access Accepts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.8", "Access Rejects", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.9", "Access Challenges", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.10", "Malformed Access Responses", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.11", "Bad Authenticators", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.12", "Pending Requests", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.13", "Timeouts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.14", "Unknown Types", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.3.1.15", "Packets Dropped", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The key is Server Index, marked ACCESS_NOTACCESS but still given optRadiusServerIndex. The other
// fourteen columns are read-only: an address, a port number, a round-trip time in timeticks,
// twelve counters and one gauge.
const GenericListSpec kAuthenticationTableLists[] = {
    {.table = kAuthenticationTable, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Security Management > RADIUS Management > Accounting Control > Basic Information
const NvSNMPVarDesc kAccountingControlBasicInformation[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.1", "Invalid Server Addresses", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.2", "Client Identifier", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The accounting counterpart of Authentication Information, with the same two read-only variables
// under the 67.2 subtree.
const GenericListSpec kAccountingControlBasicInformationLists[] = {
    {.table = kAccountingControlBasicInformation, .kind = SVT_SV},
    {},
};

// Security Management > RADIUS Management > Accounting Control > Server Table
const NvSNMPVarDesc kServerTable[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.1", "Server Index", SYNTAX_INTEGER, ACCESS_NOTACCESS, &optRadiusServerIndex},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.2", "Server Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.3", "Client Server Port Number", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.4", "Round Trip Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.5", "Requests", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.6", "Retransmissions", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.7", "Responses", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.8", "Malformed Responses", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.9", "Bad Authenticators", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.10", "Pending Requests", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.11", "Timeouts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.12", "Unknown Types", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.3.1.13", "Packets Dropped", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Mirrors the Authentication Table layout under 67.2. It has thirteen columns instead of fifteen,
// and its counters have no "Access" prefix.
const GenericListSpec kServerTableLists[] = {
    {.table = kServerTable, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Security Management > AAC > AAC Control
const NvSNMPVarDesc kAACControl[] = {
    {"1.3.6.1.4.1.99321.12.5.1.1", "AAC Authen Admin State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// One read-write variable, shown with optDisabledEnabled. The SSH, Safeguard and 802.1X lists use
// optEnabledDisabled instead.
const GenericListSpec kAACControlLists[] = {
    {.table = kAACControl, .kind = SVT_SV},
    {},
};

// Security Management > AAC > AAC Information: the device's maxima, then the
// two settings.
const NvSNMPVarDesc kAACInformation[] = {
    {"1.3.6.1.4.1.99321.12.5.2.1", "AAC Max Method List", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.2.2", "AAC Max Enable Method List", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.2.3", "AAC Max ServerGroup", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.2.4", "AAC Max Server", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.8.1", "AAC Response Timeout[1..255]", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.8.2", "AAC Attempt[1..255]", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// The "[1..255]" range is carried only in the caption text of the two writable rows. Nothing in
// those descriptors holds it.
const GenericListSpec kAACInformationLists[] = {
    {.table = kAACInformation, .kind = SVT_SV},
    {},
};

// Security Management > AAC > Login Information: the method list each access
// path uses to log in and to enable, by name.
const NvSNMPVarDesc kLoginInformation[] = {
    {"1.3.6.1.4.1.99321.12.5.7.1.1", "AP Console Login Method", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.7.2.1", "AP Console Enable Method", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.7.1.2", "AP Telnet Login Method", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.7.2.2", "AP Telnet Enable Method", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.7.1.3", "AP SSH Login Method", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.7.2.3", "AP SSH Enable Method", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.7.1.4", "AP Http Login Method", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.7.2.4", "AP Http Enable Method", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Rows are ordered by access path, each login row followed by its enable row. They are not in OID
// order: the 7.1.x and 7.2.x OIDs alternate.
const GenericListSpec kLoginInformationLists[] = {
    {.table = kLoginInformation, .kind = SVT_SV},
    {},
};

// Security Management > AAC > Server Group: keyed by the group's name; its
// members are added in "Server Control", so they only show here.
const NvSNMPVarDesc kServerGroup[] = {
    {"1.3.6.1.4.1.99321.12.5.9.1.1", "AAC Server Group Name", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.5.9.1.2", "AAC Server Group IP Address1", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.3", "AAC Server Group Auth Protocol1", SYNTAX_INTEGER, ACCESS_READONLY, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.4", "AAC Server Group IP Address2", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.5", "AAC Server Group Auth Protocol2", SYNTAX_INTEGER, ACCESS_READONLY, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.6", "AAC Server Group IP Address3", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.7", "AAC Server Group Auth Protocol3", SYNTAX_INTEGER, ACCESS_READONLY, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.8", "AAC Server Group IP Address4", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.9", "AAC Server Group Auth Protocol4", SYNTAX_INTEGER, ACCESS_READONLY, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.10", "AAC Server Group IP Address5", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.11", "AAC Server Group Auth Protocol5", SYNTAX_INTEGER, ACCESS_READONLY, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.12", "AAC Server Group IP Address6", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.13", "AAC Server Group Auth Protocol6", SYNTAX_INTEGER, ACCESS_READONLY, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.14", "AAC Server Group IP Address7", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.15", "AAC Server Group Auth Protocol7", SYNTAX_INTEGER, ACCESS_READONLY, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.16", "AAC Server Group IP Address8", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.17", "AAC Server Group Auth Protocol8", SYNTAX_INTEGER, ACCESS_READONLY, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.18", "AAC Server Group Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// rowStatus is a 0-based index into kServerGroup. Row 0 is the name, rows 1 to 16 are the eight
// address/protocol pairs, and row 17 is "AAC Server Group Row Status". Moving or adding
// descriptors means updating 17. Row Status is the only read-write column, and addText and
// deleteText name the create and destroy values.
const GenericListSpec kServerGroupLists[] = {
    {.table = kServerGroup, .kind = MVT_FMV, .keyCount = 1, .rowStatus = 17, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy},
    {},
};

// Security Management > SSH > SSH Management
const NvSNMPVarDesc kSSHManagement[] = {
    {"1.3.6.1.4.1.99321.12.6.1.1", "SSH Admin State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.1.2", "SSH Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.6.1.3", "SSH Max Sessions", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.6.1.4", "SSH Connection Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.6.1.5", "SSH Authentication Fail Attempts", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.6.1.6", "SSH Session Key Rekeying", SYNTAX_INTEGER, ACCESS_READWRITE, &optSshRekeying},
    {"1.3.6.1.4.1.99321.12.6.1.7", "SSH Listened Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Mixes read-only (SSH Version) and read-write rows in one SVT_SV list. Rekeying is shown through
// its own option list, and the other integers are entered as plain numbers.
const GenericListSpec kSSHManagementLists[] = {
    {.table = kSSHManagement, .kind = SVT_SV},
    {},
};

// Security Management > SSH > Diffie Hellman Algorithm
const NvSNMPVarDesc kDiffieHellmanAlgorithm[] = {
    {"1.3.6.1.4.1.99321.12.6.3.4", "Diffie Hellman Group1 SHA1", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// Its entry in kEntries has the second field set to true, like the HMAC, Public Key and ARP Storm
// entries. Those four are the only such entries in this file.
const GenericListSpec kDiffieHellmanAlgorithmLists[] = {
    {.table = kDiffieHellmanAlgorithm, .kind = SVT_SV},
    {},
};

// Security Management > SSH > Encryption Algorithm
const NvSNMPVarDesc kEncryptionAlgorithm[] = {
    {"1.3.6.1.4.1.99321.12.6.3.1.1", "3DES", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.2", "AES128", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.3", "AES192", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.4", "AES256", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.5", "Arcfour", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.6", "Blowfish", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.7", "Cast128", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.8", "Twofish128", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.9", "Twofish192", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.1.10", "Twofish256", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.3.1", "HMAC SHA1", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.3.2", "HMAC MD5", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.5.1", "Public Key RSA", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.5.2", "Public Key DSA", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// Holds fourteen rows from three subtrees: the ten ciphers (6.3.1.x), the two HMAC rows (6.3.3.x)
// and the two public-key rows (6.3.5.x). The HMAC and public-key rows are also the whole of the
// HMAC Algorithm and Public Key Algorithm tables.
const GenericListSpec kEncryptionAlgorithmLists[] = {
    {.table = kEncryptionAlgorithm, .kind = SVT_SV},
    {},
};

// Security Management > SSH > Authentication Method
const NvSNMPVarDesc kAuthenticationMethod[] = {
    {"1.3.6.1.4.1.99321.12.6.3.2.1", "Password Authentication", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.2.2", "Public Key Authentication", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.2.3", "Host Based Authentication", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// The three SSH authentication methods from the 6.3.2 subtree, each an enabled/disabled switch.
const GenericListSpec kAuthenticationMethodLists[] = {
    {.table = kAuthenticationMethod, .kind = SVT_SV},
    {},
};

// Security Management > SSH > HMAC Algorithm
const NvSNMPVarDesc kHMACAlgorithm[] = {
    {"1.3.6.1.4.1.99321.12.6.3.3.1", "HMAC SHA1", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.3.2", "HMAC MD5", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// Both variables also appear in Encryption Algorithm. This list's entry is one of the four with
// the second field true and adds 15 to the height.
const GenericListSpec kHMACAlgorithmLists[] = {
    {.table = kHMACAlgorithm, .kind = SVT_SV},
    {},
};

// Security Management > SSH > Public Key Algorithm
const NvSNMPVarDesc kPublicKeyAlgorithm[] = {
    {"1.3.6.1.4.1.99321.12.6.3.5.1", "Public Key RSA", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.5.2", "Public Key DSA", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// Both variables also appear in Encryption Algorithm. This list's entry has the second field set
// to true.
const GenericListSpec kPublicKeyAlgorithmLists[] = {
    {.table = kPublicKeyAlgorithm, .kind = SVT_SV},
    {},
};

// Security Management > SSL > SSL Certificate File
const NvSNMPVarDesc kSSLCertificateFile[] = {
    {"1.3.6.1.4.1.99321.12.7.2.1", "Certificate File Server IP", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.7.2.2", "Certificate File Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.7.2.3", "Key File Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.7.2.4", "Certificate File Ctrl", SYNTAX_INTEGER, ACCESS_READWRITE, &optCertificateFileCtrl},
    {"1.3.6.1.4.1.99321.12.7.2.5", "Certificate File Show Satus", SYNTAX_INTEGER, ACCESS_READONLY, &optCertificateKeyType},
    {nullptr, nullptr, 0, 0},
};
// The server address and two file names are free text or IP entries. The control and status rows
// go through option lists, and only the status row is read-only. Its entry adds 20 to the height.
const GenericListSpec kSSLCertificateFileLists[] = {
    {.table = kSSLCertificateFile, .kind = SVT_SV},
    {},
};

// Security Management > Safeguard_Engine > Global Management
const NvSNMPVarDesc kGlobalManagement[] = {
    {"1.3.6.1.4.1.99321.12.19.1.1", "Safeguard Global State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// A single global switch for the safeguard engine.
const GenericListSpec kGlobalManagementLists[] = {
    {.table = kGlobalManagement, .kind = SVT_SV},
    {},
};

// Security Management > Safeguard_Engine > ARP Storm Control
const NvSNMPVarDesc kARPStormControl[] = {
    {"1.3.6.1.4.1.99321.12.19.3.1", "ARP Storm Action", SYNTAX_INTEGER, ACCESS_READWRITE, &optNormalIgnoreArp},
    {nullptr, nullptr, 0, 0},
};
// Its only row uses optNormalIgnoreArp, an option list used nowhere else in this file. Its entry
// has the second field set to true.
const GenericListSpec kARPStormControlLists[] = {
    {.table = kARPStormControl, .kind = SVT_SV},
    {},
};

// Security Management > IP-MAC Bind > Binding Control
const NvSNMPVarDesc kBindingControl[] = {
    {"1.3.6.1.4.1.99321.12.23.1.1", "Trap Log State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.23.1.2", "ACL Mode State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherEnableDisable},
    {nullptr, nullptr, 0, 0},
};
// Trap Log State uses optEnabledDisabled, while ACL Mode State uses optOtherEnableDisable. The two
// rows of one list draw on different option lists.
const GenericListSpec kBindingControlLists[] = {
    {.table = kBindingControl, .kind = SVT_SV},
    {},
};

// Security Management > IP-MAC Bind > Port Information
const NvSNMPVarDesc kPortInformation[] = {
    {"1.3.6.1.4.1.99321.12.23.3.2.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.23.3.2.1.2", "State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherEnableDisable},
    {nullptr, nullptr, 0, 0},
};
// keyCount 1 covers the "Port" column. Unlike the 802.1X tables, that column is ACCESS_READONLY
// rather than ACCESS_NOTACCESS. Its entry fixes the height at 450 instead of adding to it.
const GenericListSpec kPortInformationLists[] = {
    {.table = kPortInformation, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Each entry starts with a menu path whose captions are joined by " > ", and the second field is
// true only for four of them. In this file every SVT_SV list opens with GenericLayout::Editor and
// every MVT_UMV or MVT_FMV list with GenericLayout::Table. Size operations are optional, and
// titles end in ": ", sometimes reworded from the menu caption, such as "AAC Information Table: "
// and "Server Group Table: ".
const CatalogueEntry kEntries[] = {
    {"Security Management > Authentication Mode Setting", false, CommandExtra::None,
     {"Authentication Mode Setting: ", GenericLayout::Editor, kAuthenticationModeSettingLists, {{GenericSizeOp::AddHeight, 10, true}, {GenericSizeOp::SetValueColumn, 142, true}}}},
    {"Security Management > 802.1X > Configuration", false, CommandExtra::Dot1xMenuState,
     {"802.1X Configuration: ", GenericLayout::Editor, kConfigurationLists}},
    {"Security Management > 802.1X > Port Table", false, CommandExtra::None,
     {"Port Table: ", GenericLayout::Table, kDot1XPortTableLists}},
    {"Security Management > 802.1X > Port Configuration", false, CommandExtra::None,
     {"Port Configuration: ", GenericLayout::Table, kPortConfigurationLists}},
    {"Security Management > 802.1X > Port Statistics", false, CommandExtra::None,
     {"Port Statistics: ", GenericLayout::Table, kPortStatisticsLists}},
    {"Security Management > 802.1X > Port Diagnostics", false, CommandExtra::None,
     {"Port Diagnostics: ", GenericLayout::Table, kPortDiagnosticsLists}},
    {"Security Management > 802.1X > Port Session Statistics", false, CommandExtra::None,
     {"Port Session Statistics: ", GenericLayout::Table, kPortSessionStatisticsLists}},
    {"Security Management > 802.1X > MAC Base Authentication > State Table", false, CommandExtra::None,
     {"State Table: ", GenericLayout::Table, kStateTableLists}},
    {"Security Management > 802.1X > MAC Base Authentication > Session Information", false, CommandExtra::None,
     {"Session Information: ", GenericLayout::Table, kSessionInformationLists}},
    {"Security Management > RADIUS Management > Authentication Information", false, CommandExtra::None,
     {"Authentication Information: ", GenericLayout::Editor, kAuthenticationInformationLists}},
    {"Security Management > RADIUS Management > Authentication Table", false, CommandExtra::None,
     {"Authentication Table: ", GenericLayout::Table, kAuthenticationTableLists}},
    {"Security Management > RADIUS Management > Accounting Control > Basic Information", false, CommandExtra::None,
     {"Basic Information: ", GenericLayout::Editor, kAccountingControlBasicInformationLists}},
    {"Security Management > RADIUS Management > Accounting Control > Server Table", false, CommandExtra::None,
     {"Server Table: ", GenericLayout::Table, kServerTableLists}},
    {"Security Management > AAC > AAC Control", false, CommandExtra::None,
     {"AAC Control: ", GenericLayout::Editor, kAACControlLists}},
    {"Security Management > AAC > AAC Information", false, CommandExtra::None,
     {"AAC Information Table: ", GenericLayout::Editor, kAACInformationLists}},
    {"Security Management > AAC > Login Information", false, CommandExtra::None,
     {"Login Information: ", GenericLayout::Editor, kLoginInformationLists}},
    {"Security Management > AAC > Server Group", false, CommandExtra::None,
     {"Server Group Table: ", GenericLayout::Table, kServerGroupLists, {{GenericSizeOp::HideEditButton}}}},
    {"Security Management > SSH > SSH Management", false, CommandExtra::None,
     {"SSH Management: ", GenericLayout::Editor, kSSHManagementLists}},
    {"Security Management > SSH > Diffie Hellman Algorithm", true, CommandExtra::None,
     {"Diffie Hellman Algorithm: ", GenericLayout::Editor, kDiffieHellmanAlgorithmLists}},
    {"Security Management > SSH > Encryption Algorithm", false, CommandExtra::None,
     {"Encryption Algorithm: ", GenericLayout::Editor, kEncryptionAlgorithmLists}},
    {"Security Management > SSH > Authentication Method", false, CommandExtra::None,
     {"Authentication Method: ", GenericLayout::Editor, kAuthenticationMethodLists}},
    {"Security Management > SSH > HMAC Algorithm", true, CommandExtra::None,
     {"HMAC Algorithm: ", GenericLayout::Editor, kHMACAlgorithmLists, {{GenericSizeOp::AddHeight, 15, true}}}},
    {"Security Management > SSH > Public Key Algorithm", true, CommandExtra::None,
     {"Public Key Algorithm: ", GenericLayout::Editor, kPublicKeyAlgorithmLists}},
    {"Security Management > SSL > SSL Certificate File", false, CommandExtra::None,
     {"SSL Certificate File: ", GenericLayout::Editor, kSSLCertificateFileLists, {{GenericSizeOp::AddHeight, 20, true}}}},
    {"Security Management > Safeguard_Engine > Global Management", false, CommandExtra::None,
     {"Global Management: ", GenericLayout::Editor, kGlobalManagementLists}},
    {"Security Management > Safeguard_Engine > ARP Storm Control", true, CommandExtra::None,
     {"ARP Storm Control: ", GenericLayout::Editor, kARPStormControlLists}},
    {"Security Management > IP-MAC Bind > Binding Control", false, CommandExtra::None,
     {"Binding Control: ", GenericLayout::Editor, kBindingControlLists}},
    {"Security Management > IP-MAC Bind > Port Information", false, CommandExtra::None,
     {"Port Information: ", GenericLayout::Table, kPortInformationLists, {{GenericSizeOp::SetHeight, 450, true}}}},
};
// clang-format on

} // namespace

// Returns a span over the 28 entries of kEntries. Its length comes from the array itself, so,
// unlike the list arrays, it has no terminator row.
std::span<const CatalogueEntry> securityManagementCommands() {
    // kEntries has static storage in the unnamed namespace, so the returned span stays valid for
    // the life of the program.
    return kEntries;
}

// Generic commands of the "Security Management" menu: descriptor tables and command records.
#include "app/catalogue/GenericCommand.h"
#include "binding/OptionLists.h"

namespace {

// clang-format off

// Security Management > Authentication Mode Setting
const NvSNMPVarDesc kAuthenticationModeSetting[] = {
    {"1.3.6.1.4.1.99321.12.3.1.1", "User Authentication Protocol", SYNTAX_INTEGER, ACCESS_READWRITE, &optUserAuthProtocol},
    {"1.3.6.1.4.1.99321.12.3.1.2", "Device Authentication Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optDeviceAuthMode},
    {nullptr, nullptr, 0, 0},
};
// This is one list of two writable enumerations, with index count 0 and rowStatus -1. Its record
// below adds a scaled 10 to the height and sets the value column to a scaled 142. At a scale
// factor of 1.5 that gives 15 extra height and a 213 wide value column.
const GenericPage kAuthenticationModeSettingPages[] = {
    {nullptr, kAuthenticationModeSetting, SVT_SV, 0, -1, {}},
};

// Security Management > 802.1X > Configuration
const NvSNMPVarDesc kConfiguration[] = {
    {"1.0.8802.1.1.1.1.1.1", "System Authentication Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// The one variable here is System Authentication Control. Its command record carries
// CommandExtra::Dot1xMenuState, so after this window closes the 802.1X menu state is evaluated
// again with the value just edited.
const GenericPage kConfigurationPages[] = {
    {nullptr, kConfiguration, SVT_SV, 0, -1, {}},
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
// Index count 1 goes with the leading Port Number entry, which is marked ACCESS_NOTACCESS.
// Initialize and Reauthenticate are the writable columns, and both pick from optTrueFalse.
// rowStatus -1 means ports are edited but never added or removed.
const GenericPage kDot1XPortTablePages[] = {
    {nullptr, kDot1XPortTable, MVT_UMV, 1, -1, {}},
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
// The first entry reuses the Port Table's Port Number OID, while the other columns sit under the
// .2.1.1 subtree. Index count 1 again covers that leading entry. The timers use SYNTAX_GUAGE, and
// the enumerated columns decode through their own option lists.
const GenericPage kPortConfigurationPages[] = {
    {nullptr, kPortConfiguration, MVT_UMV, 1, -1, {}},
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
// Every column after Port Number is read-only, and the kind is MVT_FMV. In this file each MVT_FMV
// page is read-only and each MVT_UMV page has at least one writable column.
const GenericPage kPortStatisticsPages[] = {
    {nullptr, kPortStatistics, MVT_FMV, 1, -1, {}},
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
// Nineteen entries come before the closing null entry: the shared Port Number column and eighteen
// counters. The page holds only the table pointer and no length, so that all-null entry must stay
// last when columns are added.
const GenericPage kPortDiagnosticsPages[] = {
    {nullptr, kPortDiagnostics, MVT_FMV, 1, -1, {}},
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
// Octet counters use SYNTAX_COUNTER64 while frame counters use SYNTAX_COUNTER. Session Time is in
// timeticks, and the two enumerated columns decode through optAuthenticMethod and
// optTerminateCause.
const GenericPage kPortSessionStatisticsPages[] = {
    {nullptr, kPortSessionStatistics, MVT_FMV, 1, -1, {}},
};

// Security Management > 802.1X > MAC Base Authentication > State Table
const NvSNMPVarDesc kStateTable[] = {
    {"1.3.6.1.4.1.99321.12.3.6.1.1.1", "MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.3.6.1.1.2", "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.3.6.1.1.3", "PAE State", SYNTAX_INTEGER, ACCESS_READONLY, &optSupplicantPaeState},
    {"1.3.6.1.4.1.99321.12.3.6.1.1.4", "Backend  State", SYNTAX_INTEGER, ACCESS_READONLY, &optBackendState},
    {"1.3.6.1.4.1.99321.12.3.6.1.1.5", "Control Led Port Status", SYNTAX_INTEGER, ACCESS_READONLY, &optPortAuthStatus},
    {nullptr, nullptr, 0, 0},
};
// Index count 2 goes with the two leading entries, MAC Address (.1) and Port Number (.2), from the
// same .6.1.1 row. Port Number is not accessible, while MAC Address is read-only.
const GenericPage kStateTablePages[] = {
    {nullptr, kStateTable, MVT_FMV, 2, -1, {}},
};

// Security Management > 802.1X > MAC Base Authentication > Session Information
const NvSNMPVarDesc kSessionInformation[] = {
    {"1.3.6.1.4.1.99321.12.3.6.1.1.1", "MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.3.6.1.1.2", "Port Number", SYNTAX_INTEGER, ACCESS_NOTACCESS},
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
// This list reuses the State Table's first two entries with the same OIDs and the same index count
// of 2. It then adds session columns from the .6.4.1 subtree. The two lists must keep those
// leading entries in step.
const GenericPage kSessionInformationPages[] = {
    {nullptr, kSessionInformation, MVT_FMV, 2, -1, {}},
};

// Security Management > RADIUS Management > Authentication Information
const NvSNMPVarDesc kAuthenticationInformation[] = {
    {"1.3.6.1.2.1.67.1.2.1.1.1", "Invalid Server Addresses", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.1.2.1.1.2", "Client Identifier", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Two read-only scalars, a counter and a display string, are shown as one list with index count 0.
const GenericPage kAuthenticationInformationPages[] = {
    {nullptr, kAuthenticationInformation, SVT_SV, 0, -1, {}},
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
// Server Index is the one leading entry covered by index count 1. It is not accessible yet still
// carries optRadiusServerIndex. The fourteen columns after it are read-only statistics.
const GenericPage kAuthenticationTablePages[] = {
    {nullptr, kAuthenticationTable, MVT_FMV, 1, -1, {}},
};

// Security Management > RADIUS Management > Accounting Control > Basic Information
const NvSNMPVarDesc kAccountingControlBasicInformation[] = {
    {"1.3.6.1.2.1.67.2.2.1.1.1", "Invalid Server Addresses", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.67.2.2.1.1.2", "Client Identifier", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// This has the same two variables as Authentication Information but from the accounting subtree
// (.67.2 instead of .67.1), so the two commands keep separate tables.
const GenericPage kAccountingControlBasicInformationPages[] = {
    {nullptr, kAccountingControlBasicInformation, SVT_SV, 0, -1, {}},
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
// Server Index is followed by twelve read-only statistics. The columns match the Authentication
// Table through column 6 and differ from column 7 on, so OIDs with the same last number hold
// different values in the two tables.
const GenericPage kServerTablePages[] = {
    {nullptr, kServerTable, MVT_FMV, 1, -1, {}},
};

// Security Management > AAC > AAC Control
const NvSNMPVarDesc kAACControl[] = {
    {"1.3.6.1.4.1.99321.12.5.1.1", "AAC Authentication Admin State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// A single writable switch decodes through optEnabledDisabled.
const GenericPage kAACControlPages[] = {
    {nullptr, kAACControl, SVT_SV, 0, -1, {}},
};

// Security Management > AAC > AAC Information
const NvSNMPVarDesc kAACInformation[] = {
    {"1.3.6.1.4.1.99321.12.5.2.1", "AAC Server Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.2.2", "AAC Server Retransmit", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.2.3", "AAC Max Login Attempts", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.8.1", "AAC Local Enable Password State", SYNTAX_INTEGER, ACCESS_READONLY, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.5.8.2", "AAC Server Group Count", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.8.3", "AAC Method List Count", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// One SVT_SV list mixes two branches. The three writable limits come from .5.2, and three
// read-only values, the password state and two counts, come from .5.8.
const GenericPage kAACInformationPages[] = {
    {nullptr, kAACInformation, SVT_SV, 0, -1, {}},
};

// Security Management > AAC > Login Information
const NvSNMPVarDesc kLoginInformation[] = {
    {"1.3.6.1.4.1.99321.12.5.7.1.1", "Console Login Method", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.7.1.2", "Telnet Login Method", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.7.1.3", "SSH Login Method", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.7.1.4", "HTTP Login Method", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.7.2.1", "Console Enable Method", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.7.2.2", "Telnet Enable Method", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.7.2.3", "SSH Enable Method", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.7.2.4", "HTTP Enable Method", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Eight read-only display strings: four login methods (.7.1.x), then four enable methods (.7.2.x).
// Each group runs in console, Telnet, SSH, HTTP order.
const GenericPage kLoginInformationPages[] = {
    {nullptr, kLoginInformation, SVT_SV, 0, -1, {}},
};

// Security Management > AAC > Server Group
const NvSNMPVarDesc kServerGroup[] = {
    {"1.3.6.1.4.1.99321.12.5.9.1.1", "AAC Server Group Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.2", "AAC Server Group Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.9.1.3", "AAC Server Group Auth Protocol1", SYNTAX_INTEGER, ACCESS_READWRITE, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.4", "AAC Server Group Server IP1", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.9.1.5", "AAC Server Group Auth Protocol2", SYNTAX_INTEGER, ACCESS_READWRITE, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.6", "AAC Server Group Server IP2", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.9.1.7", "AAC Server Group Auth Protocol3", SYNTAX_INTEGER, ACCESS_READWRITE, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.8", "AAC Server Group Server IP3", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.9.1.9", "AAC Server Group Auth Protocol4", SYNTAX_INTEGER, ACCESS_READWRITE, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.10", "AAC Server Group Server IP4", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.9.1.11", "AAC Server Group Auth Protocol5", SYNTAX_INTEGER, ACCESS_READWRITE, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.12", "AAC Server Group Server IP5", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.9.1.13", "AAC Server Group Auth Protocol6", SYNTAX_INTEGER, ACCESS_READWRITE, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.14", "AAC Server Group Server IP6", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.9.1.15", "AAC Server Group Auth Protocol7", SYNTAX_INTEGER, ACCESS_READWRITE, &optAacServerGroupAuthProtocol},
    {"1.3.6.1.4.1.99321.12.5.9.1.16", "AAC Server Group Server IP7", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.5.9.1.17", "AAC Server Group Server Count", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.5.9.1.18", "AAC Server Group Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// rowStatus 17 counts from zero through this list. Group Index is 0 and Name is 1, the seven
// protocol and address pairs take 2 to 15, and Server Count is 16, so 17 lands on Row Status. That
// entry is written with kRowStatusCreate to add a row and kRowStatusDestroy to delete one, and
// inserting an entry before it shifts the index. The command record also sets hideEditButton, the
// only one in this file that does.
const GenericPage kServerGroupPages[] = {
    {nullptr, kServerGroup, MVT_UMV, 1, 17, {}},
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
// Seven scalars: SSH Version is read-only, and Session Key Rekeying decodes through
// optSshRekeying. The others are writable integers or the enable switch.
const GenericPage kSSHManagementPages[] = {
    {nullptr, kSSHManagement, SVT_SV, 0, -1, {}},
};

// Security Management > SSH > Diffie Hellman Algorithm
const NvSNMPVarDesc kDiffieHellmanAlgorithm[] = {
    {"1.3.6.1.4.1.99321.12.6.3.4", "Diffie Hellman Group1 SHA1", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// The command for this list is marked hidden below, so the running program's menus do not offer
// it, but the record stays in the catalogue. Its .3.4 variable appears in no other list of this
// file.
const GenericPage kDiffieHellmanAlgorithmPages[] = {
    {nullptr, kDiffieHellmanAlgorithm, SVT_SV, 0, -1, {}},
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
// After the ten cipher entries, this list repeats the two HMAC OIDs (.3.3.x) and the two public
// key OIDs (.3.5.x) from the HMAC Algorithm and Public Key Algorithm lists. Those two commands are
// hidden, so their settings can still be edited from this visible window.
const GenericPage kEncryptionAlgorithmPages[] = {
    {nullptr, kEncryptionAlgorithm, SVT_SV, 0, -1, {}},
};

// Security Management > SSH > Authentication Method
const NvSNMPVarDesc kAuthenticationMethod[] = {
    {"1.3.6.1.4.1.99321.12.6.3.2.1", "Password Authentication", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.2.2", "Public Key Authentication", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.2.3", "Host Based Authentication", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// Three writable switches from the .3.2 branch, which no other list in this file uses.
const GenericPage kAuthenticationMethodPages[] = {
    {nullptr, kAuthenticationMethod, SVT_SV, 0, -1, {}},
};

// Security Management > SSH > HMAC Algorithm
const NvSNMPVarDesc kHMACAlgorithm[] = {
    {"1.3.6.1.4.1.99321.12.6.3.3.1", "HMAC SHA1", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.3.2", "HMAC MD5", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// These are the same two OIDs as the HMAC entries of the Encryption Algorithm list. The hidden
// command adds a scaled 15 to the height: at a scale factor of 1.25 that is 18.75, truncated to
// 18.
const GenericPage kHMACAlgorithmPages[] = {
    {nullptr, kHMACAlgorithm, SVT_SV, 0, -1, {}},
};

// Security Management > SSH > Public Key Algorithm
const NvSNMPVarDesc kPublicKeyAlgorithm[] = {
    {"1.3.6.1.4.1.99321.12.6.3.5.1", "Public Key RSA", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.6.3.5.2", "Public Key DSA", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// The same two OIDs close the Encryption Algorithm list, and this command is hidden.
const GenericPage kPublicKeyAlgorithmPages[] = {
    {nullptr, kPublicKeyAlgorithm, SVT_SV, 0, -1, {}},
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
// Server IP, the two file names and the control value are writable. The last entry is read-only
// and decodes through optCertificateKeyType. The command adds a scaled 20 to the height, which is
// 30 at a scale factor of 1.5.
const GenericPage kSSLCertificateFilePages[] = {
    {nullptr, kSSLCertificateFile, SVT_SV, 0, -1, {}},
};

// Security Management > Safeguard_Engine > Global Management
const NvSNMPVarDesc kGlobalManagement[] = {
    {"1.3.6.1.4.1.99321.12.19.1.1", "Safeguard Global State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// One writable enable switch from the .19.1 branch.
const GenericPage kGlobalManagementPages[] = {
    {nullptr, kGlobalManagement, SVT_SV, 0, -1, {}},
};

// Security Management > Safeguard_Engine > ARP Storm Control
const NvSNMPVarDesc kARPStormControl[] = {
    {"1.3.6.1.4.1.99321.12.19.3.1", "ARP Storm Action", SYNTAX_INTEGER, ACCESS_READWRITE, &optNormalIgnoreArp},
    {nullptr, nullptr, 0, 0},
};
// The command is hidden, and its one variable decodes through optNormalIgnoreArp rather than an
// enable list.
const GenericPage kARPStormControlPages[] = {
    {nullptr, kARPStormControl, SVT_SV, 0, -1, {}},
};

// Security Management > IP-MAC Bind > Binding Control
const NvSNMPVarDesc kBindingControl[] = {
    {"1.3.6.1.4.1.99321.12.23.1.1", "Trap Log State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.23.1.2", "ACL Mode State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherEnableDisable},
    {nullptr, nullptr, 0, 0},
};
// ACL Mode State takes optOtherEnableDisable while Trap Log State takes optEnabledDisabled, so the
// two fields offer different value lists.
const GenericPage kBindingControlPages[] = {
    {nullptr, kBindingControl, SVT_SV, 0, -1, {}},
};

// Security Management > IP-MAC Bind > Port Information
const NvSNMPVarDesc kPortInformation[] = {
    {"1.3.6.1.4.1.99321.12.23.3.2.1.1", "Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.23.3.2.1.2", "State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherEnableDisable},
    {nullptr, nullptr, 0, 0},
};
// MVT_UMV with index count 1 and a read-only Port entry first; State is the one writable column.
// The record sets the height rather than adding to it: a scaled 450 becomes 562 at a scale factor
// of 1.25, after 562.5 is truncated.
const GenericPage kPortInformationPages[] = {
    {nullptr, kPortInformation, MVT_UMV, 1, -1, {}},
};

// Twenty-eight records, in menu order. Four of them (Diffie Hellman, HMAC, Public Key and ARP
// Storm Control) are hidden but stay in the span. None is paged, so every page above keeps a
// nullptr title. Paths are the keys findGenericCommand looks up, so renaming a caption here
// changes that key. Titles keep the trailing ": ", and one title need not match its last caption,
// as with 802.1X Configuration.
const GenericCommand kCommands[] = {
    {"Security Management > Authentication Mode Setting",
     "Authentication Mode Setting: ",
     false, false, kAuthenticationModeSettingPages,
     {{}, {SizeStep::Add, 10, true}, {SizeStep::Set, 142, true}, false},
     CommandExtra::None},
    {"Security Management > 802.1X > Configuration",
     "802.1X Configuration: ",
     false, false, kConfigurationPages,
     {{}, {}, {}, false},
     CommandExtra::Dot1xMenuState},
    {"Security Management > 802.1X > Port Table",
     "Port Table: ",
     false, false, kDot1XPortTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > 802.1X > Port Configuration",
     "Port Configuration: ",
     false, false, kPortConfigurationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > 802.1X > Port Statistics",
     "Port Statistics: ",
     false, false, kPortStatisticsPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > 802.1X > Port Diagnostics",
     "Port Diagnostics: ",
     false, false, kPortDiagnosticsPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > 802.1X > Port Session Statistics",
     "Port Session Statistics: ",
     false, false, kPortSessionStatisticsPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > 802.1X > MAC Base Authentication > State Table",
     "State Table: ",
     false, false, kStateTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > 802.1X > MAC Base Authentication > Session Information",
     "Session Information: ",
     false, false, kSessionInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > RADIUS Management > Authentication Information",
     "Authentication Information: ",
     false, false, kAuthenticationInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > RADIUS Management > Authentication Table",
     "Authentication Table: ",
     false, false, kAuthenticationTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > RADIUS Management > Accounting Control > Basic Information",
     "Basic Information: ",
     false, false, kAccountingControlBasicInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > RADIUS Management > Accounting Control > Server Table",
     "Server Table: ",
     false, false, kServerTablePages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > AAC > AAC Control",
     "AAC Control: ",
     false, false, kAACControlPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > AAC > AAC Information",
     "AAC Information: ",
     false, false, kAACInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > AAC > Login Information",
     "Login Information: ",
     false, false, kLoginInformationPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > AAC > Server Group",
     "Server Group: ",
     false, false, kServerGroupPages,
     {{}, {}, {}, true},
     CommandExtra::None},
    {"Security Management > SSH > SSH Management",
     "SSH Management: ",
     false, false, kSSHManagementPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > SSH > Diffie Hellman Algorithm",
     "Diffie Hellman Algorithm: ",
     true, false, kDiffieHellmanAlgorithmPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > SSH > Encryption Algorithm",
     "Encryption Algorithm: ",
     false, false, kEncryptionAlgorithmPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > SSH > Authentication Method",
     "Authentication Method: ",
     false, false, kAuthenticationMethodPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > SSH > HMAC Algorithm",
     "HMAC Algorithm: ",
     true, false, kHMACAlgorithmPages,
     {{}, {SizeStep::Add, 15, true}, {}, false},
     CommandExtra::None},
    {"Security Management > SSH > Public Key Algorithm",
     "Public Key Algorithm: ",
     true, false, kPublicKeyAlgorithmPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > SSL > SSL Certificate File",
     "SSL Certificate File: ",
     false, false, kSSLCertificateFilePages,
     {{}, {SizeStep::Add, 20, true}, {}, false},
     CommandExtra::None},
    {"Security Management > Safeguard_Engine > Global Management",
     "Global Management: ",
     false, false, kGlobalManagementPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > Safeguard_Engine > ARP Storm Control",
     "ARP Storm Control: ",
     true, false, kARPStormControlPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > IP-MAC Bind > Binding Control",
     "Binding Control: ",
     false, false, kBindingControlPages,
     {{}, {}, {}, false},
     CommandExtra::None},
    {"Security Management > IP-MAC Bind > Port Information",
     "Port Information: ",
     false, false, kPortInformationPages,
     {{}, {SizeStep::Set, 450, true}, {}, false},
     CommandExtra::None},
};
// clang-format on

} // namespace

// The span takes its length from the array, 28 here, hidden commands included. The array has
// static storage, so the returned span stays valid for the whole run.
std::span<const GenericCommand> securityManagementCommands() {
    return kCommands;
}

/*
 * Pairs device values with display names in constexpr tables, builds an NvOptionList over each
 * table, and lists every one under its own identifier in a catalogue that optionListCatalogue
 * returns as a span. Each numeric table ends with {0, nullptr}; the two dotted-text tables end
 * with {nullptr, nullptr} and pass NvOptionList::TextValues. Numbers belong to one list only:
 * "enabled" is 1, 2 or 3 depending on the list, so a value must be decoded with the list written
 * for its object. A new list reaches the span only through its own entry in kCatalogue.
 */
#include "core/OptionLists.h"

// Each table is internal to this file (constexpr); the list over it is shared.

constexpr NvOptionEntry kRowStatus[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                        {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                        {0, nullptr}};
// Every list below follows the same pattern: a constexpr table, then a constinit const list built
// from it. constinit makes the program ill-formed unless the list is constant-initialized, so it
// is complete before any dynamic initializer in any file runs. Values here run 1 to 6 with no gap.
// kRowStatusCapitalised uses the same numbers with capitalised names, and kActiveCreateDestroy (1,
// 4, 6) and kIfConfigStatus (1, 2, 4, 6) keep only some of them.
constinit const NvOptionList optRowStatus(kRowStatus);

// Here "enabled" is 1 and "disabled" 2. The same words are 3 and 2 in kDisabledEnabled, 2 and 1 in
// kDisabled1Enabled2, and 1 and 0 in kDisabled0Enabled1. So a 2 reads "disabled" here but
// "enabled" in kDisabled1Enabled2, and a 1 has no name at all in kDisabledEnabled.
constexpr NvOptionEntry kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
constinit const NvOptionList optEnabledDisabled(kEnabledDisabled);

// No entry holds 1, so a 1 read through this list has no name. kOtherDisabledEnabled, just below,
// keeps the same 2 and 3 and names 1 "other".
constexpr NvOptionEntry kDisabledEnabled[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
constinit const NvOptionList optDisabledEnabled(kDisabledEnabled);

constexpr NvOptionEntry kOtherDisabledEnabled[] = {
    {1, "other"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}};
constinit const NvOptionList optOtherDisabledEnabled(kOtherDisabledEnabled);

// 1 is "true" and 2 is "false". kFalseOnly keeps only the 2. kPointToPointMode uses 0 for "true"
// and 1 for "false", so a 1 means "true" here and "false" there.
constexpr NvOptionEntry kTrueFalse[] = {{1, "true"}, {2, "false"}, {0, nullptr}};
constinit const NvOptionList optTrueFalse(kTrueFalse);

// "enable" 1 and "disable" 2. kEnable2Disable3 moves the same pair up by one, and kDisable2Enable3
// swaps it, so 2 is "disable" here, "enable" in the first and "disable" in the second.
constexpr NvOptionEntry kEnableDisable[] = {{1, "enable"}, {2, "disable"}, {0, nullptr}};
constinit const NvOptionList optEnableDisable(kEnableDisable);

// "deny" is 1 and "permit" 2. kNonePermitDeny reverses them (1 "permit", 2 "deny") and adds 0
// "none", so the two lists read the same number the other way round.
constexpr NvOptionEntry kDenyPermit[] = {{1, "deny"}, {2, "permit"}, {0, nullptr}};
constinit const NvOptionList optDenyPermit(kDenyPermit);

constexpr NvOptionEntry kStorageType[] = {{1, "other"},     {2, "volatile"}, {3, "nonVolatile"},
                                          {4, "permanent"}, {5, "readOnly"}, {0, nullptr}};
constinit const NvOptionList optStorageType(kStorageType);

// The first entry has value 0, the same value as the closing entry, so only its non-null name sets
// it apart from the end. kSystemSeverity also uses 0 for "critical", but there 1 is "warning"
// where here it is "major".
constexpr NvOptionEntry kTrapSeverity[] = {
    {0, "critical"}, {1, "major"}, {2, "minor"}, {3, "warning"}, {0, nullptr}};
constinit const NvOptionList optTrapSeverity(kTrapSeverity);

// The values are not in ascending order: "boolean" (1) comes after "counter64" (70), and
// "ipv6address" (77) comes after the 193 to 198 group. Code that walks this table must not rely on
// value order; a new syntax name can go anywhere before the closing entry.
constexpr NvOptionEntry kSyntaxNames[] = {
    {2, "integer"},      {3, "bitstr"},    {4, "octetstr"},    {5, "null"},        {6, "objectid"},
    {64, "ipaddress"},   {65, "counter"},  {66, "guage"},      {67, "timeticks"},  {68, "opaque"},
    {70, "counter64"},   {1, "boolean"},   {69, "nsapaddr"},   {71, "uinteger"},   {72, "double"},
    {73, "macaddress"},  {74, "datetime"}, {75, "bcdatetime"}, {76, "displaystr"}, {193, "bool8"},
    {194, "int8"},       {195, "uint8"},   {196, "bool16"},    {197, "int16"},     {198, "uint16"},
    {77, "ipv6address"}, {0, nullptr}};
constinit const NvOptionList optSyntaxNames(kSyntaxNames);

// Each value but 6 is a single bit: 1, 2, 4, 8, 16, 32. 6 is 2 plus 4, the readonly and writeonly
// values, so if the value were tested bit by bit, 6 & 2 and 6 & 4 are both nonzero and readwrite
// would match both single-bit tests.
constexpr NvOptionEntry kAccessNames[] = {{1, "notaccess"}, {2, "readonly"}, {4, "writeonly"},
                                          {6, "readwrite"}, {8, "derived"},  {16, "hidden"},
                                          {32, "invalid"},  {0, nullptr}};
constinit const NvOptionList optAccessNames(kAccessNames);

// Values run 0 to 3; the first entry shares 0 with the closing entry and differs from it only by
// its name.
constexpr NvOptionEntry kListKinds[] = {
    {0, "SVT_SV"}, {1, "MVT_SV"}, {2, "MVT_FMV"}, {3, "MVT_UMV"}, {0, nullptr}};
constinit const NvOptionList optListKinds(kListKinds);

// The values are dotted object-identifier text, not numbers, so the table uses NvOptionTextEntry,
// ends with {nullptr, nullptr} and hands NvOptionList::TextValues to the constructor. The three
// identifiers differ only in the last arc, 1, 2 and 3, shown as "None", "MD5" and "SHA".
constexpr NvOptionTextEntry kAuthProtocols[] = {{"1.3.6.1.6.3.10.1.1.1", "None"},
                                                {"1.3.6.1.6.3.10.1.1.2", "MD5"},
                                                {"1.3.6.1.6.3.10.1.1.3", "SHA"},
                                                {nullptr, nullptr}};
constinit const NvOptionList optAuthProtocols(kAuthProtocols, NvOptionList::TextValues);

// Same text form as kAuthProtocols. These identifiers have 2 where the authentication ones have 1
// in the second-last arc, so a value from one list finds no name in the other.
constexpr NvOptionTextEntry kPrivProtocols[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}, {nullptr, nullptr}};
constinit const NvOptionList optPrivProtocols(kPrivProtocols, NvOptionList::TextValues);

// Values 1 to 6. kServerAuthProtocol further down repeats 1 to 4 with the same names and leaves
// out "none" and "other".
constexpr NvOptionEntry kAacServerGroupAuthProtocol[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"},
    {5, "none"},   {6, "other"},   {0, nullptr}};
constinit const NvOptionList optAacServerGroupAuthProtocol(kAacServerGroupAuthProtocol);

constexpr NvOptionEntry kUseProtocolType[] = {
    {1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}, {0, nullptr}};
constinit const NvOptionList optUseProtocolType(kUseProtocolType);

// Same 1 to 4 pattern as kMacAddressMaskState and kIpAddressMaskState: 1 "other", 2 destination, 3
// source, 4 both. kIpv6AddressMaskState stops at 3 and has no combined entry.
constexpr NvOptionEntry kTcpUdpOption[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {0, nullptr}};
constinit const NvOptionList optTcpUdpOption(kTcpUdpOption);

// Values 1 to 9 with 7 missing. kEnableMethodType has 7 "local-enable" but no 6, so a 6 names
// "local" here and nothing there, and a 7 the reverse.
constexpr NvOptionEntry kLoginMethodType[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {6, "local"},  {8, "none"},    {9, "other"},       {0, nullptr}};
constinit const NvOptionList optLoginMethodType(kLoginMethodType);

constexpr NvOptionEntry kEnableMethodType[] = {
    {1, "tacacs"},       {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {7, "local-enable"}, {8, "none"},    {9, "other"},       {0, nullptr}};
// Differs from kLoginMethodType only at 6 and 7; 5 and 8 are shared.
constinit const NvOptionList optEnableMethodType(kEnableMethodType);

constexpr NvOptionEntry kMacAddressMaskState[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {0, nullptr}};
constinit const NvOptionList optMacAddressMaskState(kMacAddressMaskState);

constexpr NvOptionEntry kIpAddressMaskState[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {0, nullptr}};
constinit const NvOptionList optIpAddressMaskState(kIpAddressMaskState);

// 1 "none", 2 "start"; 0 has no name.
constexpr NvOptionEntry kNoneStart[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
constinit const NvOptionList optNoneStart(kNoneStart);

// 2 is "enable" and 3 "disable". kOtherDisableEnable keeps 1 "other" but swaps the other two, so 2
// reads "enable" here and "disable" there.
constexpr NvOptionEntry kOtherEnableDisable[] = {
    {1, "other"}, {2, "enable"}, {3, "disable"}, {0, nullptr}};
constinit const NvOptionList optOtherEnableDisable(kOtherEnableDisable);

constexpr NvOptionEntry kBridgeType[] = {
    {1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}, {0, nullptr}};
constinit const NvOptionList optBridgeType(kBridgeType);

// Values 1 to 5. kArpEntryType shares 1 "other" and 2 "invalid" but has "dynamic" at 3, where this
// table has "learned".
constexpr NvOptionEntry kFdbEntryStatus[] = {{1, "other"}, {2, "invalid"}, {3, "learned"},
                                             {4, "self"},  {5, "mgmt"},    {0, nullptr}};
constinit const NvOptionList optFdbEntryStatus(kFdbEntryStatus);

// "deleteOnReset" is 4 and "deleteOnTimeout" 5. kSecurityMode has the same two names at 4 and 3,
// so a 4 reads "deleteOnReset" in both, but a 3 reads "permanent" here and "deleteOnTimeout"
// there.
constexpr NvOptionEntry kStaticEntryStatus[] = {{1, "other"},           {2, "invalid"},
                                                {3, "permanent"},       {4, "deleteOnReset"},
                                                {5, "deleteOnTimeout"}, {0, nullptr}};
constinit const NvOptionList optStaticEntryStatus(kStaticEntryStatus);

constexpr NvOptionEntry kDisabled1Enabled2[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
constinit const NvOptionList optDisabled1Enabled2(kDisabled1Enabled2);

constexpr NvOptionEntry kIcmpOption[] = {
    {1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {0, nullptr}};
constinit const NvOptionList optIcmpOption(kIcmpOption);

// Values 1 to 9. kSupplicantPaeState shares "connecting" 3, "authenticating" 4, "authenticated" 5
// and "held" 7, but "disconnected" is 2 here and 1 there.
constexpr NvOptionEntry kAuthenticatorPaeState[] = {
    {1, "initialize"},    {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "aborting"},     {7, "held"},       {8, "forceAuth"},
    {9, "forceUnauth"},   {0, nullptr}};
constinit const NvOptionList optAuthenticatorPaeState(kAuthenticatorPaeState);

// "initialize" is 7 here, while kAuthenticatorPaeState gives it 1.
constexpr NvOptionEntry kBackendState[] = {{1, "request"},    {2, "response"}, {3, "success"},
                                           {4, "fail"},       {5, "timeout"},  {6, "idle"},
                                           {7, "initialize"}, {0, nullptr}};
constinit const NvOptionList optBackendState(kBackendState);

constexpr NvOptionEntry kPortAuthStatus[] = {{1, "authorized"}, {2, "unauthorized"}, {0, nullptr}};
constinit const NvOptionList optPortAuthStatus(kPortAuthStatus);

constexpr NvOptionEntry kAuthenticMethod[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr}};
constinit const NvOptionList optAuthenticMethod(kAuthenticMethod);

// Values run 1 to 7 and then jump to 999 "notTerminatedYet". The largest value is not the entry
// count, so a bound of 1 to 7 leaves out a value that is in the list.
constexpr NvOptionEntry kTerminateCause[] = {{1, "supplicantLogoff"},
                                             {2, "portFailure"},
                                             {3, "supplicantRestart"},
                                             {4, "reauthFailed"},
                                             {5, "authControlForceUnauth"},
                                             {6, "portReInit"},
                                             {7, "portAdminDisabled"},
                                             {999, "notTerminatedYet"},
                                             {0, nullptr}};
constinit const NvOptionList optTerminateCause(kTerminateCause);

// A single named entry at 0, followed by the closing entry that also has 0. Only the names tell
// them apart.
constexpr NvOptionEntry kControlledDirections[] = {{0, "both"}, {1, "in"}, {0, nullptr}};
constinit const NvOptionList optControlledDirections(kControlledDirections);

// 2 "invalid" and 3 "valid" here and in kInvalidValid; kValidInvalid further down uses 1 "valid"
// and 2 "invalid", so 2 reads "invalid" in all three but 1 and 3 are named in only some.
constexpr NvOptionEntry kOtherInvalidValid[] = {
    {1, "other"}, {2, "invalid"}, {3, "valid"}, {0, nullptr}};
constinit const NvOptionList optOtherInvalidValid(kOtherInvalidValid);

// 0 "disabled" and 1 "enabled": the only pair here that starts at 0. Its first entry shares 0 with
// the closing entry.
constexpr NvOptionEntry kDisabled0Enabled1[] = {{0, "disabled"}, {1, "enabled"}, {0, nullptr}};
constinit const NvOptionList optDisabled0Enabled1(kDisabled0Enabled1);

constexpr NvOptionEntry kInvalidValid[] = {{2, "invalid"}, {3, "valid"}, {0, nullptr}};
constinit const NvOptionList optInvalidValid(kInvalidValid);

constexpr NvOptionEntry kNoneDisabledEnabled[] = {
    {1, "none"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}};
constinit const NvOptionList optNoneDisabledEnabled(kNoneDisabledEnabled);

constexpr NvOptionEntry kVrrpState[] = {
    {1, "initialize"}, {2, "backup"}, {3, "master"}, {0, nullptr}};
constinit const NvOptionList optVrrpState(kVrrpState);

// 1 "up" and 2 "down". kOperState puts "up" at 2 and "down" at 3, so 2 means "down" here and "up"
// there.
constexpr NvOptionEntry kUpDown[] = {{1, "up"}, {2, "down"}, {0, nullptr}};
constinit const NvOptionList optUpDown(kUpDown);

constexpr NvOptionEntry kAuthenticationType[] = {{1, "noAuthentication"},
                                                 {2, "simpleTextPassword"},
                                                 {3, "ipAuthenticationHeader"},
                                                 {0, nullptr}};
constinit const NvOptionList optAuthenticationType(kAuthenticationType);

constexpr NvOptionEntry kOtherDisableEnable[] = {
    {1, "other"}, {2, "disable"}, {3, "enable"}, {0, nullptr}};
constinit const NvOptionList optOtherDisableEnable(kOtherDisableEnable);

constexpr NvOptionEntry kPoeDisconnectMethod[] = {
    {1, "denyNextPort"}, {2, "denyLowPriorityPort"}, {0, nullptr}};
constinit const NvOptionList optPoeDisconnectMethod(kPoeDisconnectMethod);

constexpr NvOptionEntry kServerAuthProtocol[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {0, nullptr}};
constinit const NvOptionList optServerAuthProtocol(kServerAuthProtocol);

// 2 "enable" and 3 "disable", the reverse of kDisable2Enable3 further down.
constexpr NvOptionEntry kEnable2Disable3[] = {{2, "enable"}, {3, "disable"}, {0, nullptr}};
constinit const NvOptionList optEnable2Disable3(kEnable2Disable3);

constexpr NvOptionEntry kSecurityLevel[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {0, nullptr}};
constinit const NvOptionList optSecurityLevel(kSecurityLevel);

constexpr NvOptionEntry kIncludedExcluded[] = {{1, "included"}, {2, "excluded"}, {0, nullptr}};
constinit const NvOptionList optIncludedExcluded(kIncludedExcluded);

// Values 1 to 6. kMstPortStatus shares "learning" 4, "forwarding" 5 and "broken" 6, but puts
// "disabled" at 2 where this table has "blocking".
constexpr NvOptionEntry kStpPortState[] = {{1, "disabled"}, {2, "blocking"},   {3, "listening"},
                                           {4, "learning"}, {5, "forwarding"}, {6, "broken"},
                                           {0, nullptr}};
constinit const NvOptionList optStpPortState(kStpPortState);

constexpr NvOptionEntry kProtocolCapability[] = {
    {1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {0, nullptr}};
constinit const NvOptionList optProtocolCapability(kProtocolCapability);

// 0 "critical", 1 "warning", 2 "information". kTrapSeverity also starts "critical" at 0 but
// continues with "major" at 1.
constexpr NvOptionEntry kSystemSeverity[] = {
    {0, "critical"}, {1, "warning"}, {2, "information"}, {0, nullptr}};
constinit const NvOptionList optSystemSeverity(kSystemSeverity);

// 0 "true", 1 "false", 2 "auto". kAdminPointToPoint uses the same three numbers with other names,
// and kTrueFalse puts "true" at 1.
constexpr NvOptionEntry kPointToPointMode[] = {
    {0, "true"}, {1, "false"}, {2, "auto"}, {0, nullptr}};
constinit const NvOptionList optPointToPointMode(kPointToPointMode);

constexpr NvOptionEntry kMediumType[] = {{1, "copper"}, {2, "fiber"}, {0, nullptr}};
constinit const NvOptionList optMediumType(kMediumType);

constexpr NvOptionEntry kDisable2Enable3[] = {{2, "disable"}, {3, "enable"}, {0, nullptr}};
constinit const NvOptionList optDisable2Enable3(kDisable2Enable3);

constexpr NvOptionEntry kPauseMode[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {0, nullptr}};
constinit const NvOptionList optPauseMode(kPauseMode);

constexpr NvOptionEntry kVlanConstraintType[] = {{1, "independent"}, {2, "shared"}, {0, nullptr}};
constinit const NvOptionList optVlanConstraintType(kVlanConstraintType);

constexpr NvOptionEntry kIpv6AddressMaskState[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {0, nullptr}};
constinit const NvOptionList optIpv6AddressMaskState(kIpv6AddressMaskState);

// Only 2 and 4 are named; 1 and 3 have no name in this list.
constexpr NvOptionEntry kUserAuthProtocol[] = {
    {2, "authProtocolLocal"}, {4, "authProtocolRadiusEap"}, {0, nullptr}};
constinit const NvOptionList optUserAuthProtocol(kUserAuthProtocol);

constexpr NvOptionEntry kDeviceAuthMode[] = {
    {1, "portBase"}, {2, "macBase"}, {3, "none"}, {0, nullptr}};
constinit const NvOptionList optDeviceAuthMode(kDeviceAuthMode);

// Each name ends in its own value, 1 to 3; kSysLogServerIndex does the same for 1 to 4.
constexpr NvOptionEntry kRadiusServerIndex[] = {{1, "RadiusServerIndex-1"},
                                                {2, "RadiusServerIndex-2"},
                                                {3, "RadiusServerIndex-3"},
                                                {0, nullptr}};
constinit const NvOptionList optRadiusServerIndex(kRadiusServerIndex);

constexpr NvOptionEntry kAcctServiceIndex[] = {{1, "acctServiceIndex-network"},
                                               {2, "acctServiceIndex-exec"},
                                               {3, "acctServiceIndex-system"},
                                               {0, nullptr}};
constinit const NvOptionList optAcctServiceIndex(kAcctServiceIndex);

constexpr NvOptionEntry kAcctServiceMethod[] = {
    {1, "RadiusAcctServiceMethodNone"}, {2, "RadiusAcctServiceMethodRadius"}, {0, nullptr}};
constinit const NvOptionList optAcctServiceMethod(kAcctServiceMethod);

constexpr NvOptionEntry kAcctServiceMode[] = {{1, "radiusAcctServiceModeNone"},
                                              {2, "radiusAcctServiceModeStartStop"},
                                              {3, "radiusAcctServiceModeStopOnly"},
                                              {0, nullptr}};
constinit const NvOptionList optAcctServiceMode(kAcctServiceMode);

// 1 "valid" and 4 "invalid". A 2 is "createRequest" here but "invalid" in kValidInvalid.
constexpr NvOptionEntry kEntryStatus[] = {
    {1, "valid"}, {2, "createRequest"}, {3, "underCreation"}, {4, "invalid"}, {0, nullptr}};
constinit const NvOptionList optEntryStatus(kEntryStatus);

// 0 "other" starts this list and also kFanStatus, so 0 has a name in both. "working" is 3 here and
// 1 in kFanStatus.
constexpr NvOptionEntry kPowerStatus[] = {{0, "other"},      {1, "lowVoltage"}, {2, "overCurrent"},
                                          {3, "working"},    {4, "fail"},       {5, "connect"},
                                          {6, "disconnect"}, {0, nullptr}};
constinit const NvOptionList optPowerStatus(kPowerStatus);

constexpr NvOptionEntry kFanStatus[] = {{0, "other"}, {1, "working"}, {2, "fail"}, {0, nullptr}};
constinit const NvOptionList optFanStatus(kFanStatus);

// 1 "enabled", 2 "disabled", 3 "other": "other" comes last here, while most lists in this file
// that have it put it at 1.
constexpr NvOptionEntry kEquipmentMode[] = {
    {1, "enabled"}, {2, "disabled"}, {3, "other"}, {0, nullptr}};
constinit const NvOptionList optEquipmentMode(kEquipmentMode);

constexpr NvOptionEntry kManagementMode[] = {{1, "other"},  {2, "auto"},  {3, "stand-alone"},
                                             {4, "master"}, {5, "slave"}, {0, nullptr}};
constinit const NvOptionList optManagementMode(kManagementMode);

constexpr NvOptionEntry kSummerTimeStatus[] = {
    {0, "disable"}, {1, "repeating"}, {2, "annual"}, {0, nullptr}};
constinit const NvOptionList optSummerTimeStatus(kSummerTimeStatus);

constexpr NvOptionEntry kTimeSource[] = {
    {0, "system"}, {1, "server1"}, {2, "server2"}, {0, nullptr}};
constinit const NvOptionList optTimeSource(kTimeSource);

// The six letters take 0 to 5 in order, so value v is letter number v + 1: 2 is "c".
constexpr NvOptionEntry kMediaId[] = {{0, "a"}, {1, "b"}, {2, "c"},    {3, "d"},
                                      {4, "e"}, {5, "f"}, {0, nullptr}};
constinit const NvOptionList optMediaId(kMediaId);

constexpr NvOptionEntry kDirectoryAttribute[] = {{1, "dir"}, {2, "file"}, {0, nullptr}};
constinit const NvOptionList optDirectoryAttribute(kDirectoryAttribute);

constexpr NvOptionEntry kPortControl[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {0, nullptr}};
constinit const NvOptionList optPortControl(kPortControl);

constexpr NvOptionEntry kSupplicantPaeState[] = {
    {1, "disconnected"},  {2, "logoff"},   {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "acquired"}, {7, "held"},       {0, nullptr}};
constinit const NvOptionList optSupplicantPaeState(kSupplicantPaeState);

constexpr NvOptionEntry kSourceFilterMode[] = {{1, "include"}, {2, "exclude"}, {0, nullptr}};
constinit const NvOptionList optSourceFilterMode(kSourceFilterMode);

// 1 "other", 3 "bootp", 4 "dhcp" match kGetIpFrom, but 2 is "manual" here and "disabled" there.
constexpr NvOptionEntry kIpGetMode[] = {
    {1, "other"}, {2, "manual"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
constinit const NvOptionList optIpGetMode(kIpGetMode);

constexpr NvOptionEntry kOperState[] = {{1, "other"}, {2, "up"}, {3, "down"}, {0, nullptr}};
constinit const NvOptionList optOperState(kOperState);

// 2 "static", 3 "dynamic". kArpEntryType has the same names at 4 and 3, so a 3 reads "dynamic" in
// both, but a 2 reads "static" here and "invalid" there.
constexpr NvOptionEntry kOtherStaticDynamic[] = {
    {1, "other"}, {2, "static"}, {3, "dynamic"}, {0, nullptr}};
constinit const NvOptionList optOtherStaticDynamic(kOtherStaticDynamic);

constexpr NvOptionEntry kBackupState[] = {{1, "primary"}, {2, "backup"}, {0, nullptr}};
constinit const NvOptionList optBackupState(kBackupState);

constexpr NvOptionEntry kOption82Policy[] = {
    {0, "replace"}, {1, "drop"}, {2, "keep"}, {0, nullptr}};
constinit const NvOptionList optOption82Policy(kOption82Policy);

constexpr NvOptionEntry kRedistSourceProtocol[] = {{1, "other"},  {2, "rip"},   {3, "ospf"},
                                                   {4, "static"}, {5, "local"}, {0, nullptr}};
constinit const NvOptionList optRedistSourceProtocol(kRedistSourceProtocol);

// The first three entries of kRedistSourceProtocol, with the same numbers.
constexpr NvOptionEntry kRedistDestinationProtocol[] = {
    {1, "other"}, {2, "rip"}, {3, "ospf"}, {0, nullptr}};
constinit const NvOptionList optRedistDestinationProtocol(kRedistDestinationProtocol);

constexpr NvOptionEntry kRedistType[] = {{1, "other"},     {2, "all"},      {3, "type-1"},
                                         {4, "type-2"},    {5, "internal"}, {6, "external"},
                                         {7, "inter-E1"},  {8, "inter-E2"}, {9, "extType1"},
                                         {10, "extType2"}, {0, nullptr}};
constinit const NvOptionList optRedistType(kRedistType);

constexpr NvOptionEntry kActiveCreateDestroy[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
constinit const NvOptionList optActiveCreateDestroy(kActiveCreateDestroy);

constexpr NvOptionEntry kAreaType[] = {{1, "normal"}, {2, "stub"}, {3, "nssa"}, {0, nullptr}};
constinit const NvOptionList optAreaType(kAreaType);

// Only 1 and 4 are named; 2 and 3 have no name here.
constexpr NvOptionEntry kVirtualIfState[] = {{1, "down"}, {4, "pointToPoint"}, {0, nullptr}};
constinit const NvOptionList optVirtualIfState(kVirtualIfState);

// 1, 2, 3 and 5; 4 is left out. A 4 has no name in this list.
constexpr NvOptionEntry kOspfIfType[] = {
    {1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}, {0, nullptr}};
constinit const NvOptionList optOspfIfType(kOspfIfType);

constexpr NvOptionEntry kOspfIfState[] = {{1, "down"},
                                          {2, "loopback"},
                                          {3, "waiting"},
                                          {4, "pointToPoint"},
                                          {5, "designatedRouter"},
                                          {6, "backupDesignatedRouter"},
                                          {7, "otherDesignatedRouter"},
                                          {0, nullptr}};
constinit const NvOptionList optOspfIfState(kOspfIfState);

constexpr NvOptionEntry kMulticastForwarding[] = {
    {1, "blocked"}, {2, "multicast"}, {3, "unicast"}, {0, nullptr}};
constinit const NvOptionList optMulticastForwarding(kMulticastForwarding);

// Values 1 to 7. kExternalLsaType keeps 5 and 7, and kLsdbType keeps 3 and 7, each with the same
// names as here.
constexpr NvOptionEntry kLsaType[] = {
    {1, "routerLink"},     {2, "networkLink"},   {3, "summaryLink"},      {4, "asSummaryLink"},
    {5, "asExternalLink"}, {6, "multicastLink"}, {7, "nssaExternalLink"}, {0, nullptr}};
constinit const NvOptionList optLsaType(kLsaType);

constexpr NvOptionEntry kExternalLsaType[] = {
    {5, "asExternalLink"}, {7, "nssaExternalLink"}, {0, nullptr}};
constinit const NvOptionList optExternalLsaType(kExternalLsaType);

// 0 "unrecognized" starts the list and shares 0 with the closing entry.
constexpr NvOptionEntry kExternalMetricType[] = {
    {0, "unrecognized"}, {1, "type-1"}, {2, "type-2"}, {0, nullptr}};
constinit const NvOptionList optExternalMetricType(kExternalMetricType);

constexpr NvOptionEntry kOther0Disabled1Enabled2[] = {
    {0, "other"}, {1, "disabled"}, {2, "enabled"}, {0, nullptr}};
constinit const NvOptionList optOther0Disabled1Enabled2(kOther0Disabled1Enabled2);

constexpr NvOptionEntry kRouteType[] = {
    {1, "other"}, {2, "reject"}, {3, "local"}, {4, "remote"}, {0, nullptr}};
constinit const NvOptionList optRouteType(kRouteType);

// Values 1 to 16 in order with no gap.
constexpr NvOptionEntry kRouteProtocol[] = {
    {1, "other"},       {2, "local"},      {3, "netmgmt"}, {4, "icmp"}, {5, "egp"},
    {6, "ggp"},         {7, "hello"},      {8, "rip"},     {9, "isIs"}, {10, "esIs"},
    {11, "ciscoIgrp"},  {12, "bbnSpfIgp"}, {13, "ospf"},   {14, "bgp"}, {15, "idpr"},
    {16, "ciscoEigrp"}, {0, nullptr}};
constinit const NvOptionList optRouteProtocol(kRouteProtocol);

constexpr NvOptionEntry kArpEntryType[] = {
    {1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {0, nullptr}};
constinit const NvOptionList optArpEntryType(kArpEntryType);

constexpr NvOptionEntry kPasswordAuthType[] = {{1, "None"}, {2, "Simple Password"}, {0, nullptr}};
constinit const NvOptionList optPasswordAuthType(kPasswordAuthType);

// Values 1 to 4 with "doNotSend" at 1. kRipReceive puts its "do not" entry last, at 4, so 1 and 4
// mean opposite ends in the two lists.
constexpr NvOptionEntry kRipSend[] = {
    {1, "doNotSend"}, {2, "ripVersion1"}, {3, "rip1Compatible"}, {4, "ripVersion2"}, {0, nullptr}};
constinit const NvOptionList optRipSend(kRipSend);

constexpr NvOptionEntry kRipReceive[] = {
    {1, "rip1"}, {2, "rip2"}, {3, "rip1OrRip2"}, {4, "doNotRecieve"}, {0, nullptr}};
constinit const NvOptionList optRipReceive(kRipReceive);

constexpr NvOptionEntry kIfConfigStatus[] = {
    {1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
constinit const NvOptionList optIfConfigStatus(kIfConfigStatus);

// 1 "other", 2 "querier", 3 "non-querier". kIgmpQuerierState keeps 2 and 3 with the same names and
// drops 1.
constexpr NvOptionEntry kQuerierState[] = {
    {1, "other"}, {2, "querier"}, {3, "non-querier"}, {0, nullptr}};
constinit const NvOptionList optQuerierState(kQuerierState);

constexpr NvOptionEntry kPoePriority[] = {{1, "critical"}, {2, "high"}, {3, "low"}, {0, nullptr}};
constinit const NvOptionList optPoePriority(kPoePriority);

constexpr NvOptionEntry kPoePowerLimit[] = {{1, "class0"}, {2, "class1"},       {3, "class2"},
                                            {4, "class3"}, {5, "user-defined"}, {0, nullptr}};
constinit const NvOptionList optPoePowerLimit(kPoePowerLimit);

constexpr NvOptionEntry kLedStatus[] = {{1, "on"}, {2, "off"}, {3, "error"}, {0, nullptr}};
constinit const NvOptionList optLedStatus(kLedStatus);

// Values 1 to 17 with 9 left out; a 9 has no name here.
constexpr NvOptionEntry kVlanProtocolType[] = {{1, "dot1q-vlan"},
                                               {2, "protocol-ip"},
                                               {3, "protocol-ipx802dot3"},
                                               {4, "protocol-ipx802dot2"},
                                               {5, "protocol-ipxSnap"},
                                               {6, "protocol-ipxEthernet2"},
                                               {7, "protocol-appleTalk"},
                                               {8, "protocol-decLat"},
                                               {10, "protocol-sna802dot2"},
                                               {11, "protocol-snaEthernet2"},
                                               {12, "protocol-netBios"},
                                               {13, "protocol-xns"},
                                               {14, "protocol-vines"},
                                               {15, "protocol-ipV6"},
                                               {16, "protocol-userDefined"},
                                               {17, "protocol-rarp"},
                                               {0, nullptr}};
constinit const NvOptionList optVlanProtocolType(kVlanProtocolType);

constexpr NvOptionEntry kEncapType[] = {
    {1, "ethernet"}, {2, "llc"}, {3, "snap"}, {4, "all"}, {0, nullptr}};
constinit const NvOptionList optEncapType(kEncapType);

// Values 1 to 27 in order with no gap.
constexpr NvOptionEntry kProbeCapabilities[] = {{1, "etherStats"},
                                                {2, "historyControl"},
                                                {3, "etherHistory"},
                                                {4, "alarm"},
                                                {5, "hosts"},
                                                {6, "hostTopN"},
                                                {7, "matrix"},
                                                {8, "filter"},
                                                {9, "capture"},
                                                {10, "event"},
                                                {11, "tokenRingMLStats"},
                                                {12, "tokenRingPStats"},
                                                {13, "tokenRingMLHistory"},
                                                {14, "tokenRingPHistory"},
                                                {15, "ringStation"},
                                                {16, "ringStationOrder"},
                                                {17, "ringStationConfig"},
                                                {18, "sourceRouting"},
                                                {19, "protocolDirectory"},
                                                {20, "protocolDistribution"},
                                                {21, "addressMapping"},
                                                {22, "nlHost"},
                                                {23, "nlMatrix"},
                                                {24, "alHost"},
                                                {25, "alMatrix"},
                                                {26, "usrHistory"},
                                                {27, "probeConfig"},
                                                {0, nullptr}};
constinit const NvOptionList optProbeCapabilities(kProbeCapabilities);

constexpr NvOptionEntry kResetControl[] = {
    {1, "running"}, {2, "warmBoot"}, {3, "coldBoot"}, {0, nullptr}};
constinit const NvOptionList optResetControl(kResetControl);

constexpr NvOptionEntry kDownloadAction[] = {
    {1, "notDownloading"}, {2, "downloadToPROM"}, {3, "downloadToRAM"}, {0, nullptr}};
constinit const NvOptionList optDownloadAction(kDownloadAction);

// Values 1 to 8, all beginning "download"; 1 is success and 2 to 8 are the other outcomes.
constexpr NvOptionEntry kDownloadStatus[] = {{1, "downloadSuccess"},
                                             {2, "downloadStatusUnknown"},
                                             {3, "downloadGeneralError"},
                                             {4, "downloadNoResponseFromServer"},
                                             {5, "downloadChecksumError"},
                                             {6, "downloadIncompatibleImage"},
                                             {7, "downloadTftpFileNotFound"},
                                             {8, "downloadTftpAccessViolation"},
                                             {0, nullptr}};
constinit const NvOptionList optDownloadStatus(kDownloadStatus);

constexpr NvOptionEntry kOperateProtocol[] = {
    {1, "ip"}, {2, "bridge"}, {3, "decnet"}, {4, "other"}, {0, nullptr}};
constinit const NvOptionList optOperateProtocol(kOperateProtocol);

// Each value is the number of minutes its name gives: 0 "never", 10, 30 and 60. The gaps are
// intended by the values, so 20 has no name.
constexpr NvOptionEntry kSshRekeying[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {0, nullptr}};
constinit const NvOptionList optSshRekeying(kSshRekeying);

// 1 to 3 match kFileControl further down; this table adds 4 "delete".
constexpr NvOptionEntry kCertificateFileCtrl[] = {
    {1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {0, nullptr}};
constinit const NvOptionList optCertificateFileCtrl(kCertificateFileCtrl);

constexpr NvOptionEntry kCertificateKeyType[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {0, nullptr}};
constinit const NvOptionList optCertificateKeyType(kCertificateKeyType);

constexpr NvOptionEntry kAddDelete[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};
constinit const NvOptionList optAddDelete(kAddDelete);

constexpr NvOptionEntry kSafeguardMode[] = {{1, "strict"}, {2, "fuzzy"}, {0, nullptr}};
constinit const NvOptionList optSafeguardMode(kSafeguardMode);

constexpr NvOptionEntry kSafeguardStatus[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
constinit const NvOptionList optSafeguardStatus(kSafeguardStatus);

constexpr NvOptionEntry kNormalIgnoreArp[] = {{1, "normal"}, {2, "ignoreArpPkts"}, {0, nullptr}};
constinit const NvOptionList optNormalIgnoreArp(kNormalIgnoreArp);

constexpr NvOptionEntry kArpAclMode[] = {{1, "arp"}, {2, "acl"}, {0, nullptr}};
constinit const NvOptionList optArpAclMode(kArpAclMode);

// Only 2 and 3; 1 has no name.
constexpr NvOptionEntry kBlockedType[] = {{2, "blockByAddrBind"}, {3, "delete"}, {0, nullptr}};
constinit const NvOptionList optBlockedType(kBlockedType);

// Values 0 to 8, starting with "other" at 0, which shares 0 with the closing entry.
constexpr NvOptionEntry kSingleIpResult[] = {{0, "other"},
                                             {1, "set-as-ms-success"},
                                             {2, "set-as-ms-fail"},
                                             {3, "set-as-cas-success"},
                                             {4, "set-as-cas-fail"},
                                             {5, "password-invalid"},
                                             {6, "community-invalid"},
                                             {7, "updata-db-error"},
                                             {8, "wait-ack"},
                                             {0, nullptr}};
constinit const NvOptionList optSingleIpResult(kSingleIpResult);

constexpr NvOptionEntry kSingleIpRole[] = {{1, "cs"}, {2, "cas"}, {3, "ms"}, {0, nullptr}};
constinit const NvOptionList optSingleIpRole(kSingleIpRole);

constexpr NvOptionEntry kClusterRole[] = {
    {1, "commander"}, {2, "candidate"}, {3, "member"}, {0, nullptr}};
constinit const NvOptionList optClusterRole(kClusterRole);

constexpr NvOptionEntry kTrapInform[] = {{1, "trap"}, {2, "inform"}, {0, nullptr}};
constinit const NvOptionList optTrapInform(kTrapInform);

constexpr NvOptionEntry kContextMatch[] = {{1, "exact"}, {2, "prefix"}, {0, nullptr}};
constinit const NvOptionList optContextMatch(kContextMatch);

constexpr NvOptionEntry kStpProtocolType[] = {
    {1, "unknown"}, {2, "decLb100"}, {3, "ieee8021d"}, {0, nullptr}};
constinit const NvOptionList optStpProtocolType(kStpProtocolType);

// 0 and 2 only. In kStpVersion 2 is "mstp", so the same 2 reads "RSTP" here and "mstp" there.
constexpr NvOptionEntry kStpRstpVersion[] = {{0, "STP Compatibility"}, {2, "RSTP"}, {0, nullptr}};
constinit const NvOptionList optStpRstpVersion(kStpRstpVersion);

constexpr NvOptionEntry kAdminPointToPoint[] = {
    {0, "forceTrue"}, {1, "forceFalse"}, {2, "Auto"}, {0, nullptr}};
constinit const NvOptionList optAdminPointToPoint(kAdminPointToPoint);

// 0 "stp", 1 "rstp", 2 "mstp".
constexpr NvOptionEntry kStpVersion[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
constinit const NvOptionList optStpVersion(kStpVersion);

constexpr NvOptionEntry kFirmwareType[] = {
    {1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {0, nullptr}};
constinit const NvOptionList optFirmwareType(kFirmwareType);

constexpr NvOptionEntry kConsoleStatus[] = {
    {1, "other"}, {2, "in-use"}, {3, "not-in-use"}, {0, nullptr}};
constinit const NvOptionList optConsoleStatus(kConsoleStatus);

constexpr NvOptionEntry kConfigStatus[] = {
    {1, "other"}, {2, "proceeding"}, {3, "completed"}, {4, "failed"}, {0, nullptr}};
constinit const NvOptionList optConfigStatus(kConfigStatus);

// Values 1 to 10 in order with no gap.
constexpr NvOptionEntry kFirmwareDownloadStatus[] = {
    {1, "other"},          {2, "in-process"},   {3, "invalid-file"}, {4, "violation"},
    {5, "file-not-found"}, {6, "disk-full"},    {7, "complete"},     {8, "time-out"},
    {9, "not-format"},     {10, "memory-full"}, {0, nullptr}};
constinit const NvOptionList optFirmwareDownloadStatus(kFirmwareDownloadStatus);

constexpr NvOptionEntry kDualImageStatus[] = {{0, "not-supported"}, {1, "supported"}, {0, nullptr}};
constinit const NvOptionList optDualImageStatus(kDualImageStatus);

// 2 to 4; 1 has no name.
constexpr NvOptionEntry kStartAction[] = {
    {2, "start"}, {3, "start-and-reset"}, {4, "noaction"}, {0, nullptr}};
constinit const NvOptionList optStartAction(kStartAction);

// 1, 2 and 4; 3 has no name.
constexpr NvOptionEntry kSystemResetState[] = {
    {1, "other"}, {2, "cold-start"}, {4, "no-reset"}, {0, nullptr}};
constinit const NvOptionList optSystemResetState(kSystemResetState);

constexpr NvOptionEntry kRs232PortConfig[] = {
    {1, "other"}, {2, "console"}, {3, "out-of-band"}, {4, "notAvail"}, {0, nullptr}};
constinit const NvOptionList optRs232PortConfig(kRs232PortConfig);

// Values 2 to 6; 1 has no name. kBaudRateFrom9600 starts its rates at 2 as well, so a 2 is 2400
// baud here and 9600 there, and 9600 is 3 here.
constexpr NvOptionEntry kBaudRateFrom2400[] = {{2, "baudRate-2400"},   {3, "baudRate-9600"},
                                               {4, "baudRate-19200"},  {5, "baudRate-38400"},
                                               {6, "baudRate-115200"}, {0, nullptr}};
constinit const NvOptionList optBaudRateFrom2400(kBaudRateFrom2400);

// 1, 2, 4 and 5; 3 has no name.
constexpr NvOptionEntry kSaveConfig[] = {
    {1, "other"}, {2, "cfg"}, {4, "log"}, {5, "all"}, {0, nullptr}};
constinit const NvOptionList optSaveConfig(kSaveConfig);

constexpr NvOptionEntry kBaudRateFrom9600[] = {{2, "baudRate-9600"},
                                               {3, "baudRate-19200"},
                                               {4, "baudRate-38400"},
                                               {5, "baudRate-115200"},
                                               {0, nullptr}};
constinit const NvOptionList optBaudRateFrom9600(kBaudRateFrom9600);

constexpr NvOptionEntry kFileTransferType[] = {
    {1, "other"}, {2, "network-load"}, {3, "out-of-band-load"}, {0, nullptr}};
constinit const NvOptionList optFileTransferType(kFileTransferType);

constexpr NvOptionEntry kFileLoadType[] = {
    {1, "other"}, {2, "upload"}, {3, "download"}, {0, nullptr}};
constinit const NvOptionList optFileLoadType(kFileLoadType);

constexpr NvOptionEntry kFileControl[] = {
    {1, "other"}, {2, "inactive"}, {3, "start"}, {0, nullptr}};
constinit const NvOptionList optFileControl(kFileControl);

constexpr NvOptionEntry kConfigControlId[] = {{1, "cfgId-1"}, {2, "cfgId-2"}, {0, nullptr}};
constinit const NvOptionList optConfigControlId(kConfigControlId);

// 1 to 4, with "none" last at 4.
constexpr NvOptionEntry kConfigAction[] = {
    {1, "active"}, {2, "delete"}, {3, "bootup"}, {4, "none"}, {0, nullptr}};
constinit const NvOptionList optConfigAction(kConfigAction);

constexpr NvOptionEntry kGetIpFrom[] = {
    {1, "other"}, {2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
constinit const NvOptionList optGetIpFrom(kGetIpFrom);

// A single entry, 2 "false"; 1 has no name in this list.
constexpr NvOptionEntry kFalseOnly[] = {{2, "false"}, {0, nullptr}};
constinit const NvOptionList optFalseOnly(kFalseOnly);

constexpr NvOptionEntry kStormTrapControl[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {0, nullptr}};
constinit const NvOptionList optStormTrapControl(kStormTrapControl);

constexpr NvOptionEntry kStormAction[] = {{1, "shutdown"}, {2, "drop"}, {0, nullptr}};
constinit const NvOptionList optStormAction(kStormAction);

constexpr NvOptionEntry kYesNo[] = {{1, "yes"}, {2, "no"}, {0, nullptr}};
constinit const NvOptionList optYesNo(kYesNo);

constexpr NvOptionEntry kMstType[] = {{0, "cist"}, {1, "msti"}, {0, nullptr}};
constinit const NvOptionList optMstType(kMstType);

// Values 1 to 8. "forwarding" 5 and "learning" 4 match kStpPortState, but 3 is "discarding" here
// and "listening" there.
constexpr NvOptionEntry kMstPortStatus[] = {
    {1, "other"},  {2, "disabled"},       {3, "discarding"},   {4, "learning"}, {5, "forwarding"},
    {6, "broken"}, {7, "no-stp-enabled"}, {8, "err-disabled"}, {0, nullptr}};
constinit const NvOptionList optMstPortStatus(kMstPortStatus);

// Values 0 to 7 starting with "disable" at 0, which shares 0 with the closing entry.
constexpr NvOptionEntry kMstPortRole[] = {{0, "disable"}, {1, "alternate"}, {2, "backup"},
                                          {3, "root"},    {4, "desinated"}, {5, "master"},
                                          {6, "nonstp"},  {7, "loopback"},  {0, nullptr}};
constinit const NvOptionList optMstPortRole(kMstPortRole);

constexpr NvOptionEntry kNormalActive[] = {{1, "normal"}, {2, "active"}, {0, nullptr}};
constinit const NvOptionList optNormalActive(kNormalActive);

constexpr NvOptionEntry kMulticastFilterMode[] = {{1, "forward-all-groups"},
                                                  {2, "forward-unregistered-groups"},
                                                  {3, "filter-unregistered-groups"},
                                                  {0, nullptr}};
constinit const NvOptionList optMulticastFilterMode(kMulticastFilterMode);

constexpr NvOptionEntry kNonePermitDeny[] = {{0, "none"}, {1, "permit"}, {2, "deny"}, {0, nullptr}};
constinit const NvOptionList optNonePermitDeny(kNonePermitDeny);

constexpr NvOptionEntry kValidInvalid[] = {{1, "valid"}, {2, "invalid"}, {0, nullptr}};
constinit const NvOptionList optValidInvalid(kValidInvalid);

// 0 and 2 to 10; 1 has no name.
constexpr NvOptionEntry kPortType[] = {{0, "portType-none"},
                                       {2, "portType-100Base-T"},
                                       {3, "portType-100Base-X"},
                                       {4, "portType-1000Base-T"},
                                       {5, "portType-1000Base-X"},
                                       {6, "portType-10GBase-R"},
                                       {7, "portType-10GBase-CX4"},
                                       {8, "portType-SIO"},
                                       {9, "portType-module-empty"},
                                       {10, "portType-user-last"},
                                       {0, nullptr}};
constinit const NvOptionList optPortType(kPortType);

constexpr NvOptionEntry kLinkStatus[] = {
    {1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {0, nullptr}};
constinit const NvOptionList optLinkStatus(kLinkStatus);

// Values 0 to 18 with no gap; 0 "link-down" shares 0 with the closing entry.
constexpr NvOptionEntry kNwayStatus[] = {{0, "link-down"},
                                         {1, "full-10Mbps-8023x"},
                                         {2, "full-10Mbps-none"},
                                         {3, "half-10Mbps-backp"},
                                         {4, "half-10Mbps-none"},
                                         {5, "full-100Mbps-8023x"},
                                         {6, "full-100Mbps-none"},
                                         {7, "half-100Mbps-backp"},
                                         {8, "half-100Mbps-none"},
                                         {9, "full-1Gigabps-8023x"},
                                         {10, "full-1Gigabps-none"},
                                         {11, "half-1Gigabps-backp"},
                                         {12, "half-1Gigabps-none"},
                                         {13, "full-10Gigabps-8023x"},
                                         {14, "full-10Gigabps-none"},
                                         {15, "half-10Gigabps-8023x"},
                                         {16, "half-10Gigabps-none"},
                                         {17, "empty"},
                                         {18, "err-disabled"},
                                         {0, nullptr}};
constinit const NvOptionList optNwayStatus(kNwayStatus);

constexpr NvOptionEntry kErrorDisableReason[] = {
    {1, "err-none"}, {2, "storm-control"}, {3, "lbd-control"}, {0, nullptr}};
constinit const NvOptionList optErrorDisableReason(kErrorDisableReason);

// 1 to 10 with 7 left out; a 7 has no name here.
constexpr NvOptionEntry kNwayState[] = {{1, "other"},
                                        {2, "nway-enabled"},
                                        {3, "nway-disabled-10Mbps-Half"},
                                        {4, "nway-disabled-10Mbps-Full"},
                                        {5, "nway-disabled-100Mbps-Half"},
                                        {6, "nway-disabled-100Mbps-Full"},
                                        {8, "nway-disabled-1Gigabps-Full"},
                                        {9, "nway-disabled-1Gigabps-Full-master"},
                                        {10, "nway-disabled-1Gigabps-Full-slave"},
                                        {0, nullptr}};
constinit const NvOptionList optNwayState(kNwayState);

// Values 2 to 7; 1 has no name.
constexpr NvOptionEntry kTrunkAlgorithm[] = {
    {2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"},
    {5, "ip-source"},  {6, "ip-destination"},  {7, "ip-source-dest"},
    {0, nullptr}};
constinit const NvOptionList optTrunkAlgorithm(kTrunkAlgorithm);

constexpr NvOptionEntry kLacpMode[] = {{1, "active"}, {2, "passive"}, {0, nullptr}};
constinit const NvOptionList optLacpMode(kLacpMode);

// 1, 2, 4, 5 and 6; 3 has no name. The creation and destroy values match kRowStatus 4 to 6.
constexpr NvOptionEntry kTrunkState[] = {{1, "enable"},        {2, "disable"}, {4, "createAndGo"},
                                         {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
constinit const NvOptionList optTrunkState(kTrunkState);

constexpr NvOptionEntry kTrunkType[] = {{2, "static"}, {3, "lacp"}, {0, nullptr}};
constinit const NvOptionList optTrunkType(kTrunkType);

constexpr NvOptionEntry kSecurityMode[] = {
    {2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {0, nullptr}};
constinit const NvOptionList optSecurityMode(kSecurityMode);

// 1 and 3 only; kSchedulingMechanism adds 2 "roundrobin" between them with the same 1 and 3.
constexpr NvOptionEntry kSchedulingControl[] = {{1, "strict"}, {3, "weightfair"}, {0, nullptr}};
constinit const NvOptionList optSchedulingControl(kSchedulingControl);

constexpr NvOptionEntry kSchedulingMechanism[] = {
    {1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}, {0, nullptr}};
constinit const NvOptionList optSchedulingMechanism(kSchedulingMechanism);

constexpr NvOptionEntry kIgmpQuerierState[] = {{2, "querier"}, {3, "non-querier"}, {0, nullptr}};
constinit const NvOptionList optIgmpQuerierState(kIgmpQuerierState);

// 0 "stop", 1 "active": 0 is named, so it also matches the closing entry's value.
constexpr NvOptionEntry kStopActive[] = {{0, "stop"}, {1, "active"}, {0, nullptr}};
constinit const NvOptionList optStopActive(kStopActive);

constexpr NvOptionEntry kFinishProceeding[] = {{0, "finish"}, {1, "proceeding"}, {0, nullptr}};
constinit const NvOptionList optFinishProceeding(kFinishProceeding);

constexpr NvOptionEntry kSysLogServerIndex[] = {{1, "swSysLogServerIndex-1"},
                                                {2, "swSysLogServerIndex-2"},
                                                {3, "swSysLogServerIndex-3"},
                                                {4, "swSysLogServerIndex-4"},
                                                {0, nullptr}};
constinit const NvOptionList optSysLogServerIndex(kSysLogServerIndex);

// The digit in each name equals its value, 0 to 7.
constexpr NvOptionEntry kSysLogFacility[] = {{0, "local0"}, {1, "local1"}, {2, "local2"},
                                             {3, "local3"}, {4, "local4"}, {5, "local5"},
                                             {6, "local6"}, {7, "local7"}, {0, nullptr}};
constinit const NvOptionList optSysLogFacility(kSysLogFacility);

// Values 1 to 3, with "all" at 1.
constexpr NvOptionEntry kSysLogSeverity[] = {
    {1, "all"}, {2, "warning"}, {3, "informational"}, {0, nullptr}};
constinit const NvOptionList optSysLogSeverity(kSysLogSeverity);

constexpr NvOptionEntry kOspfMetricType[] = {
    {1, "ospfMetric"}, {2, "comparableCost"}, {3, "nonComparable"}, {0, nullptr}};
constinit const NvOptionList optOspfMetricType(kOspfMetricType);

constexpr NvOptionEntry kLsdbType[] = {{3, "summaryLink"}, {7, "nssaExternalLink"}, {0, nullptr}};
constinit const NvOptionList optLsdbType(kLsdbType);

constexpr NvOptionEntry kAreaRangeEffect[] = {
    {1, "advertiseMatching"}, {2, "doNotAdvertiseMatching"}, {0, nullptr}};
constinit const NvOptionList optAreaRangeEffect(kAreaRangeEffect);

constexpr NvOptionEntry kVlanStatus[] = {
    {1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {0, nullptr}};
constinit const NvOptionList optVlanStatus(kVlanStatus);

// Same numbers as kRowStatus, 1 to 6, with capitalised names; which list decodes a value decides
// only how the name is written.
constexpr NvOptionEntry kRowStatusCapitalised[] = {
    {1, "Active"},        {2, "NotInService"}, {3, "NotReady"}, {4, "CreateAndGo"},
    {5, "CreateAndWait"}, {6, "Destroy"},      {0, nullptr}};
constinit const NvOptionList optRowStatusCapitalised(kRowStatusCapitalised);

constexpr NvOptionEntry kAcceptableFrameTypes[] = {
    {1, "admitAll"}, {2, "admitOnlyVLANTagged"}, {0, nullptr}};
constinit const NvOptionList optAcceptableFrameTypes(kAcceptableFrameTypes);

constexpr NvOptionEntry kVlanMode[] = {{1, "other"},
                                       {2, "layer2-default"},
                                       {3, "layer2-ieee8021q"},
                                       {4, "layer3-ip-ipx-switching"},
                                       {5, "layer3-ip-ipx-default-routing"},
                                       {6, "layer3-ip-ipx-ieee8021q-routing"},
                                       {0, nullptr}};
constinit const NvOptionList optVlanMode(kVlanMode);

// Month numbers 1 to 12 in calendar order.
constexpr NvOptionEntry kMonths[] = {{1, "Jan"},  {2, "Feb"},  {3, "Mar"},  {4, "Apr"}, {5, "May"},
                                     {6, "Jun"},  {7, "Jul"},  {8, "Aug"},  {9, "Sep"}, {10, "Oct"},
                                     {11, "Nov"}, {12, "Dec"}, {0, nullptr}};
constinit const NvOptionList optMonths(kMonths);

// 1 is "Sun" and 7 "Sat"; 0 has no name.
constexpr NvOptionEntry kWeekdays[] = {{1, "Sun"}, {2, "Mon"}, {3, "Tue"}, {4, "Wed"},
                                       {5, "Thu"}, {6, "Fri"}, {7, "Sat"}, {0, nullptr}};
constinit const NvOptionList optWeekdays(kWeekdays);

// 1 to 4 for the first four weeks, then 255 for "last". The range is not contiguous: 5 to 254 have
// no name.
constexpr NvOptionEntry kWeekOrdinals[] = {{1, "1st"}, {2, "2nd"},    {3, "3rd"},
                                           {4, "4th"}, {255, "last"}, {0, nullptr}};
constinit const NvOptionList optWeekOrdinals(kWeekOrdinals);

namespace {

// Each entry pairs a list's address with its identifier spelled as text. Each list defined above
// appears once under that name, in definition order. The array has no closing entry: its length
// comes from the initializer, and optionListCatalogue turns the whole array into a span. A list
// added above must also be added here to be part of that span.
constexpr NvOptionListInfo kCatalogue[] = {
    {"optRowStatus", &optRowStatus},
    {"optEnabledDisabled", &optEnabledDisabled},
    {"optDisabledEnabled", &optDisabledEnabled},
    {"optOtherDisabledEnabled", &optOtherDisabledEnabled},
    {"optTrueFalse", &optTrueFalse},
    {"optEnableDisable", &optEnableDisable},
    {"optDenyPermit", &optDenyPermit},
    {"optStorageType", &optStorageType},
    {"optTrapSeverity", &optTrapSeverity},
    {"optSyntaxNames", &optSyntaxNames},
    {"optAccessNames", &optAccessNames},
    {"optListKinds", &optListKinds},
    {"optAuthProtocols", &optAuthProtocols},
    {"optPrivProtocols", &optPrivProtocols},
    {"optAacServerGroupAuthProtocol", &optAacServerGroupAuthProtocol},
    {"optUseProtocolType", &optUseProtocolType},
    {"optTcpUdpOption", &optTcpUdpOption},
    {"optLoginMethodType", &optLoginMethodType},
    {"optEnableMethodType", &optEnableMethodType},
    {"optMacAddressMaskState", &optMacAddressMaskState},
    {"optIpAddressMaskState", &optIpAddressMaskState},
    {"optNoneStart", &optNoneStart},
    {"optOtherEnableDisable", &optOtherEnableDisable},
    {"optBridgeType", &optBridgeType},
    {"optFdbEntryStatus", &optFdbEntryStatus},
    {"optStaticEntryStatus", &optStaticEntryStatus},
    {"optDisabled1Enabled2", &optDisabled1Enabled2},
    {"optIcmpOption", &optIcmpOption},
    {"optAuthenticatorPaeState", &optAuthenticatorPaeState},
    {"optBackendState", &optBackendState},
    {"optPortAuthStatus", &optPortAuthStatus},
    {"optAuthenticMethod", &optAuthenticMethod},
    {"optTerminateCause", &optTerminateCause},
    {"optControlledDirections", &optControlledDirections},
    {"optOtherInvalidValid", &optOtherInvalidValid},
    {"optDisabled0Enabled1", &optDisabled0Enabled1},
    {"optInvalidValid", &optInvalidValid},
    {"optNoneDisabledEnabled", &optNoneDisabledEnabled},
    {"optVrrpState", &optVrrpState},
    {"optUpDown", &optUpDown},
    {"optAuthenticationType", &optAuthenticationType},
    {"optOtherDisableEnable", &optOtherDisableEnable},
    {"optPoeDisconnectMethod", &optPoeDisconnectMethod},
    {"optServerAuthProtocol", &optServerAuthProtocol},
    {"optEnable2Disable3", &optEnable2Disable3},
    {"optSecurityLevel", &optSecurityLevel},
    {"optIncludedExcluded", &optIncludedExcluded},
    {"optStpPortState", &optStpPortState},
    {"optProtocolCapability", &optProtocolCapability},
    {"optSystemSeverity", &optSystemSeverity},
    {"optPointToPointMode", &optPointToPointMode},
    {"optMediumType", &optMediumType},
    {"optDisable2Enable3", &optDisable2Enable3},
    {"optPauseMode", &optPauseMode},
    {"optVlanConstraintType", &optVlanConstraintType},
    {"optIpv6AddressMaskState", &optIpv6AddressMaskState},
    {"optUserAuthProtocol", &optUserAuthProtocol},
    {"optDeviceAuthMode", &optDeviceAuthMode},
    {"optRadiusServerIndex", &optRadiusServerIndex},
    {"optAcctServiceIndex", &optAcctServiceIndex},
    {"optAcctServiceMethod", &optAcctServiceMethod},
    {"optAcctServiceMode", &optAcctServiceMode},
    {"optEntryStatus", &optEntryStatus},
    {"optPowerStatus", &optPowerStatus},
    {"optFanStatus", &optFanStatus},
    {"optEquipmentMode", &optEquipmentMode},
    {"optManagementMode", &optManagementMode},
    {"optSummerTimeStatus", &optSummerTimeStatus},
    {"optTimeSource", &optTimeSource},
    {"optMediaId", &optMediaId},
    {"optDirectoryAttribute", &optDirectoryAttribute},
    {"optPortControl", &optPortControl},
    {"optSupplicantPaeState", &optSupplicantPaeState},
    {"optSourceFilterMode", &optSourceFilterMode},
    {"optIpGetMode", &optIpGetMode},
    {"optOperState", &optOperState},
    {"optOtherStaticDynamic", &optOtherStaticDynamic},
    {"optBackupState", &optBackupState},
    {"optOption82Policy", &optOption82Policy},
    {"optRedistSourceProtocol", &optRedistSourceProtocol},
    {"optRedistDestinationProtocol", &optRedistDestinationProtocol},
    {"optRedistType", &optRedistType},
    {"optActiveCreateDestroy", &optActiveCreateDestroy},
    {"optAreaType", &optAreaType},
    {"optVirtualIfState", &optVirtualIfState},
    {"optOspfIfType", &optOspfIfType},
    {"optOspfIfState", &optOspfIfState},
    {"optMulticastForwarding", &optMulticastForwarding},
    {"optLsaType", &optLsaType},
    {"optExternalLsaType", &optExternalLsaType},
    {"optExternalMetricType", &optExternalMetricType},
    {"optOther0Disabled1Enabled2", &optOther0Disabled1Enabled2},
    {"optRouteType", &optRouteType},
    {"optRouteProtocol", &optRouteProtocol},
    {"optArpEntryType", &optArpEntryType},
    {"optPasswordAuthType", &optPasswordAuthType},
    {"optRipSend", &optRipSend},
    {"optRipReceive", &optRipReceive},
    {"optIfConfigStatus", &optIfConfigStatus},
    {"optQuerierState", &optQuerierState},
    {"optPoePriority", &optPoePriority},
    {"optPoePowerLimit", &optPoePowerLimit},
    {"optLedStatus", &optLedStatus},
    {"optVlanProtocolType", &optVlanProtocolType},
    {"optEncapType", &optEncapType},
    {"optProbeCapabilities", &optProbeCapabilities},
    {"optResetControl", &optResetControl},
    {"optDownloadAction", &optDownloadAction},
    {"optDownloadStatus", &optDownloadStatus},
    {"optOperateProtocol", &optOperateProtocol},
    {"optSshRekeying", &optSshRekeying},
    {"optCertificateFileCtrl", &optCertificateFileCtrl},
    {"optCertificateKeyType", &optCertificateKeyType},
    {"optAddDelete", &optAddDelete},
    {"optSafeguardMode", &optSafeguardMode},
    {"optSafeguardStatus", &optSafeguardStatus},
    {"optNormalIgnoreArp", &optNormalIgnoreArp},
    {"optArpAclMode", &optArpAclMode},
    {"optBlockedType", &optBlockedType},
    {"optSingleIpResult", &optSingleIpResult},
    {"optSingleIpRole", &optSingleIpRole},
    {"optClusterRole", &optClusterRole},
    {"optTrapInform", &optTrapInform},
    {"optContextMatch", &optContextMatch},
    {"optStpProtocolType", &optStpProtocolType},
    {"optStpRstpVersion", &optStpRstpVersion},
    {"optAdminPointToPoint", &optAdminPointToPoint},
    {"optStpVersion", &optStpVersion},
    {"optFirmwareType", &optFirmwareType},
    {"optConsoleStatus", &optConsoleStatus},
    {"optConfigStatus", &optConfigStatus},
    {"optFirmwareDownloadStatus", &optFirmwareDownloadStatus},
    {"optDualImageStatus", &optDualImageStatus},
    {"optStartAction", &optStartAction},
    {"optSystemResetState", &optSystemResetState},
    {"optRs232PortConfig", &optRs232PortConfig},
    {"optBaudRateFrom2400", &optBaudRateFrom2400},
    {"optSaveConfig", &optSaveConfig},
    {"optBaudRateFrom9600", &optBaudRateFrom9600},
    {"optFileTransferType", &optFileTransferType},
    {"optFileLoadType", &optFileLoadType},
    {"optFileControl", &optFileControl},
    {"optConfigControlId", &optConfigControlId},
    {"optConfigAction", &optConfigAction},
    {"optGetIpFrom", &optGetIpFrom},
    {"optFalseOnly", &optFalseOnly},
    {"optStormTrapControl", &optStormTrapControl},
    {"optStormAction", &optStormAction},
    {"optYesNo", &optYesNo},
    {"optMstType", &optMstType},
    {"optMstPortStatus", &optMstPortStatus},
    {"optMstPortRole", &optMstPortRole},
    {"optNormalActive", &optNormalActive},
    {"optMulticastFilterMode", &optMulticastFilterMode},
    {"optNonePermitDeny", &optNonePermitDeny},
    {"optValidInvalid", &optValidInvalid},
    {"optPortType", &optPortType},
    {"optLinkStatus", &optLinkStatus},
    {"optNwayStatus", &optNwayStatus},
    {"optErrorDisableReason", &optErrorDisableReason},
    {"optNwayState", &optNwayState},
    {"optTrunkAlgorithm", &optTrunkAlgorithm},
    {"optLacpMode", &optLacpMode},
    {"optTrunkState", &optTrunkState},
    {"optTrunkType", &optTrunkType},
    {"optSecurityMode", &optSecurityMode},
    {"optSchedulingControl", &optSchedulingControl},
    {"optSchedulingMechanism", &optSchedulingMechanism},
    {"optIgmpQuerierState", &optIgmpQuerierState},
    {"optStopActive", &optStopActive},
    {"optFinishProceeding", &optFinishProceeding},
    {"optSysLogServerIndex", &optSysLogServerIndex},
    {"optSysLogFacility", &optSysLogFacility},
    {"optSysLogSeverity", &optSysLogSeverity},
    {"optOspfMetricType", &optOspfMetricType},
    {"optLsdbType", &optLsdbType},
    {"optAreaRangeEffect", &optAreaRangeEffect},
    {"optVlanStatus", &optVlanStatus},
    {"optRowStatusCapitalised", &optRowStatusCapitalised},
    {"optAcceptableFrameTypes", &optAcceptableFrameTypes},
    {"optVlanMode", &optVlanMode},
    {"optMonths", &optMonths},
    {"optWeekdays", &optWeekdays},
    {"optWeekOrdinals", &optWeekOrdinals},
};

} // namespace

// The span views kCatalogue, which has static storage duration, so it stays valid for the life of
// the program and holds every entry of the array.
std::span<const NvOptionListInfo> optionListCatalogue() {
    return kCatalogue;
}

// Objects that more than one window, menu command or the main window read,
// named once here so that their users cannot drift apart. An OID that one
// file alone uses stays in that file's tables.
#pragma once

namespace oids {

// Standard MIBs
inline constexpr const char* kIfIndex = "1.3.6.1.2.1.2.2.1.1";
inline constexpr const char* kDot3StatsIndex = "1.3.6.1.2.1.10.7.2.1.1";
inline constexpr const char* kDot1dBasePort = "1.3.6.1.2.1.17.1.4.1.1";
inline constexpr const char* kDot1qFdbId = "1.3.6.1.2.1.17.7.1.2.1.1.1";
inline constexpr const char* kDot1qTpGroupAddress = "1.3.6.1.2.1.17.7.1.2.3.1.1";
inline constexpr const char* kDot1qTpGroupEgressPorts = "1.3.6.1.2.1.17.7.1.2.3.1.2";
inline constexpr const char* kDot1qTpGroupLearnt = "1.3.6.1.2.1.17.7.1.2.3.1.3";
inline constexpr const char* kDot1qVlanIndex = "1.3.6.1.2.1.17.7.1.4.2.1.2";
inline constexpr const char* kDot1xPaeSystemAuthControl = "1.0.8802.1.1.1.1.1.1";

// Switch-wide states
inline constexpr const char* kSpanningTreeAlgorithm = "1.3.6.1.4.1.99321.11.70.5.2.1.2.1";
inline constexpr const char* kRmonState = "1.3.6.1.4.1.99321.11.70.5.2.1.2.4";
inline constexpr const char* kEquipmentMode = "1.3.6.1.4.1.99321.12.11.1.2";
inline constexpr const char* kStpVersion = "1.3.6.1.4.1.99321.12.15.1.2";
inline constexpr const char* kDoubleVlanGlobalState = "1.3.6.1.4.1.99321.12.28.1.1";

// Port information table
inline constexpr const char* kPortInfoIndex = "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.1";
inline constexpr const char* kPortInfoMediumType = "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.2";
inline constexpr const char* kPortInfoUnitId = "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.3";
inline constexpr const char* kPortInfoType = "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.4";
inline constexpr const char* kPortInfoLinkStatus = "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.5";
inline constexpr const char* kPortInfoNwayStatus = "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.6";
inline constexpr const char* kPortInfoErrorDisableReason = "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.7";

// Port control table
inline constexpr const char* kPortCtrlUnitIndex = "1.3.6.1.4.1.99321.11.70.5.2.3.2.1.3";
inline constexpr const char* kPortCtrlAdminState = "1.3.6.1.4.1.99321.11.70.5.2.3.2.1.4";
inline constexpr const char* kPortCtrlNwayState = "1.3.6.1.4.1.99321.11.70.5.2.3.2.1.5";
inline constexpr const char* kPortCtrlFlowControlState = "1.3.6.1.4.1.99321.11.70.5.2.3.2.1.6";
inline constexpr const char* kPortCtrlLockState = "1.3.6.1.4.1.99321.11.70.5.2.3.2.1.7";
inline constexpr const char* kPortCtrlMacNotifyState = "1.3.6.1.4.1.99321.11.70.5.2.3.2.1.8";

// Stack units: the management table, one row a unit
inline constexpr const char* kMgmtId = "1.3.6.1.4.1.99321.12.11.1.9.4.1.1";
inline constexpr const char* kMgmtMacAddress = "1.3.6.1.4.1.99321.12.11.1.9.4.1.2";
inline constexpr const char* kMgmtStartPort = "1.3.6.1.4.1.99321.12.11.1.9.4.1.3";
inline constexpr const char* kMgmtPortRange = "1.3.6.1.4.1.99321.12.11.1.9.4.1.4";
inline constexpr const char* kMgmtFrontPanelLedStatus = "1.3.6.1.4.1.99321.12.11.1.9.4.1.5";
inline constexpr const char* kMgmtCurrentMode = "1.3.6.1.4.1.99321.12.11.1.9.4.1.6";
inline constexpr const char* kMgmtVersion = "1.3.6.1.4.1.99321.12.11.1.9.4.1.7";
inline constexpr const char* kMgmtModuleName = "1.3.6.1.4.1.99321.12.11.1.9.4.1.8";

// 802.1X MAC-based authentication: the key columns of its tables
inline constexpr const char* kMacAuthMacAddress = "1.3.6.1.4.1.99321.12.3.6.1.1.1";
inline constexpr const char* kMacAuthPortNumber = "1.3.6.1.4.1.99321.12.3.6.1.1.2";

} // namespace oids

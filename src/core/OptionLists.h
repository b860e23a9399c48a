// The shared option lists: one static instance per value set of an enumerated
// object, for descriptor tables and bindings to point to. Every list is ready
// at compile time (constant-initialised), so static tables elsewhere may hold
// their addresses whatever the order of initialisation.
//
// The comment above each list names variable labels that use the set.
#pragma once

#include "core/NvOptionList.h"

#include <span>

// Row status of every editable table: rows are added with "createAndGo" and
// deleted with "destroy".
extern const NvOptionList optRowStatus;

// Feature states. On a check box "enabled" is unchecked (entry 0 is "off").
extern const NvOptionList optEnabledDisabled;

// Feature states. On a check box "enabled" is checked.
extern const NvOptionList optDisabledEnabled;

// Feature states with "other".
extern const NvOptionList optOtherDisabledEnabled;

// Truth values.
extern const NvOptionList optTrueFalse;

// Feature switches.
extern const NvOptionList optEnableDisable;

// Filter actions.
extern const NvOptionList optDenyPermit;

// Storage type.
extern const NvOptionList optStorageType;

// Trap severities.
extern const NvOptionList optTrapSeverity;

// Syntax codes of variables and their names.
extern const NvOptionList optSyntaxNames;

// Access bits of variables and their names.
extern const NvOptionList optAccessNames;

// Kinds of variable lists.
extern const NvOptionList optListKinds;

// SNMPv3 authentication protocol identifiers (text values).
extern const NvOptionList optAuthProtocols;

// SNMPv3 privacy protocol identifiers (text values).
extern const NvOptionList optPrivProtocols;

// Labels: "AAC Server Group Auth Protocol1", "AAC Server Group Auth Protocol2"
extern const NvOptionList optAacServerGroupAuthProtocol;

// Labels: "Use Protocol Type", "Protocol"
extern const NvOptionList optUseProtocolType;

// Labels: "TCP Option", "UDP Option"
extern const NvOptionList optTcpUdpOption;

// Labels: "Method1 Type", "Method2 Type"
extern const NvOptionList optLoginMethodType;

// Labels: "Enable Method1 Type", "Enable Method2 Type"
extern const NvOptionList optEnableMethodType;

// Labels: "MAC Address Mask State", "CPU ACL Ethernet MAC Address Mask State"
extern const NvOptionList optMacAddressMaskState;

// Labels: "Address Mask State", "IP Address Mask State"
extern const NvOptionList optIpAddressMaskState;

// Labels: "FS File Rename Activity", "Guest VLAN Delete State"
extern const NvOptionList optNoneStart;

// Labels: "State", "ACL Mode State"
extern const NvOptionList optOtherEnableDisable;

// Labels: "Type"
extern const NvOptionList optBridgeType;

// Labels: "Status"
extern const NvOptionList optFdbEntryStatus;

// Labels: "Status"
extern const NvOptionList optStaticEntryStatus;

// Labels: "Storm Control Broadcast Status", "Storm Control Multicast Status"
extern const NvOptionList optDisabled1Enabled2;

// Labels: "ICMP Option"
extern const NvOptionList optIcmpOption;

// Labels: "PAE State"
extern const NvOptionList optAuthenticatorPaeState;

// Labels: "Backend  State", "Backend State"
extern const NvOptionList optBackendState;

// Labels: "Control Led Port Status", "Port Status"
extern const NvOptionList optPortAuthStatus;

// Labels: "Session Authentic Method", "Authentic Method"
extern const NvOptionList optAuthenticMethod;

// Labels: "Session Terminate Cause", "Terminate Cause"
extern const NvOptionList optTerminateCause;

// Labels: "Administrative Controlled Directions", "Operational Controlled Directions"
extern const NvOptionList optControlledDirections;

// Labels: "Status", "State"
extern const NvOptionList optOtherInvalidValid;

// Labels: "Relay DHCP Option82 State", "Relay DHCP Option82 Check State"
extern const NvOptionList optDisabled0Enabled1;

// Labels: "Relay DNS Control State", "Status"
extern const NvOptionList optInvalidValid;

// Labels: "Area Summary State", "Area Translate State"
extern const NvOptionList optNoneDisabledEnabled;

// Labels: "State", "Virtual Router State"
extern const NvOptionList optVrrpState;

// Labels: "Admin State", "Administrate State"
extern const NvOptionList optUpDown;

// Labels: "Auth Type", "Authentication Type"
extern const NvOptionList optAuthenticationType;

// Labels: "MLD Snooping Control State", "MLD Snooping Fast Done State"
extern const NvOptionList optOtherDisableEnable;

// Labels: "PoE System Power Disconnect Method", "PoE System Info Power Disconnect Method"
extern const NvOptionList optPoeDisconnectMethod;

// Labels: "Server Auth Protocol", "AAC Control Server Auth Protocol"
extern const NvOptionList optServerAuthProtocol;

// Labels: "Port State", "Admin State"
extern const NvOptionList optEnable2Disable3;

// Labels: "Security Level", "Access Security Level"
extern const NvOptionList optSecurityLevel;

// Labels: "Notify Filter Type", "VACM View Tree Family Type"
extern const NvOptionList optIncludedExcluded;

// Labels: "State", "Status"
extern const NvOptionList optStpPortState;

// Labels: "Protocol Capability"
extern const NvOptionList optProtocolCapability;

// Labels: "System Severity Trap Control", "System Severity Log Control"
extern const NvOptionList optSystemSeverity;

// Labels: "MSTP Port Admin P2P", "MSTP Port Oper P2P"
extern const NvOptionList optPointToPointMode;

// Labels: "Port Info Medium Type", "Medium Type"
extern const NvOptionList optMediumType;

// Labels: "IGMP Control State", "IGMP Fast Leave State"
extern const NvOptionList optDisable2Enable3;

// Labels: "Admin Mode", "Oper Mode"
extern const NvOptionList optPauseMode;

// Labels: "Type", "Default VLAN Constraint Type"
extern const NvOptionList optVlanConstraintType;

// Labels: "IP Address Mask State"
extern const NvOptionList optIpv6AddressMaskState;

// Labels: "User Authentication Protocol"
extern const NvOptionList optUserAuthProtocol;

// Labels: "Device Authentication Mode"
extern const NvOptionList optDeviceAuthMode;

// Labels: "Server Index"
extern const NvOptionList optRadiusServerIndex;

// Labels: "Service Index"
extern const NvOptionList optAcctServiceIndex;

// Labels: "Service Method"
extern const NvOptionList optAcctServiceMethod;

// Labels: "Service Mode"
extern const NvOptionList optAcctServiceMode;

// (no variable label listed)
extern const NvOptionList optEntryStatus;

// Labels: "Power Status"
extern const NvOptionList optPowerStatus;

// Labels: "Fan Status"
extern const NvOptionList optFanStatus;

// Labels: "Equipment Mode"
extern const NvOptionList optEquipmentMode;

// Labels: "Management Current Mode", "Mgmt Current Mode"
extern const NvOptionList optManagementMode;

// Labels: "Summer Time Status"
extern const NvOptionList optSummerTimeStatus;

// Labels: "Time Source"
extern const NvOptionList optTimeSource;

// Labels: "FS Media Info Media ID"
extern const NvOptionList optMediaId;

// Labels: "FS Directory Attribute"
extern const NvOptionList optDirectoryAttribute;

// Labels: "Port Control"
extern const NvOptionList optPortControl;

// Labels: "PAE State"
extern const NvOptionList optSupplicantPaeState;

// Labels: "Source Filter Mode"
extern const NvOptionList optSourceFilterMode;

// Labels: "Mode"
extern const NvOptionList optIpGetMode;

// Labels: "Oper State"
extern const NvOptionList optOperState;

// Labels: "Type"
extern const NvOptionList optOtherStaticDynamic;

// Labels: "Backup State"
extern const NvOptionList optBackupState;

// Labels: "Relay DHCP Option82 Policy"
extern const NvOptionList optOption82Policy;

// Labels: "Source Protocol"
extern const NvOptionList optRedistSourceProtocol;

// Labels: "Destination Protocol"
extern const NvOptionList optRedistDestinationProtocol;

// Labels: "Type"
extern const NvOptionList optRedistType;

// Labels: "Status"
extern const NvOptionList optActiveCreateDestroy;

// Labels: "Area Type"
extern const NvOptionList optAreaType;

// Labels: "State"
extern const NvOptionList optVirtualIfState;

// Labels: "Type"
extern const NvOptionList optOspfIfType;

// Labels: "State"
extern const NvOptionList optOspfIfState;

// Labels: "Multicast Forwarding"
extern const NvOptionList optMulticastForwarding;

// Labels: "Type"
extern const NvOptionList optLsaType;

// Labels: "Type"
extern const NvOptionList optExternalLsaType;

// Labels: "Metric Type"
extern const NvOptionList optExternalMetricType;

// Labels: "Check Critical IP State"
extern const NvOptionList optOther0Disabled1Enabled2;

// Labels: "Type"
extern const NvOptionList optRouteType;

// Labels: "Protocol"
extern const NvOptionList optRouteProtocol;

// Labels: "Type"
extern const NvOptionList optArpEntryType;

// Labels: "Authentication Type"
extern const NvOptionList optPasswordAuthType;

// Labels: "Interface Send"
extern const NvOptionList optRipSend;

// Labels: "Accepted RIP Version"
extern const NvOptionList optRipReceive;

// Labels: "IF Config Status"
extern const NvOptionList optIfConfigStatus;

// Labels: "MLD Snooping Current State"
extern const NvOptionList optQuerierState;

// Labels: "Priority"
extern const NvOptionList optPoePriority;

// Labels: "Power Limit"
extern const NvOptionList optPoePowerLimit;

// Labels: "Led Status"
extern const NvOptionList optLedStatus;

// Labels: "Protocol Type"
extern const NvOptionList optVlanProtocolType;

// Labels: "Encap Type"
extern const NvOptionList optEncapType;

// (no variable label listed)
extern const NvOptionList optProbeCapabilities;

// Labels: "Reset Control"
extern const NvOptionList optResetControl;

// (no variable label listed)
extern const NvOptionList optDownloadAction;

// (no variable label listed)
extern const NvOptionList optDownloadStatus;

// Labels: "Operate Protocol"
extern const NvOptionList optOperateProtocol;

// Labels: "SSH Session Key Rekeying"
extern const NvOptionList optSshRekeying;

// Labels: "Certificate File Ctrl"
extern const NvOptionList optCertificateFileCtrl;

// Labels: "Certificate File Show Satus"
extern const NvOptionList optCertificateKeyType;

// Labels: "AAC Control Server Row State"
extern const NvOptionList optAddDelete;

// Labels: "Safeguard mode"
extern const NvOptionList optSafeguardMode;

// Labels: "Safeguard Current Status"
extern const NvOptionList optSafeguardStatus;

// (no variable label listed)
extern const NvOptionList optNormalIgnoreArp;

// Labels: "Mode"
extern const NvOptionList optArpAclMode;

// Labels: "Blocked Type"
extern const NvOptionList optBlockedType;

// (no variable label listed)
extern const NvOptionList optSingleIpResult;

// Labels: "Single IP Role"
extern const NvOptionList optSingleIpRole;

// Labels: "Role"
extern const NvOptionList optClusterRole;

// Labels: "Type"
extern const NvOptionList optTrapInform;

// Labels: "Access Context Match"
extern const NvOptionList optContextMatch;

// Labels: "STP Version"
extern const NvOptionList optStpProtocolType;

// Labels: "STP Version"
extern const NvOptionList optStpRstpVersion;

// Labels: "Administrate Point To Point"
extern const NvOptionList optAdminPointToPoint;

// Labels: "STP Version"
extern const NvOptionList optStpVersion;

// Labels: "Type"
extern const NvOptionList optFirmwareType;

// Labels: "Console Status"
extern const NvOptionList optConsoleStatus;

// Labels: "Device Configuration Status"
extern const NvOptionList optConfigStatus;

// Labels: "Firmware Download Status"
extern const NvOptionList optFirmwareDownloadStatus;

// Labels: "Dual Image Status"
extern const NvOptionList optDualImageStatus;

// (no variable label listed)
extern const NvOptionList optStartAction;

// Labels: "System Reset State"
extern const NvOptionList optSystemResetState;

// Labels: "Rs232 Port Config"
extern const NvOptionList optRs232PortConfig;

// (no variable label listed)
extern const NvOptionList optBaudRateFrom2400;

// Labels: "Save Config"
extern const NvOptionList optSaveConfig;

// (no variable label listed)
extern const NvOptionList optBaudRateFrom9600;

// Labels: "Agent File Transfer Type"
extern const NvOptionList optFileTransferType;

// Labels: "Agent File Load Type"
extern const NvOptionList optFileLoadType;

// Labels: "Agent File Control"
extern const NvOptionList optFileControl;

// Labels: "Config Control ID"
extern const NvOptionList optConfigControlId;

// Labels: "Config Action"
extern const NvOptionList optConfigAction;

// Labels: "Agent IP Get IP From"
extern const NvOptionList optGetIpFrom;

// Labels: "Promiscuous Mode"
extern const NvOptionList optFalseOnly;

// Labels: "Storm Trap Control"
extern const NvOptionList optStormTrapControl;

// Labels: "Storm Control Action Status"
extern const NvOptionList optStormAction;

// Labels: "Storm Control Shutdown Forever"
extern const NvOptionList optYesNo;

// Labels: "Type"
extern const NvOptionList optMstType;

// Labels: "MST Port Status"
extern const NvOptionList optMstPortStatus;

// Labels: "MST Port Role"
extern const NvOptionList optMstPortRole;

// Labels: "Clean All Statistic Counter"
extern const NvOptionList optNormalActive;

// Labels: "Mode"
extern const NvOptionList optMulticastFilterMode;

// Labels: "Access"
extern const NvOptionList optNonePermitDeny;

// Labels: "Delete State"
extern const NvOptionList optValidInvalid;

// Labels: "Port Info Type"
extern const NvOptionList optPortType;

// Labels: "Port Info Link Status"
extern const NvOptionList optLinkStatus;

// Labels: "Port Info Nway Status"
extern const NvOptionList optNwayStatus;

// Labels: "Port Info Error Disable Reason"
extern const NvOptionList optErrorDisableReason;

// Labels: "Nway State"
extern const NvOptionList optNwayState;

// Labels: "Trunk Algorithm"
extern const NvOptionList optTrunkAlgorithm;

// Labels: "LACP Port State"
extern const NvOptionList optLacpMode;

// Labels: "Trunk State"
extern const NvOptionList optTrunkState;

// Labels: "Trunk Type"
extern const NvOptionList optTrunkType;

// Labels: "Security Mode"
extern const NvOptionList optSecurityMode;

// Labels: "QoS Scheduling Mechanism Control"
extern const NvOptionList optSchedulingControl;

// Labels: "QoS Scheduling Mechanism"
extern const NvOptionList optSchedulingMechanism;

// Labels: "IGMP Current State"
extern const NvOptionList optIgmpQuerierState;

// Labels: "Control"
extern const NvOptionList optStopActive;

// Labels: "Status"
extern const NvOptionList optFinishProceeding;

// Labels: "Index"
extern const NvOptionList optSysLogServerIndex;

// Labels: "Facility"
extern const NvOptionList optSysLogFacility;

// Labels: "Severity"
extern const NvOptionList optSysLogSeverity;

// Labels: "Type"
extern const NvOptionList optOspfMetricType;

// Labels: "LSDB Type"
extern const NvOptionList optLsdbType;

// Labels: "Effect"
extern const NvOptionList optAreaRangeEffect;

// Labels: "VLAN Status"
extern const NvOptionList optVlanStatus;

// Labels: "Status"
extern const NvOptionList optRowStatusCapitalised;

// Labels: "Acceptable Frame Types"
extern const NvOptionList optAcceptableFrameTypes;

// Labels: "VLAN Mode"
extern const NvOptionList optVlanMode;

// (no variable label listed)
extern const NvOptionList optMonths;

// (no variable label listed)
extern const NvOptionList optWeekdays;

// (no variable label listed)
extern const NvOptionList optWeekOrdinals;

struct NvOptionListInfo {
    const char* name;
    const NvOptionList* list;
};

// Every list above, in declaration order.
std::span<const NvOptionListInfo> optionListCatalogue();

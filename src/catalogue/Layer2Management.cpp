// The generic commands of the "Layer 2 Management" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/Oids.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// Layer 2 Management > Multicast Filter
const NvSNMPVarDesc kMulticastFilter[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.2.1.1.1", "VLAN ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.2.1.1.2", "Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optMulticastFilterMode},
    {nullptr, nullptr, 0, 0},
};
// Multicast Filter is one MVT_FMV list keyed by VLAN ID, with Mode as its only writable column,
// shown through optMulticastFilterMode. No rowStatus is set, so this list names no texts for
// creating or removing rows. Its entry sets the height to 450 and the value column to 180.
const GenericListSpec kMulticastFilterLists[] = {
    {.table = kMulticastFilter, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Layer 2 Management > Port Management > Jumbo Frame Ctrl
const NvSNMPVarDesc kJumboFrameCtrl[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.3.3", "Jumbo Frame State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.4", "Jumbo Frame Max Size", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// A scalar list of two values: the jumbo frame state, writable through optDisabledEnabled, and the
// read-only maximum size. Like each spec array in this file, it ends with an empty spec whose null
// table stops listCount and talksV2cWhileOpen.
const GenericListSpec kJumboFrameCtrlLists[] = {
    {.table = kJumboFrameCtrl, .kind = SVT_SV},
    {},
};

// Layer 2 Management > Port Management > Port Information Table
const NvSNMPVarDesc kPortInformationTable[] = {
    {oids::kPortInfoIndex, "Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kPortInfoMediumType, "Port Info Medium Type", SYNTAX_INTEGER, ACCESS_READONLY, &optMediumType},
    {oids::kPortInfoUnitId, "Port Info Unit ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kPortInfoType, "Port Info Type", SYNTAX_INTEGER, ACCESS_READONLY, &optPortType},
    {oids::kPortInfoLinkStatus, "Port Info Link Status", SYNTAX_INTEGER, ACCESS_READONLY, &optLinkStatus},
    {oids::kPortInfoNwayStatus, "Port Info Nway Status", SYNTAX_INTEGER, ACCESS_READONLY, &optNwayStatus},
    {oids::kPortInfoErrorDisableReason, "Port Info Error Disable Reason", SYNTAX_INTEGER, ACCESS_READONLY, &optErrorDisableReason},
    {nullptr, nullptr, 0, 0},
};
// Every OID here comes from the oids:: constants in core/Oids.h rather than from literals, so
// these columns follow whatever that header defines. keyCount is 2, with Port Index and Port Info
// Medium Type leading. Every column is read-only, and five of them carry option lists.
const GenericListSpec kPortInformationTableLists[] = {
    {.table = kPortInformationTable, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// Layer 2 Management > Port Management > Port Control Table
const NvSNMPVarDesc kPortControlTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.1", "Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.3.2.1.2", "Port Control Medium Type", SYNTAX_INTEGER, ACCESS_READONLY, &optMediumType},
    {oids::kPortCtrlUnitIndex, "Unit Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kPortCtrlAdminState, "Admin State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnable2Disable3},
    {oids::kPortCtrlNwayState, "Nway State", SYNTAX_INTEGER, ACCESS_READWRITE, &optNwayState},
    {oids::kPortCtrlFlowControlState, "Flow Control State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {oids::kPortCtrlLockState, "Lock State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {oids::kPortCtrlMacNotifyState, "MAC Notify State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// Two literal OIDs, for port index and medium type, are mixed with oids:: constants for the rest.
// Like Port Information Table, this list is MVT_FMV with keyCount 2. Flow control, lock and MAC
// notify share optOtherDisabledEnabled while Admin State uses optEnable2Disable3, so each option
// list must stay paired with its own OID when columns are edited.
const GenericListSpec kPortControlTableLists[] = {
    {.table = kPortControlTable, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// Layer 2 Management > Port Management > Trunk Basic Information
const NvSNMPVarDesc kTrunkBasicInformation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.9.1", "Max Trunk Entries", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.2", "Max Ports Per Trunk", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.3", "Trunk Algorithm", SYNTAX_INTEGER, ACCESS_READWRITE, &optTrunkAlgorithm},
    {nullptr, nullptr, 0, 0},
};
// The trunk limits are read-only scalars. Trunk Algorithm is the one writable value, shown through
// optTrunkAlgorithm.
const GenericListSpec kTrunkBasicInformationLists[] = {
    {.table = kTrunkBasicInformation, .kind = SVT_SV},
    {},
};

// Layer 2 Management > Port Management > LACP Port Table
const NvSNMPVarDesc kLACPPortTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.9.5.1.1", "LACP Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.9.5.1.2", "LACP Port State", SYNTAX_INTEGER, ACCESS_READWRITE, &optLacpMode},
    {nullptr, nullptr, 0, 0},
};
// One editable column per port, the LACP state through optLacpMode, keyed by the single port index
// column. The spec sets no row status, so rows can be edited, but this list names no texts for
// adding or deleting them.
const GenericListSpec kLACPPortTableLists[] = {
    {.table = kLACPPortTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 2 Management > Port Management > Port Security Management > Port Security Table
const NvSNMPVarDesc kPortSecurityTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.7.1.1.1", "Port Security Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.7.1.1.2", "Port Security State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.7.1.1.3", "Max Learning Address", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.7.1.1.4", "Security Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optSecurityMode},
    {nullptr, nullptr, 0, 0},
};
// Per-port security state, learning limit and mode, all writable except the index; the entry sets
// the height to 450. No row status column is named, so the four descriptors are only read and
// edited.
const GenericListSpec kPortSecurityTableLists[] = {
    {.table = kPortSecurityTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 2 Management > QoS Management > QoS Control
const NvSNMPVarDesc kQoSControl[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.6.5", "QoS Scheduling Mechanism Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optSchedulingControl},
    {"1.3.6.1.4.1.99321.11.70.5.2.6.6", "QoS Scheduling Mechanism", SYNTAX_INTEGER, ACCESS_READONLY, &optSchedulingMechanism},
    {nullptr, nullptr, 0, 0},
};
// The writable control and the read-only mechanism sit in one scalar list. The entry adds 20 to
// the window height, as Configuration Identification does in the Bridge menu.
const GenericListSpec kQoSControlLists[] = {
    {.table = kQoSControl, .kind = SVT_SV},
    {},
};

// Layer 2 Management > QoS Management > Bandwidth Control Table
const NvSNMPVarDesc kBandwidthControlTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.6.1.1.1", "Bandwidth Control Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.6.1.1.2", "Bandwidth Control Tx Rate", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.6.1.1.3", "Bandwidth Control Rx Rate", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Per-port transmit and receive rates, both writable integers with no format entries, keyed by the
// one port index.
const GenericListSpec kBandwidthControlTableLists[] = {
    {.table = kBandwidthControlTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 2 Management > QoS Management > SchedulingTable
const NvSNMPVarDesc kSchedulingTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.6.2.1.1", "Scheduling Class ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.6.2.1.2", "Max Packets", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.6.2.1.3", "Max Latency", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Scheduling classes keyed by class ID, with writable packet and latency limits. Both the title
// and the path spell the caption without a blank: "SchedulingTable".
const GenericListSpec kSchedulingTableLists[] = {
    {.table = kSchedulingTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 2 Management > QoS Management > 802.1p User Priority Table
const NvSNMPVarDesc kDot1pUserPriorityTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.6.3.1.1", "User Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.6.3.1.2", "Traffic Class", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Maps each user priority to a traffic class, with a single key and one writable column.
const GenericListSpec kDot1pUserPriorityTableLists[] = {
    {.table = kDot1pUserPriorityTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 2 Management > QoS Management > 802.1p Default Priority Table
const NvSNMPVarDesc kDot1pDefaultPriorityTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.6.4.1.1", "Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.6.4.1.2", "Default Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// The command using this list is the only one in this file with a null title, so its window
// caption comes from designedCaption: the last path caption, "802.1p Default Priority Table".
const GenericListSpec kDot1pDefaultPriorityTableLists[] = {
    {.table = kDot1pDefaultPriorityTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 2 Management > IGMP Snooping Management > IGMP Management
const NvSNMPVarDesc kIGMPManagement[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.11.1", "IGMP Snooping State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.2", "Multicast Router Only State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// Two global IGMP snooping switches, both through optDisabledEnabled, in one scalar list.
const GenericListSpec kIGMPManagementLists[] = {
    {.table = kIGMPManagement, .kind = SVT_SV},
    {},
};

// Layer 2 Management > IGMP Snooping Management > IGMP Control Table
const NvSNMPVarDesc kIGMPControlTable[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.1", "VLAN ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.2", "Query Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.3", "Max Response Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.4", "Robustness Value", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.5", "Last Member Query Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.6", "Host Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.7", "Route Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.8", "Leave Timer", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.9", "IGMP Control State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisable2Enable3},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.10", "IGMP Current State", SYNTAX_INTEGER, ACCESS_READONLY, &optIgmpQuerierState},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.11", "Querier State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisable2Enable3},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.3.1.12", "IGMP Fast Leave State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisable2Enable3},
    {nullptr, nullptr, 0, 0},
};
// Per-VLAN IGMP timers and states keyed by VLAN ID. The three writable states use
// optDisable2Enable3, the read-only current state uses optIgmpQuerierState, and the seven timers
// are plain writable integers. The entry sets the height to 450.
const GenericListSpec kIGMPControlTableLists[] = {
    {.table = kIGMPControlTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 2 Management > IGMP Snooping Management > IGMP Information 
const NvSNMPVarDesc kIGMPInformation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.11.5.1.1", "VLAN ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.5.1.2", "Group Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.5.1.3", "Member Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.5.1.4", "Router Ports", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.11.5.1.5", "Reports", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Read-only group membership with keyCount 2, led by VLAN ID and Group Address, the latter an IP
// address. Member and router ports are octet strings. The MLD Control list, by contrast, has
// keyCount 1.
const GenericListSpec kIGMPInformationLists[] = {
    {.table = kIGMPInformation, .kind = MVT_FMV, .keyCount = 2},
    {},
};

// Layer 2 Management > Packet Storm Management > Packet Storm Control Table
const NvSNMPVarDesc kPacketStormControlTable[] = {
    {"1.3.6.1.4.1.99321.12.25.3.1.1.1", "Port Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.25.3.1.1.2", "Storm Control Broadcast Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabled1Enabled2},
    {"1.3.6.1.4.1.99321.12.25.3.1.1.3", "Storm Control Multicast Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabled1Enabled2},
    {"1.3.6.1.4.1.99321.12.25.3.1.1.4", "Storm Control Unicast Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabled1Enabled2},
    {"1.3.6.1.4.1.99321.12.25.3.1.1.5", "Storm Control Action Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optStormAction},
    {"1.3.6.1.4.1.99321.12.25.3.1.1.6", "Storm Control Threshold", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.25.3.1.1.7", "Storm Control Count Down", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.25.3.1.1.8", "Storm Control Time Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.25.3.1.1.9", "Storm Control Shutdown Forever", SYNTAX_INTEGER, ACCESS_READWRITE, &optYesNo},
    {nullptr, nullptr, 0, 0},
};
// Storm control per port. The three traffic-type statuses share optDisabled1Enabled2, the action
// uses optStormAction, and Shutdown Forever uses optYesNo. Threshold, count down and interval are
// plain writable integers without formats.
const GenericListSpec kPacketStormControlTableLists[] = {
    {.table = kPacketStormControlTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Layer 2 Management > CPU Filter > CPU Filter Control
const NvSNMPVarDesc kCPUFilterControl[] = {
    {"1.3.6.1.4.1.99321.12.9.1.1", "CPU Interface Filtering State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// One writable scalar: the CPU interface filtering state, through optEnabledDisabled. The window
// title reads "CPU Filtering Control: " while the path caption is "CPU Filter Control"; the window
// shows the title, because designedCaption is used only when the title is missing.
const GenericListSpec kCPUFilterControlLists[] = {
    {.table = kCPUFilterControl, .kind = SVT_SV},
    {},
};

// Layer 2 Management > CPU Filter > Ethernet Mask (CPU Filter)
const NvSNMPVarDesc kEthernetMaskCPUFilter[] = {
    {"1.3.6.1.4.1.99321.12.9.4.1.1.1", "CPU ACL Ethernet Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.4.1.1.2", "CPU ACL Ethernet Use VLAN", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.4.1.1.3", "CPU ACL Ethernet MAC Address Mask State", SYNTAX_INTEGER, ACCESS_READWRITE, &optMacAddressMaskState},
    {"1.3.6.1.4.1.99321.12.9.4.1.1.4", "CPU ACL Ethernet Source MAC Address Mask", SYNTAX_MACADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.1.1.5", "CPU ACL Ethernet Destination MAC Address Mask", SYNTAX_MACADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.1.1.6", "CPU ACL Ethernet Use 8021P", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.4.1.1.7", "CPU ACL Ethernet Use Ethernet Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.4.1.1.8", "CPU ACL Ethernet Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Each field format pairs a zero-based descriptor position with a format string, and the list ends
// at {-1, nullptr}. Here 0 is CPU ACL Ethernet Profile ID, and 3 and 4 are the source and
// destination MAC masks, which share one format string. Positions not listed, such as the
// option-list fields or the row status at 7, have no format entry.
const GenericFieldFormat kEthernetMaskCPUFilterFormats[] = {
    {0, "%i{n1x5l1}"},
    {3, "%s{l12}"},
    {4, "%s{l12}"},
    {-1, nullptr},
};
// rowStatus 7 names the CPU ACL Ethernet Row Status descriptor, and the add and delete texts are
// the header's createAndGo and destroy. keyCount 1 goes with the single leading ACCESS_NOTACCESS
// descriptor, Profile ID. Reordering the descriptor table would require moving rowStatus and the
// format positions with it.
const GenericListSpec kEthernetMaskCPUFilterLists[] = {
    {.table = kEthernetMaskCPUFilter, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 7, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kEthernetMaskCPUFilterFormats},
    {},
};

// Layer 2 Management > CPU Filter > Ethernet Rule (CPU Filter)
const NvSNMPVarDesc kEthernetRuleCPUFilter[] = {
    {"1.3.6.1.4.1.99321.12.9.5.1.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.2", "Access ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.3", "VLAN", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.4", "Rule Source MAC Address", SYNTAX_MACADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.5", "Rule Destination MAC Address", SYNTAX_MACADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.6", "8021P", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.7", "Ethernet Type", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.8", "Permit", SYNTAX_INTEGER, ACCESS_READWRITE, &optDenyPermit},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.9", "Port", SYNTAX_BITSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.10", "Time Range Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.1.1.11", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Positions 0 and 1 are Profile ID and Access ID. Positions 3 and 4 are the rule MAC addresses,
// with the same format string as the mask table's MAC masks, and 6 is Ethernet Type. VLAN at 2,
// Permit, Port and Time Range Name have no format entry.
const GenericFieldFormat kEthernetRuleCPUFilterFormats[] = {
    {0, "%i{n1x5l1}"},
    {1, "%i{n1x100l3}"},
    {3, "%s{l12}"},
    {4, "%s{l12}"},
    {6, "%s{l4}"},
    {-1, nullptr},
};
// rowStatus 10 is Row Status, the eleventh descriptor. keyCount 2 matches the two leading
// ACCESS_NOTACCESS descriptors, Profile ID and Access ID.
const GenericListSpec kEthernetRuleCPUFilterLists[] = {
    {.table = kEthernetRuleCPUFilter, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 10, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kEthernetRuleCPUFilterFormats},
    {},
};

// Layer 2 Management > CPU Filter > IP Mask (CPU Filter)
const NvSNMPVarDesc kIPMaskCPUFilter[] = {
    {"1.3.6.1.4.1.99321.12.9.4.2.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.2", "Use VLAN", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.3", "IP Address Mask State", SYNTAX_INTEGER, ACCESS_READWRITE, &optIpAddressMaskState},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.4", "IP Address Mask Source", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.5", "IP Address Mask Destination", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.6", "Use DSCP", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.7", "Use Protocol Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optUseProtocolType},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.8", "ICMP Option", SYNTAX_INTEGER, ACCESS_READWRITE, &optIcmpOption},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.9", "IGMP Option", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.10", "TCP Option", SYNTAX_INTEGER, ACCESS_READWRITE, &optTcpUdpOption},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.11", "UDP Option", SYNTAX_INTEGER, ACCESS_READWRITE, &optTcpUdpOption},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.12", "TCP or UDP Srouce Port Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.14", "TCP Flag Bit", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnableDisable},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.15", "TCP Flag Bit Mask", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.16", "Protocol ID Option", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnableDisable},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.17", "Protocol ID Mask", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.18", "User Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.2.1.19", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Eight positions are formatted: 0 is the Profile ID, 3 and 4 are the source and destination IP
// masks, 11 and 12 the port masks, 14 the TCP flag bit mask, 16 the protocol ID mask and 17 the
// user mask. The option-list fields at 1, 2, 5 to 10, 13 and 15 carry no format.
const GenericFieldFormat kIPMaskCPUFilterFormats[] = {
    {0, "%i{n1x5l1}"},
    {3, "%s{l16}"},
    {4, "%s{l16}"},
    {11, "%s{l4}"},
    {12, "%s{l4}"},
    {14, "%i{n0x63l2}"},
    {16, "%i{n0x255l3}"},
    {17, "%s{l8}"},
    {-1, nullptr},
};
// rowStatus 18 is the last descriptor, Row Status; with 19 descriptors this is the widest mask
// table here. keyCount 1 matches the one leading ACCESS_NOTACCESS descriptor, Profile ID.
const GenericListSpec kIPMaskCPUFilterLists[] = {
    {.table = kIPMaskCPUFilter, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 18, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kIPMaskCPUFilterFormats},
    {},
};

// Layer 2 Management > CPU Filter > IP Rule (CPU Filter)
const NvSNMPVarDesc kIPRuleCPUFilter[] = {
    {"1.3.6.1.4.1.99321.12.9.5.2.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.2", "Access ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.3", "VLAN", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.4", "Source IP Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.5", "Destination IP address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.6", "DSCP", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.7", "Protocol", SYNTAX_INTEGER, ACCESS_READONLY, &optUseProtocolType},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.8", "Type", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.9", "Code", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.10", "Source Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.11", "Destination Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.12", "Flag Bits", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.13", "Protocol ID", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.14", "User Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.15", "Permit", SYNTAX_INTEGER, ACCESS_READWRITE, &optDenyPermit},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.16", "Port", SYNTAX_BITSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.17", "Time Range Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.2.1.18", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Twelve positions are formatted. Positions 0 and 1 use the Ethernet rule's key formats, and 3 and
// 4 use the IP mask's address format. DSCP at 5 and Flag Bits at 11 share the IP mask's TCP flag
// bit mask format, while Type, Code and Protocol ID at 7, 8 and 12 share its protocol ID mask
// format. The source and destination ports at 9 and 10 share one string, and 13 matches the mask's
// user mask. The read-only Protocol at 6 has none.
const GenericFieldFormat kIPRuleCPUFilterFormats[] = {
    {0, "%i{n1x5l1}"},
    {1, "%i{n1x100l3}"},
    {3, "%s{l16}"},
    {4, "%s{l16}"},
    {5, "%i{n0x63l2}"},
    {7, "%i{n0x255l3}"},
    {8, "%i{n0x255l3}"},
    {9, "%i{n0x65535l5}"},
    {10, "%i{n0x65535l5}"},
    {11, "%i{n0x63l2}"},
    {12, "%i{n0x255l3}"},
    {13, "%s{l8}"},
    {-1, nullptr},
};
// rowStatus 17 is Row Status, the last of the 18 descriptors, and keyCount 2 again matches the
// Profile ID and Access ID pair. Formats, rowStatus and keys all rest on positions, so inserting a
// descriptor shifts every one of them.
const GenericListSpec kIPRuleCPUFilterLists[] = {
    {.table = kIPRuleCPUFilter, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 17, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kIPRuleCPUFilterFormats},
    {},
};

// Layer 2 Management > CPU Filter > Packet Content Mask (CPU Filter)
const NvSNMPVarDesc kPacketContentMaskCPUFilter[] = {
    {"1.3.6.1.4.1.99321.12.9.4.3.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.4.3.1.2", "Packet Content Offset Mask[1-15]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.3.1.3", "Packet Content Offset Mask[16-31]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.3.1.4", "Packet Content Offset Mask[32-47]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.3.1.5", "Packet Content Offset Mask[48-63]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.3.1.6", "Packet Content Offset Mask[64-79]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.4.3.1.7", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// Position 0 is the Profile ID, and 1 to 5 are the five offset masks, all sharing one format
// string. The row status at 6 is left out.
const GenericFieldFormat kPacketContentMaskCPUFilterFormats[] = {
    {0, "%i{n1x5l1}"},
    {1, "%s{l32}"},
    {2, "%s{l32}"},
    {3, "%s{l32}"},
    {4, "%s{l32}"},
    {5, "%s{l32}"},
    {-1, nullptr},
};
// rowStatus 6 is the last descriptor, and keyCount 1 goes with the single ACCESS_NOTACCESS Profile
// ID.
const GenericListSpec kPacketContentMaskCPUFilterLists[] = {
    {.table = kPacketContentMaskCPUFilter, .kind = MVT_UMV, .keyCount = 1, .rowStatus = 6, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kPacketContentMaskCPUFilterFormats},
    {},
};

// Layer 2 Management > CPU Filter > Packet Content Rule (CPU Filter)
const NvSNMPVarDesc kPacketContentRuleCPUFilter[] = {
    {"1.3.6.1.4.1.99321.12.9.5.3.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.2", "Access ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.3", "Payload Offset [1-15]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.4", "Payload Offset [16-31]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.5", "Payload Offset [32-47]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.6", "Payload Offset [48-63]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.7", "Payload Offset [64-79]", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.8", "Permit", SYNTAX_INTEGER, ACCESS_READWRITE, &optDenyPermit},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.9", "Port", SYNTAX_BITSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.10", "Time Range Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.5.3.1.11", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};
// The mask's pattern, moved one place: 0 and 1 are the two keys, formatted like those of the other
// rule tables, and 2 to 6 are the five payload offsets, sharing the mask's offset format.
const GenericFieldFormat kPacketContentRuleCPUFilterFormats[] = {
    {0, "%i{n1x5l1}"},
    {1, "%i{n1x100l3}"},
    {2, "%s{l32}"},
    {3, "%s{l32}"},
    {4, "%s{l32}"},
    {5, "%s{l32}"},
    {6, "%s{l32}"},
    {-1, nullptr},
};
// rowStatus 10 is Row Status, placed after Permit, Port and Time Range Name. keyCount 2 covers
// Profile ID and Access ID, as in the other rule tables.
const GenericListSpec kPacketContentRuleCPUFilterLists[] = {
    {.table = kPacketContentRuleCPUFilter, .kind = MVT_UMV, .keyCount = 2, .rowStatus = 10, .addText = kRowStatusCreate, .deleteText = kRowStatusDestroy, .formats = kPacketContentRuleCPUFilterFormats},
    {},
};

// Layer 2 Management > 802.3 ad > Aggregator Table
const NvSNMPVarDesc kAggregatorTable[] = {
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.1", "Aggregator Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.2", "Aggregator MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.3", "Aggregator Aggregate", SYNTAX_INTEGER, ACCESS_READONLY, &optTrueFalse},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.4", "Aggregator Actor System Priority", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.5", "Aggregator Actor System ID", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.6", "Aggregator Actor Admin Key", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.7", "Aggregator Actor Oper Key", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.8", "Aggregator Partner System ID", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.9", "Aggregator Partner System Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.10", "Aggregator Partner Oper Key", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.11", "Aggregator Collector Max Delay", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Aggregator attributes keyed by the aggregator index. Only the actor system priority, actor admin
// key and collector max delay are writable, and Aggregate is shown through optTrueFalse.
const GenericListSpec kAggregatorTableLists[] = {
    {.table = kAggregatorTable, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Layer 2 Management > 802.3 ad > Aggregator Port List
const NvSNMPVarDesc kAggregatorPortList[] = {
    {"1.3.6.1.4.1.99321.12.4.1.1.1.1.1", "Aggregator Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.4.1.1.2.1.1", "Aggregator Port List", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The first descriptor reuses the Aggregator Table's index OID, while the port list reads a column
// under a different branch. Both aggregator lists therefore start with the same index column.
const GenericListSpec kAggregatorPortListLists[] = {
    {.table = kAggregatorPortList, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Layer 2 Management > MLD Snooping > Management
const NvSNMPVarDesc kManagement[] = {
    {"1.3.6.1.4.1.99321.12.34.1.1", "MLD Snooping State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisableEnable},
    {"1.3.6.1.4.1.99321.12.34.1.2", "MLD Snooping Multicast Router Only", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisableEnable},
    {"1.3.6.1.4.1.99321.12.34.3.1", "MLD Snooping Max Groups", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Global MLD snooping values: two writable states through optOtherDisableEnable, and a read-only
// group limit taken from a different branch (.34.3.1) than the two states (.34.1).
const GenericListSpec kManagementLists[] = {
    {.table = kManagement, .kind = SVT_SV},
    {},
};

// Layer 2 Management > MLD Snooping > Control
const NvSNMPVarDesc kControl[] = {
    {"1.3.6.1.4.1.99321.12.34.3.2.1.1", "VLAN ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.2", "Query Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.3", "Max Response Time", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.4", "Robustness Value", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.5", "Last Listener Query Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.6", "Querier Address", SYNTAX_IPV6ADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.7", "Querier Expiry Time", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.8", "MLD Snooping Control State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisableEnable},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.9", "MLD Snooping Current State", SYNTAX_INTEGER, ACCESS_READONLY, &optQuerierState},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.10", "Querier State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisableEnable},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.11", "MLD Snooping Fast Done State", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisableEnable},
    {"1.3.6.1.4.1.99321.12.34.3.2.1.12", "Report Suppression", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisableEnable},
    {nullptr, nullptr, 0, 0},
};
// Per-VLAN MLD control keyed by VLAN ID. Its five state columns use optOtherDisableEnable or
// optQuerierState instead of the IGMP table's option lists, and the querier address is
// SYNTAX_IPV6ADDRESS. The entry sets the height to 450.
const GenericListSpec kControlLists[] = {
    {.table = kControl, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// All 27 commands here are visible (hidden is false) and use CommandExtra::None. The IGMP
// Information path keeps its trailing blank, so findCatalogueEntry matches it only with that
// blank, while designedCaption trims it. No descriptor in this file is SYNTAX_COUNTER64, so none
// of these windows switches an SNMPv1 session to SNMPv2c. The size adjustments follow the list
// table, and entries without any omit them.
const CatalogueEntry kEntries[] = {
    {"Layer 2 Management > Multicast Filter", false, CommandExtra::None,
     {"Multicast Filter: ", GenericLayout::Table, kMulticastFilterLists, {{GenericSizeOp::SetHeight, 450, true}, {GenericSizeOp::SetValueColumn, 180}}}},
    {"Layer 2 Management > Port Management > Jumbo Frame Ctrl", false, CommandExtra::None,
     {"Jumbo Frame Ctrl: ", GenericLayout::Editor, kJumboFrameCtrlLists}},
    {"Layer 2 Management > Port Management > Port Information Table", false, CommandExtra::None,
     {"Port Information Table: ", GenericLayout::Table, kPortInformationTableLists, {{GenericSizeOp::SetHeight, 450, true}, {GenericSizeOp::AddValueColumn, 50, true}}}},
    {"Layer 2 Management > Port Management > Port Control Table", false, CommandExtra::None,
     {"Port Control Table:", GenericLayout::Table, kPortControlTableLists, {{GenericSizeOp::SetHeight, 450, true}, {GenericSizeOp::AddValueColumn, 82, true}}}},
    {"Layer 2 Management > Port Management > Trunk Basic Information", false, CommandExtra::None,
     {"Trunk Basic Information: ", GenericLayout::Editor, kTrunkBasicInformationLists}},
    {"Layer 2 Management > Port Management > LACP Port Table", false, CommandExtra::None,
     {"LACP Port Table: ", GenericLayout::Table, kLACPPortTableLists}},
    {"Layer 2 Management > Port Management > Port Security Management > Port Security Table", false, CommandExtra::None,
     {"Port Security Table: ", GenericLayout::Table, kPortSecurityTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > QoS Management > QoS Control", false, CommandExtra::None,
     {"QoS Control: ", GenericLayout::Editor, kQoSControlLists, {{GenericSizeOp::AddHeight, 20, true}}}},
    {"Layer 2 Management > QoS Management > Bandwidth Control Table", false, CommandExtra::None,
     {"Bandwidth Control Table: ", GenericLayout::Table, kBandwidthControlTableLists}},
    {"Layer 2 Management > QoS Management > SchedulingTable", false, CommandExtra::None,
     {"SchedulingTable: ", GenericLayout::Table, kSchedulingTableLists}},
    {"Layer 2 Management > QoS Management > 802.1p User Priority Table", false, CommandExtra::None,
     {"802.1p User Priority Table: ", GenericLayout::Table, kDot1pUserPriorityTableLists}},
    {"Layer 2 Management > QoS Management > 802.1p Default Priority Table", false, CommandExtra::None,
     {nullptr, GenericLayout::Table, kDot1pDefaultPriorityTableLists}},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Management", false, CommandExtra::None,
     {"IGMP Management: ", GenericLayout::Editor, kIGMPManagementLists}},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Control Table", false, CommandExtra::None,
     {"IGMP Control Table: ", GenericLayout::Table, kIGMPControlTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Information ", false, CommandExtra::None,
     {"IGMP Information : ", GenericLayout::Table, kIGMPInformationLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > Packet Storm Management > Packet Storm Control Table", false, CommandExtra::None,
     {"Packet Storm Control Table: ", GenericLayout::Table, kPacketStormControlTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > CPU Filter > CPU Filter Control", false, CommandExtra::None,
     {"CPU Filtering Control: ", GenericLayout::Editor, kCPUFilterControlLists}},
    {"Layer 2 Management > CPU Filter > Ethernet Mask (CPU Filter)", false, CommandExtra::None,
     {"Ethernet Mask (CPU Filter): ", GenericLayout::Table, kEthernetMaskCPUFilterLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > CPU Filter > Ethernet Rule (CPU Filter)", false, CommandExtra::None,
     {"Ethernet Rule (CPU Filter): ", GenericLayout::Table, kEthernetRuleCPUFilterLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > CPU Filter > IP Mask (CPU Filter)", false, CommandExtra::None,
     {"IP Mask (CPU Filter): ", GenericLayout::Table, kIPMaskCPUFilterLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > CPU Filter > IP Rule (CPU Filter)", false, CommandExtra::None,
     {"IP Rule (CPU Filter): ", GenericLayout::Table, kIPRuleCPUFilterLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > CPU Filter > Packet Content Mask (CPU Filter)", false, CommandExtra::None,
     {"Packet Content Mask (CPU Filter): ", GenericLayout::Table, kPacketContentMaskCPUFilterLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > CPU Filter > Packet Content Rule (CPU Filter)", false, CommandExtra::None,
     {"Packet Content Rule (CPU Filter): ", GenericLayout::Table, kPacketContentRuleCPUFilterLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > 802.3 ad > Aggregator Table", false, CommandExtra::None,
     {"Aggregator Table: ", GenericLayout::Table, kAggregatorTableLists}},
    {"Layer 2 Management > 802.3 ad > Aggregator Port List", false, CommandExtra::None,
     {"Aggregator Port List: ", GenericLayout::Table, kAggregatorPortListLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Layer 2 Management > MLD Snooping > Management", false, CommandExtra::None,
     {"Management: ", GenericLayout::Editor, kManagementLists}},
    {"Layer 2 Management > MLD Snooping > Control", false, CommandExtra::None,
     {"Control: ", GenericLayout::Table, kControlLists, {{GenericSizeOp::SetHeight, 450, true}}}},
};
// clang-format on

} // namespace

// Returns a span over the static kEntries, valid for the program's life. allEntries places this
// menu's commands after the security management ones and before layer 3.
std::span<const CatalogueEntry> layer2ManagementCommands() {
    return kEntries;
}

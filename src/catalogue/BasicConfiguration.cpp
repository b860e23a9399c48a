// The generic commands of the "Basic Configuration" menu: each one's descriptor tables, list
// kinds, row status, field formats, title and size adjustments.
#include "catalogue/Catalogue.h"
#include "core/Oids.h"
#include "core/OptionLists.h"

namespace {

// clang-format off

// Basic Configuration > Device Management > Device Information
const NvSNMPVarDesc kDeviceInformation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.1", "Total Number Of Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.2", "Device Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.3", "Device Contact", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.4", "Web State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// Each list array here closes with an empty {} entry and each descriptor table with a null row.
// The four Device Information descriptors form one SVT_SV list; only Total Number Of Port is
// read-only. Web State takes its choices from optDisabledEnabled, a different list from the
// optEnabledDisabled used for Alarm Control.
const GenericListSpec kDeviceInformationLists[] = {
    {.table = kDeviceInformation, .kind = SVT_SV},
    {},
};

// Basic Configuration > Device Management > Alarm Control
const NvSNMPVarDesc kAlarmControl[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.1.3.1", "Fan Alarm State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.3.2", "Power Alarm State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.3.3", "Temperature Alarm State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// All three alarm states are writable and share optEnabledDisabled. A change to that option list
// reaches every field using it in this file, including System Log Global State, SNTP State and
// Link Up Down Trap Enable.
const GenericListSpec kAlarmControlLists[] = {
    {.table = kAlarmControl, .kind = SVT_SV},
    {},
};

// Basic Configuration > Equipment Management > Unit information
const NvSNMPVarDesc kUnitInformation[] = {
    {"1.3.6.1.4.1.99321.12.11.1.9.1", "Max Units Supported", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.2", "Current Units", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.3", "Management Current Mode", SYNTAX_INTEGER, ACCESS_READONLY, &optManagementMode},
    {nullptr, nullptr, 0, 0},
};
// Three read-only scalars. Management Current Mode shares optManagementMode with Mgmt Current Mode
// in the Unit Table, though the two are read from different OIDs.
const GenericListSpec kUnitInformationLists[] = {
    {.table = kUnitInformation, .kind = SVT_SV},
    {},
};

// Basic Configuration > Equipment Management > Unit Table
const NvSNMPVarDesc kUnitTable[] = {
    {oids::kMgmtId, "Management ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kMgmtMacAddress, "Management MAC Addr", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {oids::kMgmtStartPort, "Management Start Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kMgmtPortRange, "Management Port Range", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kMgmtFrontPanelLedStatus, "Mgmt Front Panel Led Status", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {oids::kMgmtCurrentMode, "Mgmt Current Mode", SYNTAX_INTEGER, ACCESS_READONLY, &optManagementMode},
    {oids::kMgmtVersion, "Mgmt Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {oids::kMgmtModuleName, "Mgmt Module Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.9", "Mgmt Serial Number", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.10", "Mgmt Hardware Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.11", "Mgmt Up Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.9.4.1.12", "Mgmt Priority", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The only table list here with keyCount set to 0. The first eight columns take their OIDs from
// the oids constants in core/Oids.h, and the last four are written out as columns 9 to 12 under
// 1.3.6.1.4.1.99321.12.11.1.9.4.1. Every column is read-only.
const GenericListSpec kUnitTableLists[] = {
    {.table = kUnitTable, .kind = MVT_FMV, .keyCount = 0},
    {},
};

// Basic Configuration > Equipment Management > Power Table
const NvSNMPVarDesc kPowerTable[] = {
    {"1.3.6.1.4.1.99321.12.11.1.6.1.1", "Power Unit Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.6.1.2", "Power Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.6.1.3", "Power Status", SYNTAX_INTEGER, ACCESS_READONLY, &optPowerStatus},
    {nullptr, nullptr, 0, 0},
};
// keyCount is 1 and the first descriptor is Power Unit Index. Every column is read-only, and Power
// Status is shown through optPowerStatus.
const GenericListSpec kPowerTableLists[] = {
    {.table = kPowerTable, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Basic Configuration > Equipment Management > Fan Table
const NvSNMPVarDesc kFanTable[] = {
    {"1.3.6.1.4.1.99321.12.11.1.7.1.1", "Fan Unit Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.7.1.2", "Fan Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.11.1.7.1.3", "Fan Status", SYNTAX_INTEGER, ACCESS_READONLY, &optFanStatus},
    {nullptr, nullptr, 0, 0},
};
// Built like the Power Table: three read-only columns, keyCount 1, Fan Unit Index first, and Fan
// Status shown through optFanStatus.
const GenericListSpec kFanTableLists[] = {
    {.table = kFanTable, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Basic Configuration > Agent Management > Basic Information
const NvSNMPVarDesc kBasicInformation[] = {
    {"1.3.6.1.4.1.99321.12.1.1.1", "Agent Firmware Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.1.3", "Agent PROM Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.1.4", "Agent Management MAC Address", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.1.5", "Protocol Capability", SYNTAX_INTEGER, ACCESS_READONLY, &optProtocolCapability},
    {"1.3.6.1.4.1.99321.12.1.1.7", "Console Status", SYNTAX_INTEGER, ACCESS_READONLY, &optConsoleStatus},
    {nullptr, nullptr, 0, 0},
};
// Five read-only scalars: two version strings, a MAC address, and two integers shown through
// optProtocolCapability and optConsoleStatus.
const GenericListSpec kBasicInformationLists[] = {
    {.table = kBasicInformation, .kind = SVT_SV},
    {},
};

// Basic Configuration > Agent Management > MIB Capabilities
const NvSNMPVarDesc kMIBCapabilities[] = {
    {"1.3.6.1.4.1.99321.12.1.1.2.1.1", "MIB Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.1.2.1.2", "MIB Description", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.1.2.1.3", "MIB Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.1.2.1.4", "Type", SYNTAX_INTEGER, ACCESS_READONLY, &optFirmwareType},
    {nullptr, nullptr, 0, 0},
};
// Four read-only columns with keyCount 1; Type takes its labels from optFirmwareType. This is the
// only entry in kEntries that adjusts both width and height.
const GenericListSpec kMIBCapabilitiesLists[] = {
    {.table = kMIBCapabilities, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Basic Configuration > Agent Management > Basic Configuration
const NvSNMPVarDesc kBasicConfiguration[] = {
    {"1.3.6.1.4.1.99321.12.1.2.2", "Reset Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optResetControl},
    {"1.3.6.1.4.1.99321.12.1.2.3", "Save Config", SYNTAX_INTEGER, ACCESS_READWRITE, &optSaveConfig},
    {"1.3.6.1.4.1.99321.12.1.2.4", "Device Configuration Status", SYNTAX_INTEGER, ACCESS_READONLY, &optConfigStatus},
    {"1.3.6.1.4.1.99321.12.1.2.5", "Rs232 Port Config", SYNTAX_INTEGER, ACCESS_READWRITE, &optRs232PortConfig},
    {nullptr, nullptr, 0, 0},
};
// Reset Control, Save Config and Rs232 Port Config are writable, each with its own option list.
// Device Configuration Status is the one read-only value.
const GenericListSpec kBasicConfigurationLists[] = {
    {.table = kBasicConfiguration, .kind = SVT_SV},
    {},
};

// Basic Configuration > Agent Management > Agent Supported Update Files
const NvSNMPVarDesc kAgentSupportedUpdateFiles[] = {
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.1", "Agent File Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.2", "Agent File Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.3", "Agent File Server IP", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.4", "Agent File Transfer Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optFileTransferType},
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.5", "Agent File Load Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optFileLoadType},
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.6", "Agent File Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optFileControl},
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.7", "Firmware Download Status", SYNTAX_INTEGER, ACCESS_READONLY, &optFirmwareDownloadStatus},
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.8", "Agent File Size", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.1.1.1.9", "Agent File Description", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Nine columns with keyCount 1 and Agent File Index first. Five are writable: the file name, the
// server address and the three option-list fields. Download status, size and description are
// read-only.
const GenericListSpec kAgentSupportedUpdateFilesLists[] = {
    {.table = kAgentSupportedUpdateFiles, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Basic Configuration > Agent Management > Agent Supported Config Files
const NvSNMPVarDesc kAgentSupportedConfigFiles[] = {
    {"1.3.6.1.4.1.99321.12.1.2.1.2", "Config File Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.1.2.1.3", "Config Server IP", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.1.2.1.4", "Config File Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optFileControl},
    {nullptr, nullptr, 0, 0},
};
// Unlike the update files above, these three writable values form an SVT_SV list shown in an
// Editor layout. Config File Control shares optFileControl with Agent File Control.
const GenericListSpec kAgentSupportedConfigFilesLists[] = {
    {.table = kAgentSupportedConfigFiles, .kind = SVT_SV},
    {},
};

// Basic Configuration > Agent Management > CPU Utilization
const NvSNMPVarDesc kCPUUtilization[] = {
    {"1.3.6.1.4.1.99321.12.1.1.6.1", "CPU Utilization Five Seconds", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.1.6.2", "CPU Utilization One Minute", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.1.6.3", "CPU Utilization Five Minutes", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Three read-only integers with no option lists, so the readings appear as plain numbers.
const GenericListSpec kCPUUtilizationLists[] = {
    {.table = kCPUUtilization, .kind = SVT_SV},
    {},
};

// Basic Configuration > Agent Management > Multiple Image Management
const NvSNMPVarDesc kMultipleImageManagement[] = {
    {"1.3.6.1.4.1.99321.12.1.2.7.1.1", "Image ID", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.7.1.2", "Image Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.7.1.3", "Image Size", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.7.1.4", "Image Update Time", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.7.1.5", "Image From", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.7.1.6", "Image Start Action", SYNTAX_INTEGER, ACCESS_READWRITE, &optStartAction},
    {nullptr, nullptr, 0, 0},
};
// Six columns with keyCount 1; Image Start Action, through optStartAction, is the only writable
// one.
const GenericListSpec kMultipleImageManagementLists[] = {
    {.table = kMultipleImageManagement, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Basic Configuration > Agent Management > Multiple Config Management > General Information
const NvSNMPVarDesc kGeneralInformation[] = {
    {"1.3.6.1.4.1.99321.12.1.2.8.2", "Dual Image Status", SYNTAX_INTEGER, ACCESS_READONLY, &optDualImageStatus},
    {"1.3.6.1.4.1.99321.12.1.2.8.3", "Boot Up Config ID", SYNTAX_INTEGER, ACCESS_READONLY, &optConfigControlId},
    {nullptr, nullptr, 0, 0},
};
// Both values are read-only. Boot Up Config ID uses optConfigControlId, the same list as the
// Config Control ID column in the next table.
const GenericListSpec kGeneralInformationLists[] = {
    {.table = kGeneralInformation, .kind = SVT_SV},
    {},
};

// Basic Configuration > Agent Management > Multiple Config Management > Multiple Config Information
const NvSNMPVarDesc kMultipleConfigInformation[] = {
    {"1.3.6.1.4.1.99321.12.1.2.8.1.1.1", "Config Control ID", SYNTAX_INTEGER, ACCESS_READONLY, &optConfigControlId},
    {"1.3.6.1.4.1.99321.12.1.2.8.1.1.2", "Config Version", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.8.1.1.3", "Config Size", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.8.1.1.4", "Config Update Time", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.8.1.1.5", "Config From", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.1.2.8.1.1.6", "Config Action", SYNTAX_INTEGER, ACCESS_READWRITE, &optConfigAction},
    {nullptr, nullptr, 0, 0},
};
// Six columns with keyCount 1, laid out like Multiple Image Management. Only Config Action,
// through optConfigAction, is writable.
const GenericListSpec kMultipleConfigInformationLists[] = {
    {.table = kMultipleConfigInformation, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Basic Configuration > Agent Management > Severity Control Management
const NvSNMPVarDesc kSeverityControlManagement[] = {
    {"1.3.6.1.4.1.99321.12.1.2.9.1", "System Severity Trap Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optSystemSeverity},
    {"1.3.6.1.4.1.99321.12.1.2.9.2", "System Severity Log Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optSystemSeverity},
    {nullptr, nullptr, 0, 0},
};
// Trap control and log control are separate writable OIDs that share the optSystemSeverity list.
const GenericListSpec kSeverityControlManagementLists[] = {
    {.table = kSeverityControlManagement, .kind = SVT_SV},
    {},
};

// Basic Configuration > Agent Management > IP Proto-Configure
const NvSNMPVarDesc kIPProtoConfigure[] = {
    {"1.3.6.1.4.1.99321.12.1.3.1", "Agent IP Get IP From", SYNTAX_INTEGER, ACCESS_READWRITE, &optGetIpFrom},
    {"1.3.6.1.4.1.99321.12.1.3.2", "Agent IP Last Boot Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Agent IP Get IP From is writable through optGetIpFrom; Agent IP Last Boot Address is a read-only
// IP address.
const GenericListSpec kIPProtoConfigureLists[] = {
    {.table = kIPProtoConfigure, .kind = SVT_SV},
    {},
};

// Basic Configuration > Agent Management > Ping Test
const NvSNMPVarDesc kPingTest[] = {
    {"1.3.6.1.4.1.99321.12.1.4.1", "Ping Target Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.1.4.2", "Ping Times", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.1.4.3", "Ping Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.1.4.4", "Control", SYNTAX_INTEGER, ACCESS_READWRITE, &optStopActive},
    {"1.3.6.1.4.1.99321.12.1.4.5", "Status", SYNTAX_INTEGER, ACCESS_READONLY, &optFinishProceeding},
    {"1.3.6.1.4.1.99321.12.1.4.6", "Ping Success Count", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Three writable parameters and a writable Control using optStopActive. They are followed by a
// read-only Status using optFinishProceeding and a read-only success count. The entry for this
// list adds 20 to the height.
const GenericListSpec kPingTestLists[] = {
    {.table = kPingTest, .kind = SVT_SV},
    {},
};

// Basic Configuration > System Log > System Log State
const NvSNMPVarDesc kSystemLogState[] = {
    {"1.3.6.1.4.1.99321.12.12.1", "System Log Global State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// A single writable state using optEnabledDisabled; its entry also adds 20 to the height.
const GenericListSpec kSystemLogStateLists[] = {
    {.table = kSystemLogState, .kind = SVT_SV},
    {},
};

// Basic Configuration > Time Management > Current Time
const NvSNMPVarDesc kCurrentTime[] = {
    {"1.3.6.1.4.1.99321.12.10.1", "Time Capacity", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.10.2", "Current Time", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.3", "Time Source", SYNTAX_INTEGER, ACCESS_READONLY, &optTimeSource},
    {nullptr, nullptr, 0, 0},
};
// One format entry for field 1, followed by the {-1, nullptr} row that ends the list.
const GenericFieldFormat kCurrentTimeFormats[] = {
    {1, "%s{l21}"},
    {-1, nullptr},
};
// The only list in this file that sets formats; every other list leaves that member at its
// default.
const GenericListSpec kCurrentTimeLists[] = {
    {.table = kCurrentTime, .kind = SVT_SV, .formats = kCurrentTimeFormats},
    {},
};

// Basic Configuration > Time Management > System Time
const NvSNMPVarDesc kSystemTime[] = {
    {"1.3.6.1.4.1.99321.12.10.4", "Boot Time", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.10.5", "Up Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.10.10.1", "Time Zone Offset Minutes", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.10.2", "Summer Time Status", SYNTAX_INTEGER, ACCESS_READONLY, &optSummerTimeStatus},
    {"1.3.6.1.4.1.99321.12.10.10.3", "Time Zone Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Boot Time, Up Time and Summer Time Status are read-only, with Up Time as TimeTicks; the time
// zone offset and name are writable.
const GenericListSpec kSystemTimeLists[] = {
    {.table = kSystemTime, .kind = SVT_SV},
    {},
};

// Basic Configuration > Time Management > Network Time
const NvSNMPVarDesc kNetworkTime[] = {
    {"1.3.6.1.4.1.99321.12.10.11.1", "SNTP State", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.10.11.2", "SNTP Primary Server", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.11.3", "SNTP Secondary Server", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.11.4", "SNTP Poll Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.10.11.5", "Time Source", SYNTAX_INTEGER, ACCESS_READONLY, &optTimeSource},
    {nullptr, nullptr, 0, 0},
};
// This Time Source is read from ...12.10.11.5, not the ...12.10.3 of Current Time, though both use
// optTimeSource.
const GenericListSpec kNetworkTimeLists[] = {
    {.table = kNetworkTime, .kind = SVT_SV},
    {},
};

// Basic Configuration > IF-MIB > IfX Table
const NvSNMPVarDesc kIfXTable[] = {
    {oids::kIfIndex, "Interface Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.2", "In Multicast Pkts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.3", "In Broadcast Pkts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.4", "Out Multicast Pkts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.5", "Out Broadcast Pkts", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.6", "HC In Octets", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.7", "HC In Ucast Pkts", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.8", "HC In Multicast Pkts", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.9", "HC In Broadcast Pkts", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.10", "HC Out Octets", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.11", "HC Out Ucast Pkts", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.12", "HC Out Multicast Pkts", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.13", "HC Out Broadcast Pkts", SYNTAX_COUNTER64, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up Down Trap Enable", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optFalseOnly},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", SYNTAX_INTEGER, ACCESS_READONLY, &optTrueFalse},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.31.1.1.1.19", "Counter Discontinuity Time", SYNTAX_TIMETICKS, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The only list using MVT_UMV. After oids::kIfIndex come the 19 IF-MIB ifXTable columns,
// 1.3.6.1.2.1.31.1.1.1.1 to .19, with the HC counters as SYNTAX_COUNTER64. Three columns are
// writable: Link Up Down Trap Enable, Promiscuous Mode and Alias.
const GenericListSpec kIfXTableLists[] = {
    {.table = kIfXTable, .kind = MVT_UMV, .keyCount = 1},
    {},
};

// Basic Configuration > File System > Media Information
const NvSNMPVarDesc kMediaInformation[] = {
    {"1.3.6.1.4.1.99321.12.14.2.1.1.1", "FS Media Info Media ID", SYNTAX_INTEGER, ACCESS_READONLY, &optMediaId},
    {"1.3.6.1.4.1.99321.12.14.2.1.1.2", "FS Media Info Media Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.14.2.1.1.3", "FS Media Info Total Size", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.14.2.1.1.4", "FS Media Info Used Size", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.14.2.1.1.5", "FS Media Info Free Size", SYNTAX_GUAGE, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.14.2.1.1.6", "FS Media Info Format", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Six read-only columns with keyCount 1. Media ID uses optMediaId, and the total, used and free
// sizes are SYNTAX_GUAGE.
const GenericListSpec kMediaInformationLists[] = {
    {.table = kMediaInformation, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Basic Configuration > File System > Directory Path
const NvSNMPVarDesc kDirectoryPath[] = {
    {"1.3.6.1.4.1.99321.12.14.3.3.1", "FS Directory Path", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// One writable path string, in its own SVT_SV list.
const GenericListSpec kDirectoryPathLists[] = {
    {.table = kDirectoryPath, .kind = SVT_SV},
    {},
};

// Basic Configuration > File System > Directory Information
const NvSNMPVarDesc kDirectoryInformation[] = {
    {"1.3.6.1.4.1.99321.12.14.3.3.2.1.1", "FS Directory Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.14.3.3.2.1.2", "FS Directory Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.12.14.3.3.2.1.3", "FS Directory Attribute", SYNTAX_INTEGER, ACCESS_READONLY, &optDirectoryAttribute},
    {"1.3.6.1.4.1.99321.12.14.3.3.2.1.4", "FS Directory Size", SYNTAX_GUAGE, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Four read-only columns with keyCount 1; the attribute column uses optDirectoryAttribute.
const GenericListSpec kDirectoryInformationLists[] = {
    {.table = kDirectoryInformation, .kind = MVT_FMV, .keyCount = 1},
    {},
};

// Basic Configuration > File System > File Control > File Rename
const NvSNMPVarDesc kFileRename[] = {
    {"1.3.6.1.4.1.99321.12.14.4.1.1", "FS File Rename Old Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.14.4.1.2", "FS File Rename New Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.14.4.1.3", "FS File Rename Activity", SYNTAX_INTEGER, ACCESS_READWRITE, &optNoneStart},
    {nullptr, nullptr, 0, 0},
};
// The old and new names are writable strings, and Activity uses optNoneStart.
const GenericListSpec kFileRenameLists[] = {
    {.table = kFileRename, .kind = SVT_SV},
    {},
};

// Basic Configuration > File System > File Control > File Delete
const NvSNMPVarDesc kFileDelete[] = {
    {"1.3.6.1.4.1.99321.12.14.4.2.1", "FS File Delete Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// One writable file name, in its own SVT_SV list.
const GenericListSpec kFileDeleteLists[] = {
    {.table = kFileDelete, .kind = SVT_SV},
    {},
};

// Each entry holds the path from its tables' comment, a flag, CommandExtra::None, and a title made
// of the last path segment plus ": ". The flag is true only for Unit information, Unit Table,
// Multiple Image Management, both Multiple Config Management entries and Ping Test. Table layouts
// pair with table lists and Editor layouts with SVT_SV lists. Six tables set height 450 with true.
// MIB Capabilities also adds 100 to width first. IfX Table sets 450 without the third value.
const CatalogueEntry kEntries[] = {
    {"Basic Configuration > Device Management > Device Information", false, CommandExtra::None,
     {"Device Information: ", GenericLayout::Editor, kDeviceInformationLists}},
    {"Basic Configuration > Device Management > Alarm Control", false, CommandExtra::None,
     {"Alarm Control: ", GenericLayout::Editor, kAlarmControlLists}},
    {"Basic Configuration > Equipment Management > Unit information", true, CommandExtra::None,
     {"Unit information: ", GenericLayout::Editor, kUnitInformationLists}},
    {"Basic Configuration > Equipment Management > Unit Table", true, CommandExtra::None,
     {"Unit Table: ", GenericLayout::Table, kUnitTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Basic Configuration > Equipment Management > Power Table", false, CommandExtra::None,
     {"Power Table: ", GenericLayout::Table, kPowerTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Basic Configuration > Equipment Management > Fan Table", false, CommandExtra::None,
     {"Fan Table: ", GenericLayout::Table, kFanTableLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Basic Configuration > Agent Management > Basic Information", false, CommandExtra::None,
     {"Basic Information: ", GenericLayout::Editor, kBasicInformationLists}},
    {"Basic Configuration > Agent Management > MIB Capabilities", false, CommandExtra::None,
     {"MIB Capabilities: ", GenericLayout::Table, kMIBCapabilitiesLists, {{GenericSizeOp::AddWidth, 100, true}, {GenericSizeOp::SetHeight, 450, true}}}},
    {"Basic Configuration > Agent Management > Basic Configuration", false, CommandExtra::None,
     {"Basic Configuration: ", GenericLayout::Editor, kBasicConfigurationLists}},
    {"Basic Configuration > Agent Management > Agent Supported Update Files", false, CommandExtra::None,
     {"Agent Supported Update Files: ", GenericLayout::Table, kAgentSupportedUpdateFilesLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Basic Configuration > Agent Management > Agent Supported Config Files", false, CommandExtra::None,
     {"Agent Supported Config Files: ", GenericLayout::Editor, kAgentSupportedConfigFilesLists}},
    {"Basic Configuration > Agent Management > CPU Utilization", false, CommandExtra::None,
     {"CPU Utilization: ", GenericLayout::Editor, kCPUUtilizationLists}},
    {"Basic Configuration > Agent Management > Multiple Image Management", true, CommandExtra::None,
     {"Multiple Image Management: ", GenericLayout::Table, kMultipleImageManagementLists}},
    {"Basic Configuration > Agent Management > Multiple Config Management > General Information", true, CommandExtra::None,
     {"General Information: ", GenericLayout::Editor, kGeneralInformationLists}},
    {"Basic Configuration > Agent Management > Multiple Config Management > Multiple Config Information", true, CommandExtra::None,
     {"Multiple Config Information: ", GenericLayout::Table, kMultipleConfigInformationLists, {{GenericSizeOp::SetHeight, 450, true}}}},
    {"Basic Configuration > Agent Management > Severity Control Management", false, CommandExtra::None,
     {"Severity Control Management: ", GenericLayout::Editor, kSeverityControlManagementLists}},
    {"Basic Configuration > Agent Management > IP Proto-Configure", false, CommandExtra::None,
     {"IP Proto-Configure: ", GenericLayout::Editor, kIPProtoConfigureLists}},
    {"Basic Configuration > Agent Management > Ping Test", true, CommandExtra::None,
     {"Ping Test: ", GenericLayout::Editor, kPingTestLists, {{GenericSizeOp::AddHeight, 20, true}}}},
    {"Basic Configuration > System Log > System Log State", false, CommandExtra::None,
     {"System Log State: ", GenericLayout::Editor, kSystemLogStateLists, {{GenericSizeOp::AddHeight, 20, true}}}},
    {"Basic Configuration > Time Management > Current Time", false, CommandExtra::None,
     {"Current Time: ", GenericLayout::Editor, kCurrentTimeLists}},
    {"Basic Configuration > Time Management > System Time", false, CommandExtra::None,
     {"System Time: ", GenericLayout::Editor, kSystemTimeLists}},
    {"Basic Configuration > Time Management > Network Time", false, CommandExtra::None,
     {"Network Time: ", GenericLayout::Editor, kNetworkTimeLists}},
    {"Basic Configuration > IF-MIB > IfX Table", false, CommandExtra::None,
     {"IfX Table: ", GenericLayout::Table, kIfXTableLists, {{GenericSizeOp::SetHeight, 450}}}},
    {"Basic Configuration > File System > Media Information", false, CommandExtra::None,
     {"Media Information: ", GenericLayout::Table, kMediaInformationLists}},
    {"Basic Configuration > File System > Directory Path", false, CommandExtra::None,
     {"Directory Path: ", GenericLayout::Editor, kDirectoryPathLists}},
    {"Basic Configuration > File System > Directory Information", false, CommandExtra::None,
     {"Directory Information: ", GenericLayout::Table, kDirectoryInformationLists}},
    {"Basic Configuration > File System > File Control > File Rename", false, CommandExtra::None,
     {"File Rename: ", GenericLayout::Editor, kFileRenameLists}},
    {"Basic Configuration > File System > File Control > File Delete", false, CommandExtra::None,
     {"File Delete: ", GenericLayout::Editor, kFileDeleteLists}},
};
// clang-format on

} // namespace

// Returns a view of all 28 entries; kEntries is a namespace-scope array, so the span stays valid
// for the life of the program.
std::span<const CatalogueEntry> basicConfigurationCommands() {
    return kEntries;
}

#include "app/TellingCommands.h"

#include "app/MenuCatalogue.h"
#include "binding/OptionLists.h"

// "Basic Configuration" > "Device Management" > "Device Information"
namespace {

constexpr NvSNMPVarDesc kDeviceInformation[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.1", "Total Number Of Port", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.2", "Device Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.3", "Device Contact", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.4", "Web State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

const GenericListSpec kDeviceInformationLists[] = {
    {nullptr, kDeviceInformation, SVT_SV, 0},
    {},
};

// "SNMP V3" > "SNMP Target MIB" > "Target Address Table" (snmpTargetAddrTable)
constexpr NvSNMPVarDesc kTargetAddress[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", SYNTAX_DISPLAYSTR,
     ACCESS_NOTACCESS | ACCESS_IMPLIED},
    {"1.3.6.1.6.3.12.1.2.1.2", "Transport Domain", SYNTAX_OBJECTID, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.3", "Transport Address", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.4", "Timeout", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.5", "Retry Count", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.6", "Tag List", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.7", "Params", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.8", "Storage Type", SYNTAX_INTEGER, ACCESS_READWRITE, &optStorageType},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

constexpr GenericFieldFormat kTargetAddressFormats[] = {
    {4, "%i{n0x255l3}"},
    {-1, nullptr},
};

const GenericListSpec kTargetAddressLists[] = {
    {nullptr, kTargetAddress, MVT_UMV, 1, 8, "createAndGo", "destroy", kTargetAddressFormats},
    {},
};

// "Layer 3 Management" > "RIP2 (RFC1724)"
constexpr NvSNMPVarDesc kRip2Globals[] = {
    {"1.3.6.1.2.1.23.1.1", "Global Route Changes", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.1.2", "Global Queries", SYNTAX_COUNTER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

constexpr NvSNMPVarDesc kRip2IfStat[] = {
    {"1.3.6.1.2.1.23.2.1.1", "IF Stat Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.2.1.2", "Receive Bad Packets", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.2.1.3", "Receive Bad Routes", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.2.1.4", "Sent Updates", SYNTAX_COUNTER, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.2.1.5", "IF Stat Status", SYNTAX_INTEGER, ACCESS_READWRITE, &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

constexpr NvSNMPVarDesc kRip2IfConf[] = {
    {"1.3.6.1.2.1.23.3.1.1", "IF Config Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {"1.3.6.1.2.1.23.3.1.2", "Domain", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.23.3.1.3", "Authentication Type", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optPasswordAuthType},
    {"1.3.6.1.2.1.23.3.1.4", "Authentication Key", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.23.3.1.5", "Interface Send", SYNTAX_INTEGER, ACCESS_READWRITE, &optRipSend},
    {"1.3.6.1.2.1.23.3.1.6", "Accepted RIP Version", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRipReceive},
    {"1.3.6.1.2.1.23.3.1.7", "Default Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.2.1.23.3.1.8", "IF Config Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optIfConfigStatus},
    {nullptr, nullptr, 0, 0},
};

const GenericListSpec kRip2Lists[] = {
    {"RIP2 Globals", kRip2Globals, SVT_SV, 0},
    {"Routing Information", kRip2IfStat, MVT_FMV, 1},
    {"Routing Configuration", kRip2IfConf, MVT_UMV, 1},
    {},
};

} // namespace

const GenericCommand cmdDeviceInformation = {"Device Information: ", GenericLayout::Editor,
                                             kDeviceInformationLists};

const GenericCommand cmdTargetAddressTable = {"Target Address Table: ", GenericLayout::Table,
                                              kTargetAddressLists};

const GenericCommand cmdRip2 = {
    "RIP2: ",
    GenericLayout::Pages,
    kRip2Lists,
    {{GenericSizeOp::SetWidth, 500}, {GenericSizeOp::SetHeight, 500}},
};

void attachTellingCommands(MenuCatalogue& menus) {
    const struct {
        const char* path;
        const GenericCommand* command;
    } items[] = {
        {"Basic Configuration > Device Management > Device Information", &cmdDeviceInformation},
        {"SNMP V3 > SNMP Target MIB > Target Address Table", &cmdTargetAddressTable},
        {"Layer 3 Management > RIP2 (RFC1724)", &cmdRip2},
    };
    for (const auto& item : items) {
        const GenericCommand* command = item.command;
        menus.attach(QString::fromUtf8(item.path), [command] { runGenericCommand(*command); });
    }
}

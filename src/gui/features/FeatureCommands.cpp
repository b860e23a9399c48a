/*
 * Opens a feature window by its class name. A file-local table pairs each name with a caption
 * prefix or null, a factory that builds the window from a FeatureContext, and, for some entries, a
 * hook that runs before the window exists. findFeatureCommand looks an entry up by name.
 * runFeatureCommand then runs the entry's hook, builds the window, sets its caption to the prefix
 * followed by the context's address text, and calls exec on it. Because the table is file-local,
 * these two functions are the only way to reach it.
 */
#include "gui/features/FeatureCommands.h"

#include "gui/features/acl/TEthernetInformationRuleForm.h"
#include "gui/features/acl/TEthernetMaskInformationForm.h"
#include "gui/features/acl/TIPMaskInformationForm.h"
#include "gui/features/acl/TIPRuleForm.h"
#include "gui/features/acl/TIPv6MaskInfoForm.h"
#include "gui/features/acl/TIpv6RuleForm.h"
#include "gui/features/acl/TUserDefinedInformationRuleForm.h"
#include "gui/features/acl/TUserMaskInfoForm.h"
#include "gui/features/auth/TAAASrvCtrlForm.h"
#include "gui/features/auth/TEnableMethodForm.h"
#include "gui/features/auth/TLoginMethodListForm.h"
#include "gui/features/auth/TRadiusServerForm.h"
#include "gui/features/auth/TSSLManagementForm.h"
#include "gui/features/auth/TServerInformationForm.h"
#include "gui/features/counters/Tdot3ControlForm.h"
#include "gui/features/counters/Tdot3PauseForm.h"
#include "gui/features/misc/StatisticsTableForm.h"
#include "gui/features/misc/TEquipmentBasicInfoForm.h"
#include "gui/features/misc/TExpandIPForm.h"
#include "gui/features/misc/TLayer2ControlForm.h"
#include "gui/features/misc/TProbeBasicInformationForm.h"
#include "gui/features/misc/TSummerTimeForm.h"
#include "gui/features/multicast/TForwardUnregisteredInformationForm.h"
#include "gui/features/multicast/TGARPForm.h"
#include "gui/features/multicast/TIGMPRouterPortsForm.h"
#include "gui/features/multicast/TMLD_SnoopingGroupForm.h"
#include "gui/features/multicast/TMLD_SnoopingRouterPortsForm.h"
#include "gui/features/multicast/TMulticastFilterInformationForm.h"
#include "gui/features/multicast/TMulticastForwardingInformationForm.h"
#include "gui/features/multicast/TTpGroupDestinationForwardedForm.h"
#include "gui/features/multicast/TUnicastFilterInformationForm.h"
#include "gui/features/ports/TAggregatorPortTableForm.h"
#include "gui/features/ports/TIPMACBindingForm.h"
#include "gui/features/ports/TIpMacBindBlockedForm.h"
#include "gui/features/ports/TPacketStormControlForm.h"
#include "gui/features/ports/TPortMirrorForm.h"
#include "gui/features/ports/TPortTrunkForm.h"
#include "gui/features/ports/TPrtSecDelCtrlForm.h"
#include "gui/features/ports/TSafeguardCtrlForm.h"
#include "gui/features/ports/TTrafficSegmentationForm.h"
#include "gui/features/stp/TMSTPPortStateForm.h"
#include "gui/features/stp/TPBridgeConfigForm.h"
#include "gui/features/stp/TPortCapabilities8021dForm.h"
#include "gui/features/stp/TSTP_Info.h"
#include "gui/features/stp/TSpanningTreeAlgorithmForm.h"
#include "gui/features/tables/TARPIPV6ControlForm.h"
#include "gui/features/tables/TBOOTCtrlTableForm.h"
#include "gui/features/tables/TDNSCtrlForm.h"
#include "gui/features/tables/TDvmrpInterfaceForm.h"
#include "gui/features/tables/THostTableForm.h"
#include "gui/features/tables/TIpCtrlForm.h"
#include "gui/features/tables/TIpLimitedMulticastForm.h"
#include "gui/features/tables/TIpStaticRouteForm.h"
#include "gui/features/tables/TIpv6StaticRouteForm.h"
#include "gui/features/tables/TMultipleConfigControlForm.h"
#include "gui/features/tables/TRouteRedistributForm.h"
#include "gui/features/tables/TSystemLogHostForm.h"
#include "gui/features/tables/TTimeRangeForm.h"
#include "gui/features/vlan/TDoubleVLANForm.h"
#include "gui/features/vlan/TGuestVlanForm.h"
#include "gui/features/vlan/TProtocolVlanForm.h"
#include "gui/features/vlan/TVLanCurrentTableForm.h"
#include "gui/features/vlan/TVLanGeneralInfoForm.h"
#include "gui/features/vlan/TVLanPortInfomationForm.h"
#include "gui/features/vlan/TVlanStaticForm.h"

namespace {

// Each window class gets its own instantiation, so every entry has a factory with the same
// signature and the table can hold plain function pointers. Each Window must be constructible from
// a const FeatureContext&.
template <class Window> std::unique_ptr<TFeatureForm> make(const FeatureContext& context) {
    return std::make_unique<Window>(context);
}

// The STP control window decides by the STP version the main window knows:
// read it first; the command goes on after a failure.
void readStpVersionFirst(const FeatureContext& context) {
    // The reader is tested first because the context may carry none. In that case nothing is read,
    // and the command still goes on to build the window.
    if (context.readStpVersion)
        context.readStpVersion();
}

// clang-format off
const FeatureCommand kFeatureCommands[] = {
    {"TIpStaticRouteForm", "IP Static Route: ", &make<TIpStaticRouteForm>},
    // The log host window sets its caption itself whenever it is activated.
    {"TSystemLogHostForm", nullptr, &make<TSystemLogHostForm>},
    {"TIpCtrlForm", "IP Control Table: ", &make<TIpCtrlForm>},
    {"TDNSCtrlForm", nullptr, &make<TDNSCtrlForm>},
    {"TIpLimitedMulticastForm", "IP Limited Multicast: ", &make<TIpLimitedMulticastForm>},
    {"TDvmrpInterfaceForm", "DVMRP Interface: ", &make<TDvmrpInterfaceForm>},
    {"TMultipleConfigControlForm", "Multiple Config Control: ", &make<TMultipleConfigControlForm>},
    {"TTimeRangeForm", "Time Range: ", &make<TTimeRangeForm>},
    {"TRouteRedistributForm", nullptr, &make<TRouteRedistributForm>},
    {"TIpv6StaticRouteForm", "IPv6 Static Route: ", &make<TIpv6StaticRouteForm>},
    {"TARPIPV6ControlForm", "IPv6 Static ARP: ", &make<TARPIPV6ControlForm>},
    {"TBOOTCtrlTableForm", "DHCP Ctrl Table: ", &make<TBOOTCtrlTableForm>},
    {"THostTableForm", "Host Table: ", &make<THostTableForm>},
    // VLAN windows.
    {"TVlanStaticForm", "Static Table: ", &make<TVlanStaticForm>},
    {"TVLanCurrentTableForm", "Current Table: ", &make<TVLanCurrentTableForm>},
    {"TVLanPortInfomationForm", "Ports Information: ", &make<TVLanPortInfomationForm>},
    {"TVLanGeneralInfoForm", "Basic Configure: ", &make<TVLanGeneralInfoForm>},
    {"TProtocolVlanForm", "Protocol VLAN: ", &make<TProtocolVlanForm>},
    {"TDoubleVLANForm", "Double VLAN Control  Table: ", &make<TDoubleVLANForm>},
    {"TGuestVlanForm", "Guest VLAN: ", &make<TGuestVlanForm>},
    // Multicast and forwarding windows.
    {"TGARPForm", "GARP: ", &make<TGARPForm>},
    {"TIGMPRouterPortsForm", "IGMP Router Ports: ", &make<TIGMPRouterPortsForm>},
    {"TMLD_SnoopingRouterPortsForm", "Router Ports: ", &make<TMLD_SnoopingRouterPortsForm>},
    {"TMLD_SnoopingGroupForm", "Group Information: ", &make<TMLD_SnoopingGroupForm>},
    {"TUnicastFilterInformationForm", "Unicast Information: ", &make<TUnicastFilterInformationForm>},
    {"TMulticastFilterInformationForm", "Multicast Information: ", &make<TMulticastFilterInformationForm>},
    {"TTpGroupDestinationForwardedForm", "Tp Group Destination Forwarded: ", &make<TTpGroupDestinationForwardedForm>},
    {"TMulticastForwardingInformationForm", "Multicast Forwarding Information: ", &make<TMulticastForwardingInformationForm>},
    {"TForwardUnregisteredInformationForm", "Forward Unregistered Information: ", &make<TForwardUnregisteredInformationForm>},
    // Access profiles and rules.
    {"TEthernetMaskInformationForm", "Ethernet Mask Information: ", &make<TEthernetMaskInformationForm>},
    {"TEthernetInformationRuleForm", "Ethernet Information Rule: ", &make<TEthernetInformationRuleForm>},
    {"TIPMaskInformationForm", "IP Mask Information: ", &make<TIPMaskInformationForm>},
    {"TIPRuleForm", "IP Rule: ", &make<TIPRuleForm>},
    {"TIPv6MaskInfoForm", "IPV6 Mask Information: ", &make<TIPv6MaskInfoForm>},
    {"TIpv6RuleForm", "IPV6 Rule: ", &make<TIpv6RuleForm>},
    {"TUserMaskInfoForm", "User Mask Information: ", &make<TUserMaskInfoForm>},
    // The payload rule window keeps its own caption.
    {"TUserDefinedInformationRuleForm", nullptr, &make<TUserDefinedInformationRuleForm>},
    // Spanning tree and bridge windows, polled counters.
    {"TSTP_Info", "Spanning Tree Information: ", &make<TSTP_Info>, &readStpVersionFirst},
    {"TSpanningTreeAlgorithmForm", "Spanning Tree Algorithm: ", &make<TSpanningTreeAlgorithmForm>},
    {"TMSTPPortStateForm", nullptr, &make<TMSTPPortStateForm>},
    {"TPBridgeConfigForm", "Basic Configure: ", &make<TPBridgeConfigForm>},
    {"TPortCapabilities8021dForm", "Port Capability: ", &make<TPortCapabilities8021dForm>},
    {"Tdot3ControlForm", "dot3 Control Table: ", &make<Tdot3ControlForm>},
    {"Tdot3PauseForm", "dot3 Pause Table: ", &make<Tdot3PauseForm>},
    // Authentication windows and the other feature windows.
    {"TLoginMethodListForm", "Login Method List: ", &make<TLoginMethodListForm>},
    // The enable window keeps its designed caption.
    {"TEnableMethodForm", nullptr, &make<TEnableMethodForm>},
    {"TRadiusServerForm", "RADIUS Server: ", &make<TRadiusServerForm>},
    {"TServerInformationForm", "Server Information: ", &make<TServerInformationForm>},
    {"TSummerTimeForm", "Summer Time: ", &make<TSummerTimeForm>},
    {"TEquipmentBasicInfoForm", "Equiment Basic Information: ", &make<TEquipmentBasicInfoForm>},
    {"TProbeBasicInformationForm", "Probe Basic Information: ", &make<TProbeBasicInformationForm>},
    {"TDiagnosticsInformationForm", "Diagnostics Information: ", &make<TDiagnosticsInformationForm>},
    {"TMacStatisticTableForm", "MAC Statistic: ", &make<TMacStatisticTableForm>},
    {"TSSLManagementForm", "SSL Management: ", &make<TSSLManagementForm>},
    {"TAAASrvCtrlForm", "Server Control: ", &make<TAAASrvCtrlForm>},
    {"TLayer2ControlForm", "Layer2 Control: ", &make<TLayer2ControlForm>},
    // The routing table window keeps its designed caption.
    {"TExpandIPForm", nullptr, &make<TExpandIPForm>},
    // Port trunk, mirror and security windows.
    {"TPortTrunkForm", "Port Trunk: ", &make<TPortTrunkForm>},
    {"TSafeguardCtrlForm", "Safeguard Control: ", &make<TSafeguardCtrlForm>},
    {"TPortMirrorForm", "Port Mirror Table: ", &make<TPortMirrorForm>},
    {"TPrtSecDelCtrlForm", "Port Security Delete: ", &make<TPrtSecDelCtrlForm>},
    {"TPacketStormControlForm", "Packet Storm Control: ", &make<TPacketStormControlForm>},
    {"TIPMACBindingForm", "Binding Table: ", &make<TIPMACBindingForm>},
    {"TIpMacBindBlockedForm", "Binding Blocked Table: ", &make<TIpMacBindBlockedForm>},
    {"TTrafficSegmentationForm", "Traffic Segmentation Table : ", &make<TTrafficSegmentationForm>},
    {"TAggregatorPortTableForm", "Aggregator Port Table: ", &make<TAggregatorPortTableForm>},
};
// clang-format on

} // namespace

// Scans the table in order with an exact, case-sensitive comparison, and the first match wins. A
// name listed twice would only ever reach its first entry. Callers must check the result before
// passing it to runFeatureCommand, which takes a reference.
const FeatureCommand* findFeatureCommand(std::string_view className) {
    for (const FeatureCommand& c : kFeatureCommands)
        if (className == c.className)
            return &c;
    // Returned for any name that is not in the table.
    return nullptr;
}

void runFeatureCommand(const FeatureCommand& command, const FeatureContext& context) {
    // The hook runs before the factory, so the window's constructor can already use what the hook
    // read. In this table only TSTP_Info has a hook, which reads the STP version.
    if (command.before)
        command.before(context);
    // The window is owned by this local unique_ptr and destroyed when runFeatureCommand returns.
    // Nothing may keep a pointer to it after exec comes back.
    std::unique_ptr<TFeatureForm> window = command.create(context);
    // A null title leaves the caption to the window itself: its designed caption, or one it sets
    // on activation, as the table's comments note. Otherwise the prefix and the address text are
    // joined with nothing between them, and the prefix's trailing ": " supplies the gap. For
    // example, "IP Static Route: " and address text A give "IP Static Route: A". Because the title
    // is set after construction, it replaces any caption the constructor set.
    if (command.title)
        window->setWindowTitle(QString::fromUtf8(command.title) + context.addressText);
    // exec is called only once the caption is in place. When it returns, the window is destroyed
    // along with the unique_ptr.
    window->exec();
}

/*
 * Maps a window class name to a factory, an optional caption prefix and an optional step run
 * before creation, all held in one static table. A caller looks up an entry with
 * findFeatureCommand and hands it to runFeatureCommand. runFeatureCommand runs the entry's before
 * step, builds the window from the shared FeatureContext, and adds the address text to the caption
 * when the entry has a prefix. It then shows the window modally. The table is the only state and
 * is never written after initialisation, so the pointers that lookups hand out stay valid for the
 * whole run.
 */
#include "features/FeatureCommands.h"

#include "features/acl/TEthernetInformationRuleForm.h"
#include "features/acl/TEthernetMaskInformationForm.h"
#include "features/acl/TIPMaskInformationForm.h"
#include "features/acl/TIPRuleForm.h"
#include "features/acl/TIPv6MaskInfoForm.h"
#include "features/acl/TIpv6RuleForm.h"
#include "features/acl/TUserDefinedInformationRuleForm.h"
#include "features/acl/TUserMaskInfoForm.h"
#include "features/auth/TAAASrvCtrlForm.h"
#include "features/auth/TEnableMethodForm.h"
#include "features/auth/TLoginMethodListForm.h"
#include "features/auth/TRadiusServerForm.h"
#include "features/auth/TSSLManagementForm.h"
#include "features/auth/TServerInformationForm.h"
#include "features/counters/Tdot3ControlForm.h"
#include "features/counters/Tdot3PauseForm.h"
#include "features/misc/StatisticsTableForm.h"
#include "features/misc/TEquipmentBasicInfoForm.h"
#include "features/misc/TExpandIPForm.h"
#include "features/misc/TLayer2ControlForm.h"
#include "features/misc/TProbeBasicInformationForm.h"
#include "features/misc/TSummerTimeForm.h"
#include "features/multicast/TForwardUnregisteredInformationForm.h"
#include "features/multicast/TGARPForm.h"
#include "features/multicast/TIGMPRouterPortsForm.h"
#include "features/multicast/TMLD_SnoopingGroupForm.h"
#include "features/multicast/TMLD_SnoopingRouterPortsForm.h"
#include "features/multicast/TMulticastFilterInformationForm.h"
#include "features/multicast/TMulticastForwardingInformationForm.h"
#include "features/multicast/TTpGroupDestinationForwardedForm.h"
#include "features/multicast/TUnicastFilterInformationForm.h"
#include "features/ports/TAggregatorPortTableForm.h"
#include "features/ports/TIPMACBindingForm.h"
#include "features/ports/TIpMacBindBlockedForm.h"
#include "features/ports/TPacketStormControlForm.h"
#include "features/ports/TPortMirrorForm.h"
#include "features/ports/TPortTrunkForm.h"
#include "features/ports/TPrtSecDelCtrlForm.h"
#include "features/ports/TSafeguardCtrlForm.h"
#include "features/ports/TTrafficSegmentationForm.h"
#include "features/stp/TMSTPPortStateForm.h"
#include "features/stp/TPBridgeConfigForm.h"
#include "features/stp/TPortCapabilities8021dForm.h"
#include "features/stp/TSTP_Info.h"
#include "features/stp/TSpanningTreeAlgorithmForm.h"
#include "features/tables/TARPIPV6ControlForm.h"
#include "features/tables/TBOOTCtrlTableForm.h"
#include "features/tables/TDNSCtrlForm.h"
#include "features/tables/TDvmrpInterfaceForm.h"
#include "features/tables/THostTableForm.h"
#include "features/tables/TIpCtrlForm.h"
#include "features/tables/TIpLimitedMulticastForm.h"
#include "features/tables/TIpStaticRouteForm.h"
#include "features/tables/TIpv6StaticRouteForm.h"
#include "features/tables/TMultipleConfigControlForm.h"
#include "features/tables/TRouteRedistributForm.h"
#include "features/tables/TSystemLogHostForm.h"
#include "features/tables/TTimeRangeForm.h"
#include "features/vlan/TDoubleVLANForm.h"
#include "features/vlan/TGuestVlanForm.h"
#include "features/vlan/TProtocolVlanForm.h"
#include "features/vlan/TVLanCurrentTableForm.h"
#include "features/vlan/TVLanGeneralInfoForm.h"
#include "features/vlan/TVLanPortInfomationForm.h"
#include "features/vlan/TVlanStaticForm.h"

namespace {

// One instantiation per table entry: each builds its window class from the context and returns it
// through the TFeatureForm base, with ownership passed to the caller, so every entry's create
// pointer has the same signature whatever the concrete class.
template <class Window> std::unique_ptr<TFeatureForm> make(const FeatureContext& context) {
    return std::make_unique<Window>(context);
}

// The STP control window decides by the STP version the main window knows:
// read it first; the command goes on after a failure.
void readStpVersionFirst(const FeatureContext& context) {
    // The callback is optional in the context. When it is empty the read is skipped and the window
    // is still created, so the STP window must cope with whatever version value it already has.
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

// The match is exact and case-sensitive, because the string_view is compared against each entry's
// C string. An unknown name returns nullptr. runFeatureCommand takes a reference, so callers must
// check for nullptr before passing the entry on.
const FeatureCommand* findFeatureCommand(std::string_view className) {
    // The scan is linear and runs in table order, so if a class name appeared twice the earlier
    // entry would always win. The table holds only a few dozen rows, which keeps a scan per
    // command cheap.
    for (const FeatureCommand& c : kFeatureCommands)
        if (className == c.className)
            return &c;
    // The returned pointer (when not null) points into the static table, so it never dangles and
    // needs no freeing.
    return nullptr;
}

// Runs a command end to end: the before step, then creation, then the caption, then the modal
// loop. The window lives only for this call and is destroyed when the unique_ptr leaves scope
// after exec returns.
void runFeatureCommand(const FeatureCommand& command, const FeatureContext& context) {
    // The before step must come ahead of create so the window's constructor already sees its
    // effect. For TSTP_Info, for example, the STP version is read into the main window's state
    // before the spanning tree window is built from it. Entries that leave this field empty skip
    // the step.
    if (command.before)
        command.before(context);
    // create is called without a null check, so every table entry must supply a factory. All shown
    // entries use make<...>, which never yields an empty pointer unless construction throws.
    std::unique_ptr<TFeatureForm> window = command.create(context);
    // A null title means the window manages its own caption, whether on activation or from its
    // design, and is left untouched here. Otherwise the prefix is joined with the context's
    // address text; for "IP Static Route: " the caption becomes that prefix followed directly by
    // the address text. The prefix already ends with the separator, so none is added here.
    if (command.title)
        window->setWindowTitle(QString::fromUtf8(command.title) + context.addressText);
    // exec blocks until the user closes the window. This call therefore does not return while the
    // window is open, and the next command cannot start until then.
    window->exec();
}

#include "features/FeatureCommands.h"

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

template <class Window> std::unique_ptr<TFeatureForm> make(const FeatureContext& context) {
    return std::make_unique<Window>(context);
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

const FeatureCommand* findFeatureCommand(std::string_view className) {
    for (const FeatureCommand& c : kFeatureCommands)
        if (className == c.className)
            return &c;
    return nullptr;
}

void runFeatureCommand(const FeatureCommand& command, const FeatureContext& context) {
    std::unique_ptr<TFeatureForm> window = command.create(context);
    if (command.title)
        window->setWindowTitle(QString::fromUtf8(command.title) + context.addressText);
    window->exec();
}

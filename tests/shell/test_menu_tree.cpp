#include "ShellFixture.h"
#include "app/MainForm.h"
#include "gui/features/FeatureCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

// One expected command of the table. visible is compared with MenuCatalogue::reachable rather than
// with a QAction flag. target is null for the kinds that carry none, which are Generic, Help and
// NoAction.
struct CatalogueEntry {
    const char* path;
    bool visible;
    char kind;          // G generic, D dedicated, M module, H help, N no action
    const char* target; // M: the view switch; D: the window class
};

// Every command of the menus in menu order, as the catalogue lists it: the
// path of captions, whether it can be seen in the running module, its kind,
// and the view switch or window class.
const CatalogueEntry kCatalogue[] = {
    {"Basic Configuration > Device Management > System Information", true, 'M', "/TMIB_Info"},
    {"Basic Configuration > Device Management > Device Information", true, 'G', nullptr},
    {"Basic Configuration > Device Management > Alarm Control", true, 'G', nullptr},
    {"Basic Configuration > Device Management > Refresh Panel", false, 'D', "TWaitingForm"},
    {"Basic Configuration > Equipment Management > Basic Information", true, 'D',
     "TEquipmentBasicInfoForm"},
    {"Basic Configuration > Equipment Management > Unit information", false, 'G', nullptr},
    {"Basic Configuration > Equipment Management > Unit Table", false, 'G', nullptr},
    {"Basic Configuration > Equipment Management > Power Table", true, 'G', nullptr},
    {"Basic Configuration > Equipment Management > Fan Table", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > Basic Information", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > MIB Capabilities", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > Basic Configuration", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > Agent Supported Update Files", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > Agent Supported Config Files", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > CPU Utilization", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > Multiple Image Management", false, 'G', nullptr},
    {"Basic Configuration > Agent Management > Multiple Config Management > General Information",
     false, 'G', nullptr},
    {"Basic Configuration > Agent Management > Multiple Config Management > Multiple Config "
     "Information",
     false, 'G', nullptr},
    {"Basic Configuration > Agent Management > Multiple Config Management > Multiple Config "
     "Control",
     false, 'D', "TMultipleConfigControlForm"},
    {"Basic Configuration > Agent Management > Severity Control Management", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > IP Proto-Configure", true, 'G', nullptr},
    {"Basic Configuration > Agent Management > Ping Test", false, 'G', nullptr},
    {"Basic Configuration > System Log > System Log State", true, 'G', nullptr},
    {"Basic Configuration > System Log > System Log Server Table", true, 'D', "TSystemLogHostForm"},
    {"Basic Configuration > Time Management > Current Time", true, 'G', nullptr},
    {"Basic Configuration > Time Management > System Time", true, 'G', nullptr},
    {"Basic Configuration > Time Management > Network Time", true, 'G', nullptr},
    {"Basic Configuration > Time Management > Summer Time", true, 'D', "TSummerTimeForm"},
    {"Basic Configuration > Time Management > Time Range", true, 'D', "TTimeRangeForm"},
    {"Basic Configuration > IF-MIB > General Table", true, 'M', "/TIFMib_LastChangeTable"},
    {"Basic Configuration > IF-MIB > IfX Table", true, 'G', nullptr},
    {"Basic Configuration > MIB II > IF Table", true, 'M', "/TMIB_IFTable"},
    {"Basic Configuration > MIB II > IF Counters", true, 'M', "/TMIB_IFCounters"},
    {"Basic Configuration > MIB II > IP Counters", true, 'M', "/TMIB_IPCounters"},
    {"Basic Configuration > MIB II > IP Routing", true, 'M', "/TMIB_IPRouting"},
    {"Basic Configuration > MIB II > IP Address Table", true, 'M', "/TMIB_IPAddress"},
    {"Basic Configuration > MIB II > ICMP Counters", true, 'M', "/TMIB_ICMPCounters"},
    {"Basic Configuration > MIB II > UDP Counters", true, 'M', "/TMIB_UDPCounters"},
    {"Basic Configuration > MIB II > SNMP Counters", true, 'M', "/TMIB_SNMPCounters"},
    {"Basic Configuration > MIB II > ARP Table", true, 'M', "/TMIB_ARP"},
    {"Basic Configuration > EtherLike-MIB > dot3 Statistics", true, 'M',
     "/TEthernetLike_dot3StatsTable"},
    {"Basic Configuration > EtherLike-MIB > dot3 Control Table", true, 'D', "Tdot3ControlForm"},
    {"Basic Configuration > EtherLike-MIB > dot3 Pause Table", true, 'D', "Tdot3PauseForm"},
    {"Basic Configuration > File System > Media Information", true, 'G', nullptr},
    {"Basic Configuration > File System > Directory Path", true, 'G', nullptr},
    {"Basic Configuration > File System > Directory Information", true, 'G', nullptr},
    {"Basic Configuration > File System > File Control > File Rename", true, 'G', nullptr},
    {"Basic Configuration > File System > File Control > File Delete", true, 'G', nullptr},
    {"Basic Configuration > Refresh Panel", true, 'D', "TWaitingForm"},
    {"RMON > RMON Control", true, 'G', nullptr},
    {"RMON > Statistics", true, 'M', "/TRmon_Statistics"},
    {"RMON > History", true, 'M', "/TRmon_History"},
    {"RMON > Alarm/Event", true, 'M', "/TRmon_AlarmEvent"},
    {"RMON > Probe Config > Probe Basic Information", true, 'D', "TProbeBasicInformationForm"},
    {"RMON > Probe Config > Net Configuration", true, 'G', nullptr},
    {"RMON > Probe Config > Net Default Gateway", true, 'G', nullptr},
    {"Bridge", true, 'N', nullptr},
    {"Bridge > Spanning Tree Algorithm", true, 'D', "TSpanningTreeAlgorithmForm"},
    {"Bridge > 802.1d  > Information", true, 'G', nullptr},
    {"Bridge > 802.1d  > Port Table", false, 'M', "/TBridge_Port"},
    {"Bridge > Spanning Tree > STP Control ", true, 'D', "TSTP_Info"},
    {"Bridge > Spanning Tree > Configuration Identification", true, 'G', nullptr},
    {"Bridge > Spanning Tree > Instance Information", true, 'G', nullptr},
    {"Bridge > Spanning Tree > Port State Information", true, 'D', "TMSTPPortStateForm"},
    {"Bridge > Spanning Tree > Port MSTP Information", true, 'G', nullptr},
    {"Bridge > Spanning Tree > STP Port Table", false, 'G', nullptr},
    {"Bridge > Transparent Bridge > Forwarding Table", true, 'M', "/TBridge_Forwarding"},
    {"Bridge > Transparent Bridge > Static Table", false, 'M', "/TBridge_StaticFilter"},
    {"Bridge > Transparent Bridge > Port Counters", true, 'M', "/TBridge_TpPortInfo"},
    {"VLAN > 802.1P > Basic Configure", true, 'D', "TPBridgeConfigForm"},
    {"VLAN > 802.1P > Priority Information > Default User Priorities of Each Port", true, 'G',
     nullptr},
    {"VLAN > 802.1P > Priority Information > Regenerated User Priorities", false, 'G', nullptr},
    {"VLAN > 802.1P > Priority Information > User Priorities To Traffic Class", true, 'G', nullptr},
    {"VLAN > 802.1P > Priority Information > Port Outbound Access Priorities", false, 'G', nullptr},
    {"VLAN > 802.1P > GARP", true, 'D', "TGARPForm"},
    {"VLAN > 802.1P > Port Capability", true, 'D', "TPortCapabilities8021dForm"},
    {"VLAN > 802.1P > High Capacity > Port Table", false, 'G', nullptr},
    {"VLAN > 802.1P > High Capacity > Port Overflow", false, 'G', nullptr},
    {"VLAN > 802.1Q > 802.1Q Bridge > Basic Configure", true, 'D', "TVLanGeneralInfoForm"},
    {"VLAN > 802.1Q > 802.1Q Bridge > Ports Information", true, 'D', "TVLanPortInfomationForm"},
    {"VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information", true, 'G', nullptr},
    {"VLAN > 802.1Q > Forwarding/Filtering > Tp Group Destination Forwarded", false, 'D',
     "TTpGroupDestinationForwardedForm"},
    {"VLAN > 802.1Q > Forwarding/Filtering > Multicast Forwarding Information", false, 'D',
     "TMulticastForwardingInformationForm"},
    {"VLAN > 802.1Q > Forwarding/Filtering > Forward Unregistered Information", false, 'D',
     "TForwardUnregisteredInformationForm"},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Database", true, 'G', nullptr},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Information", false, 'G', nullptr},
    {"VLAN > 802.1Q > 802.1Q VLAN  > Static Table", true, 'D', "TVlanStaticForm"},
    {"VLAN > 802.1Q > 802.1Q VLAN  > Current Table", true, 'D', "TVLanCurrentTableForm"},
    {"VLAN > 802.1Q > Static Filtering  > Unicast Information", true, 'D',
     "TUnicastFilterInformationForm"},
    {"VLAN > 802.1Q > Static Filtering  > Multicast Information", true, 'D',
     "TMulticastFilterInformationForm"},
    {"VLAN > Protocol VLAN", true, 'D', "TProtocolVlanForm"},
    {"VLAN > Double VLAN > Global State", false, 'D', "TDVStateForm"},
    {"VLAN > Double VLAN > Double VLAN Control  Table", false, 'D', "TDoubleVLANForm"},
    {"SNMP V3 > SNMP Engine", true, 'G', nullptr},
    {"SNMP V3 > Message Processing and Dispatching", true, 'G', nullptr},
    {"SNMP V3 > SNMP Target MIB > General Information", true, 'G', nullptr},
    {"SNMP V3 > SNMP Target MIB > Target Address Table", true, 'G', nullptr},
    {"SNMP V3 > SNMP Target MIB > Target Parameters", true, 'G', nullptr},
    {"SNMP V3 > User-based Security Model > Statistics", true, 'G', nullptr},
    {"SNMP V3 > User-based Security Model > User Table", true, 'G', nullptr},
    {"SNMP V3 > View-base Access Control Mode > Security Group Table", true, 'G', nullptr},
    {"SNMP V3 > View-base Access Control Mode > Access Table", true, 'G', nullptr},
    {"SNMP V3 > View-base Access Control Mode > View MIB Tree Family Table", true, 'G', nullptr},
    {"SNMP V3 > Notifications > Notify Table", true, 'G', nullptr},
    {"SNMP V3 > Notifications > Notify Filter Profile Table", true, 'G', nullptr},
    {"SNMP V3 > Notifications > Notify Filter Entry Table", true, 'G', nullptr},
    {"SNMP V3 > Community > Community String Table", true, 'G', nullptr},
    {"SNMP V3 > Community > Target Address Table", true, 'G', nullptr},
    {"Security Management > Authentication Mode Setting", true, 'G', nullptr},
    {"Security Management > 802.1X > Configuration", true, 'G', nullptr},
    {"Security Management > 802.1X > Port Table", true, 'G', nullptr},
    {"Security Management > 802.1X > Port Configuration", true, 'G', nullptr},
    {"Security Management > 802.1X > Port Statistics", true, 'G', nullptr},
    {"Security Management > 802.1X > Port Diagnostics", true, 'G', nullptr},
    {"Security Management > 802.1X > Port Session Statistics", true, 'G', nullptr},
    {"Security Management > 802.1X > MAC Base Authentication > State Table", true, 'G', nullptr},
    {"Security Management > 802.1X > MAC Base Authentication > Diagnostics Information", true, 'D',
     "TDiagnosticsInformationForm"},
    {"Security Management > 802.1X > MAC Base Authentication > EAP Over Land  Frames Statistic "
     "Table",
     true, 'D', "TMacStatisticTableForm"},
    {"Security Management > 802.1X > MAC Base Authentication > Session Information", true, 'G',
     nullptr},
    {"Security Management > 802.1X > Guest VLAN", true, 'D', "TGuestVlanForm"},
    {"Security Management > RADIUS Management > RADIUS Server Table", true, 'D',
     "TRadiusServerForm"},
    {"Security Management > RADIUS Management > Authentication Information", true, 'G', nullptr},
    {"Security Management > RADIUS Management > Authentication Table", true, 'G', nullptr},
    {"Security Management > RADIUS Management > Accounting Control > Basic Information", true, 'G',
     nullptr},
    {"Security Management > RADIUS Management > Accounting Control > Server Table", true, 'G',
     nullptr},
    {"Security Management > AAC > AAC Control", true, 'G', nullptr},
    {"Security Management > AAC > AAC Information", true, 'G', nullptr},
    {"Security Management > AAC > Login Method Control", true, 'D', "TLoginMethodListForm"},
    {"Security Management > AAC > Login Information", true, 'G', nullptr},
    {"Security Management > AAC > Enable Method Control", true, 'D', "TEnableMethodForm"},
    {"Security Management > AAC > Server Group", true, 'G', nullptr},
    {"Security Management > AAC > Server Information", true, 'D', "TServerInformationForm"},
    {"Security Management > AAC > Server Control", true, 'D', "TAAASrvCtrlForm"},
    {"Security Management > SSH > SSH Management", true, 'G', nullptr},
    {"Security Management > SSH > Diffie Hellman Algorithm", false, 'G', nullptr},
    {"Security Management > SSH > Encryption Algorithm", true, 'G', nullptr},
    {"Security Management > SSH > Authentication Method", true, 'G', nullptr},
    {"Security Management > SSH > HMAC Algorithm", false, 'G', nullptr},
    {"Security Management > SSH > Public Key Algorithm", false, 'G', nullptr},
    {"Security Management > SSL > SSL Management", true, 'D', "TSSLManagementForm"},
    {"Security Management > SSL > SSL Certificate File", true, 'G', nullptr},
    {"Security Management > Safeguard_Engine > Global Management", true, 'G', nullptr},
    {"Security Management > Safeguard_Engine > Safeguard Control", true, 'D', "TSafeguardCtrlForm"},
    {"Security Management > Safeguard_Engine > ARP Storm Control", false, 'G', nullptr},
    {"Security Management > IP-MAC Bind > Binding Control", true, 'G', nullptr},
    {"Security Management > IP-MAC Bind > Port Information", true, 'G', nullptr},
    {"Security Management > IP-MAC Bind > Binding Table", true, 'D', "TIPMACBindingForm"},
    {"Security Management > IP-MAC Bind > Binding Blocked Table", true, 'D',
     "TIpMacBindBlockedForm"},
    {"Layer 2 Management > Layer2 Device Control", true, 'D', "TLayer2ControlForm"},
    {"Layer 2 Management > Multicast Filter", true, 'G', nullptr},
    {"Layer 2 Management > Port Management > Jumbo Frame Ctrl", true, 'G', nullptr},
    {"Layer 2 Management > Port Management > Port Information Table", true, 'G', nullptr},
    {"Layer 2 Management > Port Management > Port Control Table", true, 'G', nullptr},
    {"Layer 2 Management > Port Management > Trunk Basic Information", true, 'G', nullptr},
    {"Layer 2 Management > Port Management > Port Trunk Table", true, 'D', "TPortTrunkForm"},
    {"Layer 2 Management > Port Management > LACP Port Table", true, 'G', nullptr},
    {"Layer 2 Management > Port Management > Port Mirror Table", true, 'D', "TPortMirrorForm"},
    {"Layer 2 Management > Port Management > Port Security Management > Port Security Table", true,
     'G', nullptr},
    {"Layer 2 Management > Port Management > Port Security Management > Port Security Delete", true,
     'D', "TPrtSecDelCtrlForm"},
    {"Layer 2 Management > QoS Management > QoS Control", true, 'G', nullptr},
    {"Layer 2 Management > QoS Management > Bandwidth Control Table", true, 'G', nullptr},
    {"Layer 2 Management > QoS Management > SchedulingTable", true, 'G', nullptr},
    {"Layer 2 Management > QoS Management > 802.1p User Priority Table", true, 'G', nullptr},
    {"Layer 2 Management > QoS Management > 802.1p Default Priority Table", true, 'G', nullptr},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Management", true, 'G', nullptr},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Control Table", true, 'G', nullptr},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Router Ports", true, 'D',
     "TIGMPRouterPortsForm"},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Information ", true, 'G', nullptr},
    {"Layer 2 Management > Packet Storm Management > Packet Storm Control", true, 'D',
     "TPacketStormControlForm"},
    {"Layer 2 Management > Packet Storm Management > Packet Storm Control Table", true, 'G',
     nullptr},
    {"Layer 2 Management > Traffic Segmentation Table ", true, 'D', "TTrafficSegmentationForm"},
    {"Layer 2 Management > IP Limited Multicast", true, 'D', "TIpLimitedMulticastForm"},
    {"Layer 2 Management > Access Control Information > Ethernet Mask Information", true, 'D',
     "TEthernetMaskInformationForm"},
    {"Layer 2 Management > Access Control Information > Ethernet Information Rule", true, 'D',
     "TEthernetInformationRuleForm"},
    {"Layer 2 Management > Access Control Information > IP Mask Information", true, 'D',
     "TIPMaskInformationForm"},
    {"Layer 2 Management > Access Control Information > IP Rule", true, 'D', "TIPRuleForm"},
    {"Layer 2 Management > Access Control Information > Payload Mask Information", false, 'D',
     "TUserMaskInfoForm"},
    {"Layer 2 Management > Access Control Information > Payload Rule", false, 'D',
     "TUserDefinedInformationRuleForm"},
    {"Layer 2 Management > Access Control Information > IPv6 Mask Information", true, 'D',
     "TIPv6MaskInfoForm"},
    {"Layer 2 Management > Access Control Information > IPv6 Rule", true, 'D', "TIpv6RuleForm"},
    {"Layer 2 Management > CPU Filter > CPU Filter Control", true, 'G', nullptr},
    {"Layer 2 Management > CPU Filter > Ethernet Mask (CPU Filter)", true, 'G', nullptr},
    {"Layer 2 Management > CPU Filter > Ethernet Rule (CPU Filter)", true, 'G', nullptr},
    {"Layer 2 Management > CPU Filter > IP Mask (CPU Filter)", true, 'G', nullptr},
    {"Layer 2 Management > CPU Filter > IP Rule (CPU Filter)", true, 'G', nullptr},
    {"Layer 2 Management > CPU Filter > Packet Content Mask (CPU Filter)", true, 'G', nullptr},
    {"Layer 2 Management > CPU Filter > Packet Content Rule (CPU Filter)", true, 'G', nullptr},
    {"Layer 2 Management > 802.3 ad > Aggregator Table", true, 'G', nullptr},
    {"Layer 2 Management > 802.3 ad > Aggregator Port List", true, 'G', nullptr},
    {"Layer 2 Management > 802.3 ad > Aggregator Port Table", true, 'D',
     "TAggregatorPortTableForm"},
    {"Layer 2 Management > PoE > System Control", false, 'N', nullptr},
    {"Layer 2 Management > PoE > System information", false, 'N', nullptr},
    {"Layer 2 Management > PoE > Port Control", false, 'N', nullptr},
    {"Layer 2 Management > PoE > Port information", false, 'N', nullptr},
    {"Layer 2 Management > MLD Snooping > Management", true, 'G', nullptr},
    {"Layer 2 Management > MLD Snooping > Control", true, 'G', nullptr},
    {"Layer 2 Management > MLD Snooping > Group Information", true, 'D', "TMLD_SnoopingGroupForm"},
    {"Layer 2 Management > MLD Snooping > Router Ports", true, 'D', "TMLD_SnoopingRouterPortsForm"},
    {"Layer 3 Management > Device Ctrl", true, 'G', nullptr},
    {"Layer 3 Management > MD5 Information ", true, 'G', nullptr},
    {"Layer 3 Management > IP Management > ARP Aging Time", true, 'G', nullptr},
    {"Layer 3 Management > IP Management > IP Control Table", true, 'D', "TIpCtrlForm"},
    {"Layer 3 Management > IP Management > IP Forwarding Table", true, 'G', nullptr},
    {"Layer 3 Management > IP Management > IP Static Routing Table", true, 'D',
     "TIpStaticRouteForm"},
    {"Layer 3 Management > DHCP Basic Configuration", true, 'G', nullptr},
    {"Layer 3 Management > DHCP Ctrl Table", true, 'D', "TBOOTCtrlTableForm"},
    {"Layer 3 Management > DNS Basic Configuration", true, 'G', nullptr},
    {"Layer 3 Management > DNS Ctrl Table", true, 'D', "TDNSCtrlForm"},
    {"Layer 3 Management > Route Redistribution Table", true, 'D', "TRouteRedistributForm"},
    {"Layer 3 Management > Route Preference Table", true, 'G', nullptr},
    {"Layer 3 Management > Policy Route", true, 'G', nullptr},
    {"Layer 3 Management > CIDR (RFC2096)", true, 'D', "TExpandIPForm"},
    {"Layer 3 Management > RIP2 (RFC1724)", true, 'G', nullptr},
    {"Layer 3 Management > OSPF (RFC1850) > OSPF General", true, 'M', "/TLayer3_OSPF"},
    {"Layer 3 Management > OSPF (RFC1850) > Area Info", true, 'G', nullptr},
    {"Layer 3 Management > OSPF (RFC1850) > Lsdb  Info", true, 'G', nullptr},
    {"Layer 3 Management > OSPF (RFC1850) > Neighbor Info", true, 'M', "/TLayer3_Neighbor"},
    {"Layer 3 Management > OSPF (RFC1850) > Interface Table", true, 'G', nullptr},
    {"Layer 3 Management > OSPF (RFC1850) > Virtual Interface Table", true, 'G', nullptr},
    {"Layer 3 Management > OSPF (RFC1850) > Host Table", true, 'D', "THostTableForm"},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Control", true, 'G', nullptr},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Operation", true, 'G', nullptr},
    {"Layer 3 Management > VRRP (RFC2787) > Virtual Route Address", true, 'G', nullptr},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Error Statistics", true, 'G', nullptr},
    {"Layer 3 Management > VRRP (RFC2787) > Virtual Route Statistics", true, 'G', nullptr},
    {"Layer 3 Management > IpMroute", true, 'M', "/TLayer3_IPM"},
    {"Layer 3 Management > DVMRP Interface", true, 'D', "TDvmrpInterfaceForm"},
    {"Layer 3 Management > DVMRP", true, 'M', "/TLayer3_DVMRP"},
    {"Layer 3 Management > PIM > PIM Info", true, 'M', "/TLayer3_PIM"},
    {"Layer 3 Management > PIM > Rendezvous Points Info", false, 'M', "/TLayer3_RendezvousPoints"},
    {"Layer 3 Management > PIM > PIM Cbsr Information", false, 'G', nullptr},
    {"Layer 3 Management > PIM > PIM Cbsr Table", false, 'G', nullptr},
    {"Layer 3 Management > PIM > PIM Candidate RP  Management", false, 'G', nullptr},
    {"Layer 3 Management > PIM > PIM Stp Management", false, 'G', nullptr},
    {"Layer 3 Management > PIM > PIM Register Checksum Including Data Table", false, 'G', nullptr},
    {"Layer 3 Management > PIM > PIM Information Management", false, 'G', nullptr},
    {"Layer 3 Management > PIM > PIM Information Table", false, 'G', nullptr},
    {"Layer 3 Management > PIM > PIM Static RP Table", false, 'G', nullptr},
    {"Layer 3 Management > IGMP > Interface Table", true, 'G', nullptr},
    {"Layer 3 Management > IGMP > Cache Table", true, 'G', nullptr},
    {"Layer 3 Management > IPV6 Management > IPv6 Static Route", true, 'D', "TIpv6StaticRouteForm"},
    {"Layer 3 Management > IPV6 Management > IPv6 Static ARP", true, 'D', "TARPIPV6ControlForm"},
    {"Single IP > Single IP Control", true, 'G', nullptr},
    {"Single IP > My Information", true, 'G', nullptr},
    {"Single IP > Member Switch", true, 'G', nullptr},
    {"Single IP > Candidate Switch", true, 'G', nullptr},
    {"Single IP > Group Information", true, 'G', nullptr},
    {"Single IP > Neighbor Switch", true, 'G', nullptr},
    {"Single IP > MS Trap Message", false, 'G', nullptr},
    {"Help > Help", true, 'H', nullptr},
    {"Help > About", true, 'D', "TAboutForm"},
    {"PortInfoPopupMenu > Port Information", true, 'G', nullptr},
    {"PortInfoPopupMenu > Port Configuration", true, 'G', nullptr},
};

// Maps a MenuKind to the letter the table uses. None and any value outside the enum fall through
// to '-', a letter no table row holds, so such a row would show up as a mismatch instead of
// passing by chance.
char kindLetter(MenuKind k) {
    switch (k) {
    case MenuKind::Generic:
        return 'G';
    case MenuKind::Dedicated:
        return 'D';
    case MenuKind::Module:
        return 'M';
    case MenuKind::Help:
        return 'H';
    case MenuKind::NoAction:
        return 'N';
    case MenuKind::None:
        // None breaks out to share the fallback below, so the switch still names every enumerator.
        break;
    }
    return '-';
}

} // namespace

using MenuTree = ShellTest;

// The table is matched line for line against every action the catalogue holds, the port pop-up's
// two items included, although that menu is not on the bar. Paths keep captions exactly as written
// and join them with " > ". A caption with a trailing space, such as "802.1Q VLAN ", therefore
// yields "802.1Q VLAN  > Static Table" with two spaces, and the table must copy that. "Refresh
// Panel" appears twice under different parents, one hidden and one shown, both opening
// TWaitingForm.
TEST_F(MenuTree, CommandsMatchTheCatalogue) {
    TMainForm form({"/I10.1.1.1"});
    MenuCatalogue& menus = form.menus();

    std::vector<std::string> expected, actual;
    // Each command becomes one text line, so a failure prints the whole differing row. For
    // example, the IF Table entry gives "Basic Configuration > MIB II > IF Table | shown | M |
    // /TMIB_IFTable". An entry without a target ends in "| " with nothing after it.
    auto line = [](const std::string& path, bool shown, char kind, const char* target) {
        return path + (shown ? " | shown | " : " | hidden | ") + kind + " | " +
               (target ? target : "");
    };
    for (const auto& e : kCatalogue)
        expected.push_back(line(e.path, e.visible, e.kind, e.target));
    for (QAction* a : menus.actions()) {
        const MenuItemSpec* row = menus.itemRow(a);
        // Rows of kind None have no line in the table and are left out of the actual list too.
        // Items of kind 'N', such as "Bridge" or the PoE rows, do have a kind and are kept.
        if (row->kind == MenuKind::None)
            continue;
        // The shown or hidden column comes from reachable, and the kind comes from the spec row
        // through kindLetter. A wrong visibility or kind changes the line text and fails the
        // comparison.
        actual.push_back(line(menus.path(a).toStdString(), menus.reachable(a),
                              kindLetter(row->kind), row->target));
    }
    // Comparing whole vectors also checks order and count, so an item added, removed or moved in
    // the menus fails here even when its own fields are right.
    EXPECT_EQ(actual, expected);
}

// Walks every action once, separators included, and applies the per-item rules to each. The path
// is set as the trace first, so any failure names the item it came from.
TEST_F(MenuTree, ItemsWithoutCommandAreHiddenAndCommandsWaitForTheirWindows) {
    TMainForm form({"/I10.1.1.1"});
    MenuCatalogue& menus = form.menus();
    QSet<QString> names;
    int separators = 0;
    for (QAction* a : menus.actions()) {
        SCOPED_TRACE(menus.path(a).toStdString());
        const MenuItemSpec* row = menus.itemRow(a);
        // Object names must be unique because items are looked up by name through find and
        // findChild. A second action with the same name would be found instead of, or along with,
        // the first.
        EXPECT_FALSE(names.contains(a->objectName())) << "duplicate name";
        names.insert(a->objectName());
        if (!a->isSeparator()) {
            // Each item's text must equal the caption in its spec row, decoded as UTF-8.
            // Separators are skipped here because their text is checked to be empty in the
            // separator test.
            EXPECT_EQ(a->text(), QString::fromUtf8(row->caption));
        }
        if (a->isSeparator()) {
            ++separators;
        } else if (row->kind == MenuKind::None && !a->menu()) {
            EXPECT_FALSE(menus.reachable(a)) << "an item without a command is shown";
        }
        // Module commands, the generic windows, "Help" and "About" work
        // now; the other windows are attached by the code that builds them,
        // the dedicated ones through the feature command table.
        static const QSet<QString> wiredWindows = {"Help > About",
                                                   "VLAN > Double VLAN > Global State"};
        // The front panels' own commands: "Refresh Panel" and the port pop-up.
        static const QSet<QString> frontPanelItems = {"RefreshPanel1", "RefreshPanel2",
                                                      "PortInformation2", "PortConfiguration1"};
        // Which command items are expected to have a command now: every Module, Help and Generic
        // item, and a Dedicated item only when findFeatureCommand knows its window class. The two
        // paths in wiredWindows count too, as do the four front panel items matched by object
        // name. For example, "VLAN > Double VLAN > Global State" is Dedicated with class
        // TDVStateForm and counts through the named set, whatever the feature table holds.
        const bool worksNow =
            row->kind == MenuKind::Module || row->kind == MenuKind::Help ||
            row->kind == MenuKind::Generic || wiredWindows.contains(menus.path(a)) ||
            (row->kind == MenuKind::Dedicated && findFeatureCommand(row->target) != nullptr) ||
            frontPanelItems.contains(a->objectName());
        // Only the four command kinds are checked, so None and NoAction items pass freely. For
        // these kinds hasCommand must agree with worksNow. A reachable item must also be enabled
        // exactly when it works, while the enabled state of a hidden item is not checked.
        if (row->kind == MenuKind::Generic || row->kind == MenuKind::Dedicated ||
            row->kind == MenuKind::Module || row->kind == MenuKind::Help) {
            EXPECT_EQ(menus.hasCommand(a), worksNow);
            if (menus.reachable(a)) {
                EXPECT_EQ(a->isEnabled(), worksNow);
            }
        }
    }
    // At least one separator must have been seen, so the walk covered separator actions as well as
    // commands.
    EXPECT_GT(separators, 0);

    QStringList tops;
    for (QAction* a : form.menuBar()->actions())
        tops << a->text();
    // File holds the program's own snapshot commands, before the designed menus.
    EXPECT_EQ(tops, QStringList({"File", "Basic Configuration", "RMON", "Bridge", "VLAN", "SNMP V3",
                                 "Security Management", "Layer 2 Management", "Layer 3 Management",
                                 "Single IP", "Help"}));
    // Neither path appears in the table, so both are None-kind items. The menus must still hold
    // them while keeping them out of reach.
    EXPECT_FALSE(menus.reachable(menus.find("Basic Configuration > Moudle Basic Configuration")));
    EXPECT_FALSE(menus.reachable(menus.find("Layer 3 Management > IP Address Filter")));
}

// Separator items are plain separators: no text that a style could draw as
// a section title above the line.
TEST_F(MenuTree, SeparatorsArePlain) {
    // Builds the form only so its menus exist; the separator heights are read from those live
    // menus.
    TMainForm form({"/I10.1.1.1"});
    // A throwaway menu with one separator between two items gives the height the current style
    // uses for a plain separator. It must be positive, or equal heights below would prove nothing.
    QMenu reference;
    reference.addAction("Item");
    QAction* plain = reference.addSeparator();
    reference.addAction("Item");
    const int plainHeight = reference.actionGeometry(plain).height();
    ASSERT_GT(plainHeight, 0);
    QStringList separators;
    for (QAction* a : form.menus().actions()) {
        if (!a->isSeparator())
            continue;
        separators << form.menus().path(a);
        // Each separator's parent must be the QMenu that holds it, so actionGeometry can measure
        // the separator in place.
        auto* menu = qobject_cast<QMenu*>(a->parent());
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(a->text(), "");
        // Measuring with the style in use catches a separator drawn taller than the plain one,
        // even where its text alone would not show the difference.
        EXPECT_EQ(menu->actionGeometry(a).height(), plainHeight) << a->objectName().toStdString();
    }
    // Separator paths end in "-". Exactly three exist, in menu order, and any other separator in
    // the menus would fail this list.
    EXPECT_EQ(separators, QStringList({"Basic Configuration > -",
                                       "Layer 2 Management > Port Management > -", "Help > -"}));
}

// Each given object name must give the same action three ways: through findChild, through find
// with the caption path, and through find with the name itself, so find accepts either form. VACM1
// names the "SNMP V3" menu item itself. RefreshPanel1 and RefreshPanel2 tell apart the two items
// that share the "Refresh Panel" caption.
TEST_F(MenuTree, GivenItemNames) {
    TMainForm form({"/I10.1.1.1"});
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"VACM1", "SNMP V3"},
        {"Auth1", "Security Management > Authentication Mode Setting"},
        {"Unitinformation1", "Basic Configuration > Equipment Management > Unit information"},
        {"RefreshPanel1", "Basic Configuration > Device Management > Refresh Panel"},
        {"RefreshPanel2", "Basic Configuration > Refresh Panel"},
        {"PortInformation2", "PortInfoPopupMenu > Port Information"},
        {"PortConfiguration1", "PortInfoPopupMenu > Port Configuration"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* byName = form.findChild<QAction*>(c.name);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(form.menus().find(c.path), byName);
        EXPECT_EQ(form.menus().find(c.name), byName);
    }
    // The port pop-up menu holds exactly its two commands, with no separator or extra item.
    EXPECT_EQ(form.PortInfoPopupMenu->actions().size(), 2);
}

TEST_F(MenuTree, AttachedCommandRunsAndItsFailureGoesToTheErrorBox) {
    TMainForm form({"/I10.1.1.1"});
    MenuCatalogue& menus = form.menus();
    const QString path = "Basic Configuration > EtherLike-MIB > dot3 Pause Table";
    QAction* item = menus.find(path);
    ASSERT_NE(item, nullptr);
    // Every item has its command now: take one as if it had none yet.
    item->setEnabled(false);
    int runs = 0;
    // attach finds the item by its caption path, returns true and, as the next check shows,
    // enables it again.
    ASSERT_TRUE(menus.attach(path, [&] { ++runs; }));
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(runs, 1);

    // Attaching again, this time by object name, replaces the first command. The counter stays at
    // one after the next trigger, so the old command no longer runs.
    ASSERT_TRUE(menus.attach(item->objectName(),
                             [] { throw std::runtime_error("descriptor table broken"); }));
    item->trigger();
    EXPECT_EQ(runs, 1);
    // The exception does not escape trigger: its what() text lands in the platform object's error
    // list, as that list's only entry.
    EXPECT_EQ(platform_.errors, QStringList{"descriptor table broken"});
    // A path that names no item makes attach return false instead of adding anything.
    EXPECT_FALSE(menus.attach("No Such > Item", [] {}));
}

#include "ShellFixture.h"
#include "app/MainForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

struct CatalogueEntry {
    const char* path;
    bool visible;
    char kind; // G generic, D dedicated, M module, H help, N no action
};

// Every command of the menus in menu order, as the catalogue lists it: the
// path of captions, whether it can be seen in the running module, its kind.
const CatalogueEntry kCatalogue[] = {
    {"Basic Configuration > Device Management > System Information", true, 'M'},
    {"Basic Configuration > Device Management > Device Information", true, 'G'},
    {"Basic Configuration > Device Management > Alarm Control", true, 'G'},
    {"Basic Configuration > Device Management > Refresh Panel", false, 'D'},
    {"Basic Configuration > Equipment Management > Basic Information", true, 'D'},
    {"Basic Configuration > Equipment Management > Unit information", false, 'G'},
    {"Basic Configuration > Equipment Management > Unit Table", false, 'G'},
    {"Basic Configuration > Equipment Management > Power Table", true, 'G'},
    {"Basic Configuration > Equipment Management > Fan Table", true, 'G'},
    {"Basic Configuration > Agent Management > Basic Information", true, 'G'},
    {"Basic Configuration > Agent Management > MIB Capabilities", true, 'G'},
    {"Basic Configuration > Agent Management > Basic Configuration", true, 'G'},
    {"Basic Configuration > Agent Management > Agent Supported Update Files", true, 'G'},
    {"Basic Configuration > Agent Management > Agent Supported Config Files", true, 'G'},
    {"Basic Configuration > Agent Management > CPU Utilization", true, 'G'},
    {"Basic Configuration > Agent Management > Multiple Image Management", false, 'G'},
    {"Basic Configuration > Agent Management > Multiple Config Management > General Information",
     false, 'G'},
    {"Basic Configuration > Agent Management > Multiple Config Management > Multiple Config "
     "Information",
     false, 'G'},
    {"Basic Configuration > Agent Management > Multiple Config Management > Multiple Config "
     "Control",
     false, 'D'},
    {"Basic Configuration > Agent Management > Severity Control Management", true, 'G'},
    {"Basic Configuration > Agent Management > IP Proto-Configure", true, 'G'},
    {"Basic Configuration > Agent Management > Ping Test", false, 'G'},
    {"Basic Configuration > System Log > System Log State", true, 'G'},
    {"Basic Configuration > System Log > System Log Server Table", true, 'D'},
    {"Basic Configuration > Time Management > Current Time", true, 'G'},
    {"Basic Configuration > Time Management > System Time", true, 'G'},
    {"Basic Configuration > Time Management > Network Time", true, 'G'},
    {"Basic Configuration > Time Management > Summer Time", true, 'D'},
    {"Basic Configuration > Time Management > Time Range", true, 'D'},
    {"Basic Configuration > IF-MIB > General Table", true, 'M'},
    {"Basic Configuration > IF-MIB > IfX Table", true, 'G'},
    {"Basic Configuration > MIB II > IF Table", true, 'M'},
    {"Basic Configuration > MIB II > IF Counters", true, 'M'},
    {"Basic Configuration > MIB II > IP Counters", true, 'M'},
    {"Basic Configuration > MIB II > IP Routing", true, 'M'},
    {"Basic Configuration > MIB II > IP Address Table", true, 'M'},
    {"Basic Configuration > MIB II > ICMP Counters", true, 'M'},
    {"Basic Configuration > MIB II > UDP Counters", true, 'M'},
    {"Basic Configuration > MIB II > SNMP Counters", true, 'M'},
    {"Basic Configuration > MIB II > ARP Table", true, 'M'},
    {"Basic Configuration > EtherLike-MIB > dot3 Statistics", true, 'M'},
    {"Basic Configuration > EtherLike-MIB > dot3 Control Table", true, 'D'},
    {"Basic Configuration > EtherLike-MIB > dot3 Pause Table", true, 'D'},
    {"Basic Configuration > File System > Media Information", true, 'G'},
    {"Basic Configuration > File System > Directory Path", true, 'G'},
    {"Basic Configuration > File System > Directory Information", true, 'G'},
    {"Basic Configuration > File System > File Control > File Rename", true, 'G'},
    {"Basic Configuration > File System > File Control > File Delete", true, 'G'},
    {"Basic Configuration > Refresh Panel", true, 'D'},
    {"RMON > RMON Control", true, 'G'},
    {"RMON > Statistics", true, 'M'},
    {"RMON > History", true, 'M'},
    {"RMON > Alarm/Event", true, 'M'},
    {"RMON > Probe Config > Probe Basic Information", true, 'D'},
    {"RMON > Probe Config > Net Configuration", true, 'G'},
    {"RMON > Probe Config > Net Default Gateway", true, 'G'},
    {"Bridge", true, 'N'},
    {"Bridge > Spanning Tree Algorithm", true, 'D'},
    {"Bridge > 802.1d  > Information", true, 'G'},
    {"Bridge > 802.1d  > Port Table", false, 'M'},
    {"Bridge > Spanning Tree > STP Control ", true, 'D'},
    {"Bridge > Spanning Tree > Configuration Identification", true, 'G'},
    {"Bridge > Spanning Tree > Instance Information", true, 'G'},
    {"Bridge > Spanning Tree > Port State Information", true, 'D'},
    {"Bridge > Spanning Tree > Port MSTP Information", true, 'G'},
    {"Bridge > Spanning Tree > STP Port Table", false, 'G'},
    {"Bridge > Transparent Bridge > Forwarding Table", true, 'M'},
    {"Bridge > Transparent Bridge > Static Table", false, 'M'},
    {"Bridge > Transparent Bridge > Port Counters", true, 'M'},
    {"VLAN > 802.1P > Basic Configure", true, 'D'},
    {"VLAN > 802.1P > Priority Information > Default User Priorities of Each Port", true, 'G'},
    {"VLAN > 802.1P > Priority Information > Regenerated User Priorities", false, 'G'},
    {"VLAN > 802.1P > Priority Information > User Priorities To Traffic Class", true, 'G'},
    {"VLAN > 802.1P > Priority Information > Port Outbound Access Priorities", false, 'G'},
    {"VLAN > 802.1P > GARP", true, 'D'},
    {"VLAN > 802.1P > Port Capability", true, 'D'},
    {"VLAN > 802.1P > High Capacity > Port Table", false, 'G'},
    {"VLAN > 802.1P > High Capacity > Port Overflow", false, 'G'},
    {"VLAN > 802.1Q > 802.1Q Bridge > Basic Configure", true, 'D'},
    {"VLAN > 802.1Q > 802.1Q Bridge > Ports Information", true, 'D'},
    {"VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information", true, 'G'},
    {"VLAN > 802.1Q > Forwarding/Filtering > Tp Group Destination Forwarded", false, 'D'},
    {"VLAN > 802.1Q > Forwarding/Filtering > Multicast Forwarding Information", false, 'D'},
    {"VLAN > 802.1Q > Forwarding/Filtering > Forward Unregistered Information", false, 'D'},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Database", true, 'G'},
    {"VLAN > 802.1Q > Forwarding/Filtering > Filtering Information", false, 'G'},
    {"VLAN > 802.1Q > 802.1Q VLAN  > Static Table", true, 'D'},
    {"VLAN > 802.1Q > 802.1Q VLAN  > Current Table", true, 'D'},
    {"VLAN > 802.1Q > Static Filtering  > Unicast Information", true, 'D'},
    {"VLAN > 802.1Q > Static Filtering  > Multicast Information", true, 'D'},
    {"VLAN > Protocol VLAN", true, 'D'},
    {"VLAN > Double VLAN > Global State", false, 'D'},
    {"VLAN > Double VLAN > Double VLAN Control  Table", false, 'D'},
    {"SNMP V3 > SNMP Engine", true, 'G'},
    {"SNMP V3 > Message Processing and Dispatching", true, 'G'},
    {"SNMP V3 > SNMP Target MIB > General Information", true, 'G'},
    {"SNMP V3 > SNMP Target MIB > Target Address Table", true, 'G'},
    {"SNMP V3 > SNMP Target MIB > Target Parameters", true, 'G'},
    {"SNMP V3 > User-based Security Model > Statistics", true, 'G'},
    {"SNMP V3 > User-based Security Model > User Table", true, 'G'},
    {"SNMP V3 > View-base Access Control Mode > Security Group Table", true, 'G'},
    {"SNMP V3 > View-base Access Control Mode > Access Table", true, 'G'},
    {"SNMP V3 > View-base Access Control Mode > View MIB Tree Family Table", true, 'G'},
    {"SNMP V3 > Notifications > Notify Table", true, 'G'},
    {"SNMP V3 > Notifications > Notify Filter Profile Table", true, 'G'},
    {"SNMP V3 > Notifications > Notify Filter Entry Table", true, 'G'},
    {"SNMP V3 > Community > Community String Table", true, 'G'},
    {"SNMP V3 > Community > Target Address Table", true, 'G'},
    {"Security Management > Authentication Mode Setting", true, 'G'},
    {"Security Management > 802.1X > Configuration", true, 'G'},
    {"Security Management > 802.1X > Port Table", true, 'G'},
    {"Security Management > 802.1X > Port Configuration", true, 'G'},
    {"Security Management > 802.1X > Port Statistics", true, 'G'},
    {"Security Management > 802.1X > Port Diagnostics", true, 'G'},
    {"Security Management > 802.1X > Port Session Statistics", true, 'G'},
    {"Security Management > 802.1X > MAC Base Authentication > State Table", true, 'G'},
    {"Security Management > 802.1X > MAC Base Authentication > Diagnostics Information", true, 'D'},
    {"Security Management > 802.1X > MAC Base Authentication > EAP Over Land  Frames Statistic "
     "Table",
     true, 'D'},
    {"Security Management > 802.1X > MAC Base Authentication > Session Information", true, 'G'},
    {"Security Management > 802.1X > Guest VLAN", true, 'D'},
    {"Security Management > RADIUS Management > RADIUS Server Table", true, 'D'},
    {"Security Management > RADIUS Management > Authentication Information", true, 'G'},
    {"Security Management > RADIUS Management > Authentication Table", true, 'G'},
    {"Security Management > RADIUS Management > Accounting Control > Basic Information", true, 'G'},
    {"Security Management > RADIUS Management > Accounting Control > Server Table", true, 'G'},
    {"Security Management > AAC > AAC Control", true, 'G'},
    {"Security Management > AAC > AAC Information", true, 'G'},
    {"Security Management > AAC > Login Method Control", true, 'D'},
    {"Security Management > AAC > Login Information", true, 'G'},
    {"Security Management > AAC > Enable Method Control", true, 'D'},
    {"Security Management > AAC > Server Group", true, 'G'},
    {"Security Management > AAC > Server Information", true, 'D'},
    {"Security Management > AAC > Server Control", true, 'D'},
    {"Security Management > SSH > SSH Management", true, 'G'},
    {"Security Management > SSH > Diffie Hellman Algorithm", false, 'G'},
    {"Security Management > SSH > Encryption Algorithm", true, 'G'},
    {"Security Management > SSH > Authentication Method", true, 'G'},
    {"Security Management > SSH > HMAC Algorithm", false, 'G'},
    {"Security Management > SSH > Public Key Algorithm", false, 'G'},
    {"Security Management > SSL > SSL Management", true, 'D'},
    {"Security Management > SSL > SSL Certificate File", true, 'G'},
    {"Security Management > Safeguard_Engine > Global Management", true, 'G'},
    {"Security Management > Safeguard_Engine > Safeguard Control", true, 'D'},
    {"Security Management > Safeguard_Engine > ARP Storm Control", false, 'G'},
    {"Security Management > IP-MAC Bind > Binding Control", true, 'G'},
    {"Security Management > IP-MAC Bind > Port Information", true, 'G'},
    {"Security Management > IP-MAC Bind > Binding Table", true, 'D'},
    {"Security Management > IP-MAC Bind > Binding Blocked Table", true, 'D'},
    {"Layer 2 Management > Layer2 Device Control", true, 'D'},
    {"Layer 2 Management > Multicast Filter", true, 'G'},
    {"Layer 2 Management > Port Management > Jumbo Frame Ctrl", true, 'G'},
    {"Layer 2 Management > Port Management > Port Information Table", true, 'G'},
    {"Layer 2 Management > Port Management > Port Control Table", true, 'G'},
    {"Layer 2 Management > Port Management > Trunk Basic Information", true, 'G'},
    {"Layer 2 Management > Port Management > Port Trunk Table", true, 'D'},
    {"Layer 2 Management > Port Management > LACP Port Table", true, 'G'},
    {"Layer 2 Management > Port Management > Port Mirror Table", true, 'D'},
    {"Layer 2 Management > Port Management > Port Security Management > Port Security Table", true,
     'G'},
    {"Layer 2 Management > Port Management > Port Security Management > Port Security Delete", true,
     'D'},
    {"Layer 2 Management > QoS Management > QoS Control", true, 'G'},
    {"Layer 2 Management > QoS Management > Bandwidth Control Table", true, 'G'},
    {"Layer 2 Management > QoS Management > SchedulingTable", true, 'G'},
    {"Layer 2 Management > QoS Management > 802.1p User Priority Table", true, 'G'},
    {"Layer 2 Management > QoS Management > 802.1p Default Priority Table", true, 'G'},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Management", true, 'G'},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Control Table", true, 'G'},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Router Ports", true, 'D'},
    {"Layer 2 Management > IGMP Snooping Management > IGMP Information ", true, 'G'},
    {"Layer 2 Management > Packet Storm Management > Packet Storm Control", true, 'D'},
    {"Layer 2 Management > Packet Storm Management > Packet Storm Control Table", true, 'G'},
    {"Layer 2 Management > Traffic Segmentation Table ", true, 'D'},
    {"Layer 2 Management > IP Limited Multicast", true, 'D'},
    {"Layer 2 Management > Access Control Information > Ethernet Mask Information", true, 'D'},
    {"Layer 2 Management > Access Control Information > Ethernet Information Rule", true, 'D'},
    {"Layer 2 Management > Access Control Information > IP Mask Information", true, 'D'},
    {"Layer 2 Management > Access Control Information > IP Rule", true, 'D'},
    {"Layer 2 Management > Access Control Information > Payload Mask Information", false, 'D'},
    {"Layer 2 Management > Access Control Information > Payload Rule", false, 'D'},
    {"Layer 2 Management > Access Control Information > IPv6 Mask Information", true, 'D'},
    {"Layer 2 Management > Access Control Information > IPv6 Rule", true, 'D'},
    {"Layer 2 Management > CPU Filter > CPU Filter Control", true, 'G'},
    {"Layer 2 Management > CPU Filter > Ethernet Mask (CPU Filter)", true, 'G'},
    {"Layer 2 Management > CPU Filter > Ethernet Rule (CPU Filter)", true, 'G'},
    {"Layer 2 Management > CPU Filter > IP Mask (CPU Filter)", true, 'G'},
    {"Layer 2 Management > CPU Filter > IP Rule (CPU Filter)", true, 'G'},
    {"Layer 2 Management > CPU Filter > Packet Content Mask (CPU Filter)", true, 'G'},
    {"Layer 2 Management > CPU Filter > Packet Content Rule (CPU Filter)", true, 'G'},
    {"Layer 2 Management > 802.3 ad > Aggregator Table", true, 'G'},
    {"Layer 2 Management > 802.3 ad > Aggregator Port List", true, 'G'},
    {"Layer 2 Management > 802.3 ad > Aggregator Port Table", true, 'D'},
    {"Layer 2 Management > PoE > System Control", false, 'N'},
    {"Layer 2 Management > PoE > System information", false, 'N'},
    {"Layer 2 Management > PoE > Port Control", false, 'N'},
    {"Layer 2 Management > PoE > Port information", false, 'N'},
    {"Layer 2 Management > MLD Snooping > Management", true, 'G'},
    {"Layer 2 Management > MLD Snooping > Control", true, 'G'},
    {"Layer 2 Management > MLD Snooping > Group Information", true, 'D'},
    {"Layer 2 Management > MLD Snooping > Router Ports", true, 'D'},
    {"Layer 3 Management > Device Ctrl", true, 'G'},
    {"Layer 3 Management > MD5 Information ", true, 'G'},
    {"Layer 3 Management > IP Management > ARP Aging Time", true, 'G'},
    {"Layer 3 Management > IP Management > IP Control Table", true, 'D'},
    {"Layer 3 Management > IP Management > IP Forwarding Table", true, 'G'},
    {"Layer 3 Management > IP Management > IP Static Routing Table", true, 'D'},
    {"Layer 3 Management > DHCP Basic Configuration", true, 'G'},
    {"Layer 3 Management > DHCP Ctrl Table", true, 'D'},
    {"Layer 3 Management > DNS Basic Configuration", true, 'G'},
    {"Layer 3 Management > DNS Ctrl Table", true, 'D'},
    {"Layer 3 Management > Route Redistribution Table", true, 'D'},
    {"Layer 3 Management > Route Preference Table", true, 'G'},
    {"Layer 3 Management > Policy Route", true, 'G'},
    {"Layer 3 Management > CIDR (RFC2096)", true, 'D'},
    {"Layer 3 Management > RIP2 (RFC1724)", true, 'G'},
    {"Layer 3 Management > OSPF (RFC1850) > OSPF General", true, 'M'},
    {"Layer 3 Management > OSPF (RFC1850) > Area Info", true, 'G'},
    {"Layer 3 Management > OSPF (RFC1850) > Lsdb  Info", true, 'G'},
    {"Layer 3 Management > OSPF (RFC1850) > Neighbor Info", true, 'M'},
    {"Layer 3 Management > OSPF (RFC1850) > Interface Table", true, 'G'},
    {"Layer 3 Management > OSPF (RFC1850) > Virtual Interface Table", true, 'G'},
    {"Layer 3 Management > OSPF (RFC1850) > Host Table", true, 'D'},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Control", true, 'G'},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Operation", true, 'G'},
    {"Layer 3 Management > VRRP (RFC2787) > Virtual Route Address", true, 'G'},
    {"Layer 3 Management > VRRP (RFC2787) > VRRP Error Statistics", true, 'G'},
    {"Layer 3 Management > VRRP (RFC2787) > Virtual Route Statistics", true, 'G'},
    {"Layer 3 Management > IpMroute", true, 'M'},
    {"Layer 3 Management > DVMRP Interface", true, 'D'},
    {"Layer 3 Management > DVMRP", true, 'M'},
    {"Layer 3 Management > PIM > PIM Info", true, 'M'},
    {"Layer 3 Management > PIM > Rendezvous Points Info", false, 'M'},
    {"Layer 3 Management > PIM > PIM Cbsr Information", false, 'G'},
    {"Layer 3 Management > PIM > PIM Cbsr Table", false, 'G'},
    {"Layer 3 Management > PIM > PIM Candidate RP  Management", false, 'G'},
    {"Layer 3 Management > PIM > PIM Stp Management", false, 'G'},
    {"Layer 3 Management > PIM > PIM Register Checksum Including Data Table", false, 'G'},
    {"Layer 3 Management > PIM > PIM Information Management", false, 'G'},
    {"Layer 3 Management > PIM > PIM Information Table", false, 'G'},
    {"Layer 3 Management > PIM > PIM Static RP Table", false, 'G'},
    {"Layer 3 Management > IGMP > Interface Table", true, 'G'},
    {"Layer 3 Management > IGMP > Cache Table", true, 'G'},
    {"Layer 3 Management > IPV6 Management > IPv6 Static Route", true, 'D'},
    {"Layer 3 Management > IPV6 Management > IPv6 Static ARP", true, 'D'},
    {"Single IP > Single IP Control", true, 'G'},
    {"Single IP > My Information", true, 'G'},
    {"Single IP > Member Switch", true, 'G'},
    {"Single IP > Candidate Switch", true, 'G'},
    {"Single IP > Group Information", true, 'G'},
    {"Single IP > Neighbor Switch", true, 'G'},
    {"Single IP > MS Trap Message", false, 'G'},
    {"Help > Help", true, 'H'},
    {"Help > About", true, 'D'},
    {"PortInfoPopupMenu > Port Information", true, 'G'},
    {"PortInfoPopupMenu > Port Configuration", true, 'G'},
};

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
        break;
    }
    return '-';
}

} // namespace

using MenuTree = ShellTest;

TEST_F(MenuTree, CommandsMatchTheCatalogue) {
    TMainForm form({"/I10.1.1.1"});
    MenuCatalogue& menus = form.menus();

    std::vector<std::string> expected, actual;
    for (const auto& e : kCatalogue)
        expected.push_back(std::string(e.path) + (e.visible ? " | shown | " : " | hidden | ") +
                           e.kind);
    for (QAction* a : menus.actions()) {
        const MenuItemSpec* row = menus.itemRow(a);
        if (row->kind == MenuKind::None)
            continue;
        actual.push_back(menus.path(a).toStdString() +
                         (menus.reachable(a) ? " | shown | " : " | hidden | ") +
                         kindLetter(row->kind));
    }
    EXPECT_EQ(actual, expected);
}

TEST_F(MenuTree, ItemsWithoutCommandAreHiddenAndCommandsWaitForTheirWindows) {
    TMainForm form({"/I10.1.1.1"});
    MenuCatalogue& menus = form.menus();
    QSet<QString> names;
    int separators = 0;
    for (QAction* a : menus.actions()) {
        SCOPED_TRACE(menus.path(a).toStdString());
        const MenuItemSpec* row = menus.itemRow(a);
        EXPECT_FALSE(names.contains(a->objectName())) << "duplicate name";
        names.insert(a->objectName());
        EXPECT_EQ(a->text(), QString::fromUtf8(row->caption));
        if (a->isSeparator()) {
            ++separators;
        } else if (row->kind == MenuKind::None && !a->menu()) {
            EXPECT_FALSE(menus.reachable(a)) << "an item without a command is shown";
        }
        // Module commands, the generic windows, "Help" and "About" work
        // now; the other windows are attached by the code that builds them.
        static const QSet<QString> wiredWindows = {"Help > About",
                                                   "VLAN > Double VLAN > Global State"};
        // The front panels' own commands: "Refresh Panel" and the port pop-up.
        static const QSet<QString> frontPanelItems = {"RefreshPanel1", "RefreshPanel2",
                                                      "PortInformation2", "PortConfiguration1"};
        const bool worksNow = row->kind == MenuKind::Module || row->kind == MenuKind::Help ||
                              row->kind == MenuKind::Generic ||
                              wiredWindows.contains(menus.path(a)) ||
                              frontPanelItems.contains(a->objectName());
        if (row->kind == MenuKind::Generic || row->kind == MenuKind::Dedicated ||
            row->kind == MenuKind::Module || row->kind == MenuKind::Help) {
            EXPECT_EQ(menus.hasCommand(a), worksNow);
            if (menus.reachable(a)) {
                EXPECT_EQ(a->isEnabled(), worksNow);
            }
        }
    }
    EXPECT_GT(separators, 0);

    QStringList tops;
    for (QAction* a : form.menuBar()->actions())
        tops << a->text();
    EXPECT_EQ(tops, QStringList({"Basic Configuration", "RMON", "Bridge", "VLAN", "SNMP V3",
                                 "Security Management", "Layer 2 Management", "Layer 3 Management",
                                 "Single IP", "Help"}));
    EXPECT_FALSE(menus.reachable(menus.find("Basic Configuration > Moudle Basic Configuration")));
    EXPECT_FALSE(menus.reachable(menus.find("Layer 3 Management > IP Address Filter")));
}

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
    EXPECT_EQ(form.PortInfoPopupMenu->actions().size(), 2);
}

TEST_F(MenuTree, AttachedCommandRunsAndItsFailureGoesToTheErrorBox) {
    TMainForm form({"/I10.1.1.1"});
    MenuCatalogue& menus = form.menus();
    const QString path = "Layer 2 Management > Port Management > Port Trunk Table";
    QAction* item = menus.find(path);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    int runs = 0;
    ASSERT_TRUE(menus.attach(path, [&] { ++runs; }));
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(runs, 1);

    ASSERT_TRUE(menus.attach(item->objectName(),
                             [] { throw std::runtime_error("descriptor table broken"); }));
    item->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(platform_.errors, QStringList{"descriptor table broken"});
    EXPECT_FALSE(menus.attach("No Such > Item", [] {}));
}

// Which columns an access profile or rule write sends, from the selections
// of its window: tables of cases, each naming the columns left out.
#include "core/NvAclColumns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace nvacl;

namespace {
using Vars = std::vector<int>;
} // namespace

// Each case lists the column ids ethernetMaskLeftOut must return. A 0 in a combo means nothing is
// chosen: every combo column and both masks are left out.
TEST(AclColumns, EthernetProfileSendsTheMasksItsTypeUses) {
    struct Case {
        const char* name;
        EthernetMask s;
        Vars leftOut;
    } cases[] = {
        {"destination type: the source mask typed stays home",
         {.useVlan = Off,
          .state = StateDst,
          .srcMaskTyped = true,
          .dstMaskTyped = true,
          .use8021p = Off,
          .useEthType = Off},
         {EmSrcMask}},
        {"source type",
         {.useVlan = On,
          .state = StateSrc,
          .srcMaskTyped = true,
          .dstMaskTyped = true,
          .use8021p = On,
          .useEthType = On},
         {EmDstMask}},
        {"both addresses",
         {.useVlan = On,
          .state = StateDstSrc,
          .srcMaskTyped = true,
          .dstMaskTyped = true,
          .use8021p = On,
          .useEthType = On},
         {}},
        {"both addresses, one mask left empty",
         {.useVlan = On,
          .state = StateDstSrc,
          .srcMaskTyped = false,
          .dstMaskTyped = true,
          .use8021p = On,
          .useEthType = On},
         {EmSrcMask}},
        {"other: no mask",
         {.useVlan = On,
          .state = StateOther,
          .srcMaskTyped = true,
          .dstMaskTyped = true,
          .use8021p = On,
          .useEthType = On},
         {EmSrcMask, EmDstMask}},
        {"empty combos",
         {.useVlan = 0,
          .state = 0,
          .srcMaskTyped = true,
          .dstMaskTyped = true,
          .use8021p = 0,
          .useEthType = 0},
         {EmUseVlan, EmState, EmSrcMask, EmDstMask, EmUse8021p, EmUseEthType}},
    };
    // The names double as failure messages, so a failing case says which selection broke.
    for (const Case& c : cases)
        EXPECT_EQ(ethernetMaskLeftOut(c.s), c.leftOut) << c.name;
}

TEST(AclColumns, IpProfileSendsWhatTheProtocolAndItsOptionsUse) {
    // Every mask typed unless a case says otherwise.
    auto typed = [](IpMask s) {
        s.srcMaskTyped = s.dstMaskTyped = s.srcPortMaskTyped = s.dstPortMaskTyped = true;
        s.flagMaskTyped = s.protoIdTyped = s.protoIdMaskTyped = true;
        return s;
    };
    const Vars allProtocolFields{ImTcpOption,     ImUdpOption, ImSrcPortMask,
                                 ImDstPortMask,   ImTcpFlag,   ImFlagMask,
                                 ImProtoIdOption, ImProtoId,   ImProtoIdMask};
    // Appends the extra columns and sorts. The combined list then matches the id order the other
    // expected lists are written in.
    auto with = [](Vars v, Vars more) {
        v.insert(v.end(), more.begin(), more.end());
        std::sort(v.begin(), v.end());
        return v;
    };
    // The cases show that tcp option other drops the option and both port masks whatever UDP says.
    // A protocol ID leaves out the TCP flag column even when the flag is On. A protocol ID with
    // its mask option Off drops only the mask, keeping the option and the ID.
    struct Case {
        const char* name;
        IpMask s;
        Vars leftOut;
    } cases[] = {
        {"tcp, destination ports, UDP option other: destination port mask only",
         typed({.state = StateOther,
                .protocol = ProtoTcp,
                .tcpOption = PortDst,
                .udpOption = PortOther,
                .tcpFlag = Off,
                .protoIdOption = Off}),
         {ImSrcMask, ImDstMask, ImUdpOption, ImSrcPortMask, ImFlagMask, ImProtoIdOption, ImProtoId,
          ImProtoIdMask}},
        {"tcp with flags and both ports",
         typed({.state = StateDstSrc,
                .protocol = ProtoTcp,
                .tcpOption = PortDstSrc,
                .udpOption = PortOther,
                .tcpFlag = On,
                .protoIdOption = Off}),
         {ImUdpOption, ImProtoIdOption, ImProtoId, ImProtoIdMask}},
        {"tcp option other: the option and both port masks stay home, whatever UDP says",
         typed({.state = StateDst,
                .protocol = ProtoTcp,
                .tcpOption = PortOther,
                .udpOption = PortDstSrc,
                .tcpFlag = Off,
                .protoIdOption = Off}),
         {ImSrcMask, ImTcpOption, ImUdpOption, ImSrcPortMask, ImDstPortMask, ImFlagMask,
          ImProtoIdOption, ImProtoId, ImProtoIdMask}},
        {"udp, source ports",
         typed({.state = StateSrc,
                .protocol = ProtoUdp,
                .tcpOption = PortDst,
                .udpOption = PortSrc,
                .tcpFlag = On,
                .protoIdOption = On}),
         {ImDstMask, ImTcpOption, ImDstPortMask, ImTcpFlag, ImFlagMask, ImProtoIdOption, ImProtoId,
          ImProtoIdMask}},
        {"udp option other",
         typed({.state = StateSrc,
                .protocol = ProtoUdp,
                .tcpOption = PortOther,
                .udpOption = PortOther,
                .tcpFlag = Off,
                .protoIdOption = Off}),
         with(allProtocolFields, {ImDstMask})},
        {"protocol ID with its mask",
         typed({.state = StateDst,
                .protocol = ProtoId,
                .tcpOption = PortDst,
                .udpOption = PortDst,
                .tcpFlag = On,
                .protoIdOption = On}),
         {ImSrcMask, ImTcpOption, ImUdpOption, ImSrcPortMask, ImDstPortMask, ImTcpFlag,
          ImFlagMask}},
        {"protocol ID, mask option disabled",
         typed({.state = StateDst,
                .protocol = ProtoId,
                .tcpOption = PortOther,
                .udpOption = PortOther,
                .tcpFlag = Off,
                .protoIdOption = Off}),
         {ImSrcMask, ImTcpOption, ImUdpOption, ImSrcPortMask, ImDstPortMask, ImTcpFlag, ImFlagMask,
          ImProtoIdMask}},
        {"none",
         typed({.state = StateDstSrc,
                .protocol = ProtoNone,
                .tcpOption = PortDst,
                .udpOption = PortDst,
                .tcpFlag = On,
                .protoIdOption = On}),
         allProtocolFields},
        {"icmp",
         typed({.state = StateDstSrc,
                .protocol = ProtoIcmp,
                .tcpOption = PortOther,
                .udpOption = PortOther,
                .tcpFlag = Off,
                .protoIdOption = Off}),
         allProtocolFields},
        {"igmp, addresses other", typed({.state = StateOther, .protocol = ProtoIgmp}),
         with(allProtocolFields, {ImSrcMask, ImDstMask})},
        {"tcp, fields empty",
         {.state = StateDstSrc,
          .protocol = ProtoTcp,
          .tcpOption = PortDstSrc,
          .udpOption = PortOther,
          .tcpFlag = On,
          .protoIdOption = Off},
         {ImSrcMask, ImDstMask, ImUdpOption, ImSrcPortMask, ImDstPortMask, ImFlagMask,
          ImProtoIdOption, ImProtoId, ImProtoIdMask}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ipMaskLeftOut(c.s), c.leftOut) << c.name;
}

// Class and flow label leaves out the state and both masks. Address leaves out class and flow
// label plus the masks its state does not use. None leaves out all five, and an edit also leaves
// out the row status.
TEST(AclColumns, Ipv6ProfileSendsTheHalfChosen) {
    struct Case {
        const char* name;
        Ipv6Mask s;
        Vars leftOut;
    } cases[] = {
        {"class and flow label",
         {.half = Ipv6Half::ClassAndFlowLabel, .state = StateOther},
         {I6State, I6SrcMask, I6DstMask}},
        {"destination address",
         {.half = Ipv6Half::Address, .state = StateDst},
         {I6Class, I6FlowLabel, I6SrcMask}},
        {"source address",
         {.half = Ipv6Half::Address, .state = StateSrc},
         {I6Class, I6FlowLabel, I6DstMask}},
        {"address, state other",
         {.half = Ipv6Half::Address, .state = StateOther},
         {I6Class, I6FlowLabel, I6SrcMask, I6DstMask}},
        {"nothing chosen",
         {.half = Ipv6Half::None, .state = StateDst},
         {I6Class, I6FlowLabel, I6State, I6SrcMask, I6DstMask}},
        {"an edit keeps the row status",
         {.half = Ipv6Half::Address, .state = StateSrc, .edit = true},
         {I6Class, I6FlowLabel, I6DstMask, I6RowStatus}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ipv6MaskLeftOut(c.s), c.leftOut) << c.name;
}

// Untyped byte groups are left out as UmBytes0 plus their index: groups 1, 3 and 4 here. With
// anyPort false, the ports column is left out instead.
TEST(AclColumns, PacketContentProfileSendsTypedMasksAndTickedPorts) {
    EXPECT_EQ(userMaskLeftOut({.anyPort = true, .bytesTyped = {true, false, true, false, false}}),
              (Vars{UmBytes0 + 1, UmBytes0 + 3, UmBytes0 + 4}));
    EXPECT_EQ(userMaskLeftOut({.anyPort = false, .bytesTyped = {true, true, true, true, true}}),
              (Vars{UmPorts}));
}

// A new rule keeps priority only when enable is both ticked and shown On. With a row selected,
// ticked follows the shown value and unticked follows the row's own value.
TEST(AclColumns, PriorityFollowsEnablePriority) {
    struct Case {
        const char* name;
        PriorityChoice c;
        bool leftOut;
    } cases[] = {
        {"new rule, enabled and ticked", {.enableTicked = true, .enableShown = On}, false},
        {"new rule, disabled and ticked", {.enableTicked = true, .enableShown = Off}, true},
        {"new rule, enabled but unticked", {.enableTicked = false, .enableShown = On}, true},
        {"row: ticked disabled",
         {.rowSelected = true, .enableTicked = true, .enableShown = Off, .enableOfRow = On},
         true},
        {"row: ticked enabled",
         {.rowSelected = true, .enableTicked = true, .enableShown = On, .enableOfRow = Off},
         false},
        {"row: unticked, the row has it enabled",
         {.rowSelected = true, .enableTicked = false, .enableShown = Off, .enableOfRow = On},
         false},
        {"row: unticked, the row has it disabled",
         {.rowSelected = true, .enableTicked = false, .enableShown = On, .enableOfRow = Off},
         true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(priorityLeftOut(c.c), c.leftOut) << c.name;
}

// These cases always leave out IrProtocol. Each protocol keeps its own fields, and tcp keeps ports
// and flags. The unknown value 0 leaves out nothing else.
TEST(AclColumns, IpRuleLeavesOutWhatItsProtocolDoesNotHave) {
    struct Case {
        int protocol;
        Vars leftOut;
    } cases[] = {
        {ProtoNone,
         {IrProtocol, IrIcmp, IrIgmp, IrSrcPort, IrDstPort, IrFlags, IrProtoId, IrUserMask}},
        {ProtoIcmp, {IrProtocol, IrIgmp, IrSrcPort, IrDstPort, IrFlags, IrProtoId, IrUserMask}},
        {ProtoIgmp, {IrProtocol, IrIcmp, IrSrcPort, IrDstPort, IrFlags, IrProtoId, IrUserMask}},
        // tcp: ports and flag bits stay
        {ProtoTcp, {IrProtocol, IrIcmp, IrIgmp, IrProtoId, IrUserMask}},
        {ProtoUdp, {IrProtocol, IrIcmp, IrIgmp, IrFlags, IrProtoId, IrUserMask}},
        {ProtoId, {IrProtocol, IrIcmp, IrIgmp, IrSrcPort, IrDstPort, IrFlags}},
        {0, {IrProtocol}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ipRuleProtocolLeftOut(c.protocol), c.leftOut) << c.protocol;
}

// With 8 columns and 1 key the result is 1 to 6, and with 15 columns and 2 keys it is 2 to 13. The
// leading key columns and the given status column drop out of the update list.
TEST(AclColumns, DeletionSendsKeysAndStatusOnly) {
    EXPECT_EQ(allButKeysAndStatus(8, 1, EmRowStatus), (Vars{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(allButKeysAndStatus(15, 2, ErRowStatus),
              (Vars{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

// Typed hex is padded on the right with '0' to 32 digits, and letter case is kept. Empty or
// all-zero input is valid but unused. More than 32 digits or a non-hex character is invalid.
TEST(AclColumns, PacketBytesAreWholeSixteenOctets) {
    struct Case {
        const char* typed;
        const char* sent;
        bool valid;
        bool used;
    } cases[] = {
        {"FFFF", "FFFF0000000000000000000000000000", true, true},
        {"abc", "abc00000000000000000000000000000", true, true}, // odd: the last half-byte 0
        {"00000000000000000000000000000000", "00000000000000000000000000000000", true, false},
        {"000", "00000000000000000000000000000000", true, false},
        {"", "00000000000000000000000000000000", true, false},
        {"0123456789abcdefABCDEF0123456789", "0123456789abcdefABCDEF0123456789", true, true},
        {"0123456789abcdefABCDEF01234567890", nullptr, false, true}, // 33 digits
        {"FF G", nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(isPacketBytes(c.typed), c.valid);
        EXPECT_EQ(packetGroupUsed(c.typed), c.used);
        // The padded form is checked only for cases that have one. Invalid input has none.
        if (c.sent) {
            EXPECT_EQ(packetBytes(c.typed), c.sent);
        }
    }
}

// Which columns one write of an access profile or access rule sends, worked
// out from what the operator chose: the profile type, the options, the
// protocol, the ticked fields. Free of widgets: a window gathers the
// selections, these functions name the variables to leave out (by their
// index in the window's table), and the access guard leaves them out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nvacl {

// Option values as the agent numbers them. 0 stands for a combo box that
// shows nothing.
enum MaskState { StateOther = 1, StateDst = 2, StateSrc = 3, StateDstSrc = 4 };
enum Protocol {
    ProtoNone = 1,
    ProtoIcmp = 2,
    ProtoIgmp = 3,
    ProtoTcp = 4,
    ProtoUdp = 5,
    ProtoId = 6
};
enum PortOption { PortOther = 1, PortDst = 2, PortSrc = 3, PortDstSrc = 4 };
enum Switch { On = 1, Off = 2 }; // enable/disable and enabled/disabled alike
enum Permit { Deny = 1, PermitAction = 2 };

// --- profiles -----------------------------------------------------------------

// Ethernet profile variables.
enum EthernetMaskVar {
    EmId,
    EmUseVlan,
    EmState,
    EmSrcMask,
    EmDstMask,
    EmUse8021p,
    EmUseEthType,
    EmRowStatus
};
struct EthernetMask {
    int useVlan = 0;
    int state = 0;
    bool srcMaskTyped = false;
    bool dstMaskTyped = false;
    int use8021p = 0;
    int useEthType = 0;
};
std::vector<int> ethernetMaskLeftOut(const EthernetMask& s);

// IP profile variables.
enum IpMaskVar {
    ImId,
    ImState,
    ImSrcMask,
    ImDstMask,
    ImUseDscp,
    ImProtocol,
    ImTcpOption,
    ImUdpOption,
    ImSrcPortMask,
    ImDstPortMask,
    ImTcpFlag,
    ImFlagMask,
    ImProtoIdOption,
    ImProtoId,
    ImProtoIdMask,
    ImRowStatus
};
struct IpMask {
    int state = 0;
    int protocol = 0;
    int tcpOption = 0;
    int udpOption = 0;
    int tcpFlag = 0;
    int protoIdOption = 0;
    bool srcMaskTyped = false;
    bool dstMaskTyped = false;
    bool srcPortMaskTyped = false;
    bool dstPortMaskTyped = false;
    bool flagMaskTyped = false;
    bool protoIdTyped = false;
    bool protoIdMaskTyped = false;
};
std::vector<int> ipMaskLeftOut(const IpMask& s);

// IPv6 profile variables; which half of a profile the window edits.
enum Ipv6MaskVar { I6Id, I6Class, I6FlowLabel, I6State, I6SrcMask, I6DstMask, I6RowStatus };
enum class Ipv6Half { None, ClassAndFlowLabel, Address };
struct Ipv6Mask {
    Ipv6Half half = Ipv6Half::None;
    int state = 0;
    bool edit = false; // an existing profile: its row status stays as it is
};
std::vector<int> ipv6MaskLeftOut(const Ipv6Mask& s);

// Packet-content profile variables: the port list and five masks of sixteen
// packet bytes each.
enum UserMaskVar { UmId, UmPorts, UmBytes0, UmRowStatus = UmBytes0 + 5 };
struct UserMask {
    bool anyPort = false;
    bool bytesTyped[5] = {};
};
std::vector<int> userMaskLeftOut(const UserMask& s);

// --- rules --------------------------------------------------------------------

// The Enable Priority column of a rule and what it says about the Priority
// and Replace Priority columns.
struct PriorityChoice {
    bool rowSelected = false;
    bool enableTicked = false;
    int enableShown = 0; // the combo's value
    int enableOfRow = 0; // the selected row's listed value
};
// True when Priority and Replace Priority stay out of the write even if
// ticked: priority is not enabled by what is written, or (editing a row and
// leaving Enable Priority alone) by what the row holds.
bool priorityLeftOut(const PriorityChoice& c);

// Ethernet rule variables.
enum EthernetRuleVar {
    ErMaskId,
    ErAccessId,
    ErVlan,
    ErSrcMac,
    ErDstMac,
    Er8021p,
    ErEthType,
    ErEnablePriority,
    ErPriority,
    ErReplacePriority,
    ErPermit,
    ErPorts,
    ErRxRate,
    ErTimeRange,
    ErRowStatus
};
// IP rule variables.
enum IpRuleVar {
    IrProfileId,
    IrAccessId,
    IrSrcIp,
    IrDstIp,
    IrDscp,
    IrProtocol,
    IrIcmp,
    IrIgmp,
    IrSrcPort,
    IrDstPort,
    IrFlags,
    IrProtoId,
    IrUserMask,
    IrEnablePriority,
    IrPriority,
    IrReplacePriority,
    IrEnableReplaceDscp,
    IrReplaceDscp,
    IrPermit,
    IrPorts,
    IrRxRate,
    IrTimeRange,
    IrRowStatus
};
// IPv6 rule variables.
enum Ipv6RuleVar {
    I6rProfileId,
    I6rAccessId,
    I6rClass,
    I6rFlowLabel,
    I6rSrcAddr,
    I6rDstAddr,
    I6rEnablePriority,
    I6rPriority,
    I6rReplacePriority,
    I6rPermit,
    I6rPorts,
    I6rRxRate,
    I6rTimeRange,
    I6rRowStatus
};
// Packet-content rule variables.
enum UserRuleVar {
    UrProfileId,
    UrAccessId,
    UrGroup0,
    UrEnablePriority = UrGroup0 + 5,
    UrPriority,
    UrReplacePriority,
    UrEnableReplaceDscp,
    UrReplaceDscp,
    UrPermit,
    UrRowStatus
};

// The rule columns that do not belong to a rule of the protocol shown (the
// profile's, as the selected row reads it): the Protocol column itself,
// which the agent keeps, and the fields of the other protocols. 0 (no
// protocol shown) leaves out the Protocol column only.
std::vector<int> ipRuleProtocolLeftOut(int protocol);

// Everything but the keys and the row status: a rule or profile removed.
std::vector<int> allButKeysAndStatus(int count, int keyCount, int statusVariable);

// --- texts --------------------------------------------------------------------

// A packet-byte field (up to 32 hexadecimal digits) as the 32 digits sent:
// the digits typed, then "0"s, so a short or odd text covers the leading
// bytes and nothing after. Every other hex field has a fixed length and is
// refused at any other.
std::string packetBytes(std::string_view typed);
inline constexpr std::size_t kPacketDigits = 32;

// A packet-byte field that counts towards the two groups a profile or rule
// may use: not empty and not all zero.
bool packetGroupUsed(std::string_view typed);

// At most 32 characters, each a hexadecimal digit (either case); empty passes.
bool isPacketBytes(std::string_view typed);

} // namespace nvacl

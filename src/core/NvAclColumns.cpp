/*
 * Turns an operator's selections into sorted, duplicate-free lists of variable indexes to leave
 * out of one write, and shapes the 32-digit packet-byte fields. Each LeftOut function collects
 * indexes through `add`, which skips any already present, so its rules may overlap. It then sorts
 * the result. Profiles drop options not chosen and masks not typed; rule columns drop the fields
 * of the other protocols.
 */
#include "core/NvAclColumns.h"

#include "core/NvChecks.h"

#include <algorithm>

namespace nvacl {

namespace {

// Appends each value not already in `out`, keeping first-seen order until the caller sorts.
void add(std::vector<int>& out, std::initializer_list<int> vars) {
    for (int v : vars)
        if (std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
}

void addRange(std::vector<int>& out, int first, int last) {
    for (int v = first; v <= last; ++v)
        add(out, {v});
}

// A state of 0 (the combo shows nothing) counts as neither dst nor src, so both masks drop out.
bool usesDst(int state) {
    return state == StateDst || state == StateDstSrc;
}
bool usesSrc(int state) {
    return state == StateSrc || state == StateDstSrc;
}

} // namespace

std::vector<int> ethernetMaskLeftOut(const EthernetMask& s) {
    std::vector<int> out;
    if (s.useVlan == 0)
        add(out, {EmUseVlan});
    if (s.use8021p == 0)
        add(out, {EmUse8021p});
    if (s.useEthType == 0)
        add(out, {EmUseEthType});
    // State 0 leaves out the state and both masks; the two checks below name the masks again,
    // which `add` ignores.
    if (s.state == 0)
        add(out, {EmState, EmSrcMask, EmDstMask});
    if (!usesSrc(s.state) || !s.srcMaskTyped)
        add(out, {EmSrcMask});
    if (!usesDst(s.state) || !s.dstMaskTyped)
        add(out, {EmDstMask});
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> ipMaskLeftOut(const IpMask& s) {
    std::vector<int> out;
    if (!usesSrc(s.state))
        add(out, {ImSrcMask});
    if (!usesDst(s.state))
        add(out, {ImDstMask});
    // The port masks follow the option of the protocol chosen: a TCP
    // profile's ports are those of its TCP option, whatever the UDP option
    // says, and the other way round.
    const int portOption = s.protocol == ProtoTcp   ? s.tcpOption
                           : s.protocol == ProtoUdp ? s.udpOption
                                                    : PortOther;
    // For protocols other than TCP and UDP `portOption` is PortOther, so both port masks go. For
    // example, ProtoTcp with tcpOption PortSrc (3) keeps ImSrcPortMask and drops ImDstPortMask.
    if (!usesSrc(portOption))
        add(out, {ImSrcPortMask});
    if (!usesDst(portOption))
        add(out, {ImDstPortMask});
    if (s.tcpFlag != On)
        add(out, {ImFlagMask});
    if (s.protoIdOption != On)
        add(out, {ImProtoIdMask});
    // `addRange` relies on the IpMaskVar order: ImTcpOption..ImFlagMask are the port and flag
    // fields, and ImTcpOption..ImProtoIdMask adds the protocol-id fields.
    switch (s.protocol) {
    case ProtoTcp:
        add(out, {ImUdpOption, ImProtoIdOption, ImProtoId, ImProtoIdMask});
        // A port option of PortOther leaves out the option column itself as well.
        if (s.tcpOption == PortOther)
            add(out, {ImTcpOption});
        break;
    case ProtoUdp:
        add(out, {ImTcpOption, ImTcpFlag, ImFlagMask, ImProtoIdOption, ImProtoId, ImProtoIdMask});
        if (s.udpOption == PortOther)
            add(out, {ImUdpOption});
        break;
    case ProtoId:
        addRange(out, ImTcpOption, ImFlagMask);
        break;
    default: // none, icmp, igmp
        addRange(out, ImTcpOption, ImProtoIdMask);
        break;
    }
    // The typed checks run after the protocol cases, so an untyped mask stays out even when its
    // option is on.
    if (!s.flagMaskTyped)
        add(out, {ImFlagMask});
    if (!s.srcMaskTyped)
        add(out, {ImSrcMask});
    if (!s.dstMaskTyped)
        add(out, {ImDstMask});
    if (!s.srcPortMaskTyped)
        add(out, {ImSrcPortMask});
    if (!s.dstPortMaskTyped)
        add(out, {ImDstPortMask});
    if (!s.protoIdTyped)
        add(out, {ImProtoId});
    if (!s.protoIdMaskTyped)
        add(out, {ImProtoIdMask});
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> ipv6MaskLeftOut(const Ipv6Mask& s) {
    std::vector<int> out;
    // A window writes one half only. Ipv6Half::None fails both tests and leaves out class, flow
    // label, state and both masks.
    if (s.half != Ipv6Half::ClassAndFlowLabel)
        add(out, {I6Class, I6FlowLabel});
    if (s.half != Ipv6Half::Address)
        add(out, {I6State, I6SrcMask, I6DstMask});
    if (s.state == StateOther)
        add(out, {I6SrcMask, I6DstMask});
    else if (s.state == StateDst)
        add(out, {I6SrcMask});
    else if (s.state == StateSrc)
        add(out, {I6DstMask});
    // When editing, the row status is left out so the existing row keeps its status.
    if (s.edit)
        add(out, {I6RowStatus});
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> userMaskLeftOut(const UserMask& s) {
    std::vector<int> out;
    if (!s.anyPort)
        add(out, {UmPorts});
    // Group g is variable UmBytes0 + g, so group 2 is index 4.
    for (int g = 0; g < 5; ++g)
        if (!s.bytesTyped[g])
            add(out, {UmBytes0 + g});
    std::sort(out.begin(), out.end());
    return out;
}

// Ticked and shown Off (2) gives true. Unticked with no selected row gives true. Unticked on a row
// listing On gives false.
bool priorityLeftOut(const PriorityChoice& c) {
    if (c.enableTicked)
        return c.enableShown != On;
    // Enable Priority is not written: the row keeps what it holds, and a
    // new rule has priority disabled.
    return !c.rowSelected || c.enableOfRow != On;
}

std::vector<int> ipRuleProtocolLeftOut(int protocol) {
    // The Protocol column is always left out. The ranges follow IpRuleVar order: ProtoIcmp drops
    // IrIgmp through IrUserMask and keeps only IrIcmp. Other values, 0 included, drop Protocol
    // only.
    std::vector<int> out{IrProtocol};
    switch (protocol) {
    case ProtoNone:
        addRange(out, IrIcmp, IrUserMask);
        break;
    case ProtoIcmp:
        addRange(out, IrIgmp, IrUserMask);
        break;
    case ProtoIgmp:
        add(out, {IrIcmp});
        addRange(out, IrSrcPort, IrUserMask);
        break;
    case ProtoTcp:
        add(out, {IrIcmp, IrIgmp, IrProtoId, IrUserMask});
        break;
    case ProtoUdp:
        add(out, {IrIcmp, IrIgmp, IrFlags, IrProtoId, IrUserMask});
        break;
    case ProtoId:
        addRange(out, IrIcmp, IrFlags);
        break;
    default:
        break;
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Keeps keyCount..count-1 except `statusVariable`. For example, count 5, keyCount 2 and status 4
// give {2, 3}.
std::vector<int> allButKeysAndStatus(int count, int keyCount, int statusVariable) {
    std::vector<int> out;
    for (int v = keyCount; v < count; ++v)
        if (v != statusVariable)
            out.push_back(v);
    return out;
}

// Pads on the right: "AB" becomes "AB" and 30 zeros. Text of 32 or more characters comes back
// unchanged.
std::string packetBytes(std::string_view typed) {
    std::string out(typed);
    if (out.size() < kPacketDigits)
        out.append(kPacketDigits - out.size(), '0');
    return out;
}

// Empty text gives false, since any_of over no characters is false.
bool packetGroupUsed(std::string_view typed) {
    return std::any_of(typed.begin(), typed.end(), [](char c) { return c != '0'; });
}

// Empty text passes here even though isHexUpTo alone refuses it.
bool isPacketBytes(std::string_view typed) {
    return typed.empty() || nvcheck::isHexUpTo(typed, kPacketDigits);
}

} // namespace nvacl

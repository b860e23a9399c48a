/*
 * Maintains the agent's IP mask profile table over SNMP. kIpProfiles describes the sixteen
 * columns, and the constructor lays the matching fields out in two form columns, binds them inside
 * guarded, then clears them and starts the list. clearFields presets each combo by its text rather
 * than by index. BT_AddClick reads the state, protocol and TCP/UDP option combos once and runs a
 * list of checks in which a field is validated only when those settings use it. It then rewrites
 * the address masks in canonical form and hands writeLeavingOut what ipMaskLeftOut derives from
 * the settings and from which edits hold text.
 */
#include "gui/features/acl/TIPMaskInformationForm.h"

#include "core/NvAclColumns.h"
#include "core/NvChecks.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace nvacl;

namespace {

// Ends in an all-null entry. The OIDs end in .1, .3 to .7 and .10 to .19, so the array has no
// entries for .2, .8 and .9. Profile ID is the only not-accessible column, matching the 1 passed
// to bindList.
const NvSNMPVarDesc kIpProfiles[] = {
    {"1.3.6.1.4.1.99321.12.9.2.2.1.1", "Profile ID", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.3", "Address Mask State", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optIpAddressMaskState},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.4", "Source IP Address Mask", SYNTAX_IPADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.5", "Destination IP Address Mask", SYNTAX_IPADDRESS,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.6", "Use DSCP", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.7", "Use Protocol Type", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optUseProtocolType},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.10", "TCP Option", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optTcpUdpOption},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.11", "UDP Option", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optTcpUdpOption},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.12", "TCP or UDP Source Port Mask", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.13", "TCP or UDP Destination Port Mask", SYNTAX_OCTETSTR,
     ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.14", "TCP Flag Bit", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnableDisable},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.15", "TCP Flag Bit Mask", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.16", "Protocol ID Option", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnableDisable},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.17", "Protocol ID", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.18", "Protocol ID Mask", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.12.9.2.2.1.19", "Row Status", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optRowStatus},
    {nullptr, nullptr, 0, 0},
};

// BT_AddClick compares RowStatusComBo's index with this, so the check depends on the order of that
// combo's entries.
constexpr int kCreateAndGo = 3; // entry of the row-status combo

// An empty field passes; a typed one must pass `check`.
bool emptyOr(const QLineEdit* edit, bool (*check)(std::string_view)) {
    // Only captureless lambdas convert to the function pointer taken here, so each check passed in
    // must capture nothing.
    return edit->text().isEmpty() || check(edit->text().toStdString());
}

} // namespace

TIPMaskInformationForm::TIPMaskInformationForm(const FeatureContext& context)
    : TAclForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("IPMaskInformationForm"));
    setWindowTitle(QStringLiteral("IP Mask Information"));
    IPIDEdit = designed<QLineEdit>("IPIDEdit", this);
    IpAddMaskStateComboBox = designed<QComboBox>("IpAddMaskStateComboBox", this);
    IpAddMaskSrcEdit = designed<QLineEdit>("IpAddMaskSrcEdit", this);
    IpAddMaskDstEdit = designed<QLineEdit>("IpAddMaskDstEdit", this);
    UseDSCPComBo = designed<QComboBox>("UseDSCPComBo", this);
    UseProTypeComBo = designed<QComboBox>("UseProTypeComBo", this);
    TCPOptionComBo = designed<QComboBox>("TCPOptionComBo", this);
    UDPOptionComBo = designed<QComboBox>("UDPOptionComBo", this);
    TCPUDPSrcMaskEdit = designed<QLineEdit>("TCPUDPSrcMaskEdit", this);
    TCPUDPDstPortMaskEdit = designed<QLineEdit>("TCPUDPDstPortMaskEdit", this);
    TCPFlagBitOptionComBo = designed<QComboBox>("TCPFlagBitOptionComBo", this);
    TCPFlagBitMaskEdit = designed<QLineEdit>("TCPFlagBitMaskEdit", this);
    ProOptionComBo = designed<QComboBox>("ProOptionComBo", this);
    ProtoIDEdit = designed<QLineEdit>("ProtoIDEdit", this);
    ProIDMaskEdit = designed<QLineEdit>("ProIDMaskEdit", this);
    RowStatusComBo = designed<QComboBox>("RowStatusComBo", this);
    // Set gets no slot and is hidden at once; Refresh, Add and Delete are wired.
    BT_Get =
        addButton("BT_Get", QStringLiteral("Refresh"), &TIPMaskInformationForm::GetButtonClick);
    BT_Add = addButton("BT_Add", QStringLiteral("Add"), &TIPMaskInformationForm::BT_AddClick);
    SetBtn = addButton("SetBtn", QStringLiteral("Set"));
    SetBtn->hide();
    BT_Delete =
        addButton("BT_Delete", QStringLiteral("Delete"), &TIPMaskInformationForm::BT_DeleteClick);

    auto* left = new QFormLayout;
    left->addRow(QStringLiteral("Profile ID"), IPIDEdit);
    left->addRow(QStringLiteral("Address Mask State"), IpAddMaskStateComboBox);
    left->addRow(QStringLiteral("Source IP Address Mask"), IpAddMaskSrcEdit);
    left->addRow(QStringLiteral("Destination IP Address Mask"), IpAddMaskDstEdit);
    left->addRow(QStringLiteral("Use DSCP"), UseDSCPComBo);
    left->addRow(QStringLiteral("Use Protocol Type"), UseProTypeComBo);
    left->addRow(QStringLiteral("Row Status"), RowStatusComBo);
    auto* right = new QFormLayout;
    right->addRow(QStringLiteral("TCP Option"), TCPOptionComBo);
    right->addRow(QStringLiteral("UDP Option"), UDPOptionComBo);
    right->addRow(QStringLiteral("TCP or UDP Source Port Mask"), TCPUDPSrcMaskEdit);
    right->addRow(QStringLiteral("TCP or UDP Destination Port Mask"), TCPUDPDstPortMaskEdit);
    right->addRow(QStringLiteral("TCP Flag Bit"), TCPFlagBitOptionComBo);
    right->addRow(QStringLiteral("TCP Flag Bit Mask"), TCPFlagBitMaskEdit);
    right->addRow(QStringLiteral("Protocol ID Option"), ProOptionComBo);
    right->addRow(QStringLiteral("Protocol ID"), ProtoIDEdit);
    right->addRow(QStringLiteral("Protocol ID Mask"), ProIDMaskEdit);
    auto* fields = new QHBoxLayout;
    fields->addLayout(left);
    fields->addLayout(right);
    layOut(fields);

    guarded([this] {
        // One key column, the profile ID.
        NvSNMPRequest2Edits& b = bindList(kIpProfiles, 1);
        b.asynchronous = false;
        b.bindEdits(ImId, "%i{n1x14l2}", IPIDEdit);
        b.bindComboBox(ImState, IpAddMaskStateComboBox);
        b.bindEdits(ImSrcMask, "%s", IpAddMaskSrcEdit);
        b.bindEdits(ImDstMask, "%s", IpAddMaskDstEdit);
        b.bindComboBox(ImUseDscp, UseDSCPComBo);
        b.bindComboBox(ImProtocol, UseProTypeComBo);
        b.bindComboBox(ImTcpOption, TCPOptionComBo);
        b.bindComboBox(ImUdpOption, UDPOptionComBo);
        b.bindEdits(ImSrcPortMask, "%s", TCPUDPSrcMaskEdit);
        b.bindEdits(ImDstPortMask, "%s", TCPUDPDstPortMaskEdit);
        b.bindComboBox(ImTcpFlag, TCPFlagBitOptionComBo);
        b.bindEdits(ImFlagMask, "%i", TCPFlagBitMaskEdit);
        b.bindComboBox(ImProtoIdOption, ProOptionComBo);
        b.bindEdits(ImProtoId, "%i", ProtoIDEdit);
        b.bindEdits(ImProtoIdMask, "%s", ProIDMaskEdit);
        b.bindComboBox(ImRowStatus, RowStatusComBo);
        // clearFields runs only after every combo is bound, so its presets act on bound widgets.
        clearFields();
        startList({SetBtn, BT_Delete});
        setIdleControls({BT_Add, IPIDEdit});
        followSelection();
    });
}

// Blanks all eight edits and selects each combo by text. If a combo lacks the text, findText
// returns -1, and setCurrentIndex(-1) leaves it with no selection. Row Status is preset to active,
// so Add passes its createAndGo check only after the user changes it.
void TIPMaskInformationForm::clearFields() {
    for (QLineEdit* edit : {IPIDEdit, IpAddMaskSrcEdit, IpAddMaskDstEdit, TCPUDPSrcMaskEdit,
                            TCPUDPDstPortMaskEdit, TCPFlagBitMaskEdit, ProtoIDEdit, ProIDMaskEdit})
        edit->clear();
    auto preset = [](QComboBox* combo, const char* text) {
        combo->setCurrentIndex(combo->findText(QLatin1String(text)));
    };
    preset(IpAddMaskStateComboBox, "other");
    preset(UseDSCPComBo, "disabled");
    preset(UseProTypeComBo, "none");
    preset(TCPOptionComBo, "other");
    preset(UDPOptionComBo, "other");
    preset(TCPFlagBitOptionComBo, "disable");
    preset(ProOptionComBo, "disable");
    preset(RowStatusComBo, "active");
}

// Does nothing without a table. Any failed check returns before the masks are rewritten or
// anything is written.
void TIPMaskInformationForm::BT_AddClick() {
    if (!table_)
        return;
    // The four settings are read once, each through the option list its column declares; every
    // check below compares against these locals.
    const int state = shownValue(IpAddMaskStateComboBox, optIpAddressMaskState);
    const int protocol = shownValue(UseProTypeComBo, optUseProtocolType);
    const int tcp = shownValue(TCPOptionComBo, optTcpUdpOption);
    const int udp = shownValue(UDPOptionComBo, optTcpUdpOption);
    // Port masks are considered only for the TCP and UDP protocols.
    const bool ports = protocol == ProtoTcp || protocol == ProtoUdp;
    // True when either the TCP or the UDP option equals a or b, whatever the protocol. Example:
    // protocol TCP, tcp = other and udp = PortDst still gives either(PortDst, PortDstSrc) true, so
    // the destination port mask is checked.
    auto either = [&](int a, int b) { return tcp == a || tcp == b || udp == a || udp == b; };
    // Captures nothing, so it converts to the function pointer emptyOr takes.
    auto quad = [](std::string_view t) { return nvcheck::isDottedQuad(t); };
    const bool pass = passChecks(
        this,
        {
            {[this] { return !IPIDEdit->text().isEmpty(); }, "IP Mask ID must be set.", IPIDEdit},
            {[&] {
                 // The source mask is checked only when the state is StateSrc or StateDstSrc, and
                 // even then an empty edit passes; with StateDst any source text is accepted.
                 return !(state == StateSrc || state == StateDstSrc) ||
                        emptyOr(IpAddMaskSrcEdit, quad);
             },
             "Please input a valid ip", IpAddMaskSrcEdit},
            {[&] {
                 // Mirror of the source check, for StateDst or StateDstSrc.
                 return !(state == StateDst || state == StateDstSrc) ||
                        emptyOr(IpAddMaskDstEdit, quad);
             },
             "Please input a valid ip", IpAddMaskDstEdit},
            {[&] {
                 // The protocol ID mask is checked with nvcheck::isHex and 8 only when the
                 // protocol is ProtoId and the protocol ID option reads On.
                 return protocol != ProtoId || shownValue(ProOptionComBo, optEnableDisable) != On ||
                        emptyOr(ProIDMaskEdit,
                                [](std::string_view t) { return nvcheck::isHex(t, 8); });
             },
             "Invalid Mask!", ProIDMaskEdit},
            {[&] {
                 // A typed protocol ID must be a number from 0 to 255, but only under ProtoId.
                 // Unlike the mask above, the option combo is not consulted.
                 return protocol != ProtoId || emptyOr(ProtoIDEdit, [](std::string_view t) {
                            return nvcheck::isNumberIn(t, 0, 255);
                        });
             },
             "Please input a valid value", ProtoIDEdit},
            {[&] {
                 // Checked with nvcheck::isHex and 4 only for TCP or UDP, and only when one of the
                 // two options names PortDst or PortDstSrc.
                 return !ports || !either(PortDst, PortDstSrc) ||
                        emptyOr(TCPUDPDstPortMaskEdit,
                                [](std::string_view t) { return nvcheck::isHex(t, 4); });
             },
             "Invalid Mask!", TCPUDPDstPortMaskEdit},
            {[&] {
                 // Source counterpart: PortSrc or PortDstSrc in either option.
                 return !ports || !either(PortSrc, PortDstSrc) ||
                        emptyOr(TCPUDPSrcMaskEdit,
                                [](std::string_view t) { return nvcheck::isHex(t, 4); });
             },
             "Invalid Mask!", TCPUDPSrcMaskEdit},
            {[&] {
                 // A typed flag mask must be 0 to 63, checked only when the protocol is TCP and
                 // the flag combo reads On.
                 return protocol != ProtoTcp ||
                        shownValue(TCPFlagBitOptionComBo, optEnableDisable) != On ||
                        emptyOr(TCPFlagBitMaskEdit,
                                [](std::string_view t) { return nvcheck::isNumberIn(t, 0, 63); });
             },
             "Please input a valid value", TCPFlagBitMaskEdit},
            {[this] {
                 // The duplicate-ID and createAndGo checks come after all field checks in this
                 // list.
                 return !listed({{ImId, IPIDEdit->text()}});
             },
             "There is already a record with the same IP Mask ID. Please modified it.", IPIDEdit},
            {[this] { return RowStatusComBo->currentIndex() == kCreateAndGo; },
             "Row Status must be createAndGo.", RowStatusComBo},
        });
    if (!pass)
        return;
    // Masks go out in their canonical form ("010.0.0.1" as 10.0.0.1).
    canonicalizeQuads({IpAddMaskSrcEdit, IpAddMaskDstEdit});
    // The typed flags are taken after canonicalization and only say whether each edit holds text.
    // ipMaskLeftOut gets them with the combo values to pick the columns left out of the write.
    writeLeavingOut(ipMaskLeftOut({
        .state = state,
        .protocol = protocol,
        .tcpOption = tcp,
        .udpOption = udp,
        .tcpFlag = shownValue(TCPFlagBitOptionComBo, optEnableDisable),
        .protoIdOption = shownValue(ProOptionComBo, optEnableDisable),
        .srcMaskTyped = !IpAddMaskSrcEdit->text().isEmpty(),
        .dstMaskTyped = !IpAddMaskDstEdit->text().isEmpty(),
        .srcPortMaskTyped = !TCPUDPSrcMaskEdit->text().isEmpty(),
        .dstPortMaskTyped = !TCPUDPDstPortMaskEdit->text().isEmpty(),
        .flagMaskTyped = !TCPFlagBitMaskEdit->text().isEmpty(),
        .protoIdTyped = !ProtoIDEdit->text().isEmpty(),
        .protoIdMaskTyped = !ProIDMaskEdit->text().isEmpty(),
    }));
}

void TIPMaskInformationForm::BT_DeleteClick() {
    // Removal of the selected row goes through the Row Status column and its combo.
    destroySelected(ImRowStatus, RowStatusComBo);
}

/*
 * Edits a switch's layer-2 settings through three scalar bindings with asynchronous off: a main
 * group of twelve variables, and one-variable groups for the web and telnet TCP ports. Each row
 * pairs a check box with a combo box or line edit, and three TCheckedFields sets record which rows
 * are ticked, so that Set writes only those. Set is refused when a ticked field is empty. readAll
 * and SetButtonClick read the main group first, because whether the port groups are read or
 * written depends on the state combos that read fills. applyPortRule keeps a port row disabled and
 * unticked while its server reads "disabled".
 */
#include "gui/features/misc/TLayer2ControlForm.h"

#include "core/NvAccessGuard.h"
#include "core/NvSession.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

namespace {

// Values for "Clean All Statistic Counter"; the {0, nullptr} entry closes the list.
constexpr NvOptionEntry kNormalActive[] = {{1, "normal"}, {2, "active"}, {0, nullptr}};
// constinit forces constant initialisation, so the list exists before kMainGroup, which points at
// it, is built.
constinit const NvOptionList optNormalActive(kNormalActive);

// The argument is pasted as given, not stringised, so callers pass a quoted suffix, and one with
// its own dot such as "13.1" works.
#define KX_L2(n) "1.3.6.1.4.1.99321.11.70.5.2.1.2." n
// Row order must match TLayer2ControlForm::Var, IgmpSnooping 0 to IpAutoConfig 11, because the
// bindings below and the mainRows numbering both use these positions.
const NvSNMPVarDesc kMainGroup[] = {
    {KX_L2("2"), "IGMP Snooping", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {KX_L2("3"), "IGMP Snooping McstRTOnly", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {KX_L2("4"), "RMON State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {KX_L2("5"), "Clean All Statistic Counter", SYNTAX_INTEGER, ACCESS_READWRITE, &optNormalActive},
    {KX_L2("6"), "VLAN ID Of FDB TBL", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_L2("7"), "Management VLAN ID", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_L2("8"), "MAC Notify State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {KX_L2("9"), "MAC Notify History Size", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_L2("10"), "MAC Notify Interval", SYNTAX_INTEGER, ACCESS_READWRITE},
    {KX_L2("13.1"), "Web State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {KX_L2("14.1"), "Telnet State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {KX_L2("15"), "IP Auto Config", SYNTAX_INTEGER, ACCESS_READWRITE, &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
// The ports sit outside kMainGroup so they can be read or written only while their server is
// enabled. Each port group's single variable is index 0.
const NvSNMPVarDesc kWebGroup[] = {
    {KX_L2("13.2"), "Web TCP Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
const NvSNMPVarDesc kTelnetGroup[] = {
    {KX_L2("14.2"), "Telnet TCP Port", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
#undef KX_L2

// Compared with the state combos' current text, so they must equal the option text the binding
// puts in those combos. Any other text, including an empty combo, matches neither.
const QString kEnabled = QStringLiteral("enabled");
const QString kDisabled = QStringLiteral("disabled");

// How long a device takes to restart its web or telnet server.
constexpr unsigned long kSettleMs = 800;
// The longer pause, chosen in writeOrSettle when the session uses SNMP version 3.
constexpr unsigned long kSettleMsV3 = 1500;

} // namespace

TLayer2ControlForm::TLayer2ControlForm(const FeatureContext& context)
    : TScalarFeatureForm(context, kDesignedWidth, kDesignedHeight) {
    setObjectName(QStringLiteral("Layer2ControlForm"));
    setWindowTitle(QStringLiteral("Layer2 Control: ") + context.addressText);
    auto* grid = new QGridLayout;
    int line = 0;
    // Adds one grid row: check box in column 0, label in column 1 and field in column 2. It then
    // moves line on, so rows appear in call order. Each field is made before its row so that row
    // can place it.
    auto row = [&](const char* box, const QString& label, QWidget* field) {
        auto* b = designed<QCheckBox>(box, this);
        grid->addWidget(b, line, 0);
        grid->addWidget(new QLabel(label, this), line, 1);
        grid->addWidget(field, line, 2);
        ++line;
        return b;
    };
    auto combo = [this](const char* name) { return designed<QComboBox>(name, this); };
    auto edit = [this](const char* name) { return designed<QLineEdit>(name, this); };
    IGMPComBo = combo("IGMPComBo");
    CheckBox1 = row("CheckBox1", QStringLiteral("IGMP Snooping State"), IGMPComBo);
    SnoopingComBo = combo("SnoopingComBo");
    CheckBox2 =
        row("CheckBox2", QStringLiteral("Snooping Multicast Route Only State"), SnoopingComBo);
    RmonComBo = combo("RmonComBo");
    CheckBox3 = row("CheckBox3", QStringLiteral("RMON State"), RmonComBo);
    CleanComBo = combo("CleanComBo");
    CheckBox4 = row("CheckBox4", QStringLiteral("Clean All Statistic Counter"), CleanComBo);
    VlanEdit = edit("VlanEdit");
    CheckBox5 = row("CheckBox5", QStringLiteral("VLAN ID Of FDB Table [1-4094]"), VlanEdit);
    edtMVlanID = edit("edtMVlanID");
    CheckBox11 = row("CheckBox11", QStringLiteral("Management Vlan ID [1-4094]"), edtMVlanID);
    cbxMACNotify = combo("cbxMACNotify");
    CheckBox12 = row("CheckBox12", QStringLiteral("MAC Notification"), cbxMACNotify);
    edtNotifySize = edit("edtNotifySize");
    CheckBox13 =
        row("CheckBox13", QStringLiteral("MAC Notify History Size [1-500]"), edtNotifySize);
    edtNotifyInterval = edit("edtNotifyInterval");
    CheckBox14 = row("CheckBox14", QStringLiteral("MAC Notify Interval"), edtNotifyInterval);
    WebStateComBo = combo("WebStateComBo");
    CheckBox6 = row("CheckBox6", QStringLiteral("Web State"), WebStateComBo);
    WebPortEdit = edit("WebPortEdit");
    CheckBox7 = row("CheckBox7", QStringLiteral("Web Port"), WebPortEdit);
    TelStateComBo = combo("TelStateComBo");
    CheckBox8 = row("CheckBox8", QStringLiteral("Telnet State"), TelStateComBo);
    TelPortEdit = edit("TelPortEdit");
    CheckBox9 = row("CheckBox9", QStringLiteral("Telnet Port"), TelPortEdit);
    IPConfigComBo = combo("IPConfigComBo");
    CheckBox10 = row("CheckBox10", QStringLiteral("IP Auto Config"), IPConfigComBo);
    // Kept by the design, never shown or bound.
    cbxPOE = combo("cbxPOE");
    CheckBox15 = designed<QCheckBox>("CheckBox15", this);
    lbPOE = designed<QLabel>("lbPOE", QStringLiteral("PoE State"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{cbxPOE, CheckBox15, lbPOE})
        w->hide();

    addMemo()->setMaximumHeight(80);
    GetButton =
        addButton("GetButton", QStringLiteral("Refresh"), &TLayer2ControlForm::GetButtonClick);
    SetButton =
        addButton("SetButton", QStringLiteral("Set Checked"), &TLayer2ControlForm::SetButtonClick);
    CheckAllButton = addButton("CheckAllButton", QStringLiteral("Check All"),
                               &TLayer2ControlForm::CheckAllButtonClick);
    ClearButton = addButton("ClearButton", QStringLiteral("Clear Checked"),
                            &TLayer2ControlForm::ClearButtonClick);
    CloseButton = addCloseButton("CloseButton");
    layOut(grid);

    // One message shared by every row, shown by emptyFieldRefused when a ticked row's field is
    // empty.
    const QString empty = QStringLiteral("Some Checked fields are empty.");
    // This order follows Var, not the grid. Numbers are given by position below, so CheckBox11
    // (management VLAN) gets 5 = ManagementVlan, while CheckBox7 and CheckBox9, the port rows,
    // belong to their own groups.
    const std::pair<QCheckBox*, QWidget*> mainRows[] = {
        {CheckBox1, IGMPComBo},     {CheckBox2, SnoopingComBo},  {CheckBox3, RmonComBo},
        {CheckBox4, CleanComBo},    {CheckBox5, VlanEdit},       {CheckBox11, edtMVlanID},
        {CheckBox12, cbxMACNotify}, {CheckBox13, edtNotifySize}, {CheckBox14, edtNotifyInterval},
        {CheckBox6, WebStateComBo}, {CheckBox8, TelStateComBo},  {CheckBox10, IPConfigComBo},
    };
    int variable = 0;
    for (const auto& [box, field] : mainRows)
        mainRows_.add({box, field, variable++, empty});
    // Each port row refers to variable 0, the only one in its group.
    webRow_.add({CheckBox7, WebPortEdit, 0, empty});
    telnetRow_.add({CheckBox9, TelPortEdit, 0, empty});

    // Any change of these three combos re-runs applyPortRule. That includes a change made by a
    // read, and the IP auto-config combo, though applyPortRule itself looks only at the web and
    // telnet combos.
    connect(WebStateComBo, &QComboBox::currentIndexChanged, this,
            &TLayer2ControlForm::applyPortRule);
    connect(TelStateComBo, &QComboBox::currentIndexChanged, this,
            &TLayer2ControlForm::applyPortRule);
    connect(IPConfigComBo, &QComboBox::currentIndexChanged, this,
            &TLayer2ControlForm::applyPortRule);
    // "RMON State" may read otherwise now.
    connect(this, &QDialog::finished, this, [this] {
        // The callback is optional in the context, so it is tested before it is called.
        if (this->context().rmonMenuState)
            this->context().rmonMenuState();
    });
    // All three bindings are made in one guarded call; if it fails early, main_ stays null, which
    // readAll and SetButtonClick check.
    guarded([this] {
        // Gives every group the same settings: asynchronous off and status text into Memo1.
        auto make = [this](const NvSNMPVarDesc* table) {
            NvSNMPRequest2Edits& b = addBinding(table, SVT_SV);
            b.asynchronous = false;
            b.setStatusTarget(Memo1);
            return &b;
        };
        main_ = make(kMainGroup);
        web_ = make(kWebGroup);
        telnet_ = make(kTelnetGroup);
        main_->bindComboBox(IgmpSnooping, IGMPComBo);
        main_->bindComboBox(McstRouteOnly, SnoopingComBo);
        main_->bindComboBox(RmonState, RmonComBo);
        main_->bindComboBox(CleanCounters, CleanComBo);
        main_->bindEdits(FdbVlan, "%i{n1x4094l4}", VlanEdit);
        main_->bindEdits(ManagementVlan, "%i{n1x4094l4}", edtMVlanID);
        main_->bindComboBox(MacNotify, cbxMACNotify);
        main_->bindEdits(NotifySize, "%i{n1x500l3}", edtNotifySize);
        main_->bindEdits(NotifyInterval, "%i{n1x2147483647}", edtNotifyInterval);
        main_->bindComboBox(WebState, WebStateComBo);
        main_->bindComboBox(TelnetState, TelStateComBo);
        main_->bindComboBox(IpAutoConfig, IPConfigComBo);
        web_->bindEdits(0, "%i{n1x65535}", WebPortEdit);
        telnet_->bindEdits(0, "%i{n1x65535}", TelPortEdit);
    });
    // If the guarded call above left main_ null, readAll returns without reading.
    readAll();
}

// For web and telnet in turn: "disabled" clears, disables and unticks the port row, so Set cannot
// write it. "enabled" turns the row back on. Any other text, such as an empty combo before the
// first read, leaves the row as it was.
void TLayer2ControlForm::applyPortRule() {
    const std::pair<QComboBox*, std::pair<QLineEdit*, QCheckBox*>> rules[] = {
        {WebStateComBo, {WebPortEdit, CheckBox7}}, {TelStateComBo, {TelPortEdit, CheckBox9}}};
    for (const auto& [state, port] : rules) {
        const QString text = state->currentText();
        if (text == kDisabled) {
            port.first->clear();
            port.first->setEnabled(false);
            port.second->setChecked(false);
            port.second->setEnabled(false);
        } else if (text == kEnabled) {
            port.first->setEnabled(true);
            port.second->setEnabled(true);
        }
    }
}

void TLayer2ControlForm::readAll() {
    if (!main_)
        return;
    // The main read comes first: it fills the state combos that the two tests below read.
    guarded([this] { main_->get(); });
    // Runs between the reads so the port rows already match the state just read. A port whose
    // server is not "enabled" is not read and stays cleared.
    applyPortRule();
    if (WebStateComBo->currentText() == kEnabled)
        guarded([this] { web_->get(); });
    if (TelStateComBo->currentText() == kEnabled)
        guarded([this] { telnet_->get(); });
}

void TLayer2ControlForm::GetButtonClick() {
    whenReady([this] { readAll(); });
}

void TLayer2ControlForm::CheckAllButtonClick() {
    for (TCheckedFields* rows : {&mainRows_, &webRow_, &telnetRow_})
        rows->checkAll();
}

void TLayer2ControlForm::ClearButtonClick() {
    for (TCheckedFields* rows : {&mainRows_, &webRow_, &telnetRow_})
        rows->clear();
}

// Checks the main rows, then web, then telnet, and stops at the first ticked row with an empty
// field. Focus moves only to an enabled field, since a disabled widget takes no focus.
bool TLayer2ControlForm::emptyFieldRefused() {
    for (const TCheckedFields* rows : {&mainRows_, &webRow_, &telnetRow_}) {
        if (const TCheckedFields::Row* r = rows->firstTickedEmpty()) {
            platform().message(this, r->emptyMessage);
            if (r->field->isEnabled())
                r->field->setFocus();
            return true;
        }
    }
    return false;
}

// Does nothing unless the server's state combo reads "enabled". A ticked port box writes the group
// at once. Otherwise the port is read, then cleared and locked for the pause, then read again.
void TLayer2ControlForm::writeOrSettle(NvSNMPRequest2Edits& group, QComboBox* state, QCheckBox* box,
                                       QLineEdit* port) {
    if (state->currentText() != kEnabled)
        return;
    if (box->isChecked()) {
        guarded([&group] { group.set(true, true); });
        return;
    }
    guarded([&group] { group.get(); });
    // A server just enabled answers for its port only once it runs.
    port->clear();
    port->setReadOnly(true);
    // msleep blocks the thread that runs it for 800 ms, or 1500 ms under SNMPv3. With both servers
    // enabled and neither port ticked, one Set waits 1.6 s, or 3 s under SNMPv3.
    QThread::msleep(sessionSecurity.version == snmpVersion::V3 ? kSettleMsV3 : kSettleMs);
    port->setReadOnly(false);
    guarded([&group] { group.get(); });
}

// Order of a Set: refuse on an empty ticked field, write the ticked main rows, reread the main
// group, apply the port rule, then handle web and then telnet.
void TLayer2ControlForm::SetButtonClick() {
    if (!main_)
        return;
    whenReady([this] {
        // An empty ticked field stops the write: it has nothing to send.
        if (emptyFieldRefused())
            return;
        // With no main row ticked, nothing is sent for the main group. The guard is declared
        // inside this block, so it ends after the write and before the reread.
        if (!mainRows_.ticked().empty()) {
            NvAccessGuard guard(main_->request.varList);
            // Every unticked main variable is excluded from the request's list, so set() sends
            // only the ticked ones.
            for (int v : mainRows_.unticked())
                guard.exclude(v);
            guarded([this] { main_->set(false, true); });
        }
        // Read even when nothing was written, so the state combos are current before applyPortRule
        // and writeOrSettle test them.
        guarded([this] { main_->get(); });
        applyPortRule();
        writeOrSettle(*web_, WebStateComBo, CheckBox7, WebPortEdit);
        writeOrSettle(*telnet_, TelStateComBo, CheckBox9, TelPortEdit);
    });
}

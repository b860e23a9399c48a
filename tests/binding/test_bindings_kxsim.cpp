// The bindings against kx-sim: get and set in both modes with a memo, a
// status bar and a status-bar panel as targets, an asynchronous table walk
// into a list view that then edits the selected row, and failures reported.
#include "EventWait.h"
#include "KxSimAgent.h"
#include "RaisedCode.h"
#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "core/NvOptionList.h"
#include "core/NvSession.h"
#include "core/OptionLists.h"
#include "gui/binding/NvOptionControls.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTreeWidget>

#include <memory>

namespace {

using kxtest::settle;

// The list ends with the null-named entry. 0x33 is 51, the byte the agent holds at offset 2 of
// Test Octets, which the first test reads back as "level-51".
constexpr NvOptionEntry kLevels[] = {{7, "level-7"}, {0x33, "level-51"}, {0, nullptr}};
const NvOptionList gLevels(kLevels);

// Prefix of the scalar OIDs; each descriptor appends its last arc by string-literal concatenation.
#define SCALAR "1.3.6.1.4.1.99321.99.2.1."
const NvSNMPVarDesc kScalars[] = {
    {SCALAR "1", "Test State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {SCALAR "2", "Test Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {SCALAR "3", "Test Octets", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {SCALAR "4", "Test Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {SCALAR "5", "Test Ticks", SYNTAX_TIMETICKS, ACCESS_READWRITE},
    {SCALAR "6", "Test Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {SCALAR "7", "Test Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};
// Positions in kScalars, used both as binding indexes and as indexes into what device() returns.
enum { State, Ports, Octets, Name, Ticks, Address, Mode };

// Values a write may replace whole or in part.
const NvSNMPVarDesc kWhole[] = {
    {SCALAR "3", "Test Octets", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {SCALAR "8", "Test Object", SYNTAX_OBJECTID, ACCESS_READWRITE},
    {SCALAR "6", "Test Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// Positions in kWhole, in the order of its descriptors.
enum { WholeOctets, WholeObject, WholeAddress };

// Numbers and dates kept in octet strings, and the same objects as plain
// octets for reading what the device holds.
const NvSNMPVarDesc kInOctets[] = {
    {SCALAR "9", "Test Double", SYNTAX_DOUBLE, ACCESS_READWRITE},
    {SCALAR "10", "Test Date", SYNTAX_DATETIME, ACCESS_READWRITE},
    {SCALAR "11", "Test Day Count", SYNTAX_BCDATETIME, ACCESS_READWRITE},
    {SCALAR "4", "Test Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// The same objects as kInOctets, read as plain octet strings, so device() shows the bytes the
// agent really holds, empty or not.
const NvSNMPVarDesc kInOctetsRaw[] = {
    {SCALAR "9", "Test Double", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {SCALAR "10", "Test Date", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {SCALAR "11", "Test Day Count", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {SCALAR "4", "Test Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
enum { InDouble, InDate, InDayCount, InName };

// Column prefix of the test table; a column's OID plus ".1" names that column in row 1, as the
// snmpset in the last test uses.
#define ROW "1.3.6.1.4.1.99321.99.2.2.1."
const NvSNMPVarDesc kRows[] = {
    {ROW "1", "Row Index", SYNTAX_INTEGER, ACCESS_READONLY},
    {ROW "2", "Row Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {ROW "3", "Row State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {nullptr, nullptr, 0, 0},
};

// "Get: (NvSNMP++) Ok! Request:NAME. Receive at 03:04:05 PM."
QRegularExpression outcome(const QString& operation, const QString& request) {
    // The operation is inserted unescaped and the request text escaped, and the whole line must
    // match, ending with a 12-hour receive time. An empty request, as for an unnamed list, puts
    // the period straight after "Ok!".
    return QRegularExpression("^" + operation + R"(: \(NvSNMP\+\+\) Ok!)" +
                              QRegularExpression::escape(request) +
                              R"(\. Receive at \d\d:\d\d:\d\d [AP]M\.$)");
}

// Each test gets a fresh simulated agent on its own port and a fresh session pointed at it.
class BindingOnKxSim : public ::testing::Test {
protected:
    void SetUp() override {
        resetMessageTables();
        kxtest::KxSimOptions options;
        options.profile = KX_SOURCE_DIR "/tests/binding/binding.kxsim";
        // The simulator must exist before its port is copied into the session device below.
        sim_ = std::make_unique<kxtest::KxSimAgent>(options);
        // Session state goes under the per-test temporary directory.
        startSnmpSession(state_.path().string());
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(sim_->port());
        // Security is reset to its defaults first, then only the version is changed.
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
    }

    // The device's values of a scalar group, read afresh.
    static std::vector<std::string> device(const NvSNMPVarDesc* table) {
        NvSNMPRequest reader;
        reader.varList.assign(NvSNMPVarList(table, SVT_SV, 0));
        // Option lists are dropped so values come back as raw numbers, e.g. State as "2" rather
        // than option text.
        for (int i = 0; i < reader.varList.count(); ++i)
            reader.varList.item(i).optionList = nullptr;
        // A separate request does the reading, so the values reflect the agent and not the binding
        // under test.
        reader.getStep(true);
        std::vector<std::string> values;
        for (int i = 0; i < reader.varList.count(); ++i)
            values.push_back(reader.varList.item(i).value);
        return values;
    }

    // Holds the session state written by startSnmpSession.
    kxtest::TempDir state_{"kx-binding"};
    std::unique_ptr<kxtest::KxSimAgent> sim_;
    // Collects the texts of message boxes; the failure test counts them.
    kxtest::RecordingPlatform platform_;
    // Parent of every widget the tests create, so they are freed with the fixture.
    QWidget window_;
};

} // namespace

TEST_F(BindingOnKxSim, SynchronousGetAndSetOfEveryKindWithAMemo) {
    NvSNMPRequest2Edits binding(&window_);
    // In blocking mode get and set finish before returning, so busy is already false and values
    // can be checked at once.
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(kScalars, SVT_SV, 0));
    binding.request.varList.name = "Test Scalars";
    auto* memo = new QPlainTextEdit(&window_);
    binding.setStatusTarget(memo);

    auto* state = new QCheckBox(&window_);
    std::vector<QCheckBox*> ports;
    // One box per bit of the 32 listed in the bit list; clearing them all writes the four zero
    // bytes "00000000".
    for (int i = 0; i < 32; ++i)
        ports.push_back(new QCheckBox(&window_));
    auto* level = new QComboBox(&window_);
    auto* name = new QLineEdit(&window_);
    std::vector<QLineEdit*> ticks, address;
    for (int i = 0; i < 5; ++i)
        ticks.push_back(new QLineEdit(&window_));
    for (int i = 0; i < 4; ++i)
        address.push_back(new QLineEdit(&window_));
    auto* mode = new QGroupBox(&window_);

    binding.bindCheckBox(State, state);
    binding.bindCheckBoxList(Ports,
                             "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,"
                             "26,27,28,29,30,31",
                             ports);
    // Byte offset 2 is read as an unsigned 8-bit value, so 0x33 shows as level-51. Choosing index
    // 0 (7) writes only that byte, turning 112233445566 into 112207445566.
    binding.bindPartialComboBox(Octets, 2, SYNTAX_UINT8, &gLevels, level);
    binding.bindEdits(Name, "%s{l32}", name);
    // Five fields for a TimeTicks value: the read shows 2,3,4,5,6, which the agent reports as 2
    // days, 3:04:05.06.
    binding.bindEdits(Ticks, "%u%u%u%u%u", ticks);
    binding.bindEdits(Address, "%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}%i{n0x255l3}", address);
    // Reads as "disabled"; selecting index 2 writes 3.
    binding.bindRadioGroup(Mode, mode);

    binding.get();
    EXPECT_FALSE(binding.busy);
    EXPECT_EQ(binding.rowCount, 1);
    EXPECT_TRUE(state->isChecked());
    EXPECT_TRUE(ports[0]->isChecked());
    EXPECT_TRUE(ports[31]->isChecked());
    EXPECT_FALSE(ports[1]->isChecked());
    EXPECT_EQ(level->currentText(), "level-51");
    EXPECT_EQ(name->text(), "switch-one");
    QStringList shown;
    for (auto* e : ticks)
        shown << e->text();
    EXPECT_EQ(shown.join(","), "2,3,4,5,6");
    EXPECT_EQ(address[3]->text(), "3");
    EXPECT_EQ(radioGroupText(mode, radioGroupIndex(mode)), "disabled");

    // Every control is changed except the ticks, which are written back with the values read.
    state->setChecked(false);
    for (auto* box : ports)
        box->setChecked(false);
    level->setCurrentIndex(0);
    name->setText("ab");
    address[3]->setText("9");
    setRadioGroupIndex(mode, 2);
    binding.set(true, true);
    EXPECT_FALSE(binding.busy);

    const std::vector<std::string> now = device(kScalars);
    EXPECT_EQ(now[State], "2");
    EXPECT_EQ(now[Ports], "00000000");
    EXPECT_EQ(now[Octets], "112207445566"); // only byte 2 changed
    EXPECT_EQ(now[Name], "ab");
    EXPECT_EQ(now[Ticks], "2 days, 3:04:05.06");
    EXPECT_EQ(now[Address], "10.1.2.9");
    EXPECT_EQ(now[Mode], "3");

    // The memo gets one line per finished operation: the get, then the set.
    const QStringList lines = memo->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(outcome("Get", " Request:Test Scalars").match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_TRUE(outcome("Set", " Request:Test Scalars").match(lines[1]).hasMatch())
        << lines[1].toStdString();
}

TEST_F(BindingOnKxSim, NothingSelectedInAComboSendsNothingForIt) {
    NvSNMPRequest2Edits binding(&window_);
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(kScalars, SVT_SV, 0));
    auto* state = new QComboBox(&window_);
    auto* name = new QLineEdit(&window_);
    binding.bindComboBox(State, state);
    binding.bindEdits(Name, "%s", name);
    binding.get();
    EXPECT_EQ(state->currentText(), "enabled");
    // With no item chosen, State is left out of the set, so the agent keeps the 3 it held while
    // Name is still written.
    state->setCurrentIndex(-1);
    name->setText("renamed");
    binding.set(true, true);
    const std::vector<std::string> now = device(kScalars);
    EXPECT_EQ(now[State], "3");
    EXPECT_EQ(now[Name], "renamed");
}

TEST_F(BindingOnKxSim, AsynchronousGetAndSetWithAStatusBarAndAPanel) {
    NvSNMPRequest2Edits binding(&window_);
    binding.request.varList.assign(NvSNMPVarList(kScalars, SVT_SV, 0));
    auto* bar = new QStatusBar(&window_);
    auto* panel = new QLabel(bar);
    bar->addWidget(panel);
    auto* name = new QLineEdit(&window_);
    binding.bindEdits(Name, "%s{l32}", name);
    int gets = 0, sets = 0;
    binding.onGetDone = [&](NvSNMPRequest2Controls*, const NvSNMPError& e) {
        EXPECT_EQ(e.code, 0);
        ++gets;
    };
    binding.onSetDone = [&](NvSNMPRequest2Controls*, const NvSNMPError& e) {
        EXPECT_EQ(e.code, 0);
        ++sets;
    };

    binding.setStatusTarget(bar);
    binding.get();
    // asynchronous is left at its default here, so the get returns still busy; settle waits until
    // the answer has been handled.
    EXPECT_TRUE(binding.busy);
    ASSERT_TRUE(settle(binding));
    EXPECT_EQ(gets, 1);
    EXPECT_EQ(name->text(), "switch-one");
    // The list has no name: " Request:[VARLIST]" goes.
    EXPECT_TRUE(outcome("Get", "").match(bar->currentMessage()).hasMatch())
        << bar->currentMessage().toStdString();

    // The same binding is switched to the label inside the bar, so the set's outcome lands in the
    // label's text, not the bar's message.
    binding.setStatusTarget(panel);
    name->setText("async name");
    binding.set(true, true);
    ASSERT_TRUE(settle(binding));
    EXPECT_EQ(sets, 1);
    EXPECT_EQ(gets, 1); // a scalar group is not read again
    EXPECT_TRUE(outcome("Set", "").match(panel->text()).hasMatch()) << panel->text().toStdString();
    EXPECT_EQ(device(kScalars)[Name], "async name");
}

TEST_F(BindingOnKxSim, AsynchronousTableWalkIntoAListViewThatEditsTheSelectedRow) {
    NvSNMPRequest2Edits binding(&window_);
    // This list walks the table into rows. Its columns follow kRows, so the edit and combo below
    // bind columns 1 and 2.
    binding.request.varList.assign(NvSNMPVarList(kRows, MVT_FMV, 1));
    binding.request.varList.name = "Test Rows";
    auto* view = new QTreeWidget(&window_);
    auto* memo = new QPlainTextEdit(&window_);
    auto* name = new QLineEdit(&window_);
    auto* state = new QComboBox(&window_);
    int selections = 0;
    // Installed before the binding attaches, to show that attaching keeps the view's own handler.
    setControlHandler(view, NvControlEvent::Select, [&](QWidget*) { ++selections; });
    binding.attachListView(view);
    binding.bindEdits(1, "%s{l16}", name);
    binding.bindComboBox(2, state);
    binding.setStatusTarget(memo);
    binding.onGetDone = [](NvSNMPRequest2Controls*, const NvSNMPError& e) { EXPECT_EQ(e.code, 0); };

    // Columns and captions exist as soon as the view is attached, before any read.
    EXPECT_EQ(view->headerItem()->text(1), "Row Name");
    binding.get();
    ASSERT_TRUE(settle(binding));
    EXPECT_EQ(binding.rowCount, 3);
    ASSERT_EQ(view->topLevelItemCount(), 3);
    EXPECT_EQ(view->topLevelItem(0)->text(0), "1");
    EXPECT_EQ(view->topLevelItem(2)->text(1), "gamma");
    EXPECT_EQ(view->topLevelItem(1)->text(2), "disabled");
    EXPECT_FALSE(name->isEnabled()); // locked until a row is selected
    EXPECT_FALSE(state->isEnabled());

    // The view's own selection handler keeps working.
    const int before = selections;
    // Selecting row 2 fires both the view's handler and the binding, which unlocks the controls
    // and fills them from that row.
    view->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(selections, before + 1);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), "beta");
    EXPECT_EQ(state->currentText(), "disabled");

    name->setText("BETA");
    state->setCurrentIndex(state->findText("enabled"));
    // The set writes to the selected row and the table is then read again, so the view shows the
    // new values and the other rows unchanged.
    binding.set(true, true);
    ASSERT_TRUE(settle(binding));
    // A table is read again after a set.
    ASSERT_EQ(view->topLevelItemCount(), 3);
    EXPECT_EQ(view->topLevelItem(1)->text(1), "BETA");
    EXPECT_EQ(view->topLevelItem(1)->text(2), "enabled");
    EXPECT_EQ(view->topLevelItem(0)->text(1), "alpha");
    EXPECT_EQ(memo->toPlainText().split('\n').size(), 3); // get, set, get
}

TEST_F(BindingOnKxSim, RowConditionTakesItsValuesFromTheMasterRequest) {
    NvSNMPRequest master;
    master.varList.assign(NvSNMPVarList(kRows, MVT_SV, 0));
    master.varList.item(1).value = "beta";
    NvSNMPRequest2Edits binding(&window_);
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(kRows, MVT_FMV, 1));
    auto* view = new QTreeWidget(&window_);
    binding.attachListView(view);
    binding.masterRequest = &master;
    // The condition pairs each row's values with the master request's, whose item 1 is "beta"; the
    // beta row fails it, leaving alpha and gamma.
    binding.rowCondition = "$1 <> #1";
    binding.get();
    ASSERT_EQ(binding.rowCount, 2); // every row is read, the matching one is not shown
    EXPECT_EQ(view->topLevelItem(0)->text(1), "alpha");
    EXPECT_EQ(view->topLevelItem(1)->text(1), "gamma");
}

TEST_F(BindingOnKxSim, ABindingFreedDuringAWalkTakesNoFurtherSteps) {
    auto binding = std::make_unique<NvSNMPRequest2Edits>(&window_);
    binding->request.varList.assign(NvSNMPVarList(kRows, MVT_FMV, 1));
    auto* view = new QTreeWidget(&window_);
    binding->attachListView(view);
    int done = 0;
    binding->onGetDone = [&](NvSNMPRequest2Controls*, const NvSNMPError&) { ++done; };
    binding->get();
    ASSERT_TRUE(binding->busy);
    binding.reset(); // waits for the answer under way, which must not reach the view
    // Runs any queued events, so a late completion would show up in done or in the view.
    QCoreApplication::processEvents();
    EXPECT_EQ(done, 0);
    EXPECT_EQ(view->topLevelItemCount(), 0);
    // The abandoned walk must not leave the view with updates switched off.
    EXPECT_TRUE(view->updatesEnabled());
}

TEST_F(BindingOnKxSim, AnEmptyTableShowsNoRowsAndReportsOk) {
    const NvSNMPVarDesc empty[] = {
        {"1.3.6.1.4.1.99321.99.2.3.1.1", "Empty Index", SYNTAX_INTEGER, ACCESS_READONLY},
        {"1.3.6.1.4.1.99321.99.2.3.1.2", "Empty Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
        {nullptr, nullptr, 0, 0},
    };
    // Both modes must give the same result.
    for (bool asynchronous : {false, true}) {
        NvSNMPRequest2Edits binding(&window_);
        binding.asynchronous = asynchronous;
        binding.request.varList.assign(NvSNMPVarList(empty, MVT_FMV, 1));
        auto* view = new QTreeWidget(&window_);
        auto* memo = new QPlainTextEdit(&window_);
        binding.attachListView(view);
        binding.setStatusTarget(memo);
        // A stale row and a stale count make the clearing visible: the empty walk must reset both.
        view->addTopLevelItem(new QTreeWidgetItem(QStringList{"stale"}));
        binding.rowCount = 5;
        binding.get();
        ASSERT_TRUE(settle(binding));
        EXPECT_EQ(binding.rowCount, 0);
        EXPECT_EQ(view->topLevelItemCount(), 0);
        EXPECT_TRUE(outcome("Get", "").match(memo->toPlainText()).hasMatch())
            << memo->toPlainText().toStdString();
    }
}

TEST_F(BindingOnKxSim, FailuresGoToTheStatusLineOrAMessageBox) {
    sim_->stop(); // nobody answers any more
    NvSNMPRequest2Edits binding(&window_);
    binding.request.varList.assign(NvSNMPVarList(kScalars, SVT_SV, 0));
    // A short timeout and no retries keep the failing exchange quick.
    binding.request.timeout = 10;
    binding.request.retries = 0;
    int failures = 0;
    binding.onGetDone = [&](NvSNMPRequest2Controls*, const NvSNMPError& e) {
        EXPECT_NE(e.code, 0);
        ++failures;
    };

    binding.get(); // no status target: a message box
    ASSERT_TRUE(settle(binding));
    EXPECT_EQ(failures, 1);
    ASSERT_EQ(platform_.messages.size(), 1);
    const QString timeout = platform_.messages[0];
    EXPECT_FALSE(timeout.isEmpty());

    auto* bar = new QStatusBar(&window_);
    auto* panel = new QLabel(bar);
    // Once a status target is set, failures go there prefixed with the operation, and no further
    // message box appears.
    binding.setStatusTarget(panel);
    binding.get();
    ASSERT_TRUE(settle(binding));
    EXPECT_EQ(panel->text().left(5), "Get: ");
    EXPECT_TRUE(panel->text().contains(timeout));
    EXPECT_EQ(platform_.messages.size(), 1);

    // A blocking get raises instead, with the same text, and leaves the binding idle.
    binding.asynchronous = false;
    try {
        binding.get();
        ADD_FAILURE() << "a blocking get of a silent agent returned";
    } catch (const NvException& e) {
        EXPECT_EQ(QString::fromStdString(e.message()), timeout);
    }
    EXPECT_FALSE(binding.busy);
}

// An edit of the whole value sends what it holds; a partial edit keeps the
// bytes it does not cover.
TEST_F(BindingOnKxSim, WholeValueEditsReplaceTheValueOnTheDevice) {
    NvSNMPRequest2Edits binding(&window_);
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(kWhole, SVT_SV, 0));
    auto* octets = new QLineEdit(&window_);
    auto* object = new QLineEdit(&window_);
    auto* address = new QLineEdit(&window_);
    // A partial hex edit at offset 0: its four bytes AABBCCDD replace the first four, and 5566
    // stays.
    binding.bindPartialEdits(WholeOctets, 0, SYNTAX_OCTETSTR, nullptr, "%h", octets);
    binding.bindEdits(WholeObject, "%s", object);
    binding.bindEdits(WholeAddress, "%s", address);
    binding.get();
    EXPECT_EQ(octets->text(), "112233445566");
    EXPECT_EQ(object->text(), "1.3.6.1.4.1.99");
    octets->setText("AABBCCDD");
    object->setText("1.3");
    binding.set(true, true);
    std::vector<std::string> now = device(kWhole);
    EXPECT_EQ(now[WholeOctets], "AABBCCDD5566");
    EXPECT_EQ(now[WholeObject], "1.3");
    EXPECT_EQ(now[WholeAddress], "10.1.2.3");

    // The same field rebound as a whole-value edit, so AABB now replaces all six bytes.
    binding.unbind(WholeOctets);
    binding.bindEdits(WholeOctets, "%h", octets);
    binding.get();
    EXPECT_EQ(octets->text(), "AABBCCDD5566");
    octets->setText("AABB");
    object->setText("1.4");
    binding.set(true, true);
    now = device(kWhole);
    EXPECT_EQ(now[WholeOctets], "AABB");
    EXPECT_EQ(now[WholeObject], "1.4");

    // An emptied address has no value: nothing is sent.
    octets->setText("");
    // The empty address makes the whole set fail with -518 before anything is written, so the
    // emptied octets do not reach the agent either.
    address->setText("");
    try {
        binding.set(true, true);
        ADD_FAILURE() << "an emptied address was written";
    } catch (const NvException& e) {
        EXPECT_EQ(e.code(), -518);
    }
    now = device(kWhole);
    EXPECT_EQ(now[WholeOctets], "AABB");
    EXPECT_EQ(now[WholeAddress], "10.1.2.3");
    // With a valid address the same set goes through, and the emptied octet string is written as
    // empty.
    address->setText("10.1.2.4");
    binding.set(true, true);
    now = device(kWhole);
    EXPECT_EQ(now[WholeOctets], ""); // an emptied string is the empty string
    EXPECT_EQ(now[WholeAddress], "10.1.2.4");
}

// An empty string read as a double or a date shows "(NULL)" and is not written
// back as made-up bytes, whether its edit is left alone, emptied or missing.
TEST_F(BindingOnKxSim, EmptyStringsHoldNoNumberOrDate) {
    NvSNMPRequest2Edits binding(&window_);
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(kInOctets, SVT_SV, 0));
    auto* number = new QLineEdit(&window_);
    auto* date = new QLineEdit(&window_);
    auto* name = new QLineEdit(&window_);
    binding.bindEdits(InDouble, "%s", number);
    binding.bindEdits(InDate, "%s", date);
    binding.bindEdits(InName, "%s", name);
    binding.get();
    EXPECT_EQ(number->text(), "(NULL)");
    EXPECT_EQ(date->text(), "(NULL)");
    EXPECT_EQ(binding.request.varList.item(InDayCount).value, "(NULL)");

    number->setText(""); // emptied; the date is left alone, the day count has no edit
    name->setText("renamed");
    // Only the name reaches the agent; the emptied number, the untouched date and the day count
    // without an edit stay empty strings.
    binding.set(true, true);
    std::vector<std::string> now = device(kInOctetsRaw);
    EXPECT_EQ(now[InDouble], "");
    EXPECT_EQ(now[InDate], "");
    EXPECT_EQ(now[InDayCount], "");
    EXPECT_EQ(now[InName], "renamed");

    number->setText("1.5");
    binding.set(true, true);
    // Once it holds a number, the double is written as eight bytes: 1.5 in little-endian IEEE 754
    // order.
    EXPECT_EQ(device(kInOctetsRaw)[InDouble], "000000000000F83F");
}

// An option box shows no choice before a value is read, nor after a failed
// read.
TEST_F(BindingOnKxSim, OptionBoxesShowNoChoiceUntilAValueIsRead) {
    std::string third = "gamma"; // row 3's name, renamed by each pass
    for (bool asynchronous : {true, false}) {
        SCOPED_TRACE(asynchronous ? "asynchronous" : "blocking");
        NvSNMPRequest2Edits binding(&window_);
        binding.asynchronous = asynchronous;
        binding.request.varList.assign(NvSNMPVarList(kScalars, SVT_SV, 0));
        auto* state = new QComboBox(&window_);
        auto* level = new QComboBox(&window_);
        auto* mode = new QGroupBox(&window_);
        auto* bar = new QStatusBar(&window_);
        binding.setStatusTarget(bar);
        binding.bindComboBox(State, state);
        binding.bindPartialComboBox(Octets, 2, SYNTAX_UINT8, &gLevels, level);
        binding.bindRadioGroup(Mode, mode);
        // Before any read the combo already holds its two options but no current one.
        EXPECT_EQ(state->count(), 2);
        EXPECT_EQ(state->currentIndex(), -1);
        EXPECT_EQ(level->currentIndex(), -1);
        EXPECT_EQ(radioGroupIndex(mode), -1);

        binding.get();
        ASSERT_TRUE(settle(binding));
        EXPECT_EQ(state->currentText(), "enabled");
        EXPECT_EQ(level->currentText(), "level-51");
        EXPECT_EQ(radioGroupText(mode, radioGroupIndex(mode)), "disabled");

        // A free UDP port has no listener, so the get times out; only the blocking pass raises.
        binding.request.port = static_cast<std::uint16_t>(kxtest::freeUdpPort()); // nobody answers
        binding.request.timeout = 10;
        binding.request.retries = 0;
        bool raised = false;
        try {
            binding.get();
        } catch (const NvException&) {
            raised = true;
        }
        EXPECT_EQ(raised, !asynchronous);
        // After the failure, each option control is back to no choice.
        ASSERT_TRUE(settle(binding));
        EXPECT_EQ(state->currentIndex(), -1);
        EXPECT_EQ(level->currentIndex(), -1);
        EXPECT_EQ(radioGroupIndex(mode), -1);
    }
}

// An edit that still shows the placeholder of a value the agent did not give
// has nothing to send: the set writes the other values.
TEST_F(BindingOnKxSim, AValueNeverReadIsNotWrittenBack) {
    const NvSNMPVarDesc table[] = {
        {SCALAR "4", "Test Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
        {SCALAR "99", "Test Missing", SYNTAX_INTEGER, ACCESS_READWRITE},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPRequest2Edits binding(&window_);
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(table, SVT_SV, 0));
    auto* name = new QLineEdit(&window_);
    auto* missing = new QLineEdit(&window_);
    binding.bindEdits(0, "%s", name);
    binding.bindEdits(1, "%i", missing);
    binding.get();
    // The agent gives no object 99, so its edit shows (NULL), and the set below must still write
    // the name without complaint.
    EXPECT_EQ(missing->text(), "(NULL)");
    name->setText("renamed");
    binding.set(true, true);
    EXPECT_EQ(device(kScalars)[Name], "renamed");
}

// A table with holes: every value shows on its own row, a hole as a value
// not obtained, and a Set of such a row writes what the operator changed to
// that row and leaves the hole alone.
TEST_F(BindingOnKxSim, ATableWithHolesKeepsEveryValueOnItsRowAndWritesNoHole) {
#define HOLEY "1.3.6.1.4.1.99321.99.2.5.1."
    const NvSNMPVarDesc table[] = {
        {HOLEY "1", "Holey Index", SYNTAX_INTEGER, ACCESS_READONLY},
        {HOLEY "2", "Holey Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
        {HOLEY "3", "Holey State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
        {nullptr, nullptr, 0, 0},
    };
    // Carried from one pass to the next because the agent keeps the first pass's rename. Each pass
    // writes a different spelling, so its own write can be told apart.
    std::string third = "gamma"; // row 3's name, renamed by each pass
    for (bool asynchronous : {true, false}) {
        SCOPED_TRACE(asynchronous ? "asynchronous" : "blocking");
        NvSNMPRequest2Edits binding(&window_);
        binding.asynchronous = asynchronous;
        binding.request.varList.assign(NvSNMPVarList(table, MVT_FMV, 1));
        auto* view = new QTreeWidget(&window_);
        auto* name = new QLineEdit(&window_);
        auto* state = new QComboBox(&window_);
        binding.attachListView(view, false);
        binding.bindEdits(1, "%s{l16}", name);
        binding.bindComboBox(2, state);
        binding.get();
        ASSERT_TRUE(settle(binding));
        // Four rows, although columns 2 and 3 each lack one instance; a missing value shows as
        // (NOTDONE) in its own row.
        ASSERT_EQ(view->topLevelItemCount(), 4);
        const std::string rows[4][3] = {{"1", "alpha", "enabled"},
                                        {"2", "(NOTDONE)", "disabled"},
                                        {"3", third, "(NOTDONE)"},
                                        {"4", "delta", "enabled"}};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(view->topLevelItem(row)->text(column).toStdString(), rows[row][column])
                    << "row " << row << " column " << column;

        // Row 3 has no state: a new name goes to row 3 and nothing else.
        view->topLevelItem(2)->setSelected(true);
        third = asynchronous ? "GAMMA" : "Gamma";
        name->setText(QString::fromStdString(third));
        binding.set(true, true);
        ASSERT_TRUE(settle(binding));
        std::string out;
        // Reads row 3's and row 4's name and state straight from the agent, bypassing the binding;
        // -Oqv prints only the values.
        sim_->tool("snmpget", {"-v2c", "-c", "tansel", "-On", "-Oqv"},
                   {HOLEY "2.3", HOLEY "3.3", HOLEY "2.4", HOLEY "3.4"}, &out);
        // The tool may print a line of its own first.
        out = out.substr(out.find('"'));
        // Expected: row 3's new name, its state still missing, and row 4 unchanged as delta and 3.
        EXPECT_EQ(out, "\"" + third +
                           "\"\nNo Such Instance currently exists at this OID\n"
                           "\"delta\"\n3\n");
        view->topLevelItem(2)->setSelected(false);
    }
#undef HOLEY
}

TEST_F(BindingOnKxSim, AStoppedWalkLeavesTheRequestUsableAndAStoppedWriteClaimsNothing) {
    NvSNMPRequest2Edits binding(&window_);
    binding.request.varList.assign(NvSNMPVarList(kRows, MVT_FMV, 1));
    auto* view = new QTreeWidget(&window_);
    auto* memo = new QPlainTextEdit(&window_);
    auto* name = new QLineEdit(&window_);
    binding.attachListView(view, false);
    binding.bindEdits(1, "%s{l16}", name);
    binding.setStatusTarget(memo);

    // A read or write on a request whose walk was stopped and never let go
    // again does nothing and says so: it must not say "Ok".
    binding.asynchronous = false;
    // Sets the stopped state by hand, without running a walk.
    binding.request.alive = false;
    memo->clear();
    EXPECT_EQ(kxtest::codeOf([&] { binding.get(); }), kRequestStopped);
    EXPECT_EQ(kxtest::codeOf([&] { binding.set(false, true); }), kRequestStopped);
    EXPECT_EQ(memo->toPlainText(), "");

    // Stop ends the walk and lets go: the next read and write work.
    binding.asynchronous = true;
    binding.request.alive = true;
    binding.get();
    // Called right after an asynchronous walk starts, with 5000 as its limit; afterwards the
    // binding must be idle and the request alive.
    binding.stopWalk(5000);
    EXPECT_FALSE(binding.busy);
    EXPECT_TRUE(binding.request.alive);
    binding.get();
    ASSERT_TRUE(settle(binding));
    ASSERT_EQ(view->topLevelItemCount(), 3);
    view->topLevelItem(0)->setSelected(true);
    name->setText("ALPHA");
    binding.asynchronous = false;
    // Writes the new name of the selected row 1; the reader below, limited to instance 1, checks
    // that the agent holds it.
    binding.set(false, true);
    NvSNMPRequest reader; // the device's row 1, read afresh
    reader.varList.assign(NvSNMPVarList(kRows, MVT_SV, 0));
    reader.varList.instance = "1";
    reader.getStep(true);
    EXPECT_EQ(reader.varList.item(1).value, "ALPHA");
}

// After a read, shown columns are as wide as their rows need, never narrower
// than their captions; a hidden column stays out of sight.
TEST_F(BindingOnKxSim, ShownColumnsWidenToTheirRowsAfterARead) {
    const QString longName = QStringLiteral("a-name-this-long");
    std::string out;
    // The write uses community grovent; exit code 0 confirms the longer name reached row 1.
    ASSERT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent"},
                         {ROW "2.1", "s", longName.toStdString()}, &out),
              0)
        << out;
    const NvSNMPVarDesc table[] = {
        {ROW "1", "Row Index", SYNTAX_INTEGER, ACCESS_READONLY},
        {ROW "2", "Row Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
        {ROW "3", "Row State", SYNTAX_INTEGER, ACCESS_READWRITE | ACCESS_HIDDEN,
         &optDisabledEnabled},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPRequest2Edits binding(&window_);
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(table, MVT_FMV, 1));
    auto* view = new QTreeWidget(&window_);
    binding.attachListView(view, false);
    // The hidden State column is placed first in the header.
    ASSERT_EQ(view->headerItem()->text(0), "Row State");
    // The index column's width before any read, set by its caption.
    const int indexWidth = view->columnWidth(1);
    binding.get();
    ASSERT_EQ(view->topLevelItemCount(), 3);
    // The hidden column keeps zero width after the read.
    EXPECT_EQ(view->columnWidth(0), 0);
    EXPECT_EQ(view->columnWidth(1), indexWidth) << "the caption is wider than \"1\"";
    EXPECT_GT(view->columnWidth(2), view->fontMetrics().horizontalAdvance(longName));
}

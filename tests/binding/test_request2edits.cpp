// The request-to-edits binding on real widgets, without an agent: values
// moved into controls and back for every kind of binding, partial data, bit
// maps, several edits per value, handler wrapping and the binding errors.
#include "AgentProcess.h"
#include "RaisedCode.h"
#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "core/NvOptionList.h"
#include "core/OptionLists.h"
#include "gui/binding/NvOptionControls.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>

#include <fstream>
#include <memory>
#include <vector>

namespace {

// Values 7 and 0x33, which is 51, as the names show.
constexpr NvOptionEntry kLevels[] = {{7, "level-7"}, {0x33, "level-51"}, {0, nullptr}};
const NvOptionList gLevels(kLevels);

// Text-keyed entries matched as OID prefixes through PrefixValues; the prefix-list test binds them
// to a combo box and a second control.
constexpr NvOptionTextEntry kPrefixes[] = {
    {"1.3.6.1.4.1.99321", "crestline"}, {"1.3.6.1.2.1", "mib-2"}, {nullptr, nullptr}};
const NvOptionList gPrefixes(kPrefixes, NvOptionList::PrefixValues);

// Nine read-write variables of different syntaxes; only State and Mode carry option lists.
const NvSNMPVarDesc kVars[] = {
    {"1.9.1", "State", SYNTAX_INTEGER, ACCESS_READWRITE, &optDisabledEnabled},
    {"1.9.2", "Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.9.3", "Octets", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {"1.9.4", "Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.9.5", "Ticks", SYNTAX_TIMETICKS, ACCESS_READWRITE},
    {"1.9.6", "Address", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.9.7", "Mode", SYNTAX_INTEGER, ACCESS_READWRITE, &optOtherDisabledEnabled},
    {"1.9.8", "Object", SYNTAX_OBJECTID, ACCESS_READWRITE},
    {"1.9.9", "Count", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};
// The enumerators follow the row order of kVars, so they serve as variable numbers.
enum { State, Ports, Octets, Name, Ticks, Address, Mode, Object, Count };

// A handler whose type shows whether a control holds it or a wrapper.
struct OwnHandler {
    int* calls;
    void operator()(QWidget*) const { ++*calls; }
};

using kxtest::codeOf;

class Request2EditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMessageTables();
        binding_ = std::make_unique<NvSNMPRequest2Edits>(&window_);
        binding_->request.varList.assign(NvSNMPVarList(kVars, SVT_SV, 0));
    }
    // A reference into the bound variable list, so a test can both set the value as if read and
    // check what the controls wrote.
    std::string& value(int v) { return binding_->request.varList.item(v).value; }
    // Widgets are parented to window_, which deletes them; the vector holds plain pointers only.
    template <typename T> std::vector<T*> make(int count) {
        std::vector<T*> widgets;
        for (int i = 0; i < count; ++i)
            widgets.push_back(new T(&window_));
        return widgets;
    }

    kxtest::RecordingPlatform platform_;
    QWidget window_;
    // Declared after window_, so it is destroyed first, while the widgets it binds still exist.
    std::unique_ptr<NvSNMPRequest2Edits> binding_;
};

} // namespace

TEST_F(Request2EditsTest, PortListBitsInSnmpOrder) {
    auto boxes = make<QCheckBox>(32);
    binding_->bindCheckBoxList(Ports,
                               "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,"
                               "23,24,25,26,27,28,29,30,31",
                               boxes);
    // Bit 0 is the top bit of the first octet and bit 31 the low bit of the fourth, so only boxes
    // 0 and 31 are checked.
    value(Ports) = "80000001";
    binding_->valuesToControls(-1);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(boxes[i]->isChecked(), i == 0 || i == 31) << i;
    for (QCheckBox* box : boxes)
        box->setChecked(false);
    // Bit 8 is the top bit of the second octet: 0x80 there gives "00800000".
    boxes[8]->setChecked(true);
    binding_->controlsToValues(Ports);
    EXPECT_EQ(value(Ports), "00800000");
    boxes[8]->setChecked(false);
    binding_->controlsToValues(Ports);
    // Clearing every bit keeps the four-octet length.
    EXPECT_EQ(value(Ports), "00000000");
}

// A port list shorter than the bound bits (a stand-alone switch answering 8
// octets where a stack's 96 are bound) reads as clear past its end and keeps
// its length on write unless a bit past it is set.
TEST_F(Request2EditsTest, BitListPastTheValueReadsClearAndKeepsTheLength) {
    auto boxes = make<QCheckBox>(3);
    // Bits 0 and 31 lie in the four octets read; bit 40 lies in the sixth octet, past the value.
    binding_->bindCheckBoxes(Ports, "0,31,40", boxes[0], boxes[1], boxes[2]);
    value(Ports) = "80000001";
    // Box 2 is checked first to show that reading clears it.
    boxes[2]->setChecked(true);
    EXPECT_EQ(codeOf([&] { binding_->valuesToControls(Ports); }), 0);
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_TRUE(boxes[1]->isChecked());
    EXPECT_FALSE(boxes[2]->isChecked());
    boxes[0]->setChecked(false);
    binding_->controlsToValues(Ports);
    // With bit 40 clear the value keeps its four octets: only bit 31 remains, "00000001".
    EXPECT_EQ(value(Ports), "00000001");
    boxes[2]->setChecked(true);
    binding_->controlsToValues(Ports);
    // Setting bit 40 grows the value to six octets, the sixth being 0x80: "000000010080".
    EXPECT_EQ(value(Ports), "000000010080");
    // A value never read takes the length of the bound bits.
    value(Ports) = "";
    boxes[2]->setChecked(false);
    binding_->controlsToValues(Ports);
    // Six octets again, for bit 40, with bit 31 still set by box 1.
    EXPECT_EQ(value(Ports), "000000010000");
}

TEST_F(Request2EditsTest, PartialDataChangesOnlyItsOwnBytes) {
    auto* combo = new QComboBox(&window_);
    auto* word = new QLineEdit(&window_);
    // The combo covers the byte at offset 2 as UINT8 named by gLevels; the edit covers two bytes
    // at offset 4 as UINT16.
    binding_->bindPartialComboBox(Octets, 2, SYNTAX_UINT8, &gLevels, combo);
    binding_->bindPartialEdits(Octets, 4, SYNTAX_UINT16, nullptr, "%u{n0x65535l5}", word);
    EXPECT_FALSE(combo->isEditable());
    // Byte 2 is 0x33, shown as "level-51"; bytes 4 and 5 read 0x5566.
    value(Octets) = "112233445566";
    binding_->valuesToControls(-1);
    EXPECT_EQ(combo->currentText(), "level-51");
    EXPECT_EQ(word->text(), QString::number(0x5566));
    // Index 0 writes 7 into byte 2 and "258" writes 0x0102 into bytes 4 and 5, while bytes 0, 1
    // and 3 keep 11, 22 and 44: "112207440102".
    combo->setCurrentIndex(0);
    word->setText("258");
    binding_->controlsToValues(-1);
    EXPECT_EQ(value(Octets), "112207440102");

    // A part past the end of the value cannot be shown.
    value(Octets) = "1122";
    // A two-byte value does not reach byte 2, so reading it into the combo raises -519.
    EXPECT_EQ(codeOf([&] { binding_->valuesToControls(Octets); }), -519);
}

// A binding of the whole value replaces it; one made for part of it (offset
// and syntax of its own) keeps the bytes it does not cover.
TEST_F(Request2EditsTest, WholeValueEditsReplaceTheValuePartialOnesMergeIntoIt) {
    struct Case {
        int variable;
        // With partial set, the edit covers the value from offset 0 in the variable's own syntax
        // rather than the whole value.
        bool partial; // bound with bindPartialEdits at offset 0 in the variable's syntax
        const char* read;
        const char* typed;
        const char* written; // nullptr: raises `code`
        int code;
    } cases[] = {
        {Octets, false, "112233445566", "AABB", "AABB", 0},
        {Octets, false, "112233445566", "", "", 0},
        {Octets, true, "112233445566", "AABBCCDD", "AABBCCDD5566", 0},
        {Name, false, "a long system name", "ab", "ab", 0},
        {Name, false, "a long system name", "", "", 0},
        {Object, false, "1.3.6.1.4.1.99", "1.3", "1.3", 0},
        {Object, false, "1.3.6.1.4.1.99", "1.4", "1.4", 0},
        {Object, false, "1.3.6.1.4.1.99", "", nullptr, -518},
        {Address, false, "10.1.2.3", "192.168.0.1", "192.168.0.1", 0},
        {Address, false, "10.1.2.3", "", nullptr, -518},
        {Count, false, "42", "7", "7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(binding_->request.varList.item(c.variable).label) + " " +
                     (c.partial ? "partial " : "") + "'" + c.typed + "'");
        // A new edit per round, unbound at the end, so each case's edit is the only one on its
        // variable.
        auto* edit = new QLineEdit(&window_);
        const std::uint32_t syntax = binding_->request.varList.item(c.variable).syntax;
        if (c.partial)
            binding_->bindPartialEdits(c.variable, 0, syntax, nullptr, "%s", edit);
        else
            binding_->bindEdits(c.variable, "%s", edit);
        value(c.variable) = c.read;
        binding_->valuesToControls(c.variable);
        // Each read value shows in the single "%s" edit exactly as stored.
        EXPECT_EQ(edit->text().toStdString(), c.read);
        edit->setText(c.typed);
        if (c.written) {
            binding_->controlsToValues(c.variable);
            EXPECT_EQ(value(c.variable), c.written);
        } else {
            EXPECT_EQ(codeOf([&] { binding_->controlsToValues(c.variable); }), c.code);
        }
        binding_->unbind(c.variable);
    }
}

TEST_F(Request2EditsTest, ValuesInSeveralEdits) {
    auto ticks = make<QLineEdit>(5);
    auto address = make<QLineEdit>(4);
    auto oid = make<QLineEdit>(6);
    // Five fields split the ticks text "2 days, 3:04:05.06" into 2, 3, 4, 5 and 6, and joining
    // them gives the same text back.
    binding_->bindEdits(Ticks, "%u%u%u%u%u", ticks);
    binding_->bindEdits(Address, "%i{n0x255l3ae.}%i{n0x255l3ae.}%i{n0x255l3ae.}%i{n0x255l3ae.}",
                        address);
    // Six edits for a five-arc object ID: the sixth shows nothing on read.
    binding_->bindEdits(Object, "%u%u%u%u%u%u", oid);
    const std::string ticksText = "2 days, 3:04:05.06";
    value(Ticks) = ticksText;
    value(Address) = "10.1.2.3";
    value(Object) = "1.3.6.1.4";
    binding_->valuesToControls(-1);
    QStringList shown;
    for (auto* e : ticks)
        shown << e->text();
    EXPECT_EQ(shown.join(","), "2,3,4,5,6");
    EXPECT_EQ(address[3]->text(), "3");
    EXPECT_EQ(oid[4]->text(), "4");
    EXPECT_EQ(oid[5]->text(), "");
    binding_->controlsToValues(-1);
    EXPECT_EQ(value(Ticks), ticksText);
    EXPECT_EQ(value(Address), "10.1.2.3");
    EXPECT_EQ(value(Object), "1.3.6.1.4.0"); // the spare edit counts as 0

    // "(NULL)": a single edit shows it, the address edits keep their texts.
    auto* single = new QLineEdit(&window_);
    binding_->bindEdits(Count, "%i", single);
    value(Count) = "(NULL)";
    value(Address) = "(NULL)";
    // A single edit shows "(NULL)" as text; the four address edits are left as they were, still
    // "10" first.
    binding_->valuesToControls(-1);
    EXPECT_EQ(single->text(), "(NULL)");
    EXPECT_EQ(address[0]->text(), "10");
}

TEST_F(Request2EditsTest, CheckBoxesRadioGroupsAndLabels) {
    auto* state = new QCheckBox(&window_);
    auto* mode = new QGroupBox(&window_);
    auto* label = new QLabel(&window_);
    binding_->bindCheckBox(State, state);
    binding_->bindRadioGroup(Mode, mode);
    binding_->bindStaticText(Count, label);
    // The Mode list gives three buttons, one per option.
    EXPECT_EQ(radioGroupCount(mode), 3);

    value(State) = "enabled";
    value(Mode) = "disabled";
    value(Count) = "42";
    binding_->valuesToControls(-1);
    EXPECT_TRUE(state->isChecked());
    // The second option of the Mode list is "disabled", so the group selects button 1.
    EXPECT_EQ(radioGroupIndex(mode), 1);
    EXPECT_EQ(label->text(), "42");

    value(State) = "disabled";
    binding_->valuesToControls(State);
    EXPECT_FALSE(state->isChecked());
    state->setChecked(true);
    // Button 2 writes the Mode text "enabled"; the checked box writes "enabled" for State.
    setRadioGroupIndex(mode, 2);
    binding_->controlsToValues(-1);
    EXPECT_EQ(value(State), "enabled");
    EXPECT_EQ(value(Mode), "enabled");
    // The State option list turns the text "enabled" back into the value "3".
    EXPECT_EQ(binding_->request.varList.item(State).optionList->textToValue(value(State)), "3");
}

TEST_F(Request2EditsTest, PrefixListComboShowsTheRestInItsSecondControl) {
    auto* combo = new QComboBox(&window_);
    auto* rest = new QLineEdit(&window_);
    EXPECT_EQ(
        codeOf([&] { binding_->bindControls(Object, 0, SYNTAX_OBJECTID, &gPrefixes, combo); }),
        -522);
    binding_->bindControls(Object, 0, SYNTAX_OBJECTID, &gPrefixes, combo, rest);
    value(Object) = "1.3.6.1.4.1.99321.12.28";
    binding_->valuesToControls(Object);
    EXPECT_EQ(combo->currentText(), "crestline");
    // The combo names the matching prefix and the second control holds the arcs after it and its
    // dot; writing joins them back into the full OID.
    EXPECT_EQ(rest->text(), "12.28");
    binding_->controlsToValues(Object);
    EXPECT_EQ(value(Object), "1.3.6.1.4.1.99321.12.28");

    // No prefix matches: nothing selected, the rest stays as it was.
    value(Object) = "1.0.8802.1";
    binding_->valuesToControls(Object);
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(rest->text(), "12.28");
}

TEST_F(Request2EditsTest, BindingErrors) {
    auto* box = new QCheckBox(&window_);
    auto* combo = new QComboBox(&window_);
    auto* button = new QPushButton(&window_);
    auto edits = make<QLineEdit>(3);
    // Count has no option list, so a combo box cannot be bound to it: -520.
    EXPECT_EQ(codeOf([&] { binding_->bindComboBox(Count, combo); }), -520);
    // Four fields in the format but three edits: -522 at bind time.
    EXPECT_EQ(codeOf([&] { binding_->bindEdits(Address, "%i%i%i%i", edits); }), -522);
    binding_->bindEdits(Address, "%i%i%i", edits);
    value(Address) = "10.1.2.3";
    // Three fields are accepted at bind time, but the four-part address does not fit them, so both
    // directions raise -522.
    EXPECT_EQ(codeOf([&] { binding_->valuesToControls(Address); }), -522);
    EXPECT_EQ(codeOf([&] { binding_->controlsToValues(Address); }), -522);
    binding_->unbind(Address);

    binding_->bindCheckBox(Count, box);
    // A check box on Count, which has no option list, binds without error but raises -517 in both
    // directions.
    EXPECT_EQ(codeOf([&] { binding_->valuesToControls(Count); }), -517);
    EXPECT_EQ(codeOf([&] { binding_->controlsToValues(Count); }), -517);
    binding_->unbind(Count);

    binding_->bindControl(Count, button);
    EXPECT_EQ(codeOf([&] { binding_->valuesToControls(Count); }), -521);
    // Syntax 99 is not known, so the partial binding raises -511.
    EXPECT_EQ(codeOf([&] { binding_->bindPartialEdits(Octets, 0, 99, nullptr, "%i", edits[0]); }),
              -511);
}

TEST_F(Request2EditsTest, HandlersAreWrappedAndGivenBackByUnbind) {
    auto* combo = new QComboBox(&window_);
    auto* box = new QCheckBox(&window_);
    auto* edit = new QLineEdit(&window_);
    int comboCalls = 0, boxCalls = 0, editCalls = 0;
    setControlHandler(combo, NvControlEvent::Change, OwnHandler{&comboCalls});
    setControlHandler(box, NvControlEvent::Click, OwnHandler{&boxCalls});
    setControlHandler(edit, NvControlEvent::Change, OwnHandler{&editCalls});

    binding_->bindComboBox(Mode, combo);
    binding_->bindCheckBox(State, box);
    binding_->bindEdits(Count, "%i", edit);
    // After binding, the controls hold a wrapper rather than the OwnHandler itself, so
    // target<OwnHandler>() gives null.
    EXPECT_EQ(controlHandler(combo, NvControlEvent::Change).target<OwnHandler>(), nullptr);
    EXPECT_EQ(controlHandler(box, NvControlEvent::Click).target<OwnHandler>(), nullptr);
    controlHandler(combo, NvControlEvent::Change)(combo); // the wrapper calls the own one
    box->setChecked(true);
    edit->setText("12");
    edit->setText("1x"); // refused by the constraint: the own handler sees only "1"
    EXPECT_EQ(comboCalls, 1);
    EXPECT_EQ(boxCalls, 1);
    // The edit handler ran twice, for "12" and for the "1" the edit holds after "1x" is refused.
    EXPECT_EQ(editCalls, 2);
    EXPECT_EQ(edit->text(), "1");

    binding_->unbind(Mode);
    binding_->unbind(State);
    binding_->unbind(Count);
    // Unbinding gives each control its own handler back.
    EXPECT_NE(controlHandler(combo, NvControlEvent::Change).target<OwnHandler>(), nullptr);
    EXPECT_NE(controlHandler(box, NvControlEvent::Click).target<OwnHandler>(), nullptr);
    EXPECT_NE(controlHandler(edit, NvControlEvent::Change).target<OwnHandler>(), nullptr);
    // Without the constraint "x" is taken, and the own handler, now called directly, makes the
    // third call.
    edit->setText("x");
    EXPECT_EQ(edit->text(), "x"); // no constraint any more
    EXPECT_EQ(editCalls, 3);
    // Values no longer reach unbound controls.
    value(Count) = "77";
    // Count holds "77" but the edit keeps "x": valuesToControls(-1) skips unbound controls.
    binding_->valuesToControls(-1);
    EXPECT_EQ(edit->text(), "x");
}

TEST_F(Request2EditsTest, ListViewColumnsPutHiddenVariablesFirstWithWidthZero) {
    const NvSNMPVarDesc table[] = {
        {"1.9.1", "Index", SYNTAX_INTEGER, ACCESS_NOTACCESS | ACCESS_IMPLIED},
        {"1.9.2", "Secret", SYNTAX_OCTETSTR, ACCESS_WRITEONLY},
        {"1.9.3", "Shown", SYNTAX_INTEGER, ACCESS_READWRITE},
        {"1.9.4", "Quiet", SYNTAX_INTEGER, ACCESS_READONLY | ACCESS_HIDDEN},
        {"1.9.5", "Derived", SYNTAX_INTEGER, ACCESS_DERIVED},
        {nullptr, nullptr, 0, 0},
    };
    binding_->request.varList.assign(NvSNMPVarList(table, MVT_FMV, 1));
    auto* view = new QTreeWidget(&window_);
    binding_->attachListView(view);
    QStringList captions;
    for (int k = 0; k < view->columnCount(); ++k)
        captions << view->headerItem()->text(k);
    // Write-only Secret and hidden Quiet come first in table order, then the other variables in
    // table order, the not-accessible Index included.
    EXPECT_EQ(captions.join(","), "Secret,Quiet,Index,Shown,Derived");
    // Hidden columns get width 0, while the first shown column gets a width above 0.
    EXPECT_EQ(view->columnWidth(0), 0);
    EXPECT_EQ(view->columnWidth(1), 0);
    EXPECT_GT(view->columnWidth(2), 0);
    // The view is read-only and selects whole rows.
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);

    // A variable made invalid for one operation joins the hidden columns when
    // the columns are built again.
    binding_->request.varList.item(2).access |= ACCESS_INVALID;
    // Cutting the view to one column shows that get builds the columns again.
    view->setColumnCount(1);
    binding_->request.alive = false; // get prepares the view and sends nothing
    binding_->get();
    EXPECT_FALSE(binding_->busy);
    captions.clear();
    for (int k = 0; k < view->columnCount(); ++k)
        captions << view->headerItem()->text(k);
    // Shown, now marked invalid, moves among the hidden columns between Secret and Quiet, in table
    // order, and gets width 0.
    EXPECT_EQ(captions.join(","), "Secret,Shown,Quiet,Index,Derived");
    EXPECT_EQ(view->columnWidth(1), 0);
}

// A view attached again (the counter windows do so for every port) keeps
// the handler it had before the binding, called once a selection.
TEST_F(Request2EditsTest, AListViewAttachedAgainCallsTheHandlerBeforeItOnce) {
    const NvSNMPVarDesc table[] = {
        {"1.9.1", "Index", SYNTAX_INTEGER, ACCESS_READONLY},
        {"1.9.2", "Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
        {nullptr, nullptr, 0, 0},
    };
    binding_->request.varList.assign(NvSNMPVarList(table, MVT_FMV, 1));
    auto* view = new QTreeWidget(&window_);
    int calls = 0;
    setControlHandler(view, NvControlEvent::Select, OwnHandler{&calls});
    binding_->attachListView(view, false);
    // Attaching the same view a second time must not wrap the wrapper: one selection calls the own
    // handler once.
    binding_->attachListView(view, false);
    view->addTopLevelItem(new QTreeWidgetItem(QStringList{"1", "one"}));
    view->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(calls, 1);

    // Given to another view, the first gets its own handler back.
    auto* other = new QTreeWidget(&window_);
    binding_->attachListView(other, false);
    // Attaching another view gives the first one its own handler back.
    EXPECT_NE(controlHandler(view, NvControlEvent::Select).target<OwnHandler>(), nullptr);
}

TEST_F(Request2EditsTest, OutcomeLinesFollowTheTemplatesOfTheMessageFile) {
    auto* memo = new QPlainTextEdit(&window_);
    binding_->setStatusTarget(memo);
    struct Case {
        // Cases with a template write it as the Get line of a message file; the others use the
        // built-in template.
        const char* getTemplate; // nullptr: the built-in one
        const char* listName;
        // The memo text expected, with the time written as T.
        const char* line; // with "T" for the time
    } cases[] = {
        {nullptr, "", "Get: boom. Receive at T."},
        {nullptr, "Ports", "Get: boom Request:Ports. Receive at T."},
        {"[VARLIST] said [ERROR] at [TIME]", "", " said boom at T"},
        {"[ERROR]/[ERROR] ([VARLIST])", "", "boom)"}, // the cut starts at the first [ERROR]
        {"[ERROR]/[ERROR] ([VARLIST])", "L", "boom/boom (L)"},
    };
    kxtest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts from the built-in tables, so a file loaded by an earlier case does not
        // carry over.
        resetMessageTables();
        if (c.getTemplate) {
            const auto file = dir.path() / "snmp.msg";
            // The file's first line is the Get template, its second a Set template that takes the
            // error alone.
            std::ofstream(file) << c.getTemplate << "\nSet: [ERROR]\n";
            ASSERT_TRUE(loadMessageFile(MessageTable::Status, file.string()));
        }
        binding_->request.varList.name = c.listName;
        memo->clear();
        // lastOperation 0 chooses the Get template; 1 below chooses Set.
        binding_->lastOperation = 0;
        binding_->showStatus("boom");
        QString line = memo->toPlainText();
        // Clock times such as 03:04:05 PM become T, so the check does not depend on when it runs.
        line.replace(QRegularExpression(R"(\d\d:\d\d:\d\d [AP]M)"), "T");
        EXPECT_EQ(line.toStdString(), c.line);
    }
    binding_->lastOperation = 1;
    memo->clear();
    // The file from the last case is still loaded when this Set line is made.
    binding_->showStatus("done");
    EXPECT_EQ(memo->toPlainText(), "Set: done");
    // Reset so later tests see the built-in tables again.
    resetMessageTables();
}

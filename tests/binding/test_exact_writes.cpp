// Writes through the edit binding against kx-sim send what the device gave
// and the operator typed, nothing else: mistyped addresses and numbers out of
// range are refused, values never read are left out, keys that name no row
// address none, long values survive short edits. What a write did is read
// back from the agent with snmpget.
#include "EventWait.h"
#include "KxSimAgent.h"
#include "RaisedCode.h"
#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

namespace {

using kxtest::codeOf;

#define SCALAR "1.3.6.1.4.1.99321.99.2.1."
const char* const kMissing = SCALAR "99"; // an object the agent does not have
const char* const kInSetRequests = "1.3.6.1.2.1.11.17.0";

struct Object {
    const char* oid;
    std::uint32_t syntax;
};
const Object kOctets{SCALAR "3", SYNTAX_OCTETSTR};
const Object kName{SCALAR "4", SYNTAX_DISPLAYSTR};
const Object kAddress{SCALAR "6", SYNTAX_IPADDRESS};
const Object kObject{SCALAR "8", SYNTAX_OBJECTID};
const Object kNumber{SCALAR "12", SYNTAX_INTEGER};
const Object kGauge{SCALAR "13", SYNTAX_GUAGE};
const Object kWide{SCALAR "14", SYNTAX_COUNTER64};

#define HOST "1.3.6.1.4.1.99321.99.2.4.1."
const NvSNMPVarDesc kHosts[] = {
    {HOST "1", "Host Address", SYNTAX_IPADDRESS, ACCESS_READONLY},
    {HOST "2", "Host Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

class ExactWrites : public ::testing::Test {
protected:
    void SetUp() override {
        resetMessageTables();
        kxtest::KxSimOptions options;
        options.profile = KX_SOURCE_DIR "/tests/binding/binding.kxsim";
        sim_ = std::make_unique<kxtest::KxSimAgent>(options);
        startSnmpSession(state_.path().string());
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(sim_->port());
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
    }

    // A synchronous binding over scalars, one variable per object.
    std::unique_ptr<NvSNMPRequest2Edits> scalars(const std::vector<Object>& objects,
                                                 const NvOptionList* firstList = nullptr) {
        descs_.clear();
        for (const Object& o : objects)
            descs_.push_back({o.oid, "Test", o.syntax, ACCESS_READWRITE, nullptr});
        if (firstList)
            descs_[0].optionList = firstList;
        descs_.push_back({nullptr, nullptr, 0, 0});
        auto binding = std::make_unique<NvSNMPRequest2Edits>(&window_);
        binding->asynchronous = false;
        binding->request.varList.assign(NvSNMPVarList(descs_.data(), SVT_SV, 0));
        return binding;
    }

    // The agent's value as snmpget prints it alone; octet strings in hex.
    std::string agent(const std::string& oid, bool hex = false) const {
        std::string out;
        sim_->tool("snmpget", {"-v2c", "-c", "tansel", hex ? "-Oqvx" : "-Oqv"}, {oid}, &out);
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' '))
            out.pop_back();
        out = out.substr(out.find_last_of('\n') + 1);
        if (hex) // "41 E9 42", in quotes when printable
            out.erase(std::remove_if(out.begin(), out.end(),
                                     [](char ch) { return ch == ' ' || ch == '"'; }),
                      out.end());
        return out;
    }
    std::string agentValue(const Object& o) const {
        const bool octets = o.syntax == SYNTAX_OCTETSTR || o.syntax == SYNTAX_DISPLAYSTR;
        return agent(std::string(o.oid) + ".0", octets);
    }
    long setRequests() const { return std::stol(agent(kInSetRequests)); }

    kxtest::TempDir state_{"kx-exact"};
    std::unique_ptr<kxtest::KxSimAgent> sim_;
    kxtest::RecordingPlatform platform_;
    QWidget window_;
    std::vector<NvSNMPVarDesc> descs_;
};

} // namespace

// An address typed wrong is refused before anything is sent, in one edit or
// in four; the device keeps its address.
TEST_F(ExactWrites, MistypedAddressesAreRefusedNotGuessed) {
    const struct {
        std::vector<const char*> edits;
    } cases[] = {
        {{"10.1.2.300"}},          {{"10.1.2.3.4"}},
        {{"10.1.2.-1"}},           {{"10.1.2"}},
        {{"10.1.2.3x"}},           {{"10..2.3"}},
        {{"10", "1", "2", "300"}}, {{"10", "1", "", "3"}},
        {{"10", "1", "2", "-1"}},
    };
    for (const auto& c : cases) {
        auto binding = scalars({kAddress});
        std::vector<QLineEdit*> edits;
        std::string format;
        for (std::size_t i = 0; i < c.edits.size(); ++i) {
            edits.push_back(new QLineEdit(&window_));
            format += "%s";
        }
        binding->bindEdits(0, format, edits);
        binding->get();
        for (std::size_t i = 0; i < edits.size(); ++i)
            edits[i]->setText(c.edits[i]);
        const long sets = setRequests();
        EXPECT_EQ(codeOf([&] { binding->set(true, true); }), kBadPartValue) << c.edits[0];
        EXPECT_EQ(setRequests(), sets) << c.edits[0];
        EXPECT_EQ(agentValue(kAddress), "10.1.2.3") << c.edits[0];
    }

    // The same edits take a whole address, leading zeros of a part dropped.
    auto binding = scalars({kAddress});
    std::vector<QLineEdit*> four;
    for (int i = 0; i < 4; ++i)
        four.push_back(new QLineEdit(&window_));
    binding->bindEdits(0, "%s%s%s%s", four);
    binding->get();
    four[3]->setText("009");
    binding->set(true, true);
    EXPECT_EQ(agentValue(kAddress), "10.1.2.9");
}

// Numbers outside their syntax are refused (-518), through an edit, a part
// of an octet string and a write of the request itself; none wraps.
TEST_F(ExactWrites, NumbersOutOfRangeAreRefusedNotWrapped) {
    const struct {
        Object object;
        int byteOffset; // of a partial binding; -1 for the whole value
        std::uint32_t syntax;
        const char* text;
    } cases[] = {
        {kNumber, -1, SYNTAX_INTEGER, "4294967295"},
        {kNumber, -1, SYNTAX_INTEGER, "-2147483649"},
        {kNumber, -1, SYNTAX_INTEGER, "2147483648"},
        {kNumber, -1, SYNTAX_INTEGER, "99999999999999999999999"},
        {kGauge, -1, SYNTAX_GUAGE, "4294967296"},
        {kGauge, -1, SYNTAX_GUAGE, "-1"},
        {kWide, -1, SYNTAX_COUNTER64, "18446744073709551616"},
        {kWide, -1, SYNTAX_COUNTER64, "-1"},
        {kObject, -1, SYNTAX_OBJECTID, "1.3.6.4294967296"},
        {kObject, -1, SYNTAX_OBJECTID, "1.3.-6"},
        {kOctets, 2, SYNTAX_UINT8, "256"},
        {kOctets, 2, SYNTAX_UINT8, "-1"},
        {kOctets, 2, SYNTAX_INT8, "128"},
        {kOctets, 2, SYNTAX_INT16, "-32769"},
        {kOctets, 2, SYNTAX_UINT16, "65536"},
        {kOctets, 0, SYNTAX_INTEGER, "2147483648"},
        {kOctets, 0, SYNTAX_UINTEGER, "4294967296"},
    };
    for (const auto& c : cases) {
        const std::string before = agentValue(c.object);
        auto binding = scalars({c.object});
        auto* edit = new QLineEdit(&window_);
        if (c.byteOffset < 0)
            binding->bindEdits(0, "%s", edit);
        else
            binding->bindPartialEdits(0, c.byteOffset, c.syntax, nullptr, "%s", edit);
        binding->get();
        edit->setText(c.text);
        EXPECT_EQ(codeOf([&] { binding->set(true, true); }), kBadPartValue) << c.text;
        EXPECT_EQ(agentValue(c.object), before) << c.text;
        // The request's own conversion, as kxctl's set uses it (an object
        // identifier is the library's to refuse).
        if (c.byteOffset < 0 && c.syntax != SYNTAX_OBJECTID) {
            binding->request.varList.item(0).value = c.text;
            EXPECT_EQ(codeOf([&] { binding->request.setValues(); }), kBadPartValue) << c.text;
            EXPECT_EQ(agentValue(c.object), before) << c.text;
        }
    }

    // The ends of each range still go through.
    auto binding = scalars({kNumber, kGauge, kWide});
    binding->request.varList.item(0).value = "-2147483648";
    binding->request.varList.item(1).value = "4294967295";
    binding->request.varList.item(2).value = "18446744073709551615";
    binding->request.setValues();
    EXPECT_EQ(agentValue(kNumber), "-2147483648");
    EXPECT_EQ(agentValue(kGauge), "4294967295");
    EXPECT_EQ(agentValue(kWide), "18446744073709551615");
}

// Every bound value left out (an option box with nothing read or chosen):
// the write is refused with -531 and no SET reaches the agent, in both modes.
TEST_F(ExactWrites, AWriteWithNothingToSendSendsNoRequest) {
    for (const bool asynchronous : {false, true}) {
        const Object missing{kMissing, SYNTAX_INTEGER};
        auto binding = scalars({missing}, &optDisabledEnabled);
        binding->asynchronous = asynchronous;
        auto* bar = new QStatusBar(&window_);
        binding->setStatusTarget(bar);
        auto* combo = new QComboBox(&window_);
        binding->bindComboBox(0, combo);
        binding->get();
        ASSERT_TRUE(kxtest::settle(*binding));
        ASSERT_EQ(combo->currentIndex(), -1);

        bool reported = false;
        binding->onSetDone = [&](NvSNMPRequest2Controls*, const NvSNMPError&) { reported = true; };
        const long sets = setRequests();
        EXPECT_EQ(codeOf([&] { binding->set(true, true); }), kNothingToWrite) << asynchronous;
        EXPECT_FALSE(binding->busy);
        EXPECT_TRUE(kxtest::settle(*binding));
        EXPECT_FALSE(reported) << "no success reported";
        EXPECT_FALSE(bar->currentMessage().startsWith("Set: (NvSNMP++) Ok!"));
        EXPECT_EQ(setRequests(), sets) << asynchronous;
    }
}

// Values the device never gave are not sent, whatever shows them: a check box
// (shown as neither state), a variable without a control, and an option box
// whose "nothing to send" came from the window's own collectValues.
TEST_F(ExactWrites, ValuesNeverReadAreNotSent) {
    const Object missing{kMissing, SYNTAX_INTEGER};
    {
        auto binding = scalars({missing, kName}, &optDisabledEnabled);
        auto* box = new QCheckBox(&window_);
        auto* name = new QLineEdit(&window_);
        binding->bindCheckBox(0, box);
        binding->bindEdits(1, "%s{l32}", name);
        binding->get();
        EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
        name->setText("renamed");
        binding->set(true, true); // with the missing object the agent refuses the whole SET
        EXPECT_EQ(agentValue(kName), "72656E616D6564");
        // A click chooses a state, which is then sent.
        box->click();
        EXPECT_EQ(box->checkState(), Qt::Checked);
        EXPECT_FALSE(box->isTristate());
    }
    {
        // No control at all: neither a made-up 0 nor an address refused.
        const Object missingAddress{kMissing, SYNTAX_IPADDRESS};
        auto binding = scalars({missingAddress, missing, kName});
        auto* name = new QLineEdit(&window_);
        binding->bindEdits(2, "%s{l32}", name);
        binding->get();
        name->setText("unbound");
        EXPECT_EQ(codeOf([&] { binding->set(true, true); }), 0);
        EXPECT_EQ(agentValue(kName), "756E626F756E64");
    }
    {
        // After a read, another manager changes the state; the window's
        // combo box has lost its choice. An explicit collectValues and a
        // set without collecting leave the state to the other manager.
        const Object state{SCALAR "1", SYNTAX_INTEGER};
        auto binding = scalars({state, kName}, &optDisabledEnabled);
        auto* combo = new QComboBox(&window_);
        auto* name = new QLineEdit(&window_);
        binding->bindComboBox(0, combo);
        binding->bindEdits(1, "%s{l32}", name);
        binding->get();
        std::string out;
        sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {std::string(state.oid) + ".0", "i", "2"},
                   &out);
        combo->setCurrentIndex(-1);
        name->setText("kept");
        binding->collectValues();
        binding->set(false, false);
        EXPECT_EQ(agentValue(state), "2");
        EXPECT_EQ(agentValue(kName), "6B657074");
    }
}

// A key with no value or none of its syntax addresses no row: -532 before
// anything is sent, the rows as they were.
TEST_F(ExactWrites, KeysThatNameNoRowAreRefused) {
    const char* const keys[] = {"", "(NULL)", "(NOTDONE)", "10.1.1", "10.1.1.300", "host"};
    for (const char* key : keys) {
        NvSNMPRequest2Edits binding(&window_);
        binding.asynchronous = false;
        binding.request.varList.assign(NvSNMPVarList(kHosts, MVT_FMV, 1));
        binding.request.varList.item(0).value = key;
        binding.request.varList.item(1).value = "6E6577"; // "new"
        const long sets = setRequests();
        EXPECT_EQ(codeOf([&] { binding.set(false, false); }), kBadKeyValue) << key;
        EXPECT_EQ(setRequests(), sets) << key;
    }
    EXPECT_EQ(agent(HOST "2.10.1.1.1", true), "6F6E65");
    EXPECT_EQ(agent(HOST "2.10.1.1.2", true), "74776F");

    // A whole key writes its row.
    NvSNMPRequest2Edits binding(&window_);
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(kHosts, MVT_FMV, 1));
    binding.request.varList.item(0).value = "10.1.1.2";
    binding.request.varList.item(1).value = "new";
    binding.set(false, false);
    EXPECT_EQ(agent(HOST "2.10.1.1.2", true), "6E6577");
}

// The typing limit of an edit is no limit of the value: a longer value read
// is shown whole and written back unchanged; an edit that breaks the format
// is refused with the format's message.
TEST_F(ExactWrites, LongValuesSurviveShortEdits) {
    const Object missing{kMissing, SYNTAX_INTEGER};
    auto binding = scalars({kNumber, kName, missing, kGauge});
    auto* number = new QLineEdit(&window_);
    auto* name = new QLineEdit(&window_);
    auto* never = new QLineEdit(&window_);
    auto* gauge = new QLineEdit(&window_);
    binding->bindEdits(0, "%i{n1x65535l5}", number);
    binding->bindEdits(1, "%s{l4}", name);
    binding->bindEdits(2, "%i{n1x65535l5}", never);
    binding->bindEdits(3, "%i{n1x65535l5}", gauge);
    binding->get();
    EXPECT_EQ(number->text(), "123456");
    EXPECT_EQ(name->text(), "switch-one");
    EXPECT_EQ(never->text(), "(NULL)");

    gauge->setText("9");
    binding->set(true, true);
    EXPECT_EQ(agentValue(kGauge), "9");
    EXPECT_EQ(agentValue(kNumber), "123456");
    EXPECT_EQ(agentValue(kName), "7377697463682D6F6E65");

    // The operator edits the long number: the format refuses it.
    number->setFocus();
    number->end(false);
    QTest::keyClick(number, Qt::Key_Backspace);
    EXPECT_EQ(number->text(), "12345");
    QTest::keyClicks(number, "7");
    EXPECT_EQ(number->text(), "123457");
    gauge->setText("10");
    const int code = codeOf([&] { binding->set(true, true); });
    EXPECT_EQ(code, -8);
    EXPECT_EQ(agentValue(kGauge), "9");
    EXPECT_EQ(agentValue(kNumber), "123456");

    // A value that fits gives the edit its typing limit back.
    binding->request.varList.item(0).value = "42";
    binding->valuesToControls(0);
    EXPECT_EQ(number->maxLength(), 5);
}

// A synchronous read of a stopped request says so: no "Ok", and the rows
// shown stay.
TEST_F(ExactWrites, AStoppedRequestDoesNotReportARead) {
    NvSNMPRequest2Edits binding(&window_);
    binding.asynchronous = false;
    binding.request.varList.assign(NvSNMPVarList(kHosts, MVT_FMV, 1));
    auto* bar = new QStatusBar(&window_);
    binding.setStatusTarget(bar);
    auto* view = new QTreeWidget(&window_);
    binding.attachListView(view);
    binding.get();
    ASSERT_EQ(view->topLevelItemCount(), 2);
    bar->clearMessage();

    binding.request.alive = false;
    EXPECT_EQ(codeOf([&] { binding.get(); }), kRequestStopped);
    EXPECT_FALSE(binding.busy);
    EXPECT_EQ(view->topLevelItemCount(), 2);
    EXPECT_TRUE(bar->currentMessage().isEmpty());
}

namespace {

struct Destroyer {
    std::unique_ptr<NvSNMPRequest>* victim;
    qint64 destroyMs = -1;
    int code = -1;
};

void destroyInCompletion(void* context, NvSNMPError* result, NvSNMPVarList*) {
    auto* d = static_cast<Destroyer*>(context);
    QElapsedTimer clock;
    clock.start();
    d->victim->reset();
    d->destroyMs = clock.elapsed();
    d->code = result->code;
}

void ignoreAnswer(void*, NvSNMPError*, NvSNMPVarList*) {}

} // namespace

// A request destroyed inside another request's completion, with an answer of
// its own outstanding, ends at once: that answer cannot be delivered while a
// completion runs, so waiting for it would only freeze the program.
TEST_F(ExactWrites, DestroyingARequestInsideACompletionEndsAtOnce) {
    auto silent = std::make_unique<NvSNMPRequest>();
    silent->varList.assign(NvSNMPVarList(kHosts, MVT_FMV, 1));
    silent->port = 9; // nobody answers there
    silent->timeout = 300;
    silent->retries = 0;
    silent->getStepAsync(&ignoreAnswer, nullptr, true);
    ASSERT_EQ(silent->pending, 1);

    NvSNMPRequest first;
    first.varList.assign(NvSNMPVarList(kHosts, MVT_FMV, 1));
    Destroyer destroyer{&silent};
    first.getStepAsync(&destroyInCompletion, &destroyer, true);
    ASSERT_TRUE(eventProcessor.waitUntil([&] { return destroyer.destroyMs >= 0; }, 10000));
    EXPECT_EQ(destroyer.code, 0);
    EXPECT_EQ(silent, nullptr);
    EXPECT_LT(destroyer.destroyMs, 1000);
}

// Octets that are no UTF-8 text reach the device byte for byte when the
// operator did not touch them: in an edit, in a list cell and as a row's key.
// They show one character per byte, the same on every read, and an edit of
// such a value is written in the same one-byte form.
TEST_F(ExactWrites, TextThatIsNoUtf8RoundTripsByteForByte) {
    const Object latin{SCALAR "15", SYNTAX_DISPLAYSTR};
    auto binding = scalars({latin, kName});
    auto* shown = new QLineEdit(&window_);
    auto* name = new QLineEdit(&window_);
    binding->bindEdits(0, "%s", shown);
    binding->bindEdits(1, "%s", name);
    binding->get();
    EXPECT_EQ(shown->text(), QString::fromLatin1("A\xE9"
                                                 "B"));
    name->setText("switch-two");
    binding->set(true, true);
    EXPECT_EQ(agentValue(latin), "41E942");
    EXPECT_EQ(agentValue(kName), "7377697463682D74776F");
    binding->get();
    EXPECT_EQ(shown->text(), QString::fromLatin1("A\xE9"
                                                 "B"))
        << "stable";
    shown->setText(QString::fromLatin1("A\xE9"
                                       "C"));
    binding->set(true, true);
    EXPECT_EQ(agentValue(latin), "41E943");
    // A character beyond one byte makes the edited text UTF-8.
    shown->setText(QString::fromUtf8("A\u20AC"));
    binding->set(true, true);
    EXPECT_EQ(agentValue(latin), "41E282AC");

#define LATIN "1.3.6.1.4.1.99321.99.2.6.1."
    const NvSNMPVarDesc table[] = {
        {LATIN "1", "Latin Key", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
        {LATIN "2", "Latin Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
        {LATIN "3", "Latin Level", SYNTAX_INTEGER, ACCESS_READWRITE},
        {nullptr, nullptr, 0, 0},
    };
    for (bool fromList : {true, false}) {
        SCOPED_TRACE(fromList ? "the row's name from the list" : "the name in an edit");
        NvSNMPRequest2Edits rows(&window_);
        rows.asynchronous = false;
        rows.request.varList.assign(NvSNMPVarList(table, MVT_UMV, 1));
        auto* view = new QTreeWidget(&window_);
        auto* level = new QLineEdit(&window_);
        rows.attachListView(view, false);
        if (!fromList)
            rows.bindEdits(1, "%s", new QLineEdit(&window_));
        rows.bindEdits(2, "%i", level);
        rows.get();
        ASSERT_EQ(view->topLevelItemCount(), 2);
        QTreeWidgetItem* row =
            view->topLevelItem(0)->text(0) == "AB" ? view->topLevelItem(1) : view->topLevelItem(0);
        EXPECT_EQ(row->text(0), QString::fromLatin1("A\xE9"
                                                    "B"));
        EXPECT_EQ(row->text(1), QString::fromLatin1("C\xE9"
                                                    "D"));
        row->setSelected(true);
        const QString next = fromList ? "5" : "6";
        level->setText(next);
        rows.set(true, true);
        EXPECT_EQ(agent(LATIN "3.3.65.233.66"), next.toStdString());
        EXPECT_EQ(agent(LATIN "2.3.65.233.66", true), "43E944");
        EXPECT_EQ(agent(LATIN "3.2.65.66"), "1");
    }
#undef LATIN
}

// Requests against net-snmp's snmpd on 127.0.0.1.
#include "AgentProcess.h"
#include "RaisedCode.h"
#include "SnmpdAgent.h"
#include "core/NvErrors.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using kxtest::SnmpdAgent;

using kxtest::codeOf;

// Fixture for requests against one snmpd shared by the whole suite; each test points the global
// sessionDevice and sessionSecurity at that agent, and the requests made in the test bodies read
// those globals.
class SnmpdRequests : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // argc and argv are static because a QCoreApplication needs them to stay valid for its
        // whole lifetime.
        static int argc = 1;
        static char name[] = "snmpd_tests";
        static char* argv[] = {name, nullptr};
        // Qt allows one application object per process, so one is made only if no other code in
        // the binary has made it already.
        if (!QCoreApplication::instance())
            app_ = new QCoreApplication(argc, argv);
        // The session is started in a fresh temporary folder before snmpd is started, and both
        // stay up for every test of the suite.
        folder_ = new kxtest::TempDir("kx-session");
        startSnmpSession(folder_->path().string());
        agent_ = new SnmpdAgent;
    }
    static void TearDownTestSuite() {
        // Deletes in the reverse order of creation, the agent before the folder; app_ is left as
        // it is.
        delete agent_;
        delete folder_;
    }

    // Runs before each test and rebuilds the security from a default object, so v3 names,
    // protocols and pass phrases set by one test do not carry into the next; version 1 is what the
    // first test labels v2c.
    void SetUp() override {
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(agent_->port());
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
        sessionSecurity.readCommunity = SnmpdAgent::kReadCommunity;
        sessionSecurity.writeCommunity = SnmpdAgent::kWriteCommunity;
    }

    // Switches the session to SNMPv3 for a user of the agent by mapping the user's protocol names
    // to the numbers the library takes; at() throws std::out_of_range for a name missing from the
    // maps.
    static void useV3(const kxtest::SnmpdUser& u) {
        static const std::map<std::string, int> auth = {
            {"", 1}, {"MD5", 2}, {"SHA", 3}, {"SHA-224", 4}, {"SHA-256", 5}};
        static const std::map<std::string, int> priv = {
            {"", 1}, {"DES", 2}, {"AES", 4}, {"AES-192", 20}, {"AES-256", 21}};
        // Setting every v3 field here lets one case follow another without a fresh SetUp.
        sessionSecurity.version = 3;
        sessionSecurity.securityModel = 3;
        sessionSecurity.securityName = u.name;
        sessionSecurity.authProtocol = auth.at(u.auth);
        sessionSecurity.privProtocol = priv.at(u.priv);
        sessionSecurity.authPassword = u.authPass;
        sessionSecurity.privPassword = u.privPass;
        // The level follows from the user: no auth gives 1, auth without priv gives 2, both give
        // 3; a user with auth "SHA" and an empty priv gets authProtocol 3, privProtocol 1 and
        // level 2.
        sessionSecurity.securityLevel = u.auth.empty() ? 1 : u.priv.empty() ? 2 : 3;
    }

    static const NvSNMPVarDesc* systemGroup() {
        // Item indexes follow this order (item 3 is sysName), and the all-null entry ends the
        // table.
        static const NvSNMPVarDesc table[] = {
            {"1.3.6.1.2.1.1.1", "sysDescr", SYNTAX_DISPLAYSTR, 2},
            {"1.3.6.1.2.1.1.2", "sysObjectID", SYNTAX_OBJECTID, 2},
            {"1.3.6.1.2.1.1.3", "sysUpTime", SYNTAX_TIMETICKS, 2},
            {"1.3.6.1.2.1.1.5", "sysName", SYNTAX_DISPLAYSTR, 6},
            {nullptr, nullptr, 0, 0},
        };
        return table;
    }

    // Runs the event loop until `done` or 10 s.
    static void runUntil(const std::function<bool()>& done) {
        // Waiting up to 50 ms for events keeps the loop from spinning, and the 10 s cap turns a
        // missing completion into a failed expectation instead of a hung test.
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // Suite-wide objects created in SetUpTestSuite and shared by every test.
    static QCoreApplication* app_;
    static kxtest::TempDir* folder_;
    static SnmpdAgent* agent_;
};

QCoreApplication* SnmpdRequests::app_ = nullptr;
kxtest::TempDir* SnmpdRequests::folder_ = nullptr;
SnmpdAgent* SnmpdRequests::agent_ = nullptr;

// A UDP socket that counts what it receives and never answers.
class SilentPort {
public:
    // Binding to the loopback address with port 0 lets the kernel choose a free port, which
    // getsockname reads back; ntohs converts it from network byte order.
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        socklen_t len = sizeof sa;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len);
        port_ = ntohs(sa.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    std::uint16_t port() const { return port_; }
    // Counts the datagrams waiting on the socket by reading them with zero-timeout polls, so the
    // socket is drained and a later call counts only what came after.
    int datagrams() {
        int n = 0;
        // A larger datagram is cut to the buffer by recv but still counts as one.
        char buf[2048];
        pollfd p{fd_, POLLIN, 0};
        while (::poll(&p, 1, 0) > 0 && ::recv(fd_, buf, sizeof buf, 0) >= 0)
            ++n;
        return n;
    }

private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

// ---------------------------------------------------------------------------
// Reads of a scalar group over every version and security level

TEST_F(SnmpdRequests, ScalarGroupOverEveryVersionAndUser) {
    // Labels and users line up with an offset of 2: label k for k >= 2 belongs to users()[k - 2].
    std::vector<std::string> labels = {"v1", "v2c"};
    for (const auto& u : SnmpdAgent::users())
        labels.push_back("v3 " + u.name);
    for (size_t k = 0; k < labels.size(); ++k) {
        SCOPED_TRACE(labels[k]);
        // The loop runs inside one test, so the fixture's SetUp is called by hand to reset the
        // globals before each label.
        SetUp();
        if (k == 0)
            sessionSecurity.version = 0;
        else if (k >= 2)
            useV3(SnmpdAgent::users()[k - 2]);
        NvSNMPRequest r;
        NvSNMPVarList l(systemGroup(), SVT_SV, 0);
        r.varList.assign(l);
        // A scalar group is read in one exchange, so the first step reports no further step.
        EXPECT_FALSE(r.getStep(true));
        EXPECT_FALSE(r.varList.item(0).value.empty());
        // rfind at position 0 tests only for the prefix, as the value is an OID the agent chooses.
        EXPECT_EQ(r.varList.item(1).value.rfind("1.3.6.1.4.1.8072.", 0), 0u)
            << r.varList.item(1).value;
        EXPECT_NE(r.varList.item(2).value.find(':'), std::string::npos);
        EXPECT_EQ(r.varList.item(3).value, "kx-test-agent");
        // The scalar's instance OID gets ".0" appended to the OID of the table entry.
        EXPECT_EQ(r.varList.item(3).currentOid, "1.3.6.1.2.1.1.5.0");
        // A scalar group has no next step.
        EXPECT_EQ(codeOf([&] { r.getStep(false); }), -510);
    }
}

TEST_F(SnmpdRequests, V3FailuresMapToTheirCodes) {
    // Users 1 and 4 are the agent's MD5 and AES users as this test uses them; each case copies or
    // alters one of them.
    const auto& users = SnmpdAgent::users();
    const kxtest::SnmpdUser& md5 = users[1];
    const kxtest::SnmpdUser& aes = users[4];
    struct Case {
        const char* what;
        kxtest::SnmpdUser user;
        // A zero here leaves the protocol from useV3, and a non-zero number replaces it after
        // useV3 has run.
        int authProtocol, privProtocol; // 0: from the user
        int code;
    } cases[] = {
        {"wrong auth pass phrase", {md5.name, md5.auth, "not-the-phrase", "", ""}, 0, 0, -308},
        // snmpd drops a message it cannot decrypt; no report comes back.
        {"wrong priv pass phrase",
         {aes.name, aes.auth, aes.authPass, aes.priv, "not-the-phrase"},
         0,
         0,
         -405},
        {"unknown user", {"kxnobody", "SHA", "whatever-phrase", "", ""}, 0, 0, -304},
        {"IDEA", aes, 0, 9, -313},
        {"3DES", aes, 0, 3, -313},
        {"no such auth", aes, 8, 0, -312},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        useV3(c.user);
        if (c.authProtocol)
            sessionSecurity.authProtocol = c.authProtocol;
        if (c.privProtocol)
            sessionSecurity.privProtocol = c.privProtocol;
        NvSNMPRequest r;
        // 50 hundredths of a second keeps the wait short for the case that ends with the time-out.
        r.timeout = 50;
        NvSNMPVarList l(systemGroup(), SVT_SV, 0);
        r.varList.assign(l);
        // Every case must throw; a step that returns is counted as a failure.
        try {
            r.getStep(true);
            ADD_FAILURE() << "no failure";
        } catch (const NvException& e) {
            EXPECT_EQ(e.code(), c.code);
            EXPECT_EQ(e.message(), messageForCode(c.code));
            // Pass phrases never show in a message.
            EXPECT_EQ(e.message().find("phrase"), std::string::npos);
        }
    }
}

// The same user with its right phrase, a wrong one and the right one again: each request must use
// the phrase set just before it, so success has to come back after the failure.
TEST_F(SnmpdRequests, ChangedPassPhraseTakesEffect) {
    kxtest::SnmpdUser u = SnmpdAgent::users()[2];
    std::string right = u.authPass;
    for (const char* pass : {right.c_str(), "a-wrong-pass-phrase", right.c_str()}) {
        // pass == right compares the text, as right is a std::string.
        SCOPED_TRACE(pass == right ? "right" : "wrong");
        u.authPass = pass;
        useV3(u);
        NvSNMPRequest r;
        r.timeout = 50;
        NvSNMPVarList l(systemGroup(), SVT_SV, 0);
        r.varList.assign(l);
        EXPECT_EQ(codeOf([&] { r.getStep(true); }), pass == right ? 0 : -308);
    }
}

// ---------------------------------------------------------------------------
// Time-outs

TEST_F(SnmpdRequests, SilentAgentTimesOutAfterEveryAttempt) {
    SilentPort silent;
    sessionDevice.port = silent.port();
    {
        NvSNMPRequest r;
        // With a timeout of 0.1 s and 2 retries the request is sent three times, the first try and
        // two retries, before -405.
        r.timeout = 10;
        r.retries = 2;
        NvSNMPVarList l(systemGroup(), SVT_SV, 0);
        r.varList.assign(l);
        EXPECT_EQ(codeOf([&] { r.getStep(true); }), -405);
        EXPECT_EQ(silent.datagrams(), 3);
    }
    {
        NvSNMPRequest r;
        r.timeout = 10;
        NvSNMPVarList l(systemGroup(), SVT_SV, 0);
        r.varList.assign(l);
        struct Seen {
            int calls = 0;
            NvSNMPError error;
        } seen;
        r.getStepAsync(
            [](void* ctx, NvSNMPError* e, NvSNMPVarList*) {
                auto* s = static_cast<Seen*>(ctx);
                ++s->calls;
                s->error = *e;
            },
            &seen, true);
        // getStepAsync returns at once with the request pending; pending drops back to 0 once the
        // completion has run.
        EXPECT_EQ(r.pending, 1);
        runUntil([&] { return seen.calls > 0; });
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.error.code, -405);
        EXPECT_EQ(seen.error.message, "(SNMPClass) SNMP request timed out!");
        EXPECT_TRUE(seen.error.done);
        EXPECT_EQ(r.pending, 0);
        // This request keeps the default retries and sends two datagrams; the first block's three
        // were already drained by its own count.
        EXPECT_EQ(silent.datagrams(), 2);
    }
}

// A host name that does not resolve fails at the call, blocking or not, as a
// malformed address does: nothing is pending and no callback comes later.
TEST_F(SnmpdRequests, UnresolvableHostFailsAtTheCall) {
    // The .invalid top-level name is reserved and never resolves.
    sessionDevice.address = "no-such-host.invalid";
    NvSNMPRequest r;
    r.varList.assign(NvSNMPVarList(systemGroup(), SVT_SV, 0));
    int calls = 0;
    // A captureless lambda converts to the plain function pointer NvSNMPCallback; it counts every
    // call in the int passed as context.
    const NvSNMPCallback count = [](void* c, NvSNMPError*, NvSNMPVarList*) {
        ++*static_cast<int*>(c);
    };
    EXPECT_EQ(codeOf([&] { r.getStep(true); }), -509);
    EXPECT_EQ(codeOf([&] { r.getStepAsync(count, &calls, true); }), -509);
    EXPECT_EQ(codeOf([&] { r.setValuesAsync(count, &calls); }), -509);
    EXPECT_EQ(r.pending, 0);
    // Running the loop for 300 ms gives a late callback the chance to show up.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(calls, 0);
}

// A blocking request waits in an event loop: timers run meanwhile, and the
// wait ends with the answer, not at a poll interval.
TEST_F(SnmpdRequests, BlockingRequestKeepsTheEventLoopTurning) {
    SilentPort silent;
    sessionDevice.port = silent.port();
    NvSNMPRequest r;
    // Timeout 30 with 1 retry gives two tries of 0.3 s, about 600 ms of waiting; a 20 ms ticker
    // fires about 30 times, so more than 10 ticks leaves room on a slow machine.
    r.timeout = 30;
    r.retries = 1;
    r.varList.assign(NvSNMPVarList(systemGroup(), SVT_SV, 0));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    EXPECT_EQ(codeOf([&] { r.getStep(true); }), -405);
    EXPECT_GT(ticks, 10); // 600 ms of waiting
}

// SNMPv3 engine-ID discovery must not hold the event loop: against a silent
// agent the loop keeps turning until the discovery times out.
TEST_F(SnmpdRequests, V3DiscoveryDoesNotBlockTheEventLoop) {
    SilentPort silent;
    sessionDevice.port = silent.port();
    // User 4 has both auth and priv, so the request must first discover the engine ID, which the
    // silent port never answers.
    useV3(SnmpdAgent::users()[4]);
    NvSNMPRequest r;
    r.timeout = 30;
    NvSNMPVarList l(systemGroup(), SVT_SV, 0);
    r.varList.assign(l);
    struct Seen {
        int ticksBefore = -1;
        int ticks = 0;
        NvSNMPError error;
    } seen;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++seen.ticks; });
    ticker.start(10);
    // The callback records the ticks seen so far, which shows how long the loop turned before the
    // discovery ended.
    r.getStepAsync(
        [](void* ctx, NvSNMPError* e, NvSNMPVarList*) {
            auto* s = static_cast<Seen*>(ctx);
            s->ticksBefore = s->ticks;
            s->error = *e;
        },
        &seen, true);
    EXPECT_EQ(seen.ticks, 0); // returned at once
    runUntil([&] { return seen.ticksBefore >= 0; });
    EXPECT_EQ(seen.error.code, -405);
    EXPECT_GT(seen.ticksBefore, 5);   // the loop ran during the discovery
    EXPECT_EQ(silent.datagrams(), 2); // the probe and its retry
}

// A completion that runs a nested event loop gets no other completion inside
// it; answers that come meanwhile are read (so they do not time out) and
// delivered after it.
TEST_F(SnmpdRequests, CompletionsAreNeverNested) {
    // aCode and bCode start at 1 as "no completion yet", since a completion brings 0 or a negative
    // code.
    struct State {
        bool insideA = false;
        bool bInsideA = false;
        int aCode = 1, bCode = 1;
    } st;
    NvSNMPRequest a, b;
    for (NvSNMPRequest* r : {&a, &b}) {
        r->timeout = 10;
        // With a 0.1 s time-out and no retry, b's answer would time out during a's 300 ms nested
        // loop if it were not read then, so bCode 0 shows it was read meanwhile.
        r->retries = 0;
        r->varList.assign(NvSNMPVarList(systemGroup(), SVT_SV, 0));
    }
    a.getStepAsync(
        [](void* ctx, NvSNMPError* e, NvSNMPVarList*) {
            auto* s = static_cast<State*>(ctx);
            s->aCode = e->code;
            s->insideA = true;
            // The nested loop runs for 300 ms inside a's completion; bInsideA records whether b's
            // completion ran inside it.
            QEventLoop nested;
            QTimer::singleShot(300, &nested, &QEventLoop::quit);
            nested.exec();
            s->insideA = false;
        },
        &st, true);
    b.getStepAsync(
        [](void* ctx, NvSNMPError* e, NvSNMPVarList*) {
            auto* s = static_cast<State*>(ctx);
            s->bCode = e->code;
            s->bInsideA = s->insideA;
        },
        &st, true);
    runUntil([&] { return st.aCode != 1 && st.bCode != 1; });
    EXPECT_EQ(st.aCode, 0);
    EXPECT_EQ(st.bCode, 0);
    EXPECT_FALSE(st.bInsideA);
}

// A blocking request made inside a completion gets its own answer there;
// other requests' completions still wait until that completion has ended.
TEST_F(SnmpdRequests, BlockingRequestInsideACompletion) {
    struct State {
        NvSNMPRequest* inner = nullptr;
        bool insideA = false;
        bool bInsideA = false;
        int aCode = 1, bCode = 1, innerCode = 1;
        std::string innerValue;
    } st;
    NvSNMPRequest a, b, inner;
    for (NvSNMPRequest* r : {&a, &b, &inner}) {
        // A 1 s time-out leaves time for the inner blocking request to be answered inside a's
        // completion.
        r->timeout = 100;
        r->retries = 0;
        r->varList.assign(NvSNMPVarList(systemGroup(), SVT_SV, 0));
    }
    st.inner = &inner;
    a.getStepAsync(
        [](void* ctx, NvSNMPError* e, NvSNMPVarList*) {
            auto* s = static_cast<State*>(ctx);
            s->aCode = e->code;
            s->insideA = true;
            // The blocking call inside the completion must return its own answer while b's
            // completion is held back.
            s->innerCode = kxtest::codeOf([&] { s->inner->getStep(true); });
            // Item 3 of systemGroup is sysName.
            s->innerValue = s->inner->varList.item(3).value;
            s->insideA = false;
        },
        &st, true);
    b.getStepAsync(
        [](void* ctx, NvSNMPError* e, NvSNMPVarList*) {
            auto* s = static_cast<State*>(ctx);
            s->bCode = e->code;
            s->bInsideA = s->insideA;
        },
        &st, true);
    runUntil([&] { return st.aCode != 1 && st.bCode != 1; });
    EXPECT_EQ(st.aCode, 0);
    EXPECT_EQ(st.innerCode, 0);
    EXPECT_FALSE(st.innerValue.empty()) << "sysName read inside the completion";
    EXPECT_EQ(st.bCode, 0);
    EXPECT_FALSE(st.bInsideA);
}

TEST_F(SnmpdRequests, DestructorWaitsForTheOutstandingAnswer) {
    SilentPort silent;
    sessionDevice.port = silent.port();
    int calls = 0;
    {
        // The request leaves scope while its answer is still pending from the silent port; the
        // destructor must wait for the 0.2 s time-out, and calls is 1 right after the block.
        NvSNMPRequest r;
        r.timeout = 20;
        NvSNMPVarList l(systemGroup(), SVT_SV, 0);
        r.varList.assign(l);
        r.getStepAsync([](void* ctx, NvSNMPError*, NvSNMPVarList*) { ++*static_cast<int*>(ctx); },
                       &calls, true);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(SnmpdRequests, AnswerAfterTheDestructorsWaitIsDropped) {
    SilentPort silent;
    sessionDevice.port = silent.port();
    int calls = 0;
    {
        auto r = std::make_unique<NvSNMPRequest>();
        r->timeout = 700; // 7 s, past the destructor's 6 s
        r->retries = 0;
        NvSNMPVarList l(systemGroup(), SVT_SV, 0);
        r->varList.assign(l);
        // Here the destructor stops waiting before the time-out, so the completion is not called.
        r->getStepAsync([](void* ctx, NvSNMPError*, NvSNMPVarList*) { ++*static_cast<int*>(ctx); },
                        &calls, true);
    }
    EXPECT_EQ(calls, 0);
    // The library's time-out arrives now and must find no request.
    QElapsedTimer t;
    t.start();
    // 1.5 s on top of the destructor's 6 s wait passes the 7 s time-out (7.5 s > 7 s), so the
    // library's time-out is handled during this loop.
    while (t.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(calls, 0);
}

// ---------------------------------------------------------------------------
// Table walks

// The agent's module registry: three index columns that cannot be read (a
// text, an OID and a number), then three readable columns.
const NvSNMPVarDesc kModuleTable[] = {
    {"1.3.6.1.4.1.8072.1.2.1.1.1", "context", SYNTAX_DISPLAYSTR, 1},
    {"1.3.6.1.4.1.8072.1.2.1.1.2", "point", SYNTAX_OBJECTID, 1},
    {"1.3.6.1.4.1.8072.1.2.1.1.3", "priority", SYNTAX_INTEGER, 1},
    {"1.3.6.1.4.1.8072.1.2.1.1.4", "name", SYNTAX_DISPLAYSTR, 2},
    {"1.3.6.1.4.1.8072.1.2.1.1.5", "modes", SYNTAX_OCTETSTR, 2},
    {"1.3.6.1.4.1.8072.1.2.1.1.6", "timeout", SYNTAX_INTEGER, 2},
    {nullptr, nullptr, 0, 0},
};

// A row as snmptable -CB -Ci -Cf "|" prints it.
std::string tableLine(const NvSNMPVarList& l) {
    std::string point = l.item(1).value;
    size_t count = point.empty() ? 0 : std::count(point.begin(), point.end(), '.') + 1;
    // The space before the closing quote of the modes value has to be kept for rows to equal the
    // tool's lines.
    return "\"" + l.item(0).value + "\"." + std::to_string(count) + "." + point + "." +
           l.item(2).value + "|\"" + l.item(3).value + "\"|\"" + l.item(4).value + " \"|" +
           l.item(5).value;
}

std::vector<std::string> snmptableRows(const SnmpdAgent& agent) {
    std::string out;
    auto env = agent.toolEnv();
    env.push_back("MIBDIRS=" + std::string(KX_SOURCE_DIR) + "/tests/snmp/mibs");
    env.push_back("MIBS=KX-TEST-MIB");
    // The test MIB directory and module let snmptable find kxModuleTable by name; the output is
    // one line per row, and blank lines are dropped.
    int rc = kxtest::runCommand(
        {"snmptable", "-v2c", "-c", SnmpdAgent::kReadCommunity, "-CB", "-Ci", "-CH", "-Cf", "|",
         "127.0.0.1:" + std::to_string(agent.port()), "KX-TEST-MIB::kxModuleTable"},
        &out, env);
    // EXPECT instead of ASSERT still returns the rows read, and the comparison in the caller then
    // fails as well.
    EXPECT_EQ(rc, 0) << out;
    std::vector<std::string> rows;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            rows.push_back(line);
    return rows;
}

TEST_F(SnmpdRequests, BlockingWalkEqualsSnmptable) {
    NvSNMPRequest r;
    // 3 is the number of index columns at the head of kModuleTable.
    NvSNMPVarList l(kModuleTable, MVT_FMV, 3);
    r.varList.assign(l);
    std::vector<std::string> rows;
    // The first step is called with true and the following ones with false; each step that returns
    // true leaves one row in the list.
    for (bool more = r.getStep(true); more; more = r.getStep(false))
        rows.push_back(tableLine(r.varList));
    // After the end every column reads "(NOTDONE)".
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(r.varList.item(i).value, "(NOTDONE)");
    // More than 50 rows makes sure the comparison is not passed by two empty tables.
    std::vector<std::string> expected = snmptableRows(*agent_);
    EXPECT_GT(expected.size(), 50u);
    EXPECT_EQ(rows, expected);
}

struct AsyncWalk {
    NvSNMPRequest r;
    std::vector<std::string> rows;
    bool finished = false;
    int code = 0;
    long longestStallMs = 0;
};

void walkStep(void* ctx, NvSNMPError* e, NvSNMPVarList* list) {
    auto* w = static_cast<AsyncWalk*>(ctx);
    // A row is kept only from a successful step that is not the end.
    if (e->code == 0 && !e->done)
        w->rows.push_back(tableLine(*list));
    // A done completion ends the chain with its code; otherwise the next step is asked for with
    // false, so the walk goes on only from inside its own completion.
    if (e->done) {
        w->finished = true;
        w->code = e->code;
        return;
    }
    w->r.getStepAsync(&walkStep, ctx, false);
}

TEST_F(SnmpdRequests, AsynchronousWalkEqualsSnmptable) {
    AsyncWalk w;
    // The walk by callback is built with MVT_UMV and the blocking one with MVT_FMV, and both must
    // equal the same snmptable rows.
    NvSNMPVarList l(kModuleTable, MVT_UMV, 3);
    w.r.varList.assign(l);
    w.r.getStepAsync(&walkStep, &w, true);
    runUntil([&] { return w.finished; });
    EXPECT_TRUE(w.finished);
    EXPECT_EQ(w.code, 0);
    EXPECT_EQ(w.rows, snmptableRows(*agent_));
}

// SNMPv1 ends a walk at the end of the MIB view with noSuchName.
TEST_F(SnmpdRequests, V1NoSuchNameEndsTheWalkButFailsTheFirstStep) {
    // Version 0 with the system community confines the view so that the walk runs into its end.
    sessionSecurity.version = 0;
    sessionSecurity.readCommunity = SnmpdAgent::kSystemCommunity;
    static const NvSNMPVarDesc sysOR[] = {
        {"1.3.6.1.2.1.1.9.1.1", "index", SYNTAX_INTEGER, 1},
        {"1.3.6.1.2.1.1.9.1.3", "descr", SYNTAX_DISPLAYSTR, 2},
        {"1.3.6.1.2.1.1.9.1.4", "uptime", SYNTAX_TIMETICKS, 2},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPRequest r;
    NvSNMPVarList l(sysOR, MVT_FMV, 1);
    r.varList.assign(l);
    int rows = 0;
    for (bool more = r.getStep(true); more; more = r.getStep(false)) {
        ++rows;
        // The index column counts up 1, 2, 3 in step with the rows read.
        EXPECT_EQ(r.varList.item(0).value, std::to_string(rows));
    }
    EXPECT_GT(rows, 3);

    static const NvSNMPVarDesc beyond[] = {
        {"1.3.6.1.2.1.1.9.1.5", "nothing after it", SYNTAX_INTEGER, 2},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPRequest past;
    // This OID has nothing after it, so the very first step finds no row at all.
    NvSNMPVarList pl(beyond, MVT_FMV, 0);
    past.varList.assign(pl);
    // At the first step noSuchName is an error (-102), not an end, though it ends a walk that has
    // read rows.
    EXPECT_EQ(codeOf([&] { past.getStep(true); }), -102);
}

// A row's values joined with "|", an empty value as "(empty)".
std::string joinedRow(const NvSNMPVarList& l) {
    std::string s;
    // Example: values "", "a" and "b" give "(empty)|a|b".
    for (int i = 0; i < l.count(); ++i)
        s += (i ? "|" : "") + (l.item(i).value.empty() ? "(empty)" : l.item(i).value);
    return s;
}

// Walks by callback and keeps each row joined; every step except the last asks for the next one
// from inside the completion.
struct RowCollector {
    NvSNMPRequest r;
    std::vector<std::string> rows;
    int code = 1; // 1 until the walk is done

    static void step(void* ctx, NvSNMPError* e, NvSNMPVarList* l) {
        auto* c = static_cast<RowCollector*>(ctx);
        if (e->done) {
            c->code = e->code;
            return;
        }
        c->rows.push_back(joinedRow(*l));
        c->r.getStepAsync(&step, ctx, false);
    }
};

// A walk without key columns (as the unit table's) goes on while one column
// has rows: here the context table's column ends after its one row (instance
// 0, the default context) and sysORIndex, which cannot be read, at once.
// Each value stays at its instance: the context's row has no sysORDescr.
TEST_F(SnmpdRequests, WalkWithoutKeysOutlivesColumnsThatEndEarly) {
    static const NvSNMPVarDesc columns[] = {
        {"1.3.6.1.6.3.16.1.1.1.1", "vacmContextName", SYNTAX_DISPLAYSTR, 2},
        {"1.3.6.1.2.1.1.9.1.1", "sysORIndex", SYNTAX_INTEGER, 2},
        {"1.3.6.1.2.1.1.9.1.3", "sysORDescr", SYNTAX_DISPLAYSTR, 2},
        {nullptr, nullptr, 0, 0},
    };
    std::string out;
    // snmpwalk prints only the sysORDescr values, one quoted string per line, to serve as the
    // expected rows.
    ASSERT_EQ(
        kxtest::runCommand({"snmpwalk", "-v2c", "-c", SnmpdAgent::kReadCommunity, "-Oqv",
                            "127.0.0.1:" + std::to_string(agent_->port()), "1.3.6.1.2.1.1.9.1.3"},
                           &out, agent_->toolEnv()),
        0);
    std::vector<std::string> expected;
    std::istringstream in(out);
    // Only lines that begin with a quote are kept; substr(1, size - 2) drops both quotes.
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 2 && line.front() == '"')
            expected.push_back("|(NOTDONE)|" + line.substr(1, line.size() - 2));
    ASSERT_GT(expected.size(), 3u);
    // Each row becomes "(NOTDONE)|(NOTDONE)|descr", since vacmContextName and sysORIndex have no
    // value at these instances.
    for (std::string& row : expected)
        row.insert(0, "(NOTDONE)");
    // The default context's name is empty and it has no sysOR values, so its row is
    // "(empty)|(NOTDONE)|(NOTDONE)".
    expected.insert(expected.begin(), "(empty)|(NOTDONE)|(NOTDONE)"); // the default context

    for (int version : {0, 1}) {
        SCOPED_TRACE(version == 0 ? "v1" : "v2c");
        sessionSecurity.version = static_cast<std::uint8_t>(version);
        NvSNMPRequest r;
        // 0 means no key columns, so the walk goes on while any column still has rows.
        r.varList.assign(NvSNMPVarList(columns, MVT_FMV, 0));
        std::vector<std::string> rows;
        EXPECT_EQ(codeOf([&] {
                      for (bool more = r.getStep(true); more; more = r.getStep(false))
                          rows.push_back(joinedRow(r.varList));
                  }),
                  0);
        EXPECT_EQ(rows, expected);

        RowCollector c;
        c.r.varList.assign(NvSNMPVarList(columns, MVT_UMV, 0));
        // The same walk by callback with MVT_UMV, which must give the same rows for both versions.
        c.r.getStepAsync(&RowCollector::step, &c, true);
        runUntil([&] { return c.code != 1; });
        EXPECT_EQ(c.code, 0);
        EXPECT_EQ(c.rows, expected);
    }
}

// ---------------------------------------------------------------------------
// Writes: a row created with createAndGo and removed with destroy

TEST_F(SnmpdRequests, RowStatusCreateAndDestroy) {
    static const NvSNMPVarDesc targetAddr[] = {
        {"1.3.6.1.6.3.12.1.2.1.1", "name", SYNTAX_DISPLAYSTR, 1},
        {"1.3.6.1.6.3.12.1.2.1.2", "domain", SYNTAX_OBJECTID, 6},
        {"1.3.6.1.6.3.12.1.2.1.3", "address", SYNTAX_OCTETSTR, 6},
        {"1.3.6.1.6.3.12.1.2.1.7", "params", SYNTAX_DISPLAYSTR, 6},
        {"1.3.6.1.6.3.12.1.2.1.9", "status", SYNTAX_INTEGER, 6},
        {nullptr, nullptr, 0, 0},
    };
    // Reads every row of the table as "name|domain|address|params|status"; 1 is its one index
    // column.
    auto readRows = [] {
        NvSNMPRequest r;
        NvSNMPVarList l(targetAddr, MVT_FMV, 1);
        r.varList.assign(l);
        std::vector<std::string> rows;
        for (bool more = r.getStep(true); more; more = r.getStep(false))
            rows.push_back(r.varList.item(0).value + "|" + r.varList.item(1).value + "|" +
                           r.varList.item(2).value + "|" + r.varList.item(3).value + "|" +
                           r.varList.item(4).value);
        return rows;
    };
    EXPECT_TRUE(readRows().empty());

    NvSNMPRequest w;
    NvSNMPVarList l(targetAddr, MVT_FMV, 1);
    w.varList.assign(l);
    // In the RowStatus convention 4 is createAndGo; the row then reads back with status 1, and the
    // address without its space.
    const char* values[] = {"kxtarget", "1.3.6.1.6.1.1", "7F000001 00A2", "kxparams", "4"};
    for (int i = 0; i < 5; ++i)
        w.varList.item(i).value = values[i];
    // A successful write returns false.
    EXPECT_FALSE(w.setValues());
    EXPECT_EQ(readRows(),
              std::vector<std::string>{"kxtarget|1.3.6.1.6.1.1|7F00000100A2|kxparams|1"});

    // Destroy: only the status is written; the access bits come back after.
    for (int i = 1; i < 4; ++i)
        w.varList.item(i).access |= ACCESS_INVALID;
    // 6 is destroy in the RowStatus convention.
    w.varList.item(4).value = "6";
    w.setValues();
    EXPECT_TRUE(readRows().empty());

    // An agent error comes back with its code; the list is restored.
    w.varList.item(4).value = "3"; // notReady cannot be written
    // The agent's refusal comes back as -110, and the value written stays in the list.
    EXPECT_EQ(codeOf([&] { w.setValues(); }), -110);
    EXPECT_EQ(w.varList.item(4).value, "3");
}

TEST_F(SnmpdRequests, IndexMapWritesOnlyTheListedVariables) {
    static const NvSNMPVarDesc sys[] = {
        {"1.3.6.1.2.1.1.4", "contact", SYNTAX_DISPLAYSTR, 6},
        {"1.3.6.1.2.1.1.6", "location", SYNTAX_DISPLAYSTR, 6},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPRequest r;
    NvSNMPVarList l(sys, SVT_SV, 0);
    r.varList.assign(l);
    // Item 0 is not in the index map; if it were written, this value would reach the agent.
    r.varList.item(0).value = "never sent";
    // The index map "1" names item 1, sysLocation, and its new value comes from values[0].
    std::vector<std::string> values = {"somewhere else"};
    // sysLocation is read-only when snmpd.conf sets it: notWritable.
    EXPECT_EQ(codeOf([&] { r.setValues(false, "1", &values); }), -117);
    // After the failure item 1 is back to its empty value, and item 0's access is still 6, as in
    // the table.
    EXPECT_EQ(r.varList.item(1).value, "");
    EXPECT_EQ(r.varList.item(0).access, 6);
}

} // namespace

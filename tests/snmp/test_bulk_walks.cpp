// Table walks with GETBULK against snmpd and kx-sim: every walk is done
// once with GETNEXT and again with GETBULK at several repetitions, blocking
// and asynchronous, and a caller must see the same steps: rows, values, the
// OIDs they were read at, messages and the end of the walk. Also: GETBULK is
// really what goes out (counted by the agent), and faults fall back on their
// own.
#include "AgentProcess.h"
#include "KxSimAgent.h"
#include "SnmpdAgent.h"
#include "core/NvCommandLine.h"
#include "core/NvErrors.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using kxtest::KxSimAgent;
using kxtest::SnmpdAgent;

#define ENTRY "1.3.6.1.4.1.99321.99.1.1.1."           // kx-sim stack-12: 1,000 rows
#define PORTINFO "1.3.6.1.4.1.99321.11.70.5.2.3.1.1." // rows at ifindex.medium

// The entry table without its age column, whose value moves with time.
const NvSNMPVarDesc kEntry[] = {
    {ENTRY "1", "index", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "2", "vlan", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "3", "mac", SYNTAX_MACADDRESS, ACCESS_READONLY},
    {ENTRY "4", "port", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "5", "status", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "7", "hits", SYNTAX_COUNTER, ACCESS_READONLY},
    {ENTRY "8", "name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

// The same columns six times over: even one GETNEXT answer is too big for
// the agent with a response limit.
const NvSNMPVarDesc kEntryWide[] = {
#define SEVEN                                                                                      \
    {ENTRY "1", "index", SYNTAX_INTEGER, ACCESS_READONLY},                                         \
        {ENTRY "2", "vlan", SYNTAX_INTEGER, ACCESS_READONLY},                                      \
        {ENTRY "3", "mac", SYNTAX_MACADDRESS, ACCESS_READONLY},                                    \
        {ENTRY "4", "port", SYNTAX_INTEGER, ACCESS_READONLY},                                      \
        {ENTRY "5", "status", SYNTAX_INTEGER, ACCESS_READONLY},                                    \
        {ENTRY "7", "hits", SYNTAX_COUNTER, ACCESS_READONLY},                                      \
        {ENTRY "8", "name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    SEVEN SEVEN SEVEN SEVEN SEVEN SEVEN
#undef SEVEN
    {nullptr, nullptr, 0, 0},
};

// Columns of two tables whose rows differ: the walk gives the rows of both,
// each value on its own row and the other column without a value there. The
// key comes from the dense entry table (rows n); the port column's rows
// (ifindex.medium) lie between them and end first.
const NvSNMPVarDesc kRaggedByEntry[] = {
    {ENTRY "1", "index", SYNTAX_INTEGER, ACCESS_READONLY},
    {PORTINFO "3", "unit", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// The other way round: the key from the port table (its first part), the
// entry column beside.
const NvSNMPVarDesc kRaggedByPort[] = {
    {PORTINFO "1", "port", SYNTAX_INTEGER, ACCESS_READONLY},
    {PORTINFO "2", "medium", SYNTAX_INTEGER, ACCESS_READONLY},
    {ENTRY "8", "name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Nothing lies after it in kx-sim's view: endOfMibView at once.
const NvSNMPVarDesc kPastTheEnd[] = {
    {"2.99.1.1", "none", SYNTAX_INTEGER, ACCESS_READONLY},
    {"2.99.1.2", "none either", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

// snmpd's module registry: three index columns that cannot be read, then
// three that can.
const NvSNMPVarDesc kModuleTable[] = {
    {"1.3.6.1.4.1.8072.1.2.1.1.1", "context", SYNTAX_DISPLAYSTR, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.8072.1.2.1.1.2", "point", SYNTAX_OBJECTID, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.8072.1.2.1.1.3", "priority", SYNTAX_INTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.8072.1.2.1.1.4", "name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.8072.1.2.1.1.5", "modes", SYNTAX_OCTETSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.8072.1.2.1.1.6", "timeout", SYNTAX_INTEGER, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Without keys: the context table ends after one row, sysORIndex (not
// readable) at once, sysORDescr goes on.
const NvSNMPVarDesc kEndsApart[] = {
    {"1.3.6.1.6.3.16.1.1.1.1", "vacmContextName", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.1.9.1.1", "sysORIndex", SYNTAX_INTEGER, ACCESS_READONLY},
    {"1.3.6.1.2.1.1.9.1.3", "sysORDescr", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

// Everything a caller can see after a step: each variable's value and the
// OID it was read at.
std::string variables(const NvSNMPVarList& l) {
    std::string s;
    for (int i = 0; i < l.count(); ++i)
        s += " | " + l.item(i).value + " @" + l.item(i).currentOid;
    return s;
}

std::vector<std::string> blockingWalk(NvSNMPRequest& r, std::size_t limit) {
    std::vector<std::string> steps;
    for (bool first = true; steps.size() < limit; first = false) {
        try {
            const bool more = r.getStep(first);
            steps.push_back((more ? "row" : "end") + variables(r.varList));
            if (!more)
                break;
        } catch (const NvException& e) {
            steps.push_back("raised " + std::to_string(e.code()) + " " + e.message() +
                            variables(r.varList));
            break;
        }
    }
    return steps;
}

struct AsyncWalk {
    NvSNMPRequest* r = nullptr;
    std::size_t limit = 0;
    std::vector<std::string> steps;
    bool finished = false;

    static void step(void* context, NvSNMPError* e, NvSNMPVarList* l) {
        auto* w = static_cast<AsyncWalk*>(context);
        w->steps.push_back(std::to_string(e->code) + " " + e->message + " done " +
                           std::to_string(e->done) + " index " + std::to_string(e->errorIndex) +
                           " from " + e->agentAddress + "/" + std::to_string(e->agentPort) +
                           variables(*l));
        if (e->done || w->steps.size() >= w->limit) {
            w->finished = true;
            return;
        }
        w->r->getStepAsync(&step, context, false);
    }
};

void runUntil(const std::function<bool()>& done, int boundMs = 30000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < boundMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

std::vector<std::string> asynchronousWalk(NvSNMPRequest& r, std::size_t limit) {
    AsyncWalk w;
    w.r = &r;
    w.limit = limit;
    r.getStepAsync(&AsyncWalk::step, &w, true);
    runUntil([&] { return w.finished; });
    EXPECT_TRUE(w.finished);
    EXPECT_EQ(r.pending, 0);
    return w.steps;
}

enum class Peer { Snmpd, Sim, BadWalk, TooBig, BulkGenErr, Silent };

class BulkWalks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "bulk_walk_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        folder_ = new kxtest::TempDir("kx-session");
        startSnmpSession(folder_->path().string());
        snmpd_ = new SnmpdAgent;
        auto sim = [](std::vector<std::string> args) {
            kxtest::KxSimOptions o;
            o.profile = "stack-12";
            o.users = {
                {"kxauth", "SHA-256", "sha256-auth-phrase", "AES-256", "aes256-priv-phrase"}};
            o.args = std::move(args);
            return new KxSimAgent(o);
        };
        sim_ = sim({});
        badWalk_ = sim({"--bad-walk", "1.3.6.1.4.1.99321.99.1.1.1"});
        tooBig_ = sim({"--too-big", "2000"});
        bulkGenErr_ = sim({"--bulk-generr"});
        // A bound UDP port that never answers.
        silentFd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(silentFd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        socklen_t len = sizeof sa;
        ::getsockname(silentFd_, reinterpret_cast<sockaddr*>(&sa), &len);
        silentPort_ = ntohs(sa.sin_port);
    }
    static void TearDownTestSuite() {
        ::close(silentFd_);
        delete bulkGenErr_;
        delete tooBig_;
        delete badWalk_;
        delete sim_;
        delete snmpd_;
        delete folder_;
    }

    // The session records for a peer, SNMPv2c unless told.
    static void target(Peer peer, int version = 1) {
        sessionDevice = NvSNMPDevice{};
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = static_cast<std::uint8_t>(version);
        switch (peer) {
        case Peer::Snmpd:
            sessionDevice.port = static_cast<std::uint16_t>(snmpd_->port());
            sessionSecurity.readCommunity = SnmpdAgent::kReadCommunity;
            if (version == 3) {
                const kxtest::SnmpdUser& u = SnmpdAgent::users()[4]; // SHA, AES
                sessionSecurity.securityModel = 3;
                sessionSecurity.securityName = u.name;
                sessionSecurity.authProtocol = 3;
                sessionSecurity.privProtocol = 4;
                sessionSecurity.authPassword = u.authPass;
                sessionSecurity.privPassword = u.privPass;
                sessionSecurity.securityLevel = 3;
            }
            return;
        case Peer::Silent:
            sessionDevice.port = silentPort_;
            return;
        default:
            break;
        }
        const KxSimAgent* sim = peer == Peer::BadWalk      ? badWalk_
                                : peer == Peer::TooBig     ? tooBig_
                                : peer == Peer::BulkGenErr ? bulkGenErr_
                                                           : sim_;
        sessionDevice.port = static_cast<std::uint16_t>(sim->port());
        if (version == 3) {
            sessionSecurity.securityModel = 3;
            sessionSecurity.securityName = "kxauth";
            sessionSecurity.authProtocol = 5;
            sessionSecurity.privProtocol = 21;
            sessionSecurity.authPassword = "sha256-auth-phrase";
            sessionSecurity.privPassword = "aes256-priv-phrase";
            sessionSecurity.securityLevel = 3;
        }
    }

    // Requests the agent received so far (snmpInPkts), the reading's own
    // request included.
    static long received() {
        static const NvSNMPVarDesc inPkts[] = {
            {"1.3.6.1.2.1.11.1", "snmpInPkts", SYNTAX_COUNTER, ACCESS_READONLY},
            {nullptr, nullptr, 0, 0},
        };
        NvSNMPRequest r;
        r.varList.assign(NvSNMPVarList(inPkts, SVT_SV, 0));
        r.getStep(true);
        return std::stol(r.varList.item(0).value);
    }

    // Requests a blocking walk of `table` sends, and its row count.
    static long requestsOfWalk(const NvSNMPVarDesc* table, int keys, int* rows) {
        const long before = received();
        NvSNMPRequest r;
        r.varList.assign(NvSNMPVarList(table, MVT_FMV, keys));
        *rows = 0;
        for (bool more = r.getStep(true); more; more = r.getStep(false))
            ++*rows;
        return received() - before - 1;
    }

    static kxtest::TempDir* folder_;
    static SnmpdAgent* snmpd_;
    static KxSimAgent* sim_;
    static KxSimAgent* badWalk_;
    static KxSimAgent* tooBig_;
    static KxSimAgent* bulkGenErr_;
    static int silentFd_;
    static std::uint16_t silentPort_;
};

kxtest::TempDir* BulkWalks::folder_ = nullptr;
SnmpdAgent* BulkWalks::snmpd_ = nullptr;
KxSimAgent* BulkWalks::sim_ = nullptr;
KxSimAgent* BulkWalks::badWalk_ = nullptr;
KxSimAgent* BulkWalks::tooBig_ = nullptr;
KxSimAgent* BulkWalks::bulkGenErr_ = nullptr;
int BulkWalks::silentFd_ = -1;
std::uint16_t BulkWalks::silentPort_ = 0;

TEST_F(BulkWalks, SameStepsWithAndWithoutGetBulk) {
    const struct {
        const char* what;
        Peer peer;
        int version;
        const NvSNMPVarDesc* table;
        std::uint8_t kind;
        int keys;
        std::size_t minSteps; // of the GETNEXT walk, to know the case walks at all
    } cases[] = {
        {"snmpd, unreadable index columns", Peer::Snmpd, 1, kModuleTable, MVT_UMV, 3, 50},
        {"snmpd, SNMPv3", Peer::Snmpd, 3, kModuleTable, MVT_FMV, 3, 50},
        {"snmpd, columns end at different rows", Peer::Snmpd, 1, kEndsApart, MVT_FMV, 0, 4},
        {"kx-sim, 1,000 rows", Peer::Sim, 1, kEntry, MVT_FMV, 1, 1001},
        {"kx-sim, SNMPv3", Peer::Sim, 3, kEntry, MVT_FMV, 1, 1001},
        {"kx-sim, ragged, key from the long table", Peer::Sim, 1, kRaggedByEntry, MVT_FMV, 1, 1001},
        {"kx-sim, ragged, key from the short table", Peer::Sim, 1, kRaggedByPort, MVT_FMV, 1, 1001},
        {"kx-sim, end of the MIB view at once", Peer::Sim, 1, kPastTheEnd, MVT_FMV, 0, 1},
        {"non-increasing OIDs", Peer::BadWalk, 1, kEntry, MVT_FMV, 1, 2},
        {"tooBig for many repetitions", Peer::TooBig, 1, kEntry, MVT_FMV, 1, 1001},
        {"tooBig for one row", Peer::TooBig, 1, kEntryWide, MVT_FMV, 1, 1},
        {"genErr for GETBULK", Peer::BulkGenErr, 1, kEntry, MVT_FMV, 1, 1001},
        {"silent agent", Peer::Silent, 1, kEntry, MVT_FMV, 1, 1},
    };
    constexpr std::size_t kLimit = 2500; // a walk that would not end
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target(c.peer, c.version);
        auto walk = [&](int repetitions, bool blocking) {
            sessionDevice.bulkRepetitions = repetitions;
            NvSNMPRequest r;
            if (c.peer == Peer::Silent) {
                r.timeout = 10;
                r.retries = 0;
            }
            r.varList.assign(NvSNMPVarList(c.table, c.kind, c.keys));
            return blocking ? blockingWalk(r, kLimit) : asynchronousWalk(r, kLimit);
        };
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
            const std::vector<std::string> expected = walk(0, blocking);
            ASSERT_GE(expected.size(), c.minSteps);
            ASSERT_LT(expected.size(), kLimit);
            for (int repetitions : {1, 7, kDefaultBulkRepetitions, kMaxBulkRepetitions}) {
                SCOPED_TRACE(repetitions);
                const std::vector<std::string> got = walk(repetitions, blocking);
                ASSERT_EQ(got.size(), expected.size());
                for (std::size_t k = 0; k < got.size(); ++k)
                    ASSERT_EQ(got[k], expected[k]) << "step " << k;
            }
        }
    }
}

// The agent counts what arrives: GETBULK answers many rows a request over
// SNMPv2c and v3, SNMPv1 and the setting 0 keep one GETNEXT a row, and an
// agent that refuses GETBULK costs one refused request.
TEST_F(BulkWalks, GetBulkIsWhatGoesOutAndFallsBackOnItsOwn) {
    const struct {
        const char* what;
        Peer peer;
        int version;
        int repetitions;
        long fewest, most; // requests of the 1,000-row walk
    } cases[] = {
        {"SNMPv2c", Peer::Sim, 1, kDefaultBulkRepetitions, 40, 100},
        {"SNMPv3", Peer::Sim, 3, kDefaultBulkRepetitions, 40, 100},
        {"SNMPv2c, 7 repetitions", Peer::Sim, 1, 7, 143, 150},
        {"SNMPv1 keeps GETNEXT", Peer::Sim, 0, kDefaultBulkRepetitions, 1001, 1001},
        {"the setting 0", Peer::Sim, 1, 0, 1001, 1001},
        {"GETBULK refused with genErr", Peer::BulkGenErr, 1, kDefaultBulkRepetitions, 1002, 1002},
        // 25, 12 and 6 repetitions are too big for the agent, 3 fit.
        {"tooBig halves the repetitions", Peer::TooBig, 1, kDefaultBulkRepetitions, 337, 337},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        target(c.peer, c.version);
        sessionDevice.bulkRepetitions = c.repetitions;
        int rows = 0;
        const long requests = requestsOfWalk(kEntry, 1, &rows);
        EXPECT_EQ(rows, 1000);
        EXPECT_GE(requests, c.fewest);
        EXPECT_LE(requests, c.most);
    }
}

// A caller stops a walk by clearing `alive`: the step under way still
// answers, then nothing more comes, as with GETNEXT; the request reads the
// whole table again afterwards.
TEST_F(BulkWalks, AWalkStoppedMidWayStops) {
    struct Stopping {
        NvSNMPRequest r;
        int rows = 0, calls = 0;
        static void step(void* context, NvSNMPError* e, NvSNMPVarList*) {
            auto* s = static_cast<Stopping*>(context);
            ++s->calls;
            if (e->done)
                return;
            ++s->rows;
            s->r.getStepAsync(&step, context, false);
            if (s->rows == 10)
                s->r.alive = false; // with the 11th step sent
        }
    };
    target(Peer::Sim);
    for (int repetitions : {0, kDefaultBulkRepetitions}) {
        SCOPED_TRACE(repetitions);
        sessionDevice.bulkRepetitions = repetitions;
        Stopping s;
        s.r.varList.assign(NvSNMPVarList(kEntry, MVT_FMV, 1));
        s.r.getStepAsync(&Stopping::step, &s, true);
        runUntil([&] { return s.r.pending == 0 && s.calls >= 11; });
        // Give a walk that goes on the chance to show it.
        runUntil([] { return false; }, 300);
        EXPECT_EQ(s.rows, 11);
        EXPECT_EQ(s.calls, 11);
        EXPECT_EQ(s.r.pending, 0);
        EXPECT_EQ(s.r.varList.item(0).value, "11");

        s.r.alive = true;
        EXPECT_EQ(blockingWalk(s.r, 2000).size(), 1001u);
    }
}

// The per-device file's GetBulk: missing or empty leaves GETBULK on, 0 turns
// it off, other numbers are the starting repetitions (bounded).
TEST_F(BulkWalks, PerDeviceFileSetting) {
    kxtest::TempDir dir("kx-getbulk");
    const struct {
        const char* line; // nullptr: no such key
        int expected;
    } cases[] = {
        {nullptr, kDefaultBulkRepetitions},
        {"GetBulk=", kDefaultBulkRepetitions},
        {"GetBulk=0", 0},
        {"getbulk = 7", 7},
        {"GetBulk=-3", 0},
        {"GetBulk=50000", kMaxBulkRepetitions},
        {"GetBulk=many", -1}, // not a number: refused like the file's other numbers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "(none)");
        const std::filesystem::path file = dir.path() / "10.0.0.9.cfg";
        std::ofstream(file) << "[Program Information]\nAgentPort=161\nVersion=1\n"
                               "SecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\n"
                               "PrivProtocol=0\n"
                            << (c.line ? c.line : "") << "\n";
        NvSNMPDevice device;
        device.bulkRepetitions = 99;
        NvSNMPScope scope;
        NvSNMPSecurity security;
        NvCommandLine commandLine(dir.path().string() + "/", device, scope, security);
        if (c.expected < 0) {
            EXPECT_THROW(commandLine.applyDeviceFile(file.string()), NvConversionError);
            continue;
        }
        commandLine.applyDeviceFile(file.string());
        EXPECT_EQ(device.bulkRepetitions, c.expected);
    }
}

} // namespace

// Agents that misbehave: every case ends with the layer's coded message, in
// bounded time and without a crash, blocking or by callback. kx-sim's fault
// switches and credentials cover most; a scripted agent the rest.
#include "AgentProcess.h"
#include "BadAgent.h"
#include "KxSimAgent.h"
#include "core/NvErrors.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

const char* const kEntry = "1.3.6.1.4.1.99321.99.1.1.1"; // stack-12: 1,000 rows

std::string column(int c) {
    return std::string(kEntry) + "." + std::to_string(c);
}

const NvSNMPVarDesc* entryColumns() {
    static const std::string cols[] = {column(1), column(8)};
    static const NvSNMPVarDesc table[] = {
        {cols[0].c_str(), "index", SYNTAX_INTEGER, ACCESS_READONLY},
        {cols[1].c_str(), "name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
        {nullptr, nullptr, 0, 0},
    };
    return table;
}

// Two scalars of kx-sim's profile (the scripted agent answers any OID).
const NvSNMPVarDesc kSystem[] = {
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.2", "Device Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.4.1.99321.11.70.5.2.1.1.3", "Device Contact", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

struct Outcome {
    int code = 1;
    std::string message;
    int rows = 0;
    long long ms = 0;
};

// A blocking read of the list: one get, or a walk to its end.
Outcome readBlocking(NvSNMPRequest& r) {
    Outcome o;
    const auto start = Clock::now();
    try {
        for (bool more = r.getStep(true); more && o.rows < 5000; more = r.getStep(false))
            ++o.rows;
        o.code = 0;
    } catch (const NvException& e) {
        o.code = e.code();
        o.message = e.message();
    }
    o.ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    return o;
}

// The same by callback: a step after each row, until a completion says done.
// `onRow` runs after each row with the rows read so far.
struct CallbackWalk {
    NvSNMPRequest* r;
    std::function<void(int)> onRow;
    Outcome o;
    bool done = false;

    static void step(void* c, NvSNMPError* e, NvSNMPVarList*) {
        auto* w = static_cast<CallbackWalk*>(c);
        if (e->code != 0 || e->done || w->o.rows >= 5000) {
            w->o.code = e->code;
            w->o.message = e->message;
            w->done = true;
            return;
        }
        ++w->o.rows;
        if (w->onRow)
            w->onRow(w->o.rows);
        if (w->r->varList.kind == SVT_SV) {
            w->o.code = 0;
            w->done = true;
            return;
        }
        w->r->getStepAsync(&step, w, false);
    }
};

Outcome readByCallback(NvSNMPRequest& r, std::function<void(int)> onRow = {}) {
    CallbackWalk w{&r, std::move(onRow), {}, false};
    const auto start = Clock::now();
    try {
        r.getStepAsync(&CallbackWalk::step, &w, true);
    } catch (const NvException& e) { // refused at the call: nothing is pending
        w.o.code = e.code();
        w.o.message = e.message();
        w.done = true;
    }
    EXPECT_TRUE(eventProcessor.waitUntil([&] { return w.done; }, 20000)) << "no completion";
    w.o.ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_EQ(r.pending, 0);
    return w.o;
}

class MisbehavingAgents : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new kxtest::TempDir("kx-session");
        startSnmpSession(folder_->path().string());
    }
    static void TearDownTestSuite() { delete folder_; }
    void SetUp() override {
        resetMessageTables();
        sessionDevice.address = "127.0.0.1";
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
    }
    static std::unique_ptr<NvSNMPRequest> request(int port, const NvSNMPVarDesc* table,
                                                  std::uint8_t kind) {
        sessionDevice.port = static_cast<std::uint16_t>(port);
        auto r = std::make_unique<NvSNMPRequest>();
        r->timeout = 30; // hundredths
        r->retries = 1;
        r->varList.assign(NvSNMPVarList(table, kind, kind == SVT_SV ? 0 : 1));
        return r;
    }
    static kxtest::TempDir* folder_;
};

kxtest::TempDir* MisbehavingAgents::folder_ = nullptr;

// What kx-sim can be made to do, and credentials it refuses.
TEST_F(MisbehavingAgents, KxSimFaultsAndRefusedCredentials) {
    const kxtest::KxSimUser md5{"kxmd5", "MD5", "md5-auth-phrase", "", ""};
    const kxtest::KxSimUser sha{"kxsha", "SHA-256", "sha256-auth-phrase", "AES", "aes-priv-phrase"};
    auto v3 = [](const kxtest::KxSimUser& u, int level, int auth, const std::string& authPass,
                 int priv = 1, const std::string& privPass = {}) {
        return [=] {
            sessionSecurity.version = 3;
            sessionSecurity.securityModel = 3;
            sessionSecurity.securityName = u.name;
            sessionSecurity.securityLevel = level;
            sessionSecurity.authProtocol = auth;
            sessionSecurity.authPassword = authPass;
            sessionSecurity.privProtocol = priv;
            sessionSecurity.privPassword = privPass;
        };
    };
    const struct {
        const char* what;
        std::vector<std::string> simArgs;
        std::function<void()> credentials;
        int code;
        bool timesOut; // ends after timeout x (1 + retries), not before
    } cases[] = {
        {"wrong community", {}, [] { sessionSecurity.readCommunity = "not-the-one"; }, -405, true},
        {"silent agent", {"--silent"}, [] {}, -405, true},
        {"too big", {"--too-big", "60"}, [] {}, -101, false},
        {"unknown user",
         {},
         v3({"kxnobody", "", "", "", ""}, 2, 3, "whatever-phrase"),
         -304,
         false},
        {"wrong auth pass phrase", {}, v3(md5, 2, 2, "not-the-phrase"), -308, false},
        {"level above the user's", {}, v3(md5, 3, 2, md5.authPass, 4, "priv-phrase"), -303, false},
        {"pass phrase too short", {}, v3(sha, 2, 5, "short"), -307, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kxtest::KxSimOptions o;
        o.profile = "standalone";
        o.users = {md5, sha};
        o.args = c.simArgs;
        kxtest::KxSimAgent sim(o);
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
        c.credentials();
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(blocking ? "blocking" : "by callback");
            auto r = request(sim.port(), kSystem, SVT_SV);
            const Outcome o = blocking ? readBlocking(*r) : readByCallback(*r);
            EXPECT_EQ(o.code, c.code);
            EXPECT_EQ(o.message, messageForCode(c.code));
            if (c.timesOut) {
                EXPECT_GE(o.ms, 2 * 300 - 50);
            }
            EXPECT_LT(o.ms, 2 * 300 + 5000);
        }
    }
}

// What only a scripted agent does: answers the library must drop (they end
// as a time-out), an error index outside the list, bindings that are not the
// ones asked for (none, one more, at other OIDs, in another order: nothing of
// them is read), and two strings of 30,000 octets in a 60 KB answer, which
// are read whole.
TEST_F(MisbehavingAgents, ScriptedFaultsEndWithACodeOrTheValue) {
    const struct {
        const char* mode;
        int code;
    } cases[] = {
        {"wrong-id", -405},      {"garbage", -405},   {"error-index", -105}, {"empty-list", -530},
        {"extra-binding", -530}, {"wrong-oid", -530}, {"reversed", -530},    {"huge-string", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        kxtest::BadAgent agent(c.mode);
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(blocking ? "blocking" : "by callback");
            auto r = request(agent.port(), kSystem, SVT_SV);
            const Outcome o = blocking ? readBlocking(*r) : readByCallback(*r);
            EXPECT_EQ(o.code, c.code);
            if (c.code != 0) {
                EXPECT_EQ(o.message, messageForCode(c.code));
            }
            EXPECT_LT(o.ms, 2 * 300 + 5000);
            if (c.code == kAnswerMismatch) {
                EXPECT_EQ(r->varList.item(0).value, "");
                EXPECT_EQ(r->varList.item(1).value, "");
            }
            if (c.code == 0) {
                EXPECT_EQ(r->varList.item(0).value, std::string(30000, 'x'));
                EXPECT_EQ(r->varList.item(1).value, std::string(30000, 'x'));
            }
        }
    }
}

// A walk that ends because the agent's answers stopped moving forward says
// so: the rows read are kept and the walk fails with -529, not "Ok!".
TEST_F(MisbehavingAgents, AWalkCutShortByAnswersOutOfOrderSaysSo) {
    kxtest::KxSimOptions o;
    o.profile = "stack-12";
    o.args = {"--bad-walk", kEntry};
    kxtest::KxSimAgent sameAgain(o);              // the first row again
    kxtest::BadAgent backwards("walk-backwards"); // row 5, then row 2
    const struct {
        const char* what;
        int port;
        int rows;
    } cases[] = {
        {"the same OID again", sameAgain.port(), 1},
        {"an earlier OID", backwards.port(), 1},
    };
    static const NvSNMPVarDesc scripted[] = {{"1.3.6.1.4.1.1.1", "n", SYNTAX_INTEGER, 2},
                                             {nullptr, nullptr, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool blocking : {true, false}) {
            SCOPED_TRACE(blocking ? "blocking" : "by callback");
            auto r =
                request(c.port, c.port == sameAgain.port() ? entryColumns() : scripted, MVT_FMV);
            if (c.port != sameAgain.port())
                r->varList.keyCount = 0;
            const Outcome out = blocking ? readBlocking(*r) : readByCallback(*r);
            EXPECT_EQ(out.code, kWalkOutOfOrder);
            EXPECT_EQ(out.message, "(NvSNMP++) The agent's answers were out of order: "
                                   "the table may be incomplete!");
            EXPECT_EQ(out.rows, c.rows);
        }
    }

    // A walk that simply ends, also SNMPv1's noSuchName end, is no such case;
    // and the next walk of the same request starts without the mark.
    kxtest::KxSimOptions good;
    good.profile = "stack-12";
    kxtest::KxSimAgent sim(good);
    for (int version : {0, 1}) {
        sessionSecurity.version = static_cast<std::uint8_t>(version);
        auto r = request(sameAgain.port(), entryColumns(), MVT_FMV);
        EXPECT_EQ(readBlocking(*r).code, kWalkOutOfOrder);
        r->port = static_cast<std::uint16_t>(sim.port());
        const Outcome out = readBlocking(*r);
        EXPECT_EQ(out.code, 0) << out.message;
        EXPECT_EQ(out.rows, 1000);
    }
}

// An agent killed in the middle of a walk: the walk ends with the time-out,
// and what was read before stays read.
TEST_F(MisbehavingAgents, AgentKilledMidWalkEndsWithTheTimeOutAndKeepsTheRows) {
    for (bool blocking : {true, false}) {
        SCOPED_TRACE(blocking ? "blocking" : "by callback");
        kxtest::KxSimOptions o;
        o.profile = "stack-12";
        kxtest::KxSimAgent sim(o);
        auto r = request(sim.port(), entryColumns(), MVT_FMV);
        int rows = 0;
        std::string lastName;
        int code = 0;
        if (blocking) {
            try {
                for (bool more = r->getStep(true); more; more = r->getStep(false)) {
                    lastName = r->varList.item(1).value;
                    if (++rows == 10)
                        ::kill(sim.pid(), SIGKILL);
                }
            } catch (const NvException& e) {
                code = e.code();
            }
        } else {
            const Outcome o = readByCallback(*r, [&](int n) {
                lastName = r->varList.item(1).value;
                if (n == 10)
                    ::kill(sim.pid(), SIGKILL);
            });
            rows = o.rows;
            code = o.code;
        }
        EXPECT_EQ(code, -405);
        EXPECT_GE(rows, 10);
        EXPECT_LT(rows, 1000);
        EXPECT_EQ(lastName, "entry " + std::to_string(rows));
    }
}

} // namespace

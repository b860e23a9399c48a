// The parts of the SNMP layer that need no agent: the boots counter file,
// variable lists, value and index conversions, the end-of-column rule.
#include "AgentProcess.h"
#include "RaisedCode.h"
#include "core/NvErrors.h"
#include "core/NvOptionList.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Whole contents of the file at p as one string.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using kxtest::codeOf;

// ---------------------------------------------------------------------------
// Boots counter and session start

TEST(BootCounter, FirstStartWritesOneThenTwoAndKeepsOtherLines) {
    // Each start adds one to this program's line in the counter file under the given folder.
    kxtest::TempDir dir;
    auto file = dir.path() / kBootCounterFileName;
    startSnmpSession(dir.path().string());
    EXPECT_EQ(readFile(file), "NvSNMP_PP_Application 1\n");
    startSnmpSession(dir.path().string() + "/"); // trailing separator: none added
    EXPECT_EQ(readFile(file), "NvSNMP_PP_Application 2\n");

    {
        // Replaces the file with other lines and no line for this program; the next start appends
        // its line with count 1 after them and keeps them in order.
        std::ofstream out(file);
        out << "# engine boots\nOtherEngine 41\n";
    }
    startSnmpSession(dir.path().string());
    EXPECT_EQ(readFile(file), "# engine boots\nOtherEngine 41\nNvSNMP_PP_Application 1\n");
    startSnmpSession(dir.path().string());
    EXPECT_EQ(readFile(file), "# engine boots\nOtherEngine 41\nNvSNMP_PP_Application 2\n");
    // No temporary file is left behind; the lock file stays.
    std::vector<std::string> files;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    // Exactly two names: the counter file and its .lock; a leftover temporary would make a third.
    EXPECT_EQ(files, (std::vector<std::string>{kBootCounterFileName,
                                               std::string(kBootCounterFileName) + ".lock"}));
}

// Programs starting at the same moment each store a count of their own.
TEST(BootCounter, ConcurrentStartsLoseNoIncrement) {
    kxtest::TempDir dir;
    const std::string file = (dir.path() / kBootCounterFileName).string();
    // 4 threads x 25 calls = 100 increments within one process.
    constexpr int kThreads = 4, kStarts = 25;
    std::vector<std::vector<long>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < kStarts; ++k)
                seen[static_cast<size_t>(t)].push_back(advanceBootCounter(file, kEngineId));
        });
    for (auto& t : threads)
        t.join();
    std::vector<long> all;
    for (const auto& s : seen)
        all.insert(all.end(), s.begin(), s.end());
    // Sorted, the returned counts must be exactly 1..100: an increment lost to a race would repeat
    // a number and leave a gap at the top.
    std::sort(all.begin(), all.end());
    std::vector<long> expected(kThreads * kStarts);
    std::iota(expected.begin(), expected.end(), 1L);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(readFile(file), "NvSNMP_PP_Application " + std::to_string(kThreads * kStarts) + "\n");
}

// Processes, not only threads: two programs starting at once.
TEST(BootCounter, TwoProcessesStartingAtOnceLoseNoIncrement) {
    kxtest::TempDir dir;
    const std::string file = (dir.path() / kBootCounterFileName).string();
    constexpr int kStarts = 40;
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c) {
        // Each child runs 40 increments and leaves with _exit, so it never returns into the test
        // framework's code; the parent waits for both.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int k = 0; k < kStarts; ++k)
                advanceBootCounter(file, kEngineId);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Two children of 40 each leave the file at 80.
    EXPECT_EQ(readFile(file), "NvSNMP_PP_Application " + std::to_string(2 * kStarts) + "\n");
}

// A run killed while saving leaves its temporary file; the next run removes
// it, and the counter file is always whole.
TEST(BootCounter, KilledRunsLeaveNoTemporaryFilesBehind) {
    kxtest::TempDir dir;
    const std::string file = (dir.path() / kBootCounterFileName).string();
    // Counts names in the folder that begin with the counter file's name followed by .tmp.
    auto temporaries = [&] {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            n += e.path().filename().string().rfind(std::string(kBootCounterFileName) + ".tmp",
                                                    0) == 0;
        return n;
    };
    // What an earlier run killed mid-write left, under the names it used.
    std::ofstream(file + ".tmp4711") << "NvSNMP_PP_Application 9\n";
    std::ofstream(file + ".tmpAbC123") << "NvSNMP_PP_";
    // The first advance returns 1 although one temporary says 9: temporaries are not read as the
    // count, and both are gone afterwards.
    EXPECT_EQ(advanceBootCounter(file, kEngineId), 1);
    EXPECT_EQ(temporaries(), 0);

    long last = 1;
    int leftBehind = 0;
    // 150 rounds, each child advancing without end until killed after 200 to 3,199 microseconds;
    // (k*397)%3000 spreads the delay, e.g. k=1 waits 597 and k=10 waits 1,170.
    for (int k = 0; k < 150; ++k) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (;;)
                advanceBootCounter(file, kEngineId);
        }
        ::usleep(static_cast<useconds_t>(200 + (k * 397) % 3000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        leftBehind = std::max(leftBehind, temporaries());
        long count = -1;
        // After each kill the counter file must still read back with result 0, and its count must
        // never fall below the one read after the previous kill.
        ASSERT_EQ(getBootCounter(file, kEngineId, count), 0) << "after kill " << k;
        EXPECT_GE(count, last);
        last = count;
    }
    EXPECT_LE(leftBehind, 1); // at most the one of the run killed last
    // One more run removes what the last killed child left.
    advanceBootCounter(file, kEngineId);
    EXPECT_EQ(temporaries(), 0);
}

// Where the program keeps its files: never the working folder.
TEST(StateFolder, FollowsXdgStateHomeElseHomeAndIsCreated) {
    kxtest::TempDir dir;
    const std::string root = dir.path().string();
    // Saved records HOME and XDG_STATE_HOME on entry and restores or unsets them when the test
    // ends, also when an ASSERT leaves early.
    struct Saved {
        std::string name;
        std::optional<std::string> value;
        explicit Saved(const char* n) : name(n) {
            if (const char* v = std::getenv(n))
                value = v;
        }
        ~Saved() {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    } xdg("XDG_STATE_HOME"), home("HOME");
    // An XDG_STATE_HOME that is unset, empty or relative is not used, and the folder goes under
    // HOME/.local/state; missing parents are created, as the deeper case shows.
    const struct {
        const char* what;
        std::optional<std::string> xdgStateHome;
        std::string expected;
    } cases[] = {
        {"XDG_STATE_HOME, missing folders", root + "/xdg/deeper", root + "/xdg/deeper/crestline"},
        {"XDG_STATE_HOME unset", std::nullopt, root + "/home/.local/state/crestline"},
        {"XDG_STATE_HOME empty", std::string(), root + "/home/.local/state/crestline"},
        {"XDG_STATE_HOME relative", std::string("state"), root + "/home/.local/state/crestline"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with neither folder present, so the checks below see the folder
        // userStateFolder() itself created.
        std::filesystem::remove_all(root + "/xdg");
        std::filesystem::remove_all(root + "/home");
        std::filesystem::create_directories(root + "/home");
        ::setenv("HOME", (root + "/home").c_str(), 1);
        if (c.xdgStateHome)
            ::setenv("XDG_STATE_HOME", c.xdgStateHome->c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
        EXPECT_EQ(userStateFolder(), c.expected);
        struct stat st {};
        ASSERT_EQ(::stat(c.expected.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        // The created folder is readable, writable and searchable by its owner only.
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        // The session start keeps its boots counter there.
        startSnmpSession(userStateFolder());
        // Count 1 in every case, since each case's folder was removed beforehand.
        EXPECT_EQ(readFile(c.expected + "/" + kBootCounterFileName), "NvSNMP_PP_Application 1\n");
    }
}

TEST(BootCounter, MalformedLineAndUnwritableFolderRaise) {
    kxtest::TempDir dir;
    {
        std::ofstream out(dir.path() / kBootCounterFileName);
        out << "NvSNMP_PP_Application many\n";
    }
    // A count that is not a number raises -507; a folder whose parent is missing raises -508, so
    // unlike userStateFolder() the session start creates no folders.
    EXPECT_EQ(codeOf([&] { startSnmpSession(dir.path().string()); }), -507);
    EXPECT_EQ(codeOf([&] { startSnmpSession((dir.path() / "missing" / "deeper").string()); }),
              -508);
}

TEST(BootCounter, DefaultsAfterStartAndRequestsCopyTheRecords) {
    kxtest::TempDir dir;
    sessionDevice.address = "10.0.0.9";
    sessionSecurity.version = 3;
    defaultTimeout = 300;
    // The session start resets the records and defaultTimeout, so none of the values set above
    // reach the request.
    startSnmpSession(dir.path().string());
    // The request copies the records when built: changing sessionDevice afterwards leaves
    // r.address as it was.
    NvSNMPRequest r;
    EXPECT_EQ(r.address, "127.0.0.1");
    EXPECT_EQ(r.port, 161);
    EXPECT_EQ(r.version, 0);
    EXPECT_EQ(r.readCommunity, KX_DEFAULT_READ_COMMUNITY);
    EXPECT_EQ(r.writeCommunity, KX_DEFAULT_WRITE_COMMUNITY);
    EXPECT_EQ(r.timeout, 100);
    EXPECT_EQ(r.retries, 1);
    sessionDevice.address = "192.0.2.1";
    EXPECT_EQ(r.address, "127.0.0.1");
    // Resets the global record so later tests do not see the changed address.
    sessionDevice = NvSNMPDevice{};
}

// ---------------------------------------------------------------------------
// Variable lists

const NvSNMPVarDesc kMarksTable[] = {
    {"1.1", "implied key", SYNTAX_OCTETSTR, 65},
    {"1.2", "writeonly", SYNTAX_INTEGER, 4},
    {"1.3", "writeonly invalid", SYNTAX_INTEGER, 36},
    {"1.4", "none", SYNTAX_INTEGER, 0},
    {"1.5", "readonly hidden", SYNTAX_INTEGER, 18},
    {"1.6", "readwrite", SYNTAX_INTEGER, 6},
    {nullptr, nullptr, 0, 0},
};

// From the table and rows: access 6 is get, set and shown; 4 set and hidden; 18 get and hidden; 36
// hidden with neither get nor set; 0 has no mark; 65 on the key column is implied, set-marked and
// shown.
TEST(VarList, MarksFollowTheAccessBits) {
    NvSNMPVarList l(kMarksTable, MVT_FMV, 1);
    ASSERT_EQ(l.count(), 6);
    struct Row {
        int i;
        bool get, set, shown, hidden, implied;
    } rows[] = {
        {0, false, true, true, false, true}, // key of a table: set-marked
        {1, false, true, false, true, false},   {2, false, false, false, true, false},
        {3, false, false, false, false, false}, {4, true, false, false, true, false},
        {5, true, true, true, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.i);
        EXPECT_EQ(l.isGetMarked(r.i), r.get);
        EXPECT_EQ(l.isSetMarked(r.i), r.set);
        EXPECT_EQ(l.isShownColumn(r.i), r.shown);
        EXPECT_EQ(l.isHiddenColumn(r.i), r.hidden);
        EXPECT_EQ(l.isImplied(r.i), r.implied);
    }
    // Shown are rows 0 and 5, hidden rows 1, 2 and 4.
    EXPECT_EQ(l.shownColumnCount(), 2);
    EXPECT_EQ(l.hiddenColumnCount(), 3);
    NvSNMPVarList scalar(kMarksTable, SVT_SV, 1);
    EXPECT_FALSE(scalar.isSetMarked(0)); // only tables make keys set-marked
}

// assign copies name, kind, values and expressions into the target but leaves its instance empty,
// and the values are copied rather than shared.
TEST(VarList, AssignKeepsInstanceAndCopiesValues) {
    static const std::string initial = "5";
    const NvSNMPVarDesc table[] = {
        {"1.3.6.1.2.1.10.7.10.1.1", "a", SYNTAX_INTEGER, 2, nullptr, "$0+1", nullptr, nullptr,
         &initial},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPVarList source(table, MVT_SV, 0);
    source.instance = "3";
    source.name = "list";
    NvSNMPVarList target;
    target.assign(source);
    EXPECT_EQ(target.instance, "");
    EXPECT_EQ(target.name, "list");
    EXPECT_EQ(target.kind, MVT_SV);
    EXPECT_EQ(target.item(0).value, "5");
    ASSERT_TRUE(target.item(0).getExpression);
    source.item(0).value = "6"; // deep copy
    EXPECT_EQ(target.item(0).value, "5");
    // appendToOids adds ".7" to each item's OID.
    target.appendToOids("7");
    EXPECT_EQ(target.item(0).oid, "1.3.6.1.2.1.10.7.10.1.1.7");

    const NvSNMPVarDesc empty[] = {{nullptr, nullptr, 0, 0}};
    // countDescriptors counts rows up to the nullptr terminator: 0 for a table holding only it,
    // and 0 for a null table.
    EXPECT_EQ(countDescriptors(empty), 0);
    EXPECT_EQ(countDescriptors(nullptr), 0);
}

// ---------------------------------------------------------------------------
// Value conversions

struct Conv : NvSNMPRequest {
    // A one-item scalar list with the given syntax and access (6 by default, which the mark test
    // shows as get and set), for calling storeValue and loadValue on item 0; d is static so the
    // descriptor outlives the constructor, and each construction rewrites it.
    Conv(std::uint32_t syntax, std::int32_t access = 6) {
        static NvSNMPVarDesc d[2];
        d[0] = {"1.3.6.1.4.1.99321.1", "v", syntax, access};
        d[1] = {nullptr, nullptr, 0, 0};
        NvSNMPVarList l(d, SVT_SV, 0);
        varList.assign(l);
    }
};

// A varbind with only its type, number and bytes set.
nvsnmp::Vb vbOf(int type, std::int64_t number = 0, std::string bytes = {}) {
    nvsnmp::Vb vb;
    vb.type = type;
    vb.number = number;
    vb.bytes = std::move(bytes);
    return vb;
}

TEST(Values, StoreGivesTheTextForms) {
    namespace t = nvsnmp::tag;
    struct Case {
        std::uint32_t syntax;
        nvsnmp::Vb vb;
        const char* text;
    } cases[] = {
        {SYNTAX_BOOLEAN, vbOf(t::Integer, 7), "true"},
        {SYNTAX_INTEGER, vbOf(t::Integer, -42), "-42"},
        {SYNTAX_OCTETSTR, vbOf(t::OctetString, 0, std::string("\x0a\xbc\x00", 3)), "0ABC00"},
        {SYNTAX_OCTETSTR, vbOf(t::OctetString), ""},
        {SYNTAX_OCTETSTR, vbOf(t::NoSuchInstance), ""},
        {SYNTAX_MACADDRESS, vbOf(t::OctetString, 0, std::string("\x00\x11\x22\x33\x44\x55", 6)),
         "001122334455"},
        {SYNTAX_NULL, vbOf(t::Null), "(NULL)"},
        {SYNTAX_OBJECTID, vbOf(t::ObjectId, 0, "1.3.6.1"), "1.3.6.1"},
        {SYNTAX_IPADDRESS, vbOf(t::IpAddress, 0, "\x0a\x01\x02\xfe"), "10.1.2.254"},
        {SYNTAX_GUAGE, vbOf(t::Gauge32, 4294967295LL), "4294967295"},
        {SYNTAX_TIMETICKS, vbOf(t::TimeTicks, 12345), "0:02:03.45"},
        {SYNTAX_TIMETICKS, vbOf(t::TimeTicks, 8640000 + 360000 * 2 + 6000 * 3 + 404),
         "1 day 2:03:04.04"},
        {SYNTAX_TIMETICKS, vbOf(t::TimeTicks, 3 * 8640000 + 5), "3 days, 0:00:00.05"},
        {SYNTAX_DATETIME,
         vbOf(t::OctetString, 0, std::string("\x07\xd8\x05\x11\x0d\x04\x05\x00+\x08\x00", 11)),
         "2008-5-17,13:4:5.0,+8:0"},
        {SYNTAX_DISPLAYSTR, vbOf(t::OctetString, 0, "abc"), "abc"},
        {SYNTAX_DISPLAYSTR, vbOf(t::NoSuchObject), ""},
        {SYNTAX_INTEGER, vbOf(t::EndOfMibView), "(NULL)"},
        {SYNTAX_DOUBLE, vbOf(t::OctetString, 0, std::string("\0\0\0\0\0\0\xf8\x3f", 8)), "1.5"},
    };
    // TimeTicks count hundredths: 12345 is 123.45 s, shown 0:02:03.45, and 8640000 is one day; one
    // day prints "1 day", more print "N days,". Octet strings print as uppercase hex without
    // separators, and an empty or missing value as empty text.
    for (auto& c : cases) {
        SCOPED_TRACE(syntaxName(c.syntax) + " -> " + c.text);
        Conv r(c.syntax);
        r.storeValue(0, c.vb);
        EXPECT_EQ(r.varList.item(0).value, c.text);
    }
    // Counter64 travels in its own field, not number; the largest value prints in full.
    nvsnmp::Vb c64;
    c64.type = nvsnmp::tag::Counter64;
    c64.counter64 = 18446744073709551615ULL;
    Conv r(SYNTAX_COUNTER64);
    r.storeValue(0, c64);
    EXPECT_EQ(r.varList.item(0).value, "18446744073709551615");
    Conv bad(SYNTAX_INT8);
    // Storing an Integer into an item of syntax SYNTAX_INT8 raises -511.
    EXPECT_EQ(codeOf([&] { bad.storeValue(0, vbOf(nvsnmp::tag::Integer, 1)); }), -511);
}

TEST(Values, LoadSendsTheWireForms) {
    namespace t = nvsnmp::tag;
    struct Case {
        std::uint32_t syntax;
        const char* text;
        int type;
        std::int64_t number;
        std::string bytes;
    } cases[] = {
        {SYNTAX_OCTETSTR, "0a 1B", t::OctetString, 0, "\x0a\x1b"},
        {SYNTAX_OCTETSTR, "ABC", t::OctetString, 0, "\x0a\xbc"},
        {SYNTAX_OCTETSTR, "zz", t::OctetString, 0, std::string("\0", 1)},
        {SYNTAX_INTEGER, "  -17abc", t::Integer, -17, ""},
        {SYNTAX_INTEGER, "x", t::Integer, 0, ""},
        {SYNTAX_COUNTER, "4294967295", t::Gauge32, 4294967295LL, ""},
        {SYNTAX_BOOLEAN, "true", t::Integer, 1, ""},
        {SYNTAX_BOOLEAN, "yes", t::Integer, 0, ""},
        {SYNTAX_TIMETICKS, "3 days, 1:02:03.04", t::TimeTicks, 3 * 8640000 + 372304, ""},
        {SYNTAX_TIMETICKS, "1 day 0:00:01.50", t::TimeTicks, 8640150, ""},
        // Minutes count only before a second ":".
        {SYNTAX_TIMETICKS, "2:03", t::TimeTicks, 2 * 360000, ""},
        {SYNTAX_IPADDRESS, "10.1.2.254", t::IpAddress, 0, "\x0a\x01\x02\xfe"},
        {SYNTAX_DISPLAYSTR, "kx", t::OctetString, 0, "kx"},
        {SYNTAX_INTEGER, "(NULL)", t::Null, 0, ""},
        {SYNTAX_DATETIME, "2008-5-17,13:4:5.0,-8:0", t::OctetString, 0,
         std::string("\x07\xd8\x05\x11\x0d\x04\x05\x00-\x08\x00", 11)},
        {SYNTAX_DOUBLE, "1.5", t::OctetString, 0, std::string("\0\0\0\0\0\0\xf8\x3f", 8)},
    };
    // Hex text skips spaces, pads an odd digit count at the front ("ABC" is 0A BC) and gives one
    // zero byte for text without hex digits; integers skip leading spaces and stop at the first
    // non-digit, "x" giving 0; only "true" gives boolean 1 here; "3 days, 1:02:03.04" is 3*8640000
    // + 360000 + 2*6000 + 300 + 4.
    for (auto& c : cases) {
        SCOPED_TRACE(syntaxName(c.syntax) + " <- " + c.text);
        Conv r(c.syntax);
        r.varList.item(0).value = c.text;
        nvsnmp::Vb vb;
        r.loadValue(0, vb);
        EXPECT_EQ(vb.type, c.type);
        EXPECT_EQ(vb.number, c.number);
        EXPECT_EQ(vb.bytes, c.bytes);
    }
    // Text that is not an address raises -418 instead of filling the varbind.
    Conv ip(SYNTAX_IPADDRESS);
    ip.varList.item(0).value = "not an address";
    nvsnmp::Vb vb;
    EXPECT_EQ(codeOf([&] { ip.loadValue(0, vb); }), -418);
}

// A value read and written back unchanged arrives at the device unchanged.
TEST(Values, RoundTripsOfTheFormattedSyntaxes) {
    struct Case {
        std::uint32_t syntax;
        const char* text;
    } cases[] = {
        {SYNTAX_BCDATETIME, "2008/05/17 01:04:05 pm"},
        {SYNTAX_BCDATETIME, "1999/12/31 12:00:00 am"},
        // Before 0001/01/01: no calendar date, shown and written as the day count.
        {SYNTAX_BCDATETIME, "-693595"},
        {SYNTAX_BCDATETIME, "6.333333333333333e+105"},
        {SYNTAX_DOUBLE, "-0.125"},
        {SYNTAX_DOUBLE, "0.1"},
        // Fifteen digits would read back as another double.
        {SYNTAX_DOUBLE, "0.30000000000000004"},
        {SYNTAX_DOUBLE, "1.7976931348623157e+308"},
        {SYNTAX_DATETIME, "2008-5-17,13:4:5.3,-5:30"},
        {SYNTAX_TIMETICKS, "12 days, 23:59:59.99"},
        {SYNTAX_COUNTER64, "18446744073709551615"},
    };
    // Each text is loaded into a varbind, the item cleared, and the varbind stored back; the same
    // text must come out.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Conv r(c.syntax);
        r.varList.item(0).value = c.text;
        nvsnmp::Vb vb;
        r.loadValue(0, vb);
        r.varList.item(0).value.clear();
        r.storeValue(0, vb);
        EXPECT_EQ(r.varList.item(0).value, c.text);
    }
}

TEST(Values, OptionListTextsTravelAsValues) {
    static const NvOptionEntry entries[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}};
    static const NvOptionList states(entries);
    Conv r(SYNTAX_INTEGER);
    // With an option list, stored numbers found in it become their texts and loading a text sends
    // its number; a number missing from the list stays as digits.
    r.varList.item(0).optionList = &states;
    r.storeValue(0, vbOf(nvsnmp::tag::Integer, 3));
    EXPECT_EQ(r.varList.item(0).value, "enabled");
    r.storeValue(0, vbOf(nvsnmp::tag::Integer, 9));
    EXPECT_EQ(r.varList.item(0).value, "9");
    r.varList.item(0).value = "disabled";
    nvsnmp::Vb vb;
    r.loadValue(0, vb);
    EXPECT_EQ(vb.number, 2);
}

// ---------------------------------------------------------------------------
// Index conversions

struct Keys : NvSNMPRequest {
    // Builds a multi-row list with one key column per pair, in order, all on one OID, with the key
    // count equal to the number of pairs; d is static and cleared on each build so the descriptors
    // outlive the constructor.
    Keys(std::vector<std::pair<std::uint32_t, std::int32_t>> keys) {
        static std::vector<NvSNMPVarDesc> d;
        d.clear();
        for (auto& k : keys)
            d.push_back({"1.3.6.1.4.1.99321.9.1.1", "k", k.first, k.second});
        d.push_back({nullptr, nullptr, 0, 0});
        NvSNMPVarList l(d.data(), MVT_FMV, static_cast<int>(keys.size()));
        varList.assign(l);
    }
};

TEST(Index, DecodeAndEncodeByTheTable) {
    struct Case {
        std::uint32_t syntax;
        std::int32_t access;
        const char* instance;
        const char* value;
        const char* rest;
        const char* encoded;
    } cases[] = {
        {SYNTAX_OCTETSTR, 1, "3.65.66.67.9", "414243", "9", "3.65.66.67"},
        {SYNTAX_OCTETSTR, 65, "3.65.66.67.9", "0341424309", "", "3.65.66.67.9"},
        {SYNTAX_DISPLAYSTR, 1, "2.107.120.5", "kx", "5", "2.107.120"},
        {SYNTAX_DISPLAYSTR, 65, "107.120", "kx", "", "107.120"},
        {SYNTAX_OBJECTID, 1, "3.1.3.6.7", "1.3.6", "7", "3.1.3.6"},
        {SYNTAX_OBJECTID, 65, "1.3.6", "1.3.6", "", "1.3.6"},
        {SYNTAX_INTEGER, 1, "4294967295.2", "-1", "2", "4294967295"},
        {SYNTAX_GUAGE, 1, "4294967295", "4294967295", "", "4294967295"},
        {SYNTAX_IPADDRESS, 1, "10.0.0.1.5", "10.0.0.1", "5", "10.0.0.1"},
        {SYNTAX_MACADDRESS, 1, "0.17.34.51.68.85.1", "001122334455", "1", "0.17.34.51.68.85"},
        {SYNTAX_COUNTER64, 1, "1.2", "4294967298", "", "1.2"},
        {SYNTAX_TIMETICKS, 1, "12345", "0:02:03.45", "", "12345"},
        {SYNTAX_BOOLEAN, 1, "1.8", "true", "8", "1"},
        {SYNTAX_NULL, 1, "8", "(NULL)", "8", ""},
        {SYNTAX_IPV6ADDRESS, 1, "0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.1.4",
         "00000000000000000000000000000001", "4", "0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.1"},
    };
    // Access 1 is an ordinary key, 65 an implied one. Octet string "3.65.66.67.9": 3 is a length,
    // so three sub-identifiers give 414243 and 9 is left; implied, every sub-identifier is a byte,
    // length included. Integer 4294967295 reads as -1 and encodes back unchanged; Counter64 "1.2"
    // is 1*4294967296+2; Null takes nothing and encodes to empty.
    for (auto& c : cases) {
        SCOPED_TRACE(syntaxName(c.syntax) + " " + c.instance);
        Keys k({{c.syntax, c.access}});
        std::string rest = k.decodeIndex(0, c.instance);
        EXPECT_EQ(k.varList.item(0).value, c.value);
        EXPECT_EQ(rest, c.rest);
        EXPECT_EQ(k.encodeIndex(0), c.encoded);
    }
}

TEST(Index, RowInstanceRoundTripsAndShortRowsRaise) {
    Keys k({{SYNTAX_INTEGER, 1}, {SYNTAX_DISPLAYSTR, 1}, {SYNTAX_IPADDRESS, 65}});
    // Keys are read left to right from one instance: 7, then length 2 and "kx", then the implied
    // address takes the four that remain.
    k.decodeRowInstance("7.2.107.120.192.0.2.1");
    EXPECT_EQ(k.varList.item(0).value, "7");
    EXPECT_EQ(k.varList.item(1).value, "kx");
    EXPECT_EQ(k.varList.item(2).value, "192.0.2.1");
    // Keys that cannot be read remember the row they came from.
    EXPECT_EQ(k.varList.item(1).currentOid, "1.3.6.1.4.1.99321.9.1.1.7.2.107.120.192.0.2.1");
    // rowInstance() encodes the keys back into the same instance.
    EXPECT_EQ(k.rowInstance(), "7.2.107.120.192.0.2.1");
    // After 7 and kx no sub-identifiers remain for the address, which raises -514.
    EXPECT_EQ(codeOf([&] { k.decodeRowInstance("7.2.107.120"); }), -514);
}

// ---------------------------------------------------------------------------
// End of a column

TEST(Walk, ColumnEndComparesSubIdentifiersAndNeedsProgress) {
    Keys k({{SYNTAX_INTEGER, 1}});
    struct Case {
        const char* previous;
        const char* returned;
        bool end;
    } cases[] = {
        {"", "1.3.6.1.4.1.99321.9.1.1.5", false},
        {"1.3.6.1.4.1.99321.9.1.1.5", "1.3.6.1.4.1.99321.9.1.1.6", false},
        {"1.3.6.1.4.1.99321.9.1.1.5", "1.3.6.1.4.1.99321.9.1.10.1", true}, // column 10
        {"1.3.6.1.4.1.99321.9.1.1.5", "1.3.6.1.4.1.99321.9.1.1.5", true},  // same OID
        {"1.3.6.1.4.1.99321.9.1.1.6", "1.3.6.1.4.1.99321.9.1.1.5", true},  // went back
        {"1.3.6.1.4.1.99321.9.1.1.9", "1.3.6.1.4.1.99321.9.1.1.10", false},
        {"", "1.3.6.1.4.1.99321.9.1.1", true},
    };
    // isColumnEnd(column, previous, returned) is true when returned leaves the column, is the
    // column itself, or does not come after previous. Sub-identifiers compare as numbers: as text
    // "...9.1.10.1" starts with "...9.1.1" and "10" sorts before "9", and either would give the
    // wrong answer.
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(c.previous) + " -> " + c.returned);
        EXPECT_EQ(k.isColumnEnd("1.3.6.1.4.1.99321.9.1.1", c.previous, c.returned), c.end);
    }
    Conv scalar(SYNTAX_INTEGER);
    // A scalar list reports no column end, even for an answer outside its OID.
    EXPECT_FALSE(scalar.isColumnEnd("1.2", "1.2", "9"));
}

// ---------------------------------------------------------------------------
// Expression hooks

TEST(Expressions, SubstituteComputeAndCondition) {
    static const NvSNMPVarDesc table[] = {
        {"1.1", "a", SYNTAX_INTEGER, 2, nullptr, "$0*2+$1"},
        {"1.2", "b", SYNTAX_TIMETICKS, 2},
        {"1.3", "c", SYNTAX_DISPLAYSTR, 2},
        {nullptr, nullptr, 0, 0},
    };
    NvSNMPRequest r;
    NvSNMPVarList l(table, SVT_SV, 0);
    r.varList.assign(l);
    r.varList.item(0).value = "5";
    r.varList.item(1).value = "0:00:01.00";
    r.varList.item(2).value = "up";
    // $n becomes item n's value, TimeTicks as ticks: "0:00:01.00" is 100. With the second argument
    // true a display string goes in quotes; with false it raises -513.
    EXPECT_EQ(r.substituteValues("$0+$1", false, "$"), "5+100");
    EXPECT_EQ(r.substituteValues("$2=\"up\"", true, "$"), "\"up\"=\"up\"");
    EXPECT_EQ(codeOf([&] { r.substituteValues("$2", false, "$"); }), -513);
    // Evaluates item 0's expression "$0*2+$1" with 5 and 100 and stores 110.
    r.computeValue(0, true);
    EXPECT_EQ(r.varList.item(0).value, "110");
    // An empty condition counts as true.
    EXPECT_TRUE(r.evaluateCondition(""));
    EXPECT_TRUE(r.evaluateCondition("$2=\"up\""));
    EXPECT_FALSE(r.evaluateCondition("$2=\"down\""));
    r.varList.item(1).value = "(NULL)";
    // A value of "(NULL)" cannot be substituted and raises -512.
    EXPECT_EQ(codeOf([&] { r.substituteValues("$1", false, "$"); }), -512);
}

} // namespace

namespace {

// net-snmp's error numbers (SNMPERR_*) as the layer's codes and texts.
TEST(ErrorMapping, LibraryErrorsReachTheLayersCodes) {
    struct Case {
        int netsnmp;
        int code;
    } cases[] = {
        {0, 0},       // success
        {-24, -405},  // time-out
        {-32, -310},  // unknown engine ID
        {-33, -304},  // unknown user name
        {-34, -303},  // unsupported security level
        {-35, -308},  // authentication failure (wrong pass phrase)
        {-36, -311},  // not in time window
        {-37, -306},  // decryption error
        {-30, -201},  // unknown security model
        {-31, -204},  // invalid message
        {-3, -418},   // bad address
        {-12, -422},  // sendto failed
        {-58, -417},  // unknown object identifier
        {-999, -401}, // anything else: the operation failed
    };
    // Each library number goes through libraryResult and mapResult; the message must be the
    // layer's own text for the mapped code.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.netsnmp);
        MappedResult m = mapResult(nvsnmp::libraryResult(c.netsnmp));
        EXPECT_EQ(m.code, c.code);
        EXPECT_EQ(m.message, messageForCode(c.code));
    }
    // An unknown priv or auth number each gives its own USM message.
    EXPECT_EQ(mapResult(nvsnmp::checkProtocols(2, 9)).message,
              "(SNMPv3USM) Unsupported PrivProtocol!");
    EXPECT_EQ(mapResult(nvsnmp::checkProtocols(8, 1)).message,
              "(SNMPv3USM) Unsupported AuthProtocol!");
    // Every auth number 1 to 7 with every priv number listed is accepted.
    for (int auth : {1, 2, 3, 4, 5, 6, 7})
        for (int priv : {1, 2, 4, 20, 21, 22, 23, 24})
            EXPECT_EQ(nvsnmp::checkProtocols(auth, priv), 0) << auth << "/" << priv;
}

} // namespace

// Input checks of the dedicated dialogs and the access guard that restricts
// what one write sends.
#include "core/NvAccessGuard.h"
#include "core/NvChecks.h"
#include "core/NvPortList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace nvcheck;

// canonicalQuad drops the leading zeros of a nonzero part, so "01" becomes "1". It refuses a zero
// part written with more than one digit. isDottedQuad accepts exactly the texts that canonicalQuad
// maps to a value, so one table drives both checks.
TEST(Checks, DottedQuadOverTheWholeText) {
    struct Case {
        const char* text;
        const char* canonical; // null: refused
    } cases[] = {
        {"10.0.0.1", "10.0.0.1"},
        {"10.0.0.01", "10.0.0.1"},
        {"192.168.100.001", "192.168.100.1"},
        {"0.0.0.0", "0.0.0.0"},
        {"255.255.255.255", "255.255.255.255"},
        {"10.00.0.1", nullptr},
        {"10.0.0.000", nullptr},
        {"1.2.3", nullptr},
        {"1.2.3.256", nullptr},
        {"192.168.100.1001", nullptr}, // a sixteenth character counts too
        {"192.168.100.10a", nullptr},
        {"1.2.3.4.", nullptr},
        {".1.2.3", nullptr},
        {"1..2.3", nullptr},
        {"1.2.3.4.5", nullptr},
        {" 1.2.3.4", nullptr},
        {"1.2.3.4 ", nullptr},
        {"", nullptr},
        {"1.2.3.-4", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isDottedQuad(c.text), c.canonical != nullptr) << c.text;
        auto canonical = canonicalQuad(c.text);
        // value_or turns a refused result into the word "refused", so one comparison covers both
        // accepted and refused texts and prints the text when it fails.
        EXPECT_EQ(canonical.value_or("refused"), c.canonical ? c.canonical : "refused") << c.text;
    }
}

TEST(Checks, AddressRulesOfTheTwoDialogs) {
    struct Case {
        const char* text;
        bool ipControl;
        bool logHost;
    } cases[] = {
        {"0.0.0.0", false, true},
        {"255.255.255.255", false, false},
        {"127.0.0.1", false, false},
        {"10.1.1.1", true, true},
        {"172.16.0.1", true, true},
        {"223.1.1.1", true, true},
        {"224.0.0.1", false, false},
        {"239.255.255.255", false, false},
        {"240.0.0.1", false, false},
        {"247.1.1.1", false, false},
        {"248.1.1.1", false, false}, // class E reaches 255
        {"254.1.1.1", false, false},
        {"10.1.1.00", true, true}, // zero parts may be written "00" here
        {"10.1.1", false, false},
        {"10.1.1.256", false, false},
        {"10.1.1.1.1", false, false},
        {"10.1..1", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(passesAddressRules(c.text, kIpControlRules), c.ipControl) << c.text;
        EXPECT_EQ(passesAddressRules(c.text, kLogHostRules), c.logHost) << c.text;
    }
}

// isMac wants exactly twelve hex digits in either case and no separators. isHexUpTo needs at least
// one digit and at most the given count. isIpv6 wants exactly 32 digits.
TEST(Checks, HexMacAndIpv6Fields) {
    EXPECT_TRUE(isMac("00a0C9112233"));
    EXPECT_FALSE(isMac("00a0C911223"));
    EXPECT_FALSE(isMac("00a0C91122334"));
    EXPECT_FALSE(isMac("00a0C911223g"));
    EXPECT_FALSE(isMac("00:a0:C9:11:22:33"));
    EXPECT_TRUE(isHexUpTo("ABC", 4));
    EXPECT_FALSE(isHexUpTo("", 4));
    EXPECT_FALSE(isHexUpTo("ABCDE", 4));
    EXPECT_TRUE(isIpv6(std::string(32, '0')));
    EXPECT_FALSE(isIpv6(std::string(31, '0')));

    // A mask is valid when its 128 bits are a run of ones followed only by zeros. "e", "C" and "8"
    // end the run inside a digit. "7" starts with a zero bit, and "ee" and "0f" put ones after a
    // zero. A 31-digit mask is refused for its length.
    struct Case {
        std::string mask;
        bool ok;
    } masks[] = {
        {std::string(32, 'f'), true},
        {std::string(32, '0'), true},
        {std::string(16, 'F') + std::string(16, '0'), true},
        {std::string(15, 'f') + "e" + std::string(16, '0'), true},
        {std::string(15, 'f') + "C" + std::string(16, '0'), true},
        {std::string(15, 'f') + "8" + std::string(16, '0'), true},
        {std::string(15, 'f') + "7" + std::string(16, '0'), false},
        {std::string(15, 'f') + "ee" + std::string(15, '0'), false},
        {std::string(16, 'f') + "0f" + std::string(14, '0'), false},
        {std::string(16, 'f') + std::string(15, '0'), false},
    };
    for (const Case& c : masks)
        EXPECT_EQ(isIpv6Mask(c.mask), c.ok) << c.mask;
}

TEST(Checks, NumbersTimesAndMonths) {
    EXPECT_TRUE(isNumberIn("1", 1, 65535));
    EXPECT_TRUE(isNumberIn("65535", 1, 65535));
    EXPECT_FALSE(isNumberIn("0", 1, 65535));
    EXPECT_FALSE(isNumberIn("65536", 1, 65535));
    EXPECT_FALSE(isNumberIn("", 1, 65535));
    EXPECT_FALSE(isNumberIn("12a", 1, 65535));
    // A lone sign has no digits, so it is refused even when negatives are in range.
    EXPECT_FALSE(isNumberIn("-", -5, 5));
    EXPECT_TRUE(isNumberIn("-5", -5, 5));
    // A text far beyond the range is refused rather than wrapped around into it.
    EXPECT_FALSE(isNumberIn("99999999999999999999999", 0, 65535));

    EXPECT_TRUE(isTimeOfDay("00:00:00"));
    EXPECT_TRUE(isTimeOfDay("23:59:59"));
    EXPECT_FALSE(isTimeOfDay("24:00:00"));
    EXPECT_FALSE(isTimeOfDay("12:60:00"));
    // Hours, minutes and seconds each need two digits, and all three parts must be present.
    EXPECT_FALSE(isTimeOfDay("1:00:00"));
    EXPECT_FALSE(isTimeOfDay("12:00"));

    EXPECT_EQ(daysInMonth(2), 28);
    EXPECT_EQ(daysInMonth(4), 30);
    EXPECT_EQ(daysInMonth(12), 31);
    // Month numbers outside 1 to 12 give 0 days instead of failing; February counts 28 here.
    EXPECT_EQ(daysInMonth(0), 0);
    EXPECT_EQ(daysInMonth(13), 0);
}

// Each Check pairs a predicate with a message and the field to focus. firstFailure runs them in
// order and returns a pointer to the first one that fails.
TEST(Checks, OrderedChecksStopAtTheFirstFailure) {
    int field1 = 0, field2 = 0;
    int ran = 0;
    std::vector<Check<int>> checks{
        {[&] { return ++ran, true; }, "first", &field1},
        {[&] { return ++ran, false; }, "second", &field2},
        {[&] { return ++ran, false; }, "third", nullptr},
    };
    const Check<int>* failed = firstFailure(checks);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->message, "second");
    EXPECT_EQ(failed->focus, &field2);
    // The third check never ran, because evaluation stops at the second, the first false one.
    EXPECT_EQ(ran, 2);
    checks.resize(1);
    // With only the passing check left, nullptr means every check passed.
    EXPECT_EQ(firstFailure(checks), nullptr);
}

namespace {

// One route row: the destination is the key and cannot be written, and the other three columns are
// read-write. The all-null entry ends the table.
const NvSNMPVarDesc kRoute[] = {
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.1", "Route Destination", SYNTAX_IPADDRESS,
     ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.4", "Next Hop", SYNTAX_IPADDRESS, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.5", "Metric", SYNTAX_INTEGER, ACCESS_READWRITE},
    {"1.3.6.1.4.1.99321.11.70.5.3.2.5.1.6", "Status", SYNTAX_INTEGER, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

} // namespace

TEST(AccessGuard, ExcludedVariablesComeBackOnEveryExit) {
    NvSNMPVarList list(kRoute, MVT_FMV, 1);
    // Snapshots the access word of every variable, so the list can be compared before and after
    // each guard's scope.
    auto words = [&] {
        std::vector<int> w;
        for (int i = 0; i < list.count(); ++i)
            w.push_back(list.item(i).access);
        return w;
    };
    const std::vector<int> before = words();
    {
        // The guard changes access only for its own lifetime. Variables it excludes or makes
        // read-only lose their set mark, and its destructor puts back the words it found.
        NvAccessGuard guard(list);
        guard.exclude(2);
        guard.setAccess(1, ACCESS_READONLY);
        EXPECT_FALSE(list.isSetMarked(2));
        EXPECT_FALSE(list.isSetMarked(1));
        EXPECT_TRUE(list.isSetMarked(3));
        EXPECT_TRUE(list.isSetMarked(0)); // the key still builds the instance
    }
    // Leaving the scope normally restores all four access words.
    EXPECT_EQ(words(), before);

    // Leaving by an exception restores them as well. excludeAllBut unmarks every variable it is
    // not given, here 1 and 2.
    EXPECT_THROW(
        {
            NvAccessGuard guard(list);
            guard.excludeAllBut({0, 3});
            EXPECT_FALSE(list.isSetMarked(1));
            EXPECT_FALSE(list.isSetMarked(2));
            EXPECT_TRUE(list.isSetMarked(3));
            throw std::runtime_error("write failed");
        },
        std::runtime_error);
    EXPECT_EQ(words(), before);
}

// Stack-wide port numbers: n = (unit - 1) x 64 + port, both ways, at the
// edges of a unit's 64 and of the stack's 768.
TEST(PortList, StackWidePortNumbersSplitAndJoin) {
    struct Case {
        int n, unit, port;
    };
    // Worked case: port 67 is (2 - 1) x 64 + 3, so unit 2 port 3. Zero, negatives and anything
    // past 768 split into 0:0, which is why stackPort is checked only for valid units.
    const Case cases[] = {
        {1, 1, 1},    {63, 1, 63},   {64, 1, 64}, {65, 2, 1}, {67, 2, 3},
        {128, 2, 64}, {768, 12, 64}, {0, 0, 0},   {-5, 0, 0}, {769, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const nvports::UnitPort up = nvports::unitPort(c.n);
        EXPECT_EQ(up.unit, c.unit);
        EXPECT_EQ(up.port, c.port);
        if (c.unit) {
            EXPECT_EQ(nvports::stackPort(c.unit, c.port), c.n);
        }
    }
    // Units run 1 to 12 and ports 1 to 64; stackPort gives 0 for any pair outside them.
    const std::pair<int, int> outside[] = {{0, 1}, {13, 1}, {1, 0}, {1, 65}};
    for (auto [unit, port] : outside)
        EXPECT_EQ(nvports::stackPort(unit, port), 0) << unit << ":" << port;

    // bitList numbers the bits from 0, up to 63 for one unit and up to 767 for a stack, so the
    // comma counts are 63 and 767.
    for (bool stacked : {false, true}) {
        const std::string list = nvports::bitList(stacked);
        const std::string last = stacked ? ",767" : ",63";
        EXPECT_EQ(list.rfind("0,1,2,", 0), 0u);
        EXPECT_EQ(list.substr(list.size() - last.size()), last);
        EXPECT_EQ(std::count(list.begin(), list.end(), ','), stacked ? 767 : 63);
    }
}

// Which lists of a VLAN lose ports decides the order of the writes; the
// narrowed list keeps only what both sides have, at the new list's length.
TEST(PortList, ListsThatLosePortsAndWhatTheyKeep) {
    struct Case {
        std::string before, after;
        bool loses;
        std::string kept;
        bool any;
    };
    // keptPorts ANDs both lists at the new list's length; for example, C000 and 3000 share no bit
    // and give 0000. losesPorts is true when the old list has a bit the new one lacks, including
    // bits beyond the new list's end.
    const Case cases[] = {
        {"F000", "F000", false, "F000", true}, // unchanged
        {"F000", "F800", false, "F000", true}, // only gains
        {"F800", "F000", true, "F000", true},  // only loses
        {"C000", "3000", true, "0000", true},  // moves
        {"0000", "0000", false, "0000", false},
        {"F0", "F00001", false, "F00000", true}, // a short old list reads as clear past its end
        {"F00001", "F0", true, "F0", true},      // bits past the new list's end are lost
        {"f0", "E0", true, "E0", true},          // either case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + " -> " + c.after);
        EXPECT_EQ(nvports::losesPorts(c.before, c.after), c.loses);
        EXPECT_EQ(nvports::keptPorts(c.before, c.after), c.kept);
        // anyPort looks only at the new list and is false only when every bit is clear.
        EXPECT_EQ(nvports::anyPort(c.after), c.any);
    }
}

// A port's bit, first bit first, in lists of any length and either case.
TEST(PortList, HasPortFindsTheBitOfAStackWidePort) {
    struct Case {
        std::string list;
        int n;
        bool set;
    };
    // Port n is bit n counted from 1 at the top bit of the first hex digit. In "0040", port 10
    // lies in 0x40 = 01000000, the second byte's second bit. In "0a", ports 5 to 8 are the bits of
    // a = 1010, so 5 and 7 are set. Port 0 is never set.
    const Case cases[] = {
        {"80", 1, true},    {"80", 2, false},    {"01", 8, true},  {"0001", 16, true},
        {"0040", 10, true}, {"0040", 11, false}, {"80", 9, false}, // past the end: clear
        {"80", 0, false},   {"0a", 5, true},     {"0a", 7, true},  {"0a", 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list + " " + std::to_string(c.n));
        EXPECT_EQ(nvports::hasPort(c.list, c.n), c.set);
    }
}

// Outside text reaches every parser here: very long texts, deep or unbalanced
// nesting, embedded NULs and huge numbers must give the normal result without
// crashing, hanging or reading out of bounds (run under the sanitizers too).
#include "core/NvErrors.h"
#include "core/NvExpression.h"
#include "core/NvUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Repeat count for long chains and deep nesting; sums built from it stay exact in double, e.g.
// kDeep + 1 is 200001.
constexpr std::size_t kDeep = 200000;
// Expected value when a number's magnitude is too large for double.
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string repeat(const std::string& piece, std::size_t times) {
    std::string s;
    // Reserving once avoids repeated growth when building texts of a million bytes.
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

std::string withNul(const char* a, const char* b) {
    // The NUL is appended as a char between two strings, so the result holds it and both halves.
    return std::string(a) + '\0' + b;
}

// numberValue gives 0 for unbalanced or unreadable text, ignores closing brackets after a complete
// value, turns overflow into infinity and underflow into 0, and skips an embedded NUL, so "1",
// NUL, "+2" gives 3. The sign chain has 200001 minus signs, an odd count, hence -1.
TEST(HostileNumberValue, Table) {
    const struct {
        const char* what;
        std::string text;
        double expected;
    } cases[] = {
        {"long sum", repeat("1+", kDeep) + "1", kDeep + 1.0},
        {"long product", repeat("1*", kDeep) + "3", 3},
        {"long left-to-right chain", "1" + repeat("-1", kDeep), 1.0 - kDeep},
        {"deep nesting", repeat("(", kDeep) + "2" + repeat(")", kDeep), 2},
        {"deep nesting with work", repeat("(1+", kDeep) + "1" + repeat(")", kDeep), kDeep + 1.0},
        {"only opening", repeat("(", kDeep) + "2", 0},
        {"only closing", repeat(")", kDeep) + "2", 0},
        {"closing after", "2" + repeat(")", kDeep), 2},
        {"inside out", repeat(")(", kDeep), 0},
        {"sign chain", repeat("-", kDeep + 1) + "1", -1},
        {"many digits", std::string(5000, '9'), kInf},
        {"negative many digits", "-" + std::string(5000, '9'), -kInf},
        {"tiny", "0." + std::string(5000, '0') + "1", 0},
        {"long mantissa, exponent back", "1" + std::string(400, '0') + "e-400", 1},
        {"small fraction, large exponent", "0." + std::string(400, '0') + "1e800", kInf},
        {"large integer, small exponent", "1" + std::string(400, '0') + "e-800", 0},
        {"huge exponent", "1e999999999999999999999999", kInf},
        {"huge negative exponent", "1e-999999999999999999999999", 0},
        {"long exponent mark", std::string(100000, '1') + "e+5", kInf},
        {"garbage", std::string(1000000, 'x'), 0},
        {"embedded NUL", withNul("1", "+2"), 3},
        {"only NULs", std::string(1000, '\0'), 0},
        {"NUL in nesting", "(" + withNul("4", ")") + "*2", 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberValue(c.text), c.expected) << c.what;
}

// truthValue treats quoted operators as plain text and gives false for unbalanced brackets. The
// "long skipped tail" row shows operands after a true alternative are not evaluated, since a bare
// word like "x" raises when it is. The negation chain has a million '!', an even count, hence
// true.
TEST(HostileTruthValue, Table) {
    const std::string quotedOperators = "\"" + repeat("|&!()<>=", 50000) + "\"";
    const struct {
        const char* what;
        std::string text;
        bool expected;
    } cases[] = {
        {"deep nesting", repeat("(", kDeep) + "1=1" + repeat(")", kDeep), true},
        {"deep negated nesting", repeat("!(", kDeep) + "1=1" + repeat(")", kDeep), true},
        {"only opening", repeat("(", kDeep) + "1=1", false},
        {"only closing", "1=1" + repeat(")", kDeep), false},
        {"negation chain", repeat("!", 1000000) + "1=1", true},
        {"long alternative", repeat("1=2|", kDeep) + "1=1", true},
        {"long conjunction", repeat("1=1&", kDeep) + "1=2", false},
        {"long skipped tail", "1=1" + repeat("|x", kDeep), true},
        {"quoted operators", quotedOperators + "=" + quotedOperators, true},
        {"long sides", std::string(1000000, 'a') + "=" + std::string(1000000, 'a'), true},
        {"embedded NUL", withNul("a", "b=a") + '\0' + "b", true},
        {"NUL differs", withNul("a", "b=a") + '\0' + "c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(truthValue(c.text), c.expected) << c.what;
}

// Each text must raise NvException with code -1: an odd number of quotes, a bare word with no
// comparison, brackets with no content, or only NULs.
TEST(HostileTruthValue, BadOperandsStillRaise) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"odd quotes", std::string(100001, '"')},
        {"deep nesting of a word", repeat("(", kDeep) + "x" + repeat(")", kDeep)},
        {"only opening", std::string(kDeep, '(')},
        {"garbage", std::string(1000000, 'x')},
        {"NULs", std::string(1000, '\0')},
    };
    for (const auto& c : cases) {
        try {
            truthValue(c.text);
            ADD_FAILURE() << "no error: " << c.what;
        } catch (const NvException& e) {
            EXPECT_EQ(e.code(), -1) << c.what;
        }
    }
}

// Leading zeros keep the value, numbers too long to hold print as 0, a trailing sign with nothing
// after it is dropped, and reading stops at a NUL, so the day after it prints as 0.
TEST(HostileDateTime, Table) {
    const struct {
        const char* what;
        std::string text;
        std::string printed;
    } cases[] = {
        {"many leading zeros", std::string(100000, '0') + "2008-5-17", "2008-5-17,0:0:0.0"},
        {"huge year", "1" + std::string(100000, '0') + "-5-17", "0-5-17,0:0:0.0"},
        {"huge offset", "2008-5-17,1:2:3.4,+1" + std::string(100000, '0') + ":7",
         "2008-5-17,1:2:3.4,+0:7"},
        {"long garbage", std::string(1000000, '-'), "0-0-0,0:0:0.0"},
        {"cut short", "2008-5-17,13:4:5.0,+", "2008-5-17,13:4:5.0"},
        {"sign alone", "2008-+", "2008-0-0,0:0:0.0"},
        {"embedded NUL", withNul("2008-5", "-17"), "2008-5-0,0:0:0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NvDateTime(c.text).toText(), c.printed) << c.what;
}

TEST(HostileNumList, Table) {
    NvNumList<std::uint32_t> list;
    list.setDelimiter(',');

    // A million commas give 1000001 empty items, each 0, so all lie in the range 0 to 0.
    list.parse(std::string(1000000, ','));
    EXPECT_EQ(list.count(), 1000001);
    EXPECT_TRUE(list.allInRange(0, 0));

    // An item too large for 32 bits is held as the largest unsigned 32-bit value, and the next
    // item still reads normally.
    list.parse(std::string(100000, '9') + ",1");
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.items()[0], std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(list.items()[1], 1u);

    // The NUL still leaves two items, but not both of them lie in 0 to 100.
    list.parse(withNul("1", ",2"));
    EXPECT_EQ(list.count(), 2);
    EXPECT_FALSE(list.allInRange(0, 100));

    list.parse(std::string(100000, '.') + "5");
    EXPECT_EQ(list.items(), std::vector<std::uint32_t>{0});

    NvNumList<std::int32_t> signedList;
    signedList.setDelimiter(',');
    signedList.parse(std::string(100000, ' '));
    EXPECT_EQ(signedList.items(),
              std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::min()});
}

} // namespace

/*
 * Tests the text evaluators behind computed values. numberValue reads arithmetic over decimal
 * operands, truthValue reads comparisons joined by !, & and |, and computeValue stores an
 * expression's result in a variable's syntax. The evaluator cases run as parameterised suites
 * grouped by topic, and each case type has a PrintTo so a failure shows its text. Failures surface
 * as NvException codes whose texts come from the message tables. The helpers for unquoting, day
 * counts and number formatting are checked directly.
 */
#include "RaisedCode.h"
#include "core/NvErrors.h"
#include "core/NvExpression.h"
#include "core/NvSNMPRequest.h"
#include "core/NvUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

struct NumberCase {
    std::string text;
    double expected;
};

// Found by argument-dependent lookup, so gtest prints the quoted text instead of the struct's raw
// bytes.
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// Parenthesised values are substituted into the text as written. That is why "2(3)" reads as 23,
// and why "(1+(2)" becomes "(1+2", whose operand "(1" has no leading number and counts 0.
class NumberValue : public ::testing::TestWithParam<NumberCase> {};

// An exponent sign counts only inside a number. So "x1e+5" is the operand "x1e", read as 0, plus
// 5, and "5*" is 5 times an empty operand, which is 0.
TEST_P(NumberValue, Evaluates) {
    const NumberCase& c = GetParam();
    // EXPECT_DOUBLE_EQ tolerates rounding in the last few places, which the fractional and
    // exponent cases can need.
    EXPECT_DOUBLE_EQ(numberValue(c.text), c.expected) << c.text;
}

// Worked: "2*(3+(4-1)*2)" takes 4-1 = 3 first, then 3+3*2 = 9, then 2*9 = 18.
INSTANTIATE_TEST_SUITE_P(Precedence, NumberValue,
                         ::testing::Values(NumberCase{"2+3*4", 14}, NumberCase{"(2+3)*4", 20},
                                           NumberCase{"2*3+4*5", 26}, NumberCase{"10-2*3", 4},
                                           NumberCase{"((1+2)*(3+4))", 21},
                                           NumberCase{"2*(3+(4-1)*2)", 18},
                                           NumberCase{"(1/3)*3", 1}));

// Chains of "-" and "/" go left to right.
INSTANTIATE_TEST_SUITE_P(Chains, NumberValue,
                         ::testing::Values(NumberCase{"8-4-2", 2}, NumberCase{"8/4/2", 1},
                                           NumberCase{"6/2*3", 9}, NumberCase{"8-4+2", 6},
                                           NumberCase{"1-2-3-4", -8}));

// Signs: a leading sign stands for an empty left side of 0; a sign after an
// operator belongs to the operand, as in a substituted negative value.
INSTANTIATE_TEST_SUITE_P(Signs, NumberValue,
                         ::testing::Values(NumberCase{"-5", -5}, NumberCase{"+5", 5},
                                           NumberCase{"-2-3", -5}, NumberCase{"3--2", 5},
                                           NumberCase{"2*-3", -6}, NumberCase{"12/-4", -3},
                                           NumberCase{"2 * - 3", -6}, NumberCase{"2*(0-5)", -10},
                                           NumberCase{"-(2+3)*2", -10}, NumberCase{"1+-1", 0},
                                           NumberCase{"---4", -4}));

// Operands: the leading decimal number of the text between operators.
INSTANTIATE_TEST_SUITE_P(
    Operands, NumberValue,
    ::testing::Values(NumberCase{"", 0}, NumberCase{"abc", 0}, NumberCase{"3abc", 3},
                      NumberCase{" 7 ", 7}, NumberCase{"2 3", 2}, NumberCase{"2.5*4", 10},
                      NumberCase{".5+.5", 1}, NumberCase{"1e5", 100000},
                      NumberCase{"1.5e-07*2", 3e-7}, NumberCase{"1e+20*2", 2e20},
                      NumberCase{"1E+2", 100}, NumberCase{"1e", 1}, NumberCase{"1e+x", 1},
                      NumberCase{"x1e+5", 5}, NumberCase{"5-", 5}, NumberCase{"5*", 0},
                      NumberCase{"*5", 0}, NumberCase{"-", 0}, NumberCase{"+", 0}));

// Unpaired parentheses are ordinary characters; a parenthesised value next to
// other characters is read as if written in.
INSTANTIATE_TEST_SUITE_P(Parentheses, NumberValue,
                         ::testing::Values(NumberCase{"(2+3", 3}, NumberCase{"2+(3", 2},
                                           NumberCase{"2)+3", 5}, NumberCase{")(", 0},
                                           NumberCase{"(1+(2)", 2}, NumberCase{"2(3)", 23},
                                           NumberCase{"(2)(3)", 23}, NumberCase{"( 4 )", 4},
                                           NumberCase{"()", 0}, NumberCase{"2*()", 0}));

// Division by zero raises nothing: the results are IEEE infinities and NaN, and an infinity keeps
// flowing through later operations.
TEST(NumberValueFloat, DivisionByZeroFollowsFloatingPoint) {
    EXPECT_EQ(numberValue("1/0"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(numberValue("-1/0"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(numberValue("0/0")));
    EXPECT_EQ(numberValue("(1/0)*2"), std::numeric_limits<double>::infinity());
}

TEST(NumberValueNow, IsTheCurrentDayCount) {
    // NOW matches in any case and with surrounding blanks. The day count is sampled before and
    // after each call, so the value must fall between the two even if time moves on meanwhile.
    for (const char* text : {"NOW", "now", " Now ", "3*NOW", "NOW-1", "(NOW)"}) {
        const double before = currentDayCount();
        const double value = numberValue(text);
        const double after = currentDayCount();
        const std::string t = text;
        const double factor = t == "3*NOW" ? 3 : 1;
        const double offset = t == "NOW-1" ? -1 : 0;
        EXPECT_GE(value, factor * before + offset) << text;
        EXPECT_LE(value, factor * after + offset) << text;
    }
    // A word that only starts with NOW is ordinary text and reads as 0.
    EXPECT_EQ(numberValue("NOWX"), 0);
}

struct TruthCase {
    std::string text;
    bool expected;
};

void PrintTo(const TruthCase& c, std::ostream* os) {
    *os << c.text;
}

class TruthValue : public ::testing::TestWithParam<TruthCase> {};

TEST_P(TruthValue, Evaluates) {
    const TruthCase& c = GetParam();
    // In the comparison suite, "=" alone compares two empty texts, and "1.0=1" fails because the
    // texts differ. A byte with its high bit set sorts above "z".
    EXPECT_EQ(truthValue(c.text), c.expected) << c.text;
}

// & binds tighter than |, so "1=2|2=2&3=3" is false or (true and true). ! applies to the
// comparison that follows it, and parenthesised results can themselves be compared.
INSTANTIATE_TEST_SUITE_P(
    Logic, TruthValue,
    ::testing::Values(TruthCase{"1=1&2<>3", true}, TruthCase{"!1=2", true}, TruthCase{"true", true},
                      TruthCase{"TrUe", true}, TruthCase{"FALSE", false}, TruthCase{" true ", true},
                      TruthCase{"1=2|2=2&3=3", true}, TruthCase{"1=1&2=2|3=4", true},
                      TruthCase{"1=1&(2=3|3=3)", true}, TruthCase{"!(1=2|2=3)", true},
                      TruthCase{"!!1=1", true}, TruthCase{"!true", false},
                      TruthCase{"(1=1)=(2=2)", true}, TruthCase{"(1=1)<>(1=2)", true},
                      TruthCase{"((1=1))", true}, TruthCase{"(1=1) | (1=2)", true},
                      TruthCase{"1=1 & !1=2", true}, TruthCase{" ! 1=2", true}));

// Comparisons order texts, not numbers. "now" reads as the day count (4xxxx
// until the year 2173), so it sorts below "5".
INSTANTIATE_TEST_SUITE_P(Comparisons, TruthValue,
                         ::testing::Values(TruthCase{"10<9", true}, TruthCase{"9<10", false},
                                           TruthCase{"2>=10", true}, TruthCase{"abc<=abd", true},
                                           TruthCase{"b>a", true}, TruthCase{"a>=a", true},
                                           TruthCase{"1.0=1", false}, TruthCase{" 1 = 1 ", true},
                                           TruthCase{"=", true}, TruthCase{"a=b<>c", true},
                                           TruthCase{"1<>=2", true}, TruthCase{"\xE9>z", true},
                                           TruthCase{"now<5", true}, TruthCase{"1!=2", false},
                                           TruthCase{"(1=1", false}));

// Quoted texts are unquoted before comparing, and nothing inside quotes is an
// operator: not "|", "&", "!", parentheses, nor a relational operator.
INSTANTIATE_TEST_SUITE_P(
    Quotes, TruthValue,
    ::testing::Values(TruthCase{"\"a|b\"=\"a|b\"", true}, TruthCase{"\"a|b\"=\"a|c\"", false},
                      TruthCase{"\"x\"=x", true}, TruthCase{"\"\"=", true},
                      TruthCase{"\"a=b\"=\"a=b\"", true}, TruthCase{"\"(a&!b)\"=\"(a&!b)\"", true},
                      TruthCase{"\"<>\"<>\"=\"", true}, TruthCase{"\" x \"=\"x\"", false}));

// The right side of "|" is evaluated only when the left is false, that of "&"
// only when the left is true.
INSTANTIATE_TEST_SUITE_P(ShortCircuit, TruthValue,
                         ::testing::Values(TruthCase{"1=1|x", true}, TruthCase{"1=2&x", false},
                                           TruthCase{"true|x&y", true},
                                           TruthCase{"false&x|true", true}));

// Every text here raises -1. The causes are a lone operand that is neither a comparison nor true
// or false, a quoted "true", an operator missing a side, or a bad operand on an evaluated side.
// "x|true" raises, while "1=1|x" does not, because there x is never evaluated.
class BadLogicOperand : public ::testing::TestWithParam<std::string> {};

TEST_P(BadLogicOperand, Raises) {
    try {
        truthValue(GetParam());
        ADD_FAILURE() << "no error for " << GetParam();
    } catch (const NvException& e) {
        EXPECT_EQ(e.code(), -1);
        EXPECT_EQ(e.message(), "Bad logic operand!");
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, BadLogicOperand,
                         ::testing::Values("", "x", "1", "yes", "\"true\"", "(x)", "true|(x)",
                                           "x|true", "true&x", "true!", "a(1=1)", "|1=1", "!",
                                           "()"));

// Common entry 1 supplies the text for -1, so the file's second line becomes the exception's
// message. The tables are reset and the file removed afterwards so that later tests see the
// compiled texts.
TEST(BadLogicOperandText, ComesFromTheMessageTable) {
    const std::string file = ::testing::TempDir() + "kx-expression-common.err";
    {
        FILE* f = std::fopen(file.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("Fine!\nOperand?\n", f);
        std::fclose(f);
    }
    ASSERT_TRUE(loadMessageFile(MessageTable::Common, file));
    try {
        truthValue("maybe");
        ADD_FAILURE() << "no error";
    } catch (const NvException& e) {
        EXPECT_EQ(e.message(), "Operand?");
    }
    resetMessageTables();
    std::remove(file.c_str());
}

TEST(Unquote, RemovesOnlyAnEnclosingPair) {
    const struct {
        std::string text, expected;
    } cases[] = {
        {"\"abc\"", "abc"}, {"\"\"", ""},         {"\"", "\""},
        {"", ""},           {"abc", "abc"},       {"\"abc", "\"abc"},
        {"abc\"", "abc\""}, {"\"a\"b\"", "a\"b"}, {" \"a\" ", " \"a\" "},
    };
    // unquote strips a quote from each end only when the text both starts and ends with one and is
    // at least two characters long. Inner quotes and quotes behind blanks stay.
    for (const auto& c : cases)
        EXPECT_EQ(unquote(c.text), c.expected) << c.text;
}

// The first case fixes day 0, and each day adds 1. The hour adds a fraction: hour 12 adds 0.5,
// hour 18 adds 0.75, and one second adds 1/86400. Days before day 0 are negative.
TEST(DayCount, CountsFrom18991230) {
    EXPECT_EQ(dayCount(1899, 12, 30), 0);
    EXPECT_EQ(dayCount(1900, 1, 1), 2);
    EXPECT_EQ(dayCount(2000, 1, 1), 36526);
    EXPECT_EQ(dayCount(2008, 5, 17, 12), 39585.5);
    EXPECT_EQ(dayCount(2008, 5, 17, 18), 39585.75);
    EXPECT_DOUBLE_EQ(dayCount(2008, 5, 17, 0, 0, 1), 39585 + 1.0 / 86400);
    EXPECT_EQ(dayCount(1800, 3, 1), -36463);
}

// The expected texts are those of %.15g: at most fifteen significant digits, trailing zeros
// dropped, and exponent form with at least two exponent digits for large or small values.
TEST(FormatGeneral, FifteenSignificantDigitsAtMost) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {100000, "100000"},
        {1e20, "1e+20"},
        {1.0 / 3, "0.333333333333333"},
        {39585.5, "39585.5"},
        {123456789012345678.0, "1.23456789012346e+17"},
        {1.5e-7, "1.5e-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value), c.text);
}

// A computed value is stored in its variable's syntax: a result that has no
// value there (NaN, an infinity, a number out of range) is refused, never cast.
TEST(ComputedValues, ResultsOutsideTheSyntaxAreRefused) {
    struct Case {
        std::uint32_t syntax;
        const char* expression;
        const char* value; // nullptr: -518
    } cases[] = {
        {SYNTAX_INTEGER, "7/2", "3"},
        {SYNTAX_INTEGER, "0-2147483648", "-2147483648"},
        {SYNTAX_INTEGER, "2147483648", nullptr},
        {SYNTAX_INTEGER, "0/0", nullptr},
        {SYNTAX_INTEGER, "1/0", nullptr},
        {SYNTAX_INTEGER, "0-1/0", nullptr},
        {SYNTAX_INTEGER, "1e300", nullptr},
        {SYNTAX_COUNTER, "4294967295", "4294967295"},
        {SYNTAX_COUNTER, "0-1", nullptr},
        {SYNTAX_GUAGE, "4294967296", nullptr},
        {SYNTAX_TIMETICKS, "8640000", "1 day 0:00:00.00"},
        {SYNTAX_TIMETICKS, "1e300", nullptr},
        {SYNTAX_COUNTER64, "18446744073709549568", "18446744073709549568"},
        {SYNTAX_COUNTER64, "18446744073709551616", nullptr},
        {SYNTAX_COUNTER64, "0-1", nullptr},
        {SYNTAX_BOOLEAN, "0", "false"},
        {SYNTAX_BOOLEAN, "0/0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(syntaxName(c.syntax) + " = " + c.expression);
        // A one-row table whose seventh field holds the expression. computeValue evaluates it and
        // writes the result into the row's value in that row's syntax.
        const NvSNMPVarDesc table[] = {
            {"1.1", "computed", c.syntax, ACCESS_READWRITE, nullptr, nullptr, c.expression},
            {nullptr, nullptr, 0, 0},
        };
        NvSNMPRequest request;
        request.varList.assign(NvSNMPVarList(table, SVT_SV, 0));
        // INTEGER takes 7/2 as 3 and accepts the full 32-bit signed range. 18446744073709549568 is
        // the largest double below 2^64, so it fits COUNTER64 while 2^64 does not. 8640000
        // timeticks are hundredths of a second, making one day.
        if (c.value) {
            request.computeValue(0, false);
            EXPECT_EQ(request.varList.item(0).value, c.value);
        } else {
            // codeOf runs the call and returns the NvException code it raised; every refused
            // result must give -518.
            EXPECT_EQ(kxtest::codeOf([&] { request.computeValue(0, false); }), -518);
        }
    }
}

} // namespace

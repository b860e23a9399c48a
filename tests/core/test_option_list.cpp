// Option lists: look-ups and conversions in both directions for the three
// kinds, first-match rules, and input that matches nothing.
#include "core/NvOptionList.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace std::string_literals;

namespace {

// Rows end at the first row whose text is null, so the trailing {0, nullptr} marks the end and is
// never counted as an entry; the values 1 to 3 follow table order.
constexpr NvOptionEntry kOtherDisabledEnabled[] = {
    {1, "other"}, {2, "disabled"}, {3, "enabled"}, {0, nullptr}};
// Two rows only, values 1 and 2, so a value such as 3 is known to be absent.
constexpr NvOptionEntry kEnabledDisabled[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
// Values here are whole strings, not numbers, and are read only with NvOptionList::TextValues.
constexpr NvOptionTextEntry kAuthProtocols[] = {{"1.3.6.1.6.3.10.1.1.1", "None"},
                                                {"1.3.6.1.6.3.10.1.1.2", "MD5"},
                                                {"1.3.6.1.6.3.10.1.1.3", "SHA"},
                                                {nullptr, nullptr}};
// Under PrefixValues each value is a leading part of a longer value, and the text replaces just
// that part.
constexpr NvOptionTextEntry kPrefixes[] = {
    {"1.3.6.1.4.1.99321", "crestline"}, {"1.3.6.1.2.1", "mib-2"}, {nullptr, nullptr}};

// Ready before any dynamic initialisation, so other static tables may use it.
constinit const NvOptionList gStatic(kOtherDisabledEnabled);

} // namespace

// Anything that is not a whole decimal match or a whole text comes back unchanged. "+2" and "03"
// parse to 2 and 3, so valueToText finds them, but textToValue keeps them because they are no
// texts. Blanks, "0x" and a doubled sign are not numbers. 4294967299 is 2^32 + 3, so a parse that
// wrapped to 32 bits would wrongly hit "enabled".
TEST(NvOptionList, ConversionsOnAnIntegerList) {
    // The constinit global must behave like a list built at run time.
    const NvOptionList& list = gStatic;
    struct Case {
        const char* input;
        const char* valueToText;
        const char* textToValue;
    } cases[] = {
        {"3", "enabled", "3"},
        {"7", "7", "7"},
        {"(NULL)", "(NULL)", "(NULL)"},
        {"ENABLED", "ENABLED", "3"},
        {"Disabled", "Disabled", "2"},
        {"on", "on", "on"},
        {"", "", ""},
        {"+2", "disabled", "+2"},
        {"-1", "-1", "-1"},
        {" 3", " 3", " 3"},
        {"3 ", "3 ", "3 "},
        {"03", "enabled", "03"},
        {"0x3", "0x3", "0x3"},
        {"+-3", "+-3", "+-3"},
        {"+", "+", "+"},
        {"4294967299", "4294967299", "4294967299"}, // wraps to 3 in 32 bits: must not match
        {"99999999999999999999999", "99999999999999999999999", "99999999999999999999999"},
    };
    for (const auto& c : cases) {
        // Each failure is labelled with the input that caused it.
        SCOPED_TRACE(c.input);
        EXPECT_EQ(list.valueToText(c.input), c.valueToText);
        EXPECT_EQ(list.textToValue(c.input), c.textToValue);
    }
}

// The s suffix keeps the NUL inside the std::string, so a look-up that stopped at the first NUL
// would see "enabled" or "3" and match.
TEST(NvOptionList, TextWithEmbeddedNulMatchesNothing) {
    const NvOptionList list(kOtherDisabledEnabled);
    EXPECT_EQ(list.findByText("enabled\0x"s), -1);
    EXPECT_EQ(list.findByValue("3\0"s), -1);
    EXPECT_EQ(list.textToValue("enabled\0"s), "enabled\0"s);
}

// "same" sits at rows 0 and 1 and value 7 at rows 2 and 3; each look-up scans from row 0 and stops
// at the first hit.
TEST(NvOptionList, FirstEntryWinsInBothDirections) {
    constexpr static NvOptionEntry twice[] = {
        {5, "same"}, {6, "same"}, {7, "other"}, {7, "again"}, {0, nullptr}};
    const NvOptionList list(twice);
    EXPECT_EQ(list.findByText("same"), 0);
    EXPECT_EQ(list.textToValue("SAME"), "5");
    EXPECT_EQ(list.findByValue("7"), 2);
    EXPECT_EQ(list.valueToText("7"), "other");
}

// selectionIndex looks up the argument as a text (without case) and only when that fails as a
// value. "3" and "(NULL)" match neither, giving -1.
TEST(NvOptionList, SelectionIndexTriesTextThenValue) {
    const NvOptionList list(kEnabledDisabled);
    EXPECT_EQ(list.selectionIndex("2"), 1);        // no such text: the value decides
    EXPECT_EQ(list.selectionIndex("enabled"), 0);  // a text
    EXPECT_EQ(list.selectionIndex("DISABLED"), 1); // without case
    EXPECT_EQ(list.selectionIndex("3"), -1);
    EXPECT_EQ(list.selectionIndex("(NULL)"), -1);

    // A text that looks like another entry's value: the text match wins.
    constexpr static NvOptionEntry digits[] = {{1, "2"}, {2, "1"}, {0, nullptr}};
    // Text "2" is row 0 and value 2 is row 1, so the text look-up, tried first, decides.
    const NvOptionList tricky(digits);
    EXPECT_EQ(tricky.selectionIndex("2"), 0);
    EXPECT_EQ(tricky.selectionIndex("1"), 1);
}

TEST(NvOptionList, CaseSensitiveListComparesExactly) {
    // The third argument makes text comparisons exact, so "ENABLED" and "Enabled" no longer match;
    // value look-ups do not depend on it.
    const NvOptionList list(kOtherDisabledEnabled, NvOptionList::IntegerValues, true);
    EXPECT_EQ(list.findByText("enabled"), 2);
    EXPECT_EQ(list.findByText("ENABLED"), -1);
    EXPECT_EQ(list.textToValue("Enabled"), "Enabled");

    // With an exact comparison, "md5" is no text and comes back as typed.
    const NvOptionList text(kAuthProtocols, NvOptionList::TextValues, true);
    EXPECT_EQ(text.textToValue("md5"), "md5");
    EXPECT_EQ(text.textToValue("MD5"), "1.3.6.1.6.3.10.1.1.2");
}

// Text values must match in full: one extra ".5" or one missing sub-identifier finds nothing.
// Under PrefixValues the same inputs could match.
TEST(NvOptionList, TextValuesCompareWhole) {
    const NvOptionList list(kAuthProtocols, NvOptionList::TextValues);
    EXPECT_EQ(list.kind(), NvOptionList::TextValues);
    EXPECT_EQ(list.valueToText("1.3.6.1.6.3.10.1.1.2"), "MD5");
    EXPECT_EQ(list.textToValue("sha"), "1.3.6.1.6.3.10.1.1.3");
    EXPECT_EQ(list.valueToText("1.3.6.1.6.3.10.1.1.2.5"), "1.3.6.1.6.3.10.1.1.2.5");
    EXPECT_EQ(list.valueToText("1.3.6.1.6.3.10.1.1"), "1.3.6.1.6.3.10.1.1");
    EXPECT_EQ(list.findByValue("(NULL)"), -1);
}

// valueToText swaps a leading prefix for its text and keeps the remainder, such as ".11.70";
// textToValue does the reverse, so each case must round-trip.
TEST(NvOptionList, PrefixValuesKeepTheRest) {
    const NvOptionList list(kPrefixes, NvOptionList::PrefixValues);
    struct Case {
        const char* value;
        const char* text;
    } cases[] = {
        {"1.3.6.1.4.1.99321.11.70", "crestline.11.70"},
        {"1.3.6.1.4.1.99321", "crestline"},
        {"1.3.6.1.2.1.2.2.1.1.5", "mib-2.2.2.1.1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(list.valueToText(c.value), c.text);
        EXPECT_EQ(list.textToValue(c.text), c.value);
    }
    // Shorter than every prefix, or no prefix at all: unchanged.
    EXPECT_EQ(list.valueToText("1.3.6.1.4"), "1.3.6.1.4");
    EXPECT_EQ(list.valueToText(""), "");
    // "crest" is only the start of a text, so no row matches it.
    EXPECT_EQ(list.textToValue("crest"), "crest");
    // The text part is matched without case, while the ".5" after it is carried over as it stands.
    EXPECT_EQ(list.textToValue("CRESTLINE.5"), "1.3.6.1.4.1.99321.5");
}

// A table holding only the end row has no entries, and even an empty text or value 0 finds
// nothing.
TEST(NvOptionList, EmptyTableAndItemBounds) {
    constexpr static NvOptionEntry none[] = {{0, nullptr}};
    const NvOptionList list(none);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.findByText(""), -1);
    EXPECT_EQ(list.findByValue("0"), -1);
    EXPECT_EQ(list.valueToText("0"), "0");

    const NvOptionList three(kOtherDisabledEnabled);
    EXPECT_EQ(three.count(), 3);
    EXPECT_EQ(three.item(2).value, 3);
    EXPECT_EQ(three.item(2).text, "enabled");
    // Any index outside 0..count()-1, including a far one such as 1 << 30, gives a default item
    // with value 0 and empty text rather than failing.
    for (int outside : {-1, 3, 1 << 30}) {
        NvOptionItem e = three.item(outside);
        EXPECT_EQ(e.value, 0);
        EXPECT_TRUE(e.text.empty());
    }
}

// The first null-text row stops reading even if rows follow. Without one, the array's own length
// bounds the read, giving 2.
TEST(NvOptionList, RowsAfterTheEmptyRowAreNotRead) {
    constexpr static NvOptionEntry cut[] = {{1, "a"}, {0, nullptr}, {2, "b"}};
    EXPECT_EQ(NvOptionList(cut).count(), 1);
    constexpr static NvOptionEntry unterminated[] = {{1, "a"}, {2, "b"}};
    EXPECT_EQ(NvOptionList(unterminated).count(), 2);
}

// The five rows are enabled, disabled, other, disabled, enabled. The first "disabled" is row 1.
// Value 3 exists only in the appended row 4.
TEST(NvOptionList, AppendKeepsOrderAndCopies) {
    NvOptionList list(kEnabledDisabled);
    list.append(kOtherDisabledEnabled);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.item(2).text, "other");
    EXPECT_EQ(list.findByText("disabled"), 1); // the first one still wins
    EXPECT_EQ(list.valueToText("3"), "enabled");

    // A list built from a kind alone starts empty. The rows below point into strings that die at
    // the end of the block, so the later look-ups pass only if append copied the texts.
    NvOptionList built(NvOptionList::TextValues);
    {
        std::string value = "v1", text = "t1";
        const NvOptionTextEntry rows[] = {{value.c_str(), text.c_str()}, {nullptr, nullptr}};
        built.append(rows);
    }
    // The rows' texts are gone; the list holds its own copies.
    EXPECT_EQ(built.textToValue("T1"), "v1");
    EXPECT_EQ(built.valueToText("v1"), "t1");
}

// Integer rows into a text list, or the reverse, throw invalid_argument. The count check shows the
// list kept its three rows after the refusal.
TEST(NvOptionList, AppendOfTheWrongValueTypeIsRefused) {
    NvOptionList ints(kEnabledDisabled);
    EXPECT_THROW(ints.append(kAuthProtocols), std::invalid_argument);
    NvOptionList texts(kAuthProtocols, NvOptionList::TextValues);
    EXPECT_THROW(texts.append(kEnabledDisabled), std::invalid_argument);
    EXPECT_EQ(texts.count(), 3);
}

TEST(NvOptionList, HostileInputsMatchNothingAndComeBackUnchanged) {
    constexpr static NvOptionEntry extremes[] = {
        {-2147483647 - 1, "lowest"}, {2147483647, "highest"}, {0, "zero"}, {0, nullptr}};
    // The lowest int is written as -2147483647 - 1 because 2147483648 alone does not fit an int
    // literal. "-0" and 65536 zeros both parse to 0 without overflowing.
    const NvOptionList ints(extremes);
    EXPECT_EQ(ints.valueToText("-2147483648"), "lowest");
    EXPECT_EQ(ints.valueToText("2147483647"), "highest");
    EXPECT_EQ(ints.textToValue("LOWEST"), "-2147483648");
    EXPECT_EQ(ints.valueToText("-0"), "zero");
    EXPECT_EQ(ints.valueToText(std::string(1 << 16, '0')), "zero");

    const NvOptionList texts(kAuthProtocols, NvOptionList::TextValues);
    const NvOptionList prefixes(kPrefixes, NvOptionList::PrefixValues);
    // Each input must be found by no list kind and come back unchanged from both conversions.
    // "2147483648" and "-2147483649" lie one past each int limit, so clamping would wrongly hit
    // "highest" or "lowest". The last two inputs are the first prefix cut short by one digit, the
    // second of them with a NUL appended.
    const std::string inputs[] = {
        std::string(1 << 20, '9'),
        "-" + std::string(1 << 16, '0') + "1", // -1 after many zeros: no such entry
        "2147483648",
        "-2147483649",
        std::string(1 << 20, 'x'),
        std::string(1 << 16, '\0'),
        "\0"s,
        "1\0"s,
        "\xff\xfe",
        "1.3.6.1.4.1.9932",
        std::string("1.3.6.1.4.1.99321").substr(0, 16) + "\0"s,
    };
    for (const auto& input : inputs) {
        // Only the first 24 characters are traced, so megabyte inputs stay readable, and
        // PrintToString escapes the NULs.
        SCOPED_TRACE(testing::PrintToString(input.substr(0, 24)));
        for (const NvOptionList* list : {&ints, &texts, &prefixes}) {
            EXPECT_EQ(list->findByText(input), -1);
            EXPECT_EQ(list->findByValue(input), -1);
            EXPECT_EQ(list->valueToText(input), input);
            EXPECT_EQ(list->textToValue(input), input);
        }
    }
}

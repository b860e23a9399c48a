// The field format language: what a format text means, which texts are
// refused, how a multi-format text is cut, and the verdicts of the typing
// filter and the exit check.
#include "core/NvFieldFormat.h"

#include "core/NvErrors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

using namespace std::string_literals;

namespace {

// Parses a text the caller expects to be valid. A refusal records a failure naming the text and
// returns a default-built format, so the test goes on comparing fields instead of aborting inside
// value().
NvFieldFormat parsed(const std::string& text) {
    std::optional<NvFieldFormat> f = tryParseFieldFormat(text);
    EXPECT_TRUE(f.has_value()) << text;
    return f.value_or(NvFieldFormat{});
}

// Default bounds of "%i" and "%u", held as double because the case tables compare them with the
// double minimum and maximum; kUintMax is the largest unsigned 32-bit value.
constexpr double kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr double kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr double kUintMax = 4294967295.0;

} // namespace

// Each row gives every field the parse must produce, with zero meaning "absent" for delimiter,
// flags, width and exit character. Unbounded conversions take defaults: "%i" gets the full signed
// 32-bit range, "%u" and "%n" get 0 to kUintMax, "%f" the whole double range, "%s" and "%h" zero
// bounds. For example, "%i{n600x4000l4a}" yields minimum 600, maximum 4000, maxLength 4 and the
// auto-advance flag.
TEST(FieldFormatParse, ValidFormats) {
    struct Case {
        std::string text;
        char conversion;
        char delimiter;
        double minimum, maximum;
        int maxLength, width, flags;
        char exitCharacter;
    } cases[] = {
        {"%i{n1x65535l5}", 'i', 0, 1, 65535, 5, 0, 0, 0},
        {"%u{n0x65535l5}", 'u', 0, 0, 65535, 5, 0, 0, 0},
        {"%i{n0x2147483647l10}", 'i', 0, 0, 2147483647, 10, 0, 0, 0},
        {"%i{n600x4000l4a}", 'i', 0, 600, 4000, 4, 0, nvAutoAdvance, 0},
        {"%i{n0x7}", 'i', 0, 0, 7, 0, 0, 0, 0},
        {"%i{l5}", 'i', 0, kIntMin, kIntMax, 5, 0, 0, 0},
        {"%i{}", 'i', 0, kIntMin, kIntMax, 0, 0, 0, 0},
        {"%i", 'i', 0, kIntMin, kIntMax, 0, 0, 0, 0},
        {"%u", 'u', 0, 0, kUintMax, 0, 0, 0, 0},
        {"%s{l32}", 's', 0, 0, 0, 32, 0, 0, 0},
        {"%s", 's', 0, 0, 0, 0, 0, 0, 0},
        {"%h{l4f}", 'h', 0, 0, 0, 4, 0, nvFixedLength, 0},
        {"%f", 'f', 0, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max(), 0,
         0, 0, 0},
        {"%f{n-1.5x.5}", 'f', 0, -1.5, 0.5, 0, 0, 0, 0},
        {"%n,", 'n', ',', 0, kUintMax, 0, 0, 0, 0},
        {"%n,{}", 'n', ',', 0, kUintMax, 0, 0, 0, 0},
        {"%n,{n1x64l8f}", 'n', ',', 1, 64, 8, 0, nvFixedLength, 0},
        {"%n{", 'n', '{', 0, kUintMax, 0, 0, 0, 0}, // the delimiter is any one character
        {"%i{e.l3a}", 'i', 0, kIntMin, kIntMax, 3, 0, nvAutoAdvance, '.'},
        {"%i{l3afn}", 'i', 0, kIntMin, kIntMax, 3, 0, nvAutoAdvance | nvFixedLength | nvNonEmpty,
         0},
        {"%i{l3aa}", 'i', 0, kIntMin, kIntMax, 3, 0, nvAutoAdvance, 0}, // a repeat counts once
        {"%i{l3nw80}", 'i', 0, kIntMin, kIntMax, 3, 80, nvNonEmpty, 0},
        {"%i{x7n2}", 'i', 0, 2, 7, 0, 0, 0, 0},
        {"%i{n5n7x1x9}", 'i', 0, 7, 9, 0, 0, 0, 0}, // later modifiers override
        {"%i{l5l0}", 'i', 0, kIntMin, kIntMax, 0, 0, 0, 0},
        {"%s{e}}", 's', 0, 0, 0, 0, 0, 0, '}'},
        {"%s{e%}", 's', 0, 0, 0, 0, 0, 0, '%'},
        {"%i{n007x0010}", 'i', 0, 7, 10, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Tags every failure with its format text so the failing row can be found.
        SCOPED_TRACE(c.text);
        NvFieldFormat f = parsed(c.text);
        EXPECT_EQ(f.conversion, c.conversion);
        EXPECT_EQ(f.delimiter, c.delimiter);
        // Bounds are compared exactly; "n-1.5x.5" must give -1.5 and 0.5 with no rounding.
        EXPECT_EQ(f.minimum, c.minimum);
        EXPECT_EQ(f.maximum, c.maximum);
        EXPECT_EQ(f.maxLength, c.maxLength);
        EXPECT_EQ(f.width, c.width);
        EXPECT_EQ(f.flags, c.flags);
        EXPECT_EQ(f.exitCharacter, c.exitCharacter);
    }
}

// Each text must be refused by both entry points: tryParseFieldFormat gives no value, and
// parseFieldFormat throws NvException with code -2 and the fixed message. The rows cover stray
// spaces, unknown or wrong-case conversions, "%n" without a one-byte delimiter, unbalanced braces,
// modifiers without numbers, malformed numbers, lengths too large to hold, and text after an
// embedded NUL.
TEST(FieldFormatParse, RejectedFormats) {
    const std::string cases[] = {
        "",
        "%",
        "i",
        "i{}",
        " %i",
        "%i ",
        "%x",
        "%I",
        "%%",
        "%n",
        "%n\0"s,
        "%n\xc3\xa9"s,
        "%i{",
        "%i}",
        "%i{}}",
        "%i{{}",
        "%i{n1x5",
        "%i{n1}x",
        "%i{n1 x5}",
        "%i{q}",
        "%i{N1}",
        "%i{n}",
        "%i{x}",
        "%i{l}",
        "%i{w}",
        "%i{e}",
        "%s{e}",
        "%s{e\0}"s,
        "%s{e\xc3\xa9}"s,
        "%i{n-}",
        "%i{n.}",
        "%i{n--1}",
        "%i{n1-}",
        "%i{n1.2.3}",
        "%i{l-5}",
        "%i{l5aaaa}", // a fourth letter after the digits is a modifier of its own
        "%i{l5n1}",   // the "n" after the digits is a flag, so "1" is no modifier
        "%i{l99999999999}",
        "%i{w99999999999}",
        "%i{x" + std::string(400, '9') + "}",
        "%i{n1x5}\0"s,
        "%i\0{n1}"s,
    };
    for (const auto& text : cases) {
        // PrintToString shows NULs and high bytes in escaped form, which a plain trace of the text
        // would cut or garble.
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_FALSE(tryParseFieldFormat(text).has_value());
        // ADD_FAILURE runs only if no exception was thrown; an exception of another type escapes
        // and fails the test on its own.
        try {
            parseFieldFormat(text);
            ADD_FAILURE() << "no error raised";
        } catch (const NvException& e) {
            EXPECT_EQ(e.code(), -2);
            EXPECT_EQ(e.message(), "Bad format specifier of edit's constraint!");
        }
    }
}

// Pieces are cut before each '%', so text before the first '%' is a piece of its own and an empty
// text gives one empty piece. A '%' inside braces also starts a piece, so "%s{e%}", valid as a
// single format, splits into two pieces here.
TEST(FieldFormatParse, MultiFormatTextIsCutBeforeEachPercent) {
    struct Case {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"%i{n0x255l3}%i{n0x255l3}", {"%i{n0x255l3}", "%i{n0x255l3}"}},
        {"%i", {"%i"}},
        {"", {""}},
        {"%%", {"%", "%"}},
        {"abc%i", {"abc", "%i"}},
        {"%i%%s{l3}", {"%i", "%", "%s{l3}"}},
        {"%s{e%}", {"%s{e", "%}"}}, // "%" cannot be an exit character here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(splitFieldFormats(c.text), c.pieces);
    }

    // Parses each piece in turn; one field of pieces two to four is sampled to show the pieces
    // keep their order.
    std::vector<NvFieldFormat> four = parseFieldFormats("%i{n0x255l3a}%i{n0x255l3a}%i%s{l8}");
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[1].maximum, 255);
    EXPECT_EQ(four[2].conversion, 'i');
    EXPECT_EQ(four[3].maxLength, 8);

    // One bad piece refuses the whole text.
    for (const char* text : {"%i{n0x255}%x", "%i%s{e%}", "x%i"}) {
        // Each text has one bad piece: an unknown conversion, a format cut at the '%' inside its
        // braces, or leading text before the first '%'.
        SCOPED_TRACE(text);
        try {
            parseFieldFormats(text);
            ADD_FAILURE() << "no error raised";
        } catch (const NvException& e) {
            EXPECT_EQ(e.code(), -2);
        }
    }
}

// filterTyping judges the whole field text and, on removal, returns the text without the first
// offending character plus the caret position in characters where it stood. Only one character
// goes per call: "--5" loses the second '-' and becomes "-5" with position 1. A sign is allowed
// only first, "(NULL)" and "(NOTDONE)" are ignored for that format, while "(null)" is treated as
// ordinary text and loses its '('.
TEST(FieldTyping, Verdicts) {
    using A = NvTypingAction;
    // One expected verdict; cleaned and position are read only for the two removal actions.
    struct Case {
        const char* format;
        std::string text;
        A action;
        std::string cleaned;
        std::size_t position;
        bool moveFocus, beep;
    } cases[] = {
        {"%i{n1x65535l5}", "12a", A::RemoveRefused, "12", 2, false, true},
        {"%i{n1x65535l5}", "-5", A::Accept, "", 0, false, false},
        {"%i{n1x65535l5}", "5-", A::RemoveRefused, "5", 1, false, true},
        {"%i{n1x65535l5}", "--5", A::RemoveRefused, "-5", 1, false, true},
        {"%i{n1x65535l5}", "", A::Ignore, "", 0, false, false},
        {"%i{n1x65535l5}", "(NULL)", A::Ignore, "", 0, false, false},
        {"%i{n1x65535l5}", "(NOTDONE)", A::Ignore, "", 0, false, false},
        {"%i", "(null)", A::RemoveRefused, "null)", 0, false, true},
        {"%u", "-5", A::RemoveRefused, "5", 0, false, true},
        {"%f", "-1.5", A::Accept, "", 0, false, false},
        {"%f", ".5", A::Accept, "", 0, false, false},
        {"%f", "1.5.2", A::RemoveRefused, "1.52", 3, false, true},
        {"%f", "1-", A::RemoveRefused, "1", 1, false, true},
        {"%h", "0aF9", A::Accept, "", 0, false, false},
        {"%h", "0aG9", A::RemoveRefused, "0a9", 2, false, true},
        {"%n,", "1,2,30", A::Accept, "", 0, false, false},
        {"%n,", ",1", A::RemoveRefused, "1", 0, false, true},
        {"%n,", "1,,2", A::RemoveRefused, "1,2", 2, false, true},
        {"%n,", "1;2", A::RemoveRefused, "12", 1, false, true},
        {"%n,", "1-2", A::RemoveRefused, "12", 1, false, true},
        {"%s", "any text \xc3\xa9 -.,", A::Accept, "", 0, false, false},
        // A refused character that takes several bytes goes as a whole.
        {"%i",
         "1\xc3\xa9"
         "2",
         A::RemoveRefused, "12", 1, false, true},
        {"%i",
         "\xc3\xa9\xe2\x82\xac"
         "x",
         A::RemoveRefused,
         "\xe2\x82\xac"
         "x",
         0, false, true},
        {"%i",
         "1\xff"
         "2",
         A::RemoveRefused, "12", 1, false, true},
        {"%i",
         "1\0"
         "2"s,
         A::RemoveRefused, "12", 1, false, true},
        // Auto-advance when the field is full, counted in characters.
        {"%i{l3a}", "123", A::Accept, "", 0, true, false},
        {"%i{l3a}", "12", A::Accept, "", 0, false, false},
        {"%i{l3}", "123", A::Accept, "", 0, false, false},
        {"%s{l2a}", "\xc3\xa9\xc3\xa9", A::Accept, "", 0, true, false},
        {"%i{l0a}", "1", A::Accept, "", 0, false, false},
        // The exit character goes first, even where the conversion refuses it.
        {"%i{e.l3a}", "12.", A::RemoveExitCharacter, "12", 2, true, false},
        {"%i{e.l3a}", "1.2.3", A::RemoveExitCharacter, "12.3", 1, true, false},
        {"%i{e.l3a}", "1x.", A::RemoveExitCharacter, "1x", 2, true, false},
        {"%s{e/}", "\xc3\xa9/", A::RemoveExitCharacter, "\xc3\xa9", 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + testing::PrintToString(c.text));
        NvTypingVerdict v = filterTyping(parsed(c.format), c.text);
        EXPECT_EQ(v.action, c.action);
        // For Accept and Ignore the rows leave text and position empty and zero, so they are not
        // compared.
        if (c.action == A::RemoveRefused || c.action == A::RemoveExitCharacter) {
            EXPECT_EQ(v.text, c.cleaned);
            EXPECT_EQ(v.position, c.position);
        }
        EXPECT_EQ(v.moveFocus, c.moveFocus);
        EXPECT_EQ(v.beep, c.beep);
    }
}

// Trace: "a1-b2c" loses 'a', then '-' (a sign only at the start), then 'b', then 'c', ending at
// "12" after four passes, each with a beep.
TEST(FieldTyping, PastedTextIsCleanedOneCharacterPerPass) {
    // The constraint puts each cleaned text back and the filter runs again.
    NvFieldFormat f = parsed("%i{n1x65535l5}");
    std::string text = "a1-b2c";
    int beeps = 0;
    // The loop stops on the first verdict that is not a removal, which for this text is Accept.
    for (NvTypingVerdict v = filterTyping(f, text); v.action == NvTypingAction::RemoveRefused;
         v = filterTyping(f, text)) {
        text = v.text;
        beeps += v.beep ? 1 : 0;
    }
    EXPECT_EQ(text, "12");
    EXPECT_EQ(beeps, 4);
}

// checkExit returns Skip for empty and placeholder texts, Pass with code 0 and an empty message,
// or Fail with a code per rule: -3 empty not allowed, -4 and -5 string length over or not exact,
// -6 and -7 the same for hex, -8 number out of range or unreadable, -9 and -10 list count over or
// not exact, -11 a list item bad. Lengths count characters, so two two-byte characters pass "l2".
TEST(FieldExit, Verdicts) {
    using A = NvExitAction;
    struct Case {
        const char* format;
        std::string text;
        A action;
        int code;
        const char* message;
    } cases[] = {
        {"%i{n1x65535l5}", "0", A::Fail, -8, "Please enter a number between 1 and 65535!"},
        {"%i{n1x65535l5}", "70000", A::Fail, -8, "Please enter a number between 1 and 65535!"},
        {"%i{n1x65535l5}", "1", A::Pass, 0, ""},
        {"%i{n1x65535l5}", "65535", A::Pass, 0, ""},
        {"%i{n1x65535l5}", "", A::Skip, 0, ""},
        {"%i{n1x65535l5}", "(NULL)", A::Skip, 0, ""},
        {"%i{n1x65535l5}", "(NOTDONE)", A::Skip, 0, ""},
        {"%i{n1x65535l5}", "-", A::Fail, -8, "Please enter a number between 1 and 65535!"},
        {"%i{n1x65535l5}", "1x", A::Fail, -8, "Please enter a number between 1 and 65535!"},
        {"%i{n1x65535l5}", "1e3", A::Fail, -8, "Please enter a number between 1 and 65535!"},
        {"%i", "2147483647", A::Pass, 0, ""},
        {"%i", "-2147483648", A::Pass, 0, ""},
        {"%i", "2147483648", A::Fail, -8,
         "Please enter a number between -2147483648 and 2147483647!"},
        {"%i", std::string(400, '9'), A::Fail, -8,
         "Please enter a number between -2147483648 and 2147483647!"},
        {"%u", "4294967295", A::Pass, 0, ""},
        {"%u", "4294967296", A::Fail, -8, "Please enter a number between 0 and 4294967295!"},
        {"%i{n0x100000}", "100001", A::Fail, -8, "Please enter a number between 0 and 100000!"},
        {"%f", "0", A::Pass, 0, ""},
        {"%f", "-1.5", A::Pass, 0, ""},
        {"%f{n0.5x1.5}", "1.6", A::Fail, -8, "Please enter a number between 0.5 and 1.5!"},
        {"%f{n0.5x1.5}", "1.5", A::Pass, 0, ""},
        {"%i{l5n}", "", A::Fail, -3, "Empty value is not allowed!"},
        {"%s{l0n}", "", A::Fail, -3, "Empty value is not allowed!"},
        {"%s{l12}", "123456789012", A::Pass, 0, ""},
        {"%s{l12}", "1234567890123", A::Fail, -4,
         "Please enter a string whose length is less than 12!"},
        {"%s{l4f}", "abc", A::Fail, -5, "Please enter a string whose length is 4!"},
        {"%s{l4f}", "abcd", A::Pass, 0, ""},
        {"%h{l4f}", "abcd", A::Pass, 0, ""},
        {"%h{l4f}", "abc", A::Fail, -7, "Please enter a hex string whose length is 4!"},
        {"%h{l4}", "abcde", A::Fail, -6, "Please enter a hex string whose length is less than 4!"},
        {"%s{l2}", "\xc3\xa9\xc3\xa9", A::Pass, 0, ""},
        {"%s{l2}", "\xc3\xa9\xc3\xa9\xc3\xa9", A::Fail, -4,
         "Please enter a string whose length is less than 2!"},
        {"%s", std::string(100000, 'x'), A::Pass, 0, ""},
        {"%n,{n1x64}", "1,64", A::Pass, 0, ""},
        {"%n,{n1x64}", "1,65", A::Fail, -11,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 64!"},
        {"%n,{n1x64}", "1,,2", A::Fail, -11,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 64!"},
        {"%n,{n1x64}", "1,99999999999999999999999", A::Fail, -11,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 64!"},
        {"%n,{n1x64}", "1,x", A::Fail, -11,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,each number is between 1 and 64!"},
        {"%n,{n1x64l8}", "1,2,3,4,5,6,7,8", A::Pass, 0, ""},
        {"%n,{n1x64l8}", "1,2,3,4,5,6,7,8,9", A::Fail, -9,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,the count of the number is less than 8!"},
        {"%n,{n1x64l8f}", "1,2,3,4,5,6,7", A::Fail, -10,
         "Please enter a delimited number string with delimiter ','.\n"
         "Here,the count of the number is equal to 8!"},
        {"%n,{n1x64l8f}", "1,2,3,4,5,6,7,8", A::Pass, 0, ""},
        // Bounds of a number list are whole unsigned 32-bit numbers.
        {"%n;{n-5x3.9}", "0;3", A::Pass, 0, ""},
        {"%n;{n-5x3.9}", "4", A::Fail, -11,
         "Please enter a delimited number string with delimiter ';'.\n"
         "Here,each number is between 0 and 3!"},
        {"%n.", "4294967295", A::Pass, 0, ""},
        {"%n.", "4294967296", A::Fail, -11,
         "Please enter a delimited number string with delimiter '.'.\n"
         "Here,each number is between 0 and 4294967295!"},
    };
    for (const auto& c : cases) {
        // Only the first 40 bytes of the text go into the trace, since some rows hold texts of
        // 100000 bytes.
        SCOPED_TRACE(std::string(c.format) + " " + c.text.substr(0, 40));
        // For "%n;{n-5x3.9}" the bounds become 0 and 3, so the item "4" fails with code -11 and
        // the message shows those whole numbers.
        NvExitVerdict v = checkExit(parsed(c.format), c.text);
        EXPECT_EQ(v.action, c.action);
        EXPECT_EQ(v.code, c.code);
        EXPECT_EQ(v.message, c.message);
    }
}

// A message file of eight filler lines and two templates replaces the common table; the expected
// texts show the code -8 verdict used the ninth line and the -9 verdict the tenth. For
// "%i{n1x9l3}" and "10", [MAX] becomes 9, [MIN] 1, [LEN] and [MAXCOUNT] 3, [DELIMITER] empty, and
// the unknown [OTHER] stays as written.
TEST(FieldExit, PlaceholdersOfAReplacedMessageAreAllFilled) {
    namespace fs = std::filesystem;
    // The file name carries the run's random seed so runs with different seeds do not share a
    // file.
    fs::path file =
        fs::temp_directory_path() /
        ("kx-common-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".err");
    {
        std::ofstream out(file);
        for (int entry = 0; entry < 8; ++entry)
            out << "entry " << entry << "\n";
        out << "[MAX] >= v >= [MIN], [MIN]; [LEN] [MAXCOUNT] [DELIMITER] [OTHER]\n";
        out << "[[MAXCOUNT]] of '[DELIMITER]'\n";
    }
    ASSERT_TRUE(loadMessageFile(MessageTable::Common, file.string()));
    NvExitVerdict number = checkExit(parsed("%i{n1x9l3}"), "10");
    NvExitVerdict count = checkExit(parsed("%n/{l2}"), "1/2/3");
    // The tables are reset and the file removed before the expectations, so a failed expectation
    // still leaves later tests the default messages.
    resetMessageTables();
    fs::remove(file);

    EXPECT_EQ(number.message, "9 >= v >= 1, 1; 3 3  [OTHER]");
    EXPECT_EQ(count.code, -9);
    EXPECT_EQ(count.message, "[2] of '/'");
}

// Texts of up to a million bytes and every cut of a full format must parse without crashing and
// give the expected validity.
TEST(FieldFormatHostile, NothingCrashesAndVerdictsStayConsistent) {
    std::vector<std::string> formats = {
        std::string(1 << 20, '%'),
        "%s{" + std::string(1 << 20, 'w') + "}",
        "%i{n" + std::string(1 << 16, '1') + "}",
        "%i{l" + std::string(1 << 16, '0') + "5}",
        "%s{" + std::string(1 << 16, 'e') + "}",
    };
    // Every prefix of a format that uses every modifier, with and without NULs.
    const std::string full = "%n,{n1x64l8afnw120e.}";
    // For each n there are two texts: the first n bytes, and the full format with byte n set to
    // NUL; when n is the full size the second is the full format unchanged.
    for (std::size_t n = 0; n <= full.size(); ++n) {
        formats.push_back(full.substr(0, n));
        std::string withNul = full;
        if (n < withNul.size())
            withNul[n] = '\0';
        formats.push_back(withNul);
    }
    // formats[3] is "%i{l" with 65536 zeros then "5}", and formats[4] is "%s{" with 65536 'e'
    // bytes, which pair up as "e" modifiers each taking the next 'e'.
    const std::string zeros = formats[3];    // many leading zeros: still 5
    const std::string pairsOfE = formats[4]; // "e" taking "e" as its exit character
    EXPECT_EQ(parsed(zeros).maxLength, 5);
    for (const auto& text : formats) {
        // Of all the prefixes only "%n," is valid; "%n" lacks a delimiter and "%n,{" opens a brace
        // it never closes.
        bool valid = text == full || text == "%n," || text == zeros || text == pairsOfE;
        EXPECT_EQ(tryParseFieldFormat(text).has_value(), valid) << text.substr(0, 30);
        // Splitting never gives an empty list, even for an empty or refused text.
        EXPECT_FALSE(splitFieldFormats(text).empty());
    }
    // 2^20 '%' bytes give 2^20 one-byte pieces, one cut before each.
    EXPECT_EQ(splitFieldFormats(std::string(1 << 20, '%')).size(), 1u << 20);

    // Random texts through both checks of every conversion: the filter always
    // ends on an accepted text, one character per pass, and failures carry one
    // of the check's codes.
    const std::string alphabet = "0123456789-.,;aAfFxX%{} \xc3\xa9\xff"s + '\0';
    unsigned seed = 12345;
    // Fixed-seed linear congruential generator so every run builds the same texts; the comma
    // expression updates the seed first and returns bits 16 to 30, a value from 0 to 32767.
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (const char* format : {"%i{n1x65535l5a}", "%u{l3}", "%f{n-1x1}", "%h{l4f}", "%s{l5n}",
                               "%n,{n1x64l8}", "%i{e.l3a}", "%n-{l2f}"}) {
        NvFieldFormat f = parsed(format);
        for (int round = 0; round < 2000; ++round) {
            std::string text;
            // Texts hold 0 to 23 bytes; each pass must shrink the text, so more than 24 passes
            // means the filter stopped making progress.
            for (unsigned n = next() % 24; n > 0; --n)
                text += alphabet[next() % alphabet.size()];
            SCOPED_TRACE(std::string(format) + " " + testing::PrintToString(text));
            std::size_t passes = 0;
            for (NvTypingVerdict v = filterTyping(f, text);
                 v.action == NvTypingAction::RemoveRefused ||
                 v.action == NvTypingAction::RemoveExitCharacter;
                 v = filterTyping(f, text)) {
                ASSERT_LT(v.text.size(), text.size());
                // The position may be at most the character count of the text before removal.
                ASSERT_LE(v.position, characterCount(text));
                text = v.text;
                ASSERT_LE(++passes, 24u);
            }
            // After the filter settles, a failure must carry a code from -3 to -11 with a message;
            // Pass and Skip both carry code 0.
            NvExitVerdict e = checkExit(f, text);
            if (e.action == NvExitAction::Fail) {
                EXPECT_LE(e.code, -3);
                EXPECT_GE(e.code, -11);
                EXPECT_FALSE(e.message.empty());
            } else {
                EXPECT_EQ(e.code, 0);
            }
        }
    }
}

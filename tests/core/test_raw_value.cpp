// Raw forms of value texts: round trips per syntax, partial data at byte
// offsets, bit maps in port-list order, and values shown in several edits.
#include "RaisedCode.h"
#include "core/NvErrors.h"
#include "core/NvRawValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

using kxtest::codeOf;

// Each int is cast to char, so values above 127 such as 0xFE keep their low eight bits and the
// string holds exactly those bytes.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

} // namespace

TEST(NvRawValue, TextRawTextRoundTrips) {
    // An empty raw means only the round trip is checked. The cases show the byte orders: 2, 6, 65
    // and 70 store numbers low byte first (-2 is FE FF FF FF); 196 to 198 store them high byte
    // first (513 is 02 01). Syntax 4 drops blanks and pads an odd digit count at the front ("ABC"
    // becomes 0A BC), and 1 stores "yes" as false.
    struct Case {
        std::uint32_t syntax;
        const char* text;
        std::string raw;
        const char* back; // text of the raw form
    } cases[] = {
        {1, "true", bytes({1, 0, 0, 0}), "true"},
        {1, "yes", bytes({0, 0, 0, 0}), "false"},
        {2, "-2", bytes({0xFE, 0xFF, 0xFF, 0xFF}), "-2"},
        {2, "abc", bytes({0, 0, 0, 0}), "0"},
        {4, "0a 1B", bytes({0x0A, 0x1B}), "0A1B"},
        {4, "ABC", bytes({0x0A, 0xBC}), "0ABC"},
        {6, "1.3.6", bytes({1, 0, 0, 0, 3, 0, 0, 0, 6, 0, 0, 0}), "1.3.6"},
        {64, "10.0.0.1", bytes({10, 0, 0, 1}), "10.0.0.1"},
        {64, "10.0.0.01", bytes({10, 0, 0, 1}), "10.0.0.1"},
        {65, "4294967295", bytes({0xFF, 0xFF, 0xFF, 0xFF}), "4294967295"},
        {67, "1 day 2:03:04.05", std::string(), "1 day 2:03:04.05"},
        {70, "4294967296", bytes({0, 0, 0, 0, 1, 0, 0, 0}), "4294967296"},
        {72, "2.5", std::string(), "2.5"},
        {72, "0.30000000000000004", std::string(), "0.30000000000000004"},
        {74, "2008-5-17,13:4:5.0,+8:0", bytes({0x07, 0xD8, 5, 17, 13, 4, 5, 0, '+', 8, 0}),
         "2008-5-17,13:4:5.0,+8:0"},
        {75, "2006/09/28 01:30:15 pm", std::string(), "2006/09/28 01:30:15 pm"},
        {76, "ab c", "ab c", "ab c"},
        {193, "true", bytes({1}), "true"},
        {194, "-1", bytes({0xFF}), "-1"},
        {195, "255", bytes({0xFF}), "255"},
        {196, "true", bytes({0, 1}), "true"},
        {197, "-2", bytes({0xFF, 0xFE}), "-2"},
        {198, "513", bytes({0x02, 0x01}), "513"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.syntax) + " " + c.text);
        const std::string raw = nvraw::toRaw(c.text, c.syntax);
        // Skipped for the empty raws of 67, 72 and 75, whose byte forms the table does not spell
        // out.
        if (!c.raw.empty()) {
            EXPECT_EQ(raw, c.raw);
        }
        if (c.back) {
            EXPECT_EQ(nvraw::toText(raw, c.syntax), c.back);
        }
    }
}

TEST(NvRawValue, NullAndShortValues) {
    // "(NULL)" gives an empty raw for every syntax listed.
    for (std::uint32_t syntax : {1u, 2u, 4u, 6u, 64u, 67u, 70u, 75u, 76u, 195u, 198u})
        EXPECT_EQ(nvraw::toRaw("(NULL)", syntax), "") << syntax;
    // Read back, an empty raw shows as "(NULL)" for these numeric syntaxes but as "" for 4 and 76.
    EXPECT_EQ(nvraw::toText("", 2), "(NULL)");
    EXPECT_EQ(nvraw::toText("", 195), "(NULL)");
    // An emptied string stays a string: it must not turn into a NULL write.
    EXPECT_EQ(nvraw::toText("", 4), "");
    EXPECT_EQ(nvraw::toText("", 76), "");
    // A raw of the wrong length is refused with -518: 3 bytes where 2 reads 4, 1 where 198 reads
    // 2, 5 for 73. Unknown syntaxes 99 and 0 give -511.
    EXPECT_EQ(codeOf([] { nvraw::toText(bytes({1, 2, 3}), 2); }), -518);
    EXPECT_EQ(codeOf([] { nvraw::toText(bytes({1}), 198); }), -518);
    EXPECT_EQ(codeOf([] { nvraw::toText(bytes({1, 2, 3, 4, 5}), 73); }), -518);
    EXPECT_EQ(codeOf([] { nvraw::toRaw("1", 99); }), -511);
    EXPECT_EQ(codeOf([] { nvraw::toText("1", 0); }), -511);
}

TEST(NvRawValue, PartialDataAtAnOffset) {
    const std::string raw = bytes({0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
    // partOf reads one value of the syntax's width at a byte offset. For 195 that is the single
    // byte 0x33 = 51, and for 198 the bytes 22 33 read high byte first.
    EXPECT_EQ(nvraw::toText(nvraw::partOf(raw, 2, 195), 195), "51");
    EXPECT_EQ(nvraw::toText(nvraw::partOf(raw, 1, 198), 198), std::to_string(0x2233));
    // A variable-length syntax takes every byte from the offset to the end.
    EXPECT_EQ(nvraw::partOf(raw, 4, 4), bytes({0x55, 0x66})); // the rest of the value
    EXPECT_EQ(nvraw::partOf("", 2, 195), "");
    // Two bytes from offset 5 overrun the 6-byte raw, and offset 7 lies past it; both give -519.
    EXPECT_EQ(codeOf([&] { nvraw::partOf(raw, 5, 198); }), -519);
    EXPECT_EQ(codeOf([&] { nvraw::partOf(raw, 7, 4); }), -519);

    // Writing a part changes only its own bytes.
    std::string merged = raw;
    nvraw::putPart(merged, 2, nvraw::toRaw("7", 195));
    EXPECT_EQ(merged, bytes({0x11, 0x22, 0x07, 0x44, 0x55, 0x66}));
    // 258 is 0x0102, written at offsets 5 and 6, so the raw grows from 6 to 7 bytes.
    nvraw::putPart(merged, 5, nvraw::toRaw("258", 198));
    EXPECT_EQ(merged, bytes({0x11, 0x22, 0x07, 0x44, 0x55, 0x01, 0x02}));
    std::string fromEmpty;
    // Writing past the end pads with zero bytes up to the offset.
    nvraw::putPart(fromEmpty, 2, bytes({9}));
    EXPECT_EQ(fromEmpty, bytes({0, 0, 9}));
}

TEST(NvRawValue, BitMapsInPortListOrder) {
    // Bit 0 is the top bit of the first byte, so "80000001" sets bits 0 and 31 only.
    const std::string ports = nvraw::toRaw("80000001", 4);
    EXPECT_TRUE(nvraw::bitIsSet(ports, 0));
    EXPECT_FALSE(nvraw::bitIsSet(ports, 1));
    EXPECT_FALSE(nvraw::bitIsSet(ports, 24));
    EXPECT_TRUE(nvraw::bitIsSet(ports, 31));
    // Reading past the raw is refused with -519 and does not grow it.
    EXPECT_EQ(codeOf([&] { nvraw::bitIsSet(ports, 32); }), -519);

    std::string written;
    // Setting bit 8 grows the raw to two bytes and sets the top bit of the second.
    nvraw::setBit(written, 8, true);
    EXPECT_EQ(written, bytes({0, 0x80}));
    // Bit 40 lies in byte 5, so even a clear grows the raw to 6 bytes.
    nvraw::setBit(written, 40, false);
    EXPECT_EQ(written.size(), 6u);
    nvraw::setBit(written, 8, false);
    EXPECT_EQ(nvraw::toText(written, 4), "000000000000");
}

TEST(NvRawValue, ValuesInSeveralEdits) {
    // The lambda joins each edit's text with "|" and shows "<keep>" where splitForEdits gave no
    // text, meaning that edit keeps what it shows.
    auto shown = [](const char* text, std::uint32_t syntax, int edits) {
        const auto texts = nvraw::splitForEdits(text, nvraw::toRaw(text, syntax), syntax, edits);
        std::string joined;
        for (const auto& t : *texts)
            joined += (t ? *t : "<keep>") + "|";
        return joined;
    };
    // These factors count hundredths of a second: 2 days, 3 h, 4 min, 5.06 s makes 18,384,506.
    const unsigned ticks = 8640000 * 2 + 360000 * 3 + 6000 * 4 + 100 * 5 + 6;
    // The count is written as a 4-byte raw with syntax 65 and read back as ticks, so the expected
    // text is derived rather than spelled out.
    const std::string ticksText = nvraw::toText(nvraw::toRaw(std::to_string(ticks), 65), 67);
    EXPECT_EQ(shown(ticksText.c_str(), 67, 5), "2|3|4|5|6|");
    EXPECT_EQ(nvraw::joinEdits({"2", "3", "4", "5", "6"}, 67), ticksText);
    EXPECT_EQ(shown("192.168.0.1", 64, 4), "192|168|0|1|");
    EXPECT_EQ(nvraw::joinEdits({"192", "168", "0", "1"}, 64), "192.168.0.1");
    EXPECT_EQ(shown("0011223344AA", 73, 6), "00|11|22|33|44|AA|");
    // Four bytes fill only four of the six edits; the rest get empty texts.
    EXPECT_EQ(shown("00112233", 73, 6), "00|11|22|33|||"); // only the bytes there are
    // Each edit is padded to two digits as typed: "0" to "00", "a" to "0a", "" to "00".
    EXPECT_EQ(nvraw::joinEdits({"0", "a", "", "33", "44", "AA"}, 73), "000a0033"
                                                                      "44AA");
    EXPECT_EQ(shown("1.3.6.1", 6, 5), "1|3|6|1||");
    EXPECT_EQ(nvraw::joinEdits({"1", "3", "6", "1"}, 6), "1.3.6.1");
    EXPECT_EQ(shown("2008-5-17,13:4:5.3,-8:30", 74, 10), "2008|5|17|13|4|5|3|-|8|30|");
    EXPECT_EQ(nvraw::joinEdits({"2008", "5", "17", "13", "4", "5", "3", "-", "8", "30"}, 74),
              "2008-5-17,13:4:5.3,-8:30");
    // The "pm" hour 01 is shown as 13, and joinEdits turns 13 back into "01 ... pm".
    EXPECT_EQ(shown("2006/09/28 01:30:15 pm", 75, 7), "2006|9|28|13|30|15|0|");
    EXPECT_EQ(nvraw::joinEdits({"2006", "9", "28", "13", "30", "15", "0"}, 75),
              "2006/09/28 01:30:15 pm");
    // A plain string goes whole into the first edit; the second keeps its text.
    EXPECT_EQ(shown("hello", 76, 2), "hello|<keep>|");

    // A NULL value gives no split at all.
    EXPECT_FALSE(nvraw::splitForEdits("(NULL)", "", 64, 4).has_value()); // edits keep their texts
    // -522 comes from an edit count the syntax cannot fill (four bytes into three edits, three
    // into two), or from a part list of the wrong length, including none.
    EXPECT_EQ(codeOf([] { nvraw::splitForEdits("1.2.3.4", bytes({1, 2, 3, 4}), 64, 3); }), -522);
    EXPECT_EQ(codeOf([] { nvraw::splitForEdits("AABBCC", bytes({1, 2, 3}), 4, 2); }), -522);
    EXPECT_EQ(codeOf([] { nvraw::joinEdits({"1", "2", "3", "4"}, 67); }), -522);
    EXPECT_EQ(codeOf([] { nvraw::joinEdits({}, 76); }), -522);
}

// Time ticks are a 32-bit count: a part or a sum beyond it, or a negative
// part, is refused rather than wrapped.
TEST(NvRawValue, TimeTicksOutOfRangeAreRefused) {
    // The 32-bit maximum 4294967295 is 497 days, 2:27:52.95 in hundredths, so each text below is
    // at least one hundredth past it or negative.
    EXPECT_EQ(nvraw::toText(nvraw::toRaw("497 days, 2:27:52.95", 67), 67), "497 days, 2:27:52.95");
    EXPECT_EQ(nvraw::joinEdits({"497", "2", "27", "52", "95"}, 67), "497 days, 2:27:52.95");
    for (const char* text :
         {"497 days, 2:27:52.96", "498 days, 0:00:00.00", "9223372036854775807 days, 0:00:00.00",
          "-9223372036854775808 days, 0:00:00.00", "0:00:00.4294967296", "-1:00:00.00",
          "1193047:00:00.00"})
        EXPECT_EQ(codeOf([&] { nvraw::toRaw(text, 67); }), -518) << text;
    // The parts of 9223372036854775807 would overflow even 64 bits once scaled, so they must be
    // refused rather than wrap into range.
    const std::vector<std::vector<std::string>> edits = {
        {"498", "0", "0", "0", "0"},
        {"9223372036854775807", "9223372036854775807", "9223372036854775807", "9223372036854775807",
         "9223372036854775807"},
        {"-9223372036854775808", "0", "0", "0", "0"},
        {"0", "0", "0", "0", "-1"},
    };
    for (const auto& e : edits)
        EXPECT_EQ(codeOf([&] { nvraw::joinEdits(e, 67); }), -518) << e[0] << " " << e[4];
}

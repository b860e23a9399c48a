// LED colour maps, decoding modes and the blink paint step.
#include "core/NvErrors.h"
#include "gui/frontpanel/NvSNMPLedColorMapList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Colours keep blue in the high byte and red in the low byte, so kBlue is 0xFF0000 and kRed
// 0x0000FF.
constexpr NvColour kBlack = 0x000000, kWhite = 0xFFFFFF, kGreen = 0x00FF00, kBlue = 0xFF0000,
                   kRed = 0x0000FF, kOrange = 0x4080FF;

// A shape that remembers what it was painted.
struct RecordingShape : NvLedShape {
    // The starting value differs from every colour constant above, so any paint shows up as a
    // change.
    NvColour colour = 0x123456;
    // Holds one entry per paintColour call, in order; tests compare its size with the number of
    // paint steps.
    std::vector<NvColour> painted;
    NvColour brushColour() const override { return colour; }
    void paintColour(NvColour c) override {
        colour = c;
        painted.push_back(c);
    }
};

// Each value becomes one octet, so 0x83 stays a single byte and a 0 is kept inside the string
// rather than ending it.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s += static_cast<char>(v);
    return s;
}

// The status map gives white for codes 0 and 1, but the port map gives black for 0; both give
// black for a code with no colour (6 and 7).
TEST(LedColorMap, StaticMapsHoldTheirColours) {
    struct Case {
        const NvSNMPLedColorMapList* map;
        std::uint32_t code;
        NvColour colour;
    };
    const Case cases[] = {
        {&ledStatusMap(), 0, kWhite}, {&ledStatusMap(), 1, kWhite}, {&ledStatusMap(), 2, kGreen},
        {&ledStatusMap(), 3, kGreen}, {&ledStatusMap(), 4, kBlue},  {&ledStatusMap(), 5, kRed},
        {&ledStatusMap(), 6, kBlack}, {&ledPortMap(), 0, kBlack},   {&ledPortMap(), 1, kOrange},
        {&ledPortMap(), 2, kOrange},  {&ledPortMap(), 3, kGreen},   {&ledPortMap(), 4, kGreen},
        {&ledPortMap(), 5, kRed},     {&ledPortMap(), 7, kBlack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.map->lookUp(c.code), c.colour) << "code " << c.code;
    EXPECT_EQ(ledStatusMap().offColour, kBlack);
    EXPECT_EQ(ledStatusMap().unknownColour, kWhite);
    EXPECT_EQ(ledPortMap().unknownColour, kBlack);
    // A port LED's colour code sits in the low three bits and its blink flag in bit 7.
    EXPECT_EQ(ledPortMap().valueMask, 7);
    EXPECT_EQ(ledPortMap().blinkMask, 0x80);
}

// 0x102 has low byte 0x02, so it answers lookUp(2) ahead of the later {2, 0xBB}.
TEST(LedColorMap, TableCodesCompareByTheirLowByteAndAppendKeepsOrder) {
    // The {0, kNoUnknownColour} row ends a table and is not stored as an entry.
    const NvLedColorPair first[] = {{0x102, 0xAA}, {2, 0xBB}, {0, kNoUnknownColour}};
    const NvLedColorPair second[] = {{3, 0xCC}, {0, kNoUnknownColour}};
    const NvLedColorPair empty[] = {{0, kNoUnknownColour}};
    NvSNMPLedColorMapList map(first, 7, 0x80, 0, kNoUnknownColour);
    map.append(empty);
    map.append(second);
    // Three entries: 0x102 and 2 from the first table, 3 from the second; the empty table adds
    // none.
    ASSERT_EQ(map.entries.size(), 3u);
    EXPECT_EQ(map.lookUp(2), 0xAAu); // the first match wins
    EXPECT_EQ(map.lookUp(3), 0xCCu);
    // A code with no entry gives 0 with this map.
    EXPECT_EQ(map.lookUp(4), 0u);
}

struct DecodeCase {
    const char* what;
    int mode, split;
    bool statusMap;
    int octetIndex;
    std::string data;
    NvColour colour;
    bool blinking;
};

// For a port LED at index 3 in mode 2, octet 3 carries the blink bit and octet 4 the colour code.
// So {0x83, 0x03} gives green and blinking, and a first octet of 0x01 gives the unknown colour. In
// mode 1, the single octet 0x83 masks to code 3 with its blink bit set. 0x7B masks with 7 to 3,
// green, and has bit 7 clear. Data too short for the index gives the map's unknownColour: white
// for status, black for port.
TEST(LedDecoding, ModesSplitAndUnknownData) {
    // clang-format off
    const DecodeCase cases[] = {
        {.what = "two-octet port LED, blinking green",
         .mode = 2, .split = 3, .statusMap = false, .octetIndex = 3, .data = bytes({0, 0, 0, 0x83, 0x03}), .colour = kGreen, .blinking = true},
        {.what = "two-octet port LED, steady orange",
         .mode = 2, .split = 3, .statusMap = false, .octetIndex = 3, .data = bytes({0, 0, 0, 0x00, 0x01}), .colour = kOrange, .blinking = false},
        {.what = "first octet 1: unknown colour, no blink",
         .mode = 2, .split = 3, .statusMap = false, .octetIndex = 3, .data = bytes({0, 0, 0, 0x01, 0x83}), .colour = kBlack, .blinking = false},
        {.what = "status octet 4 is blue",
         .mode = 2, .split = 3, .statusMap = true, .octetIndex = 0, .data = bytes({0x04}), .colour = kBlue, .blinking = false},
        {.what = "status octet 5 is red",
         .mode = 2, .split = 3, .statusMap = true, .octetIndex = 0, .data = bytes({0x05}), .colour = kRed, .blinking = false},
        {.what = "status octet 6 has no entry: black",
         .mode = 2, .split = 3, .statusMap = true, .octetIndex = 0, .data = bytes({0x06}), .colour = kBlack, .blinking = false},
        {.what = "status octet below the split blinks by its own bit",
         .mode = 2, .split = 3, .statusMap = true, .octetIndex = 1, .data = bytes({0, 0x82}), .colour = kGreen, .blinking = true},
        {.what = "short data: status white",
         .mode = 2, .split = 3, .statusMap = true, .octetIndex = 2, .data = bytes({2, 2}), .colour = kWhite, .blinking = false},
        {.what = "short data: port black",
         .mode = 2, .split = 3, .statusMap = false, .octetIndex = 9, .data = bytes({0, 0, 0, 0x80, 3}), .colour = kBlack, .blinking = false},
        {.what = "mode 1 reads one octet per LED",
         .mode = 1, .split = 3, .statusMap = false, .octetIndex = 3, .data = bytes({0, 0, 0, 0x83, 0x05}), .colour = kGreen, .blinking = true},
        {.what = "mode 2, index below split 5 (KX-5140E system LED)",
         .mode = 2, .split = 5, .statusMap = true, .octetIndex = 4, .data = bytes({0, 0, 0, 0, 5}), .colour = kRed, .blinking = false},
        {.what = "the value mask drops high bits",
         .mode = 1, .split = 4, .statusMap = false, .octetIndex = 0, .data = bytes({0x7B}), .colour = kGreen, .blinking = false},
    };
    // clang-format on
    for (const DecodeCase& c : cases) {
        // Labels any failure with the case's text.
        SCOPED_TRACE(c.what);
        NvLedBoard board;
        board.setDecoding(c.mode, c.split);
        // No shape is given, so only the entry's colour and blinking fields are checked.
        board.add(0, c.octetIndex, c.statusMap ? &ledStatusMap() : &ledPortMap(), nullptr);
        board.decode(board.leds[0], c.data);
        EXPECT_EQ(board.leds[0].colour, c.colour);
        EXPECT_EQ(board.leds[0].blinking, c.blinking);
    }
}

// With kNoUnknownColour in place of an unknown colour, data too short for index 4 raises error
// -519 instead of falling back to a colour.
TEST(LedDecoding, ShortDataWithoutUnknownColourRaises519) {
    const NvLedColorPair table[] = {{3, kGreen}, {0, kNoUnknownColour}};
    NvSNMPLedColorMapList strict(table, 7, 0x80, kBlack, kNoUnknownColour);
    NvLedBoard board;
    board.add(0, 4, &strict, nullptr);
    try {
        board.decode(board.leds[0], bytes({1, 2, 3}));
        // Reached only if decode returns without throwing.
        FAIL() << "no failure";
    } catch (const NvException& e) {
        EXPECT_EQ(e.code(), -519);
        EXPECT_EQ(e.message(), "(NvSNMP++) Out of range for the bit(byte) index of the "
                               "associated SNMP variable's (partial) data!");
    }
}

TEST(LedDecoding, SetDecodingDefaults) {
    NvLedBoard board;
    // Zeros select the defaults: mode 1 and split 4; explicit values are kept as given.
    board.setDecoding(0, 0);
    EXPECT_EQ(board.decodingMode, 1);
    EXPECT_EQ(board.splitIndex, 4);
    board.setDecoding(2, 5);
    EXPECT_EQ(board.decodingMode, 2);
    EXPECT_EQ(board.splitIndex, 5);
}

// After a poll, a blinking LED alternates and is steady from the eighth step.
TEST(LedPaintStep, BlinkingLedFlashesThenStaysLit) {
    // Runs once with the shape dark and once lit, so the blink pattern must not depend on the
    // starting colour.
    for (NvColour before : {kBlack, kGreen}) {
        SCOPED_TRACE(before == kBlack ? "dark before the poll" : "lit before the poll");
        RecordingShape shape;
        NvLedBoard board;
        board.setDecoding(2, 3);
        board.add(0, 3, &ledPortMap(), &shape);
        shape.colour = before;
        shape.painted.clear();
        board.decode(board.leds[0], bytes({0, 0, 0, 0x83, 0x03}));
        // Restarts the count so the twelve steps below begin at zero.
        board.blinkCounter = 0;
        for (int step = 0; step < 12; ++step)
            board.paintStep();
        // Each paint step paints the shape once.
        ASSERT_EQ(shape.painted.size(), 12u);
        // Every step up to the seventh differs from the one before it.
        for (size_t i = 1; i < 6; ++i)
            EXPECT_NE(shape.painted[i], shape.painted[i - 1]) << "step " << i + 1;
        // The seventh step is left unchecked; from the eighth on, the LED shows its steady green.
        for (size_t i = 7; i < 12; ++i)
            EXPECT_EQ(shape.painted[i], kGreen) << "step " << i + 1;
        // The counter advanced on each of the twelve steps, because a LED was blinking.
        EXPECT_EQ(board.blinkCounter, 12);
    }
}

TEST(LedPaintStep, SteadyLedsDoNotCountAndResetGoesDark) {
    RecordingShape a, b;
    NvLedBoard board;
    board.setDecoding(2, 3);
    board.add(0, 0, &ledStatusMap(), &a);
    board.add(0, 3, &ledPortMap(), &b);
    // The status octet 0x02 gives green; port octets {0x00, 0x05} give red with no blink bit.
    const std::string data = bytes({0x02, 0, 0, 0x00, 0x05});
    for (NvLedEntry& e : board.leds)
        board.decode(e, data);
    board.paintStep();
    board.paintStep();
    // With no blinking LED, paint steps leave the counter at zero.
    EXPECT_EQ(board.blinkCounter, 0);
    EXPECT_EQ(a.colour, kGreen);
    EXPECT_EQ(b.colour, kRed);
    // Set by hand so that reset is seen to clear the blink flag as well as paint black.
    board.leds[1].blinking = true;
    board.reset();
    EXPECT_EQ(a.colour, kBlack);
    EXPECT_EQ(b.colour, kBlack);
    EXPECT_FALSE(board.leds[1].blinking);
}

// The blink timer may rest once the board is settled: from then on every
// paint step paints what the shapes already show, until the next decode.
TEST(LedPaintStep, SettledBoardsPaintNothingNew) {
    const struct {
        const char* what;
        std::string data;
        NvColour before; // what the port LED shows when the poll answers
    } cases[] = {
        {"blinking port LED, dark before", bytes({0, 0, 0, 0x83, 0x03}), kBlack},
        {"blinking port LED, lit before", bytes({0, 0, 0, 0x83, 0x03}), kGreen},
        {"steady port LED", bytes({0, 0, 0, 0x00, 0x05}), kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingShape status, port;
        NvLedBoard board;
        board.setDecoding(2, 3);
        board.add(0, 0, &ledStatusMap(), &status);
        board.add(0, 3, &ledPortMap(), &port);
        for (NvLedEntry& e : board.leds)
            board.decode(e, c.data);
        // The port shape's colour is set after decode to stand for what it shows when the poll
        // answers.
        board.blinkCounter = 0;
        port.colour = c.before;
        status.painted.clear();
        port.painted.clear();
        // The first step at which settled() holds; it stays -1 if the board never settles.
        int settledAt = -1;
        for (int step = 0; step < 20; ++step) {
            board.paintStep();
            if (settledAt < 0 && board.settled())
                settledAt = step;
        }
        ASSERT_GE(settledAt, 0);
        // Settling must come within blinkLimit + 1 steps.
        EXPECT_LE(settledAt, board.blinkLimit + 1);
        for (const RecordingShape* s : {&status, &port}) {
            const auto& p = s->painted;
            // Once settled, each shape keeps getting the colour it was painted at the settling
            // step.
            for (size_t k = static_cast<size_t>(settledAt) + 1; k < p.size(); ++k)
                EXPECT_EQ(p[k], p[static_cast<size_t>(settledAt)]) << "step " << k;
        }
        // A new decode (the next poll) unsettles a blinking board.
        for (NvLedEntry& e : board.leds)
            board.decode(e, c.data);
        board.blinkCounter = 0;
        board.paintStep();
        // Only a blinking port LED makes the board unsettled again after a fresh decode.
        EXPECT_EQ(board.settled(), !board.leds[1].blinking);
    }
}

} // namespace

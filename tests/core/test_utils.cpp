/*
 * Checks the utility types against worked values. NvDateTime parses and prints the date text,
 * keeping only the low bits of over-large numbers. It converts to and from its octet form (year
 * high byte first) and can take the local time. dayCount and calendarTime are checked as inverses
 * that refuse counts outside years 1 to 9999. NvNumList parsing is traced digit by digit with
 * delimiters and clamping, and NvBinaryString is shown to copy its bytes.
 */
#include "core/NvUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Octets = NvDateTime::Octets;

// Leading zeros are dropped on print, a zero offset "+0:0" disappears while "-0:45" stays, and
// missing parts print as 0. Over-large numbers wrap: 70000 mod 65536 = 4464, 300 mod 256 = 44, -1
// gives 65535 and 264 gives 8. In "2008 -5-17" the blank before the '-' stops the parse after the
// year.
TEST(DateTimeText, ParsesAndPrints) {
    const struct {
        std::string text, printed;
    } cases[] = {
        {"2008-5-17,13:4:5.0,+8:0", "2008-5-17,13:4:5.0,+8:0"},
        {"2008-5-17,13:4:5.0", "2008-5-17,13:4:5.0"},
        {"2008-5-17,13:4:5.0,-5:30", "2008-5-17,13:4:5.0,-5:30"},
        {"2008-5-17,13:4:5.0,+0:0", "2008-5-17,13:4:5.0"},
        {"2008-5-17,13:4:5.0,-0:45", "2008-5-17,13:4:5.0,-0:45"},
        {"2008-05-07,03:04:05.6", "2008-5-7,3:4:5.6"},
        {"2008-5-17", "2008-5-17,0:0:0.0"},
        {"", "0-0-0,0:0:0.0"},
        {"garbage", "0-0-0,0:0:0.0"},
        // The offset needs both numbers; otherwise the short form applies.
        {"2008-5-17,13:4:5.0,+8", "2008-5-17,13:4:5.0"},
        {"2008-5-17,13:4:5.0,*8:0", "2008-5-17,13:4:5.0"},
        {"2008-5-17,13:4:5.0,+8:0xyz", "2008-5-17,13:4:5.0,+8:0"},
        // Numbers keep the low bits that fit their field.
        {"70000-300-17,13:4:5.0", "4464-44-17,13:4:5.0"},
        {"-1-1-1", "65535-1-1,0:0:0.0"},
        {"2008-5-17,13:4:5.0,+264:0", "2008-5-17,13:4:5.0,+8:0"},
        // Numbers may have blanks and a sign before them, literals may not.
        {" 2008- 5-+17,13:4:5.0", "2008-5-17,13:4:5.0"},
        {"2008 -5-17", "2008-0-0,0:0:0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NvDateTime(c.text).toText(), c.printed) << c.text;
}

TEST(DateTimeText, FillsTheFields) {
    const NvDateTime t("2008-5-17,13:4:5.6,-8:30");
    EXPECT_EQ(t.year, 2008);
    EXPECT_EQ(t.month, 5);
    EXPECT_EQ(t.day, 17);
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minutes, 4);
    EXPECT_EQ(t.seconds, 5);
    EXPECT_EQ(t.deciSeconds, 6);
    EXPECT_EQ(t.direction, '-');
    EXPECT_EQ(t.hoursFromUtc, 8);
    EXPECT_EQ(t.minutesFromUtc, 30);

    // Without an offset, direction is '+' and both offset fields 0.
    const NvDateTime shortForm("2008-5-17,13:4:5.6");
    EXPECT_EQ(shortForm.direction, '+');
    EXPECT_EQ(shortForm.hoursFromUtc, 0);
    EXPECT_EQ(shortForm.minutesFromUtc, 0);
}

TEST(DateTimeOctets, YearGoesOutAndComesInNetworkOrder) {
    const NvDateTime t("2008-5-17,13:4:5.6,-8:30");
    // 0x07D8 is 2008, then one byte per field and the direction as its character.
    const Octets expected = {0x07, 0xD8, 5, 17, 13, 4, 5, 6, '-', 8, 30};
    EXPECT_EQ(t.toOctets(), expected);
    const NvDateTime back = NvDateTime::fromOctets(expected.data(), expected.size());
    EXPECT_EQ(back, t);
    EXPECT_EQ(back.year, 2008);
}

TEST(DateTimeOctets, ShortOrLongValuesReadOnlyWhatIsThere) {
    const std::uint8_t eight[] = {0x07, 0xD8, 5, 17, 13, 4, 5, 6};
    // Eight octets leave the direction '\0', so no offset is printed.
    const NvDateTime t = NvDateTime::fromOctets(eight, sizeof eight);
    EXPECT_EQ(t.toText(), "2008-5-17,13:4:5.6");
    EXPECT_EQ(t.direction, '\0');

    const std::uint8_t twelve[] = {0x07, 0xD8, 5, 17, 13, 4, 5, 6, '+', 1, 0, 99};
    // The twelfth octet, 99, is ignored.
    EXPECT_EQ(NvDateTime::fromOctets(twelve, sizeof twelve).toText(), "2008-5-17,13:4:5.6,+1:0");

    // A null pointer or a length of 0 gives all-zero fields.
    EXPECT_EQ(NvDateTime::fromOctets(nullptr, 11).toText(), "0-0-0,0:0:0.0");
    EXPECT_EQ(NvDateTime::fromOctets(eight, 0).toText(), "0-0-0,0:0:0.0");
    // A direction byte other than '+' or '-' prints no offset.
    const std::uint8_t odd[] = {0x07, 0xD8, 5, 17, 13, 4, 5, 6, 'x', 1, 0};
    EXPECT_EQ(NvDateTime::fromOctets(odd, sizeof odd).toText(), "2008-5-17,13:4:5.6");
}

// swapYear exchanges the year's two bytes in place. After one call its memory reads 0x07 then
// 0xD8, and a second call restores 2008.
TEST(DateTimeOctets, SwapYearPutsTheBytesInNetworkOrder) {
    NvDateTime t("2008-1-1");
    t.swapYear();
    std::uint8_t bytes[2];
    std::memcpy(bytes, &t.year, sizeof bytes);
    EXPECT_EQ(bytes[0], 0x07);
    EXPECT_EQ(bytes[1], 0xD8);
    t.swapYear();
    EXPECT_EQ(t.year, 2008);
}

TEST(DateTimeNow, IsTheLocalDateAndTime) {
    const double before = currentDayCount();
    const NvDateTime t;
    const double after = currentDayCount();
    const double value = dayCount(t.year, t.month, t.day, t.hour, t.minutes, t.seconds);
    // 1/86400 is one second in days, allowing for the milliseconds the record drops.
    EXPECT_GE(value, before - 1.0 / 86400); // the record drops the milliseconds
    EXPECT_LE(value, after);
    EXPECT_EQ(t.deciSeconds, 0);
    EXPECT_EQ(t.direction, '+');
    EXPECT_EQ(t.hoursFromUtc, 0);
    EXPECT_EQ(t.minutesFromUtc, 0);
}

// Count 0 is 1899-12-30 at midnight and 39585.5 is noon on 2008-5-17. -0.25 is six hours before
// that midnight. The rounding case is 86399.9996 s, which rounds to 86400.000 and moves to the
// next day and year.
TEST(CalendarTime, InvertsDayCount) {
    const struct {
        double count;
        NvCalendarTime time;
    } cases[] = {
        {0, {1899, 12, 30, 0, 0, 0, 0}},
        {39585.5, {2008, 5, 17, 12, 0, 0, 0}},
        {dayCount(2008, 5, 17, 13, 4, 5, 678), {2008, 5, 17, 13, 4, 5, 678}},
        {-0.25, {1899, 12, 29, 18, 0, 0, 0}},
        {dayCount(2000, 2, 29, 23, 59, 59, 999), {2000, 2, 29, 23, 59, 59, 999}},
        // Rounding to the millisecond carries into the next day.
        {dayCount(2008, 12, 31) + 86399.9996 / 86400, {2009, 1, 1, 0, 0, 0, 0}},
        {dayCount(1, 1, 1), {1, 1, 1, 0, 0, 0, 0}},
        {dayCount(9999, 12, 31, 23, 59, 59, 999), {9999, 12, 31, 23, 59, 59, 999}},
    };
    for (const auto& c : cases) {
        const auto t = calendarTime(c.count);
        ASSERT_TRUE(t.has_value()) << c.count;
        EXPECT_EQ(t->year, c.time.year) << c.count;
        EXPECT_EQ(t->month, c.time.month) << c.count;
        EXPECT_EQ(t->day, c.time.day) << c.count;
        EXPECT_EQ(t->hour, c.time.hour) << c.count;
        EXPECT_EQ(t->minute, c.time.minute) << c.count;
        EXPECT_EQ(t->second, c.time.second) << c.count;
        EXPECT_EQ(t->millisecond, c.time.millisecond) << c.count;
    }
}

TEST(CalendarTime, NoneOutsideTheCalendar) {
    // The last value is 0.9 ms past 9999-12-31 23:59:59.999; it rounds into year 10000, so there
    // is no result.
    for (double count :
         {std::nan(""), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity(), 1e300, -1e300, dayCount(10000, 1, 1),
          dayCount(1, 1, 1) - 0.5, dayCount(9999, 12, 31, 23, 59, 59, 999) + 0.0009 / 86400})
        EXPECT_FALSE(calendarTime(count).has_value()) << count;
}

// The helper also checks that count() agrees with the size of items().
template <typename T> std::vector<T> parsed(char delimiter, const std::string& text) {
    NvNumList<T> list;
    list.setDelimiter(delimiter);
    list.parse(text);
    EXPECT_EQ(list.count(), static_cast<int>(list.items().size()));
    return list.items();
}

// Digits build the value as v * 10 + (c - '0'), even for other characters: "1a" is 10 + 49 = 59, "
// 1" is -16 * 10 + 1 = -159, and "\xff" is read as 255 - 48 = 207. After a '.' under a ','
// delimiter, the rest of the field is skipped. An empty field gives 0, but "" gives no items.
// Results past the type's range clamp to its limits.
TEST(NumList, Parses) {
    using V = std::vector<std::int32_t>;
    const struct {
        char delimiter;
        std::string text;
        V items;
    } cases[] = {
        {',', "0,2,15", {0, 2, 15}},
        {',', "", {}},
        {',', "4,", {4, 0}},
        {',', ",,", {0, 0, 0}},
        {',', "7", {7}},
        {',', "007,10", {7, 10}},
        // A fraction is dropped.
        {',', "3.7,1", {3, 1}},
        {',', "3.7z9,1.", {3, 1}},
        {'.', "1.2.3", {1, 2, 3}},
        // Other characters add c - '0'.
        {',', "1a", {10 + 49}},
        {',', " 1", {-16 * 10 + 1}},
        {',', "-1", {-3 * 10 + 1}},
        {',', "\xff", {255 - 48}},
        // Beyond the type's range: its limit.
        {',', "2147483647,2147483648", {2147483647, 2147483647}},
        {',', "99999999999999999999999", {2147483647}},
        {',', "-99999999999", {std::numeric_limits<std::int32_t>::min()}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed<std::int32_t>(c.delimiter, c.text), c.items) << c.text;
}

TEST(NumList, UnsignedLimitsAreTheMaximum) {
    using V = std::vector<std::uint32_t>;
    constexpr std::uint32_t max = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(parsed<std::uint32_t>(',', "4294967295,4294967296,0"), (V{max, max, 0}));
    // An intermediate below zero also gives the maximum: '-' adds -3 and ' ' adds -16, so both
    // "-1" and " 2" become max.
    EXPECT_EQ(parsed<std::uint32_t>(',', "-1, 2"), (V{max, max}));
}

TEST(NumList, DelimiterIsADotUntilSet) {
    NvNumList<std::int32_t> list;
    EXPECT_EQ(list.delimiter(), '.');
    // Under '.' there is no fraction to drop: ',' is 44, adding -4, so 2 * 10 - 4 = 16, then 16 *
    // 10 + 3 = 163.
    list.parse("1.2,3");
    // The comma is an ordinary character then: (2 * 10 + ',' - '0') * 10 + 3.
    EXPECT_EQ(list.items(), (std::vector<std::int32_t>{1, 163}));
    list.setDelimiter(',');
    // Each parse replaces the earlier items, and "" empties the list.
    list.parse("1.2,3");
    EXPECT_EQ(list.items(), (std::vector<std::int32_t>{1, 3}));
    list.parse("");
    EXPECT_EQ(list.count(), 0);
}

TEST(NumList, Find) {
    NvNumList<std::int32_t> list;
    list.setDelimiter(',');
    EXPECT_EQ(list.find(0), -1);
    // 2 stands at positions 1 and 3; find gives the first. An empty list gives -1.
    list.parse("0,2,15,2");
    const struct {
        std::int32_t value;
        int position;
    } cases[] = {{15, 2}, {1, -1}, {0, 0}, {2, 1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(list.find(c.value), c.position) << c.value;
}

// An empty list passes, having no item to fail. 4294967297 clamps to the maximum rather than
// wrapping to 1, and "-1" becomes 4294967295, one above the limit given.
TEST(NumList, AllInRange) {
    const struct {
        std::string text;
        std::uint32_t min, max;
        bool expected;
    } cases[] = {
        {"", 1, 64, true},
        {"1,64", 1, 64, true},
        {"0,5", 1, 64, false},
        {"65", 1, 64, false},
        {"5", 5, 5, true},
        {"4294967295", 0, 4294967295u, true},
        // Would be 1 with 32-bit wrap-around.
        {"4294967297", 0, 100, false},
        {"-1", 0, 4294967294u, false},
    };
    for (const auto& c : cases) {
        NvNumList<std::uint32_t> list;
        list.setDelimiter(',');
        list.parse(c.text);
        EXPECT_EQ(list.allInRange(c.min, c.max), c.expected) << c.text;
    }
}

TEST(BinaryString, OwnsACopyOfItsBytes) {
    NvBinaryString empty;
    EXPECT_EQ(empty.count(), 0);
    EXPECT_TRUE(empty.bytes().empty());

    std::uint8_t source[] = {1, 0, 255};
    // The bytes are copied, so changing source[0] afterwards leaves s unchanged.
    NvBinaryString s(source, 3);
    source[0] = 9;
    EXPECT_EQ(s.count(), 3);
    EXPECT_EQ(s.bytes(), (std::vector<std::uint8_t>{1, 0, 255}));

    // The copy owns its own bytes and is unaffected by the later assign to s.
    NvBinaryString copy = s;
    s.assign(source, 1);
    EXPECT_EQ(s.bytes(), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(copy.bytes(), (std::vector<std::uint8_t>{1, 0, 255}));

    // A negative count or a null pointer leaves the string empty.
    copy.assign(source, -4);
    EXPECT_EQ(copy.count(), 0);
    s.assign(nullptr, 5);
    EXPECT_EQ(s.count(), 0);
}

} // namespace

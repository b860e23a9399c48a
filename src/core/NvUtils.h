// Small value utilities shared by the access and binding layers: day counts,
// the general number format, SNMP DateAndTime values, number lists and counted
// byte strings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// ---------------------------------------------------------------- day counts

// Day count: days since 1899-12-30 with the time of day as the fraction. It is
// the value of "bcdatetime" variables and of "NOW" in expressions.
double dayCount(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                int millisecond = 0);

// The current local date and time as a day count.
double currentDayCount();

struct NvCalendarTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The calendar date and time of a day count, rounded to the millisecond; none
// for a count outside 0001-01-01 to 9999-12-31 (also NaN and infinities).
std::optional<NvCalendarTime> calendarTime(double dayCount);

// The text form of a "bcdatetime" value, "yyyy/mm/dd hh:nn:ss am/pm", and
// back; fields the text lacks keep 1899-12-30 00:00:00.
std::string bcDateTimeText(const NvCalendarTime& t);
NvCalendarTime bcDateTimeOf(std::string_view text);

// Shortest general form with up to 15 significant digits ("%.15g"), always
// with "." as the decimal point whatever the process locale.
std::string formatGeneral(double value);
// The same form for a value read from a device, with 16 or 17 digits where
// 15 would not read back as the same double: written back unedited, the
// device's value must arrive unchanged.
std::string formatExactGeneral(double value);

// ---------------------------------------------------------------- DateAndTime

// The eleven-octet DateAndTime of SNMPv2 (RFC 2579). The year is held in
// machine order; toOctets and fromOctets put it into and take it out of network
// order themselves.
class NvDateTime {
public:
    static constexpr std::size_t kOctets = 11;
    using Octets = std::array<std::uint8_t, kOctets>;

    std::uint16_t year = 0;
    std::uint8_t month = 0, day = 0;
    std::uint8_t hour = 0, minutes = 0, seconds = 0, deciSeconds = 0;
    char direction = '+'; // from UTC: '+' or '-'
    std::uint8_t hoursFromUtc = 0, minutesFromUtc = 0;

    // The current local date and time; deci-seconds 0, offset "+0:0".
    NvDateTime();

    // From the text form "y-m-d,h:m:s.d" with an optional ",+h:m" or ",-h:m".
    // Numbers the text does not supply are 0; each is cut to its field's width.
    explicit NvDateTime(std::string_view text);

    // From an SNMP value: its octets in order, missing ones 0, extra ones
    // ignored (the short eight-octet form has no offset).
    static NvDateTime fromOctets(const std::uint8_t* data, std::size_t length);

    // The eleven octets of an SNMP value, year first in network order.
    Octets toOctets() const;

    // "y-m-d,h:m:s.d", followed by ",+h:m" or ",-h:m" when the offset from UTC
    // is not zero and the direction is '+' or '-'.
    std::string toText() const;

    // Converts the year between machine and network order, for code that
    // copies the record's bytes itself.
    void swapYear();

    bool operator==(const NvDateTime&) const = default;

private:
    struct Zero {};
    explicit NvDateTime(Zero) {}
};

// ---------------------------------------------------------------- number lists

// Numbers parsed from a delimited text such as "0,2,15". Only unsigned decimal
// numbers give meaningful elements: every other character c adds c - '0' to
// ten times the element, and a "." (when not the delimiter) starts a fraction
// that is dropped. A number beyond the element type's range (a negative one in
// the unsigned list) becomes the type's limit nearest to it (the maximum).
template <typename T> class NvNumList {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::uint32_t>);

public:
    NvNumList() = default;

    char delimiter() const { return delimiter_; }
    void setDelimiter(char delimiter) { delimiter_ = delimiter; }

    // Replaces the elements: none for an empty text, else one more than the
    // number of delimiters; an empty piece is 0.
    void parse(std::string_view text);

    int count() const { return static_cast<int>(items_.size()); }
    const std::vector<T>& items() const { return items_; }

    // Position of the first element equal to value, or -1.
    int find(T value) const;

    // True when every element lies in [min, max]; true for an empty list.
    bool allInRange(T min, T max) const;

private:
    std::vector<T> items_;
    char delimiter_ = '.';
};

extern template class NvNumList<std::int32_t>;
extern template class NvNumList<std::uint32_t>;

// ---------------------------------------------------------------- byte strings

// A counted byte string owning its bytes.
class NvBinaryString {
public:
    NvBinaryString() = default;
    NvBinaryString(const std::uint8_t* data, int count) { assign(data, count); }

    int count() const { return static_cast<int>(bytes_.size()); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // Copies count bytes; a negative count or no data gives the empty string.
    void assign(const std::uint8_t* data, int count);
    void clear() { bytes_.clear(); }

private:
    std::vector<std::uint8_t> bytes_;
};

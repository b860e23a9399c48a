/*
 * Converts between calendar dates and a fractional day count whose day 0 is 1899-12-30 at
 * midnight, formats doubles, reads and writes a 12-hour date-time text, parses and packs
 * DateAndTime records, parses delimited number lists and stores byte strings. The private date
 * helpers count days from 1970-01-01 on the proleptic Gregorian calendar, and dayCount and
 * calendarTime shift that count by kDayCountEpoch. NvDateTime reads text through scanPattern and
 * scanNumber, which wrap numbers to 32 bits, and then casts each field to its own width.
 */
#include "core/NvUtils.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // January and February are counted in the previous year, so a March-based year ends on the
    // leap day and dayOfYear needs no leap test.
    year -= month <= 2;
    // Floor division for negative years: year -1 gives era -1, not 0. Each era is 400 years, which
    // is 146097 days.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March maps to 0 and gives 0; January maps to 10 and gives (1530+2)/5 = 306. Traced for
    // 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 4*146097 +
    // 135080 - 719468 = 0.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The date of a day number counted from 1970-01-01.
void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // This is the inverse of daysFromCivil: 719468 moves day 0 to 0000-03-01, which starts the
    // March-based year.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // The subtractions drop the leap days, so dividing by 365 gives the year within the era. The
    // /146096 term keeps the era's last day in year 399.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // mp values 0 to 9 are March to December, and 10 and 11 are January and February, which belong
    // to the next civil year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kDayCountEpoch = -25569;

std::tm localNow(int& millisecond) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Before 1970 the remainder is negative, so it is moved into 0..999.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    millisecond = static_cast<int>(ms < 0 ? ms + 1000 : ms);
    std::tm local{};
#ifdef _WIN32
    // The reentrant variants write into the caller's struct instead of a shared static one.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return local;
}

} // namespace

double dayCount(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Example: 1970-01-01 at 12:00 gives 0 + 25569 days plus 43200000/86400000, which is 25569.5.
    const double days = static_cast<double>(daysFromCivil(year, month, day) - kDayCountEpoch);
    const double msOfDay = ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
    return days + msOfDay / 86400000.0;
}

double currentDayCount() {
    int ms = 0;
    const std::tm local = localNow(ms);
    return dayCount(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec, ms);
}

std::optional<NvCalendarTime> calendarTime(double count) {
    // The bounds are computed once and cover years 1 to 9999.
    static const double first = dayCount(1, 1, 1);
    static const double last = dayCount(10000, 1, 1);
    // The negated test also rejects NaN, which fails every comparison.
    if (!(count >= first && count < last))
        return std::nullopt;
    // Whole milliseconds from the epoch, so that rounding can carry into the day.
    const auto total = static_cast<std::int64_t>(std::llround(count * 86400000.0));
    std::int64_t days = total / 86400000;
    std::int64_t ms = total % 86400000;
    // Division truncates toward zero, so a negative remainder borrows a day. A total of -1 ms
    // becomes day -1 at 86399999 ms, which is 23:59:59.999 on the day before day 0.
    if (ms < 0) {
        ms += 86400000;
        --days;
    }
    NvCalendarTime t;
    civilFromDays(days + kDayCountEpoch, t.year, t.month, t.day);
    // Rounding just below the upper bound can carry into year 10000, so this case is rejected.
    if (t.year > 9999)
        return std::nullopt;
    t.hour = static_cast<int>(ms / 3600000);
    t.minute = static_cast<int>(ms / 60000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    return t;
}

std::string formatGeneral(double value) {
    char buffer[64];
    // 15 significant digits in %g style, fixed or scientific, whichever is shorter; 64 bytes hold
    // any such result.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

std::string formatExactGeneral(double value) {
    char buffer[64];
    // Tries 15 and then 16 digits and returns the first text that reads back to the same double;
    // 17 digits always reproduce a double. NaN never compares equal, so it returns at 15 digits.
    for (int digits = 15; digits < 17; ++digits) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                          std::chars_format::general, digits);
        double back = 0;
        std::from_chars(buffer, result.ptr, back);
        if (back == value || std::isnan(value))
            return std::string(buffer, result.ptr);
    }
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    return std::string(buffer, result.ptr);
}

std::string bcDateTimeText(const NvCalendarTime& t) {
    // Hours 0 and 12 both show as 12: hour 0 gives "12 am", hour 13 gives "01 pm".
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d %s", t.year, t.month, t.day, h12,
                  t.minute, t.second, t.hour < 12 ? "am" : "pm");
    return buf;
}

NvCalendarTime bcDateTimeOf(std::string_view text) {
    // Fields that sscanf does not reach keep their starting values, so text that fails at once
    // yields day 0 of the day count.
    NvCalendarTime t{1899, 12, 30};
    char ampm[8] = "";
    // %7s reads at most 7 characters, leaving room for the terminator in the 8-byte buffer.
    std::sscanf(std::string(text).c_str(), "%d/%d/%d %d:%d:%d %7s", &t.year, &t.month, &t.day,
                &t.hour, &t.minute, &t.second, ampm);
    // "12 pm" stays 12 and "1 pm" becomes 13; "12 am" becomes 0. Any suffix other than one
    // starting with a or p leaves the hour as read.
    if ((ampm[0] == 'p' || ampm[0] == 'P') && t.hour < 12)
        t.hour += 12;
    else if ((ampm[0] == 'a' || ampm[0] == 'A') && t.hour == 12)
        t.hour = 0;
    return t;
}

// ---------------------------------------------------------------- DateAndTime

namespace {

bool isScanSpace(char c) {
    // '\t' through '\r' covers tab, LF, VT, FF and CR, the same set as isspace in the C locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads a number the way "%d" of scanf does: white space, an optional sign,
// at least one digit. The value wraps modulo 2^32, so that every field keeps
// the low bits of the number as a 32-bit conversion would.
bool scanNumber(std::string_view text, std::size_t& pos, std::uint32_t& value) {
    std::size_t i = pos;
    while (i < text.size() && isScanSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return false;
    std::uint32_t v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        v = v * 10u + static_cast<std::uint32_t>(text[i++] - '0');
    // 0u - v negates modulo 2^32, so "-1" gives 4294967295.
    value = negative ? 0u - v : v;
    pos = i;
    return true;
}

// Matches text against a pattern in which 'n' stands for a number and every
// other character for itself. Returns how many numbers were read before the
// first mismatch.
int scanPattern(std::string_view text, std::string_view pattern, std::uint32_t* numbers) {
    std::size_t pos = 0;
    int count = 0;
    for (char p : pattern) {
        if (p == 'n') {
            // White space is skipped before a number, but literal characters must match exactly.
            // Numbers after the first mismatch keep their old values, which is why callers zero
            // the array.
            if (!scanNumber(text, pos, numbers[count]))
                break;
            ++count;
        } else {
            if (pos >= text.size() || text[pos] != p)
                break;
            ++pos;
        }
    }
    return count;
}

} // namespace

NvDateTime::NvDateTime() {
    int ms = 0;
    const std::tm local = localNow(ms);
    year = static_cast<std::uint16_t>(local.tm_year + 1900);
    month = static_cast<std::uint8_t>(local.tm_mon + 1);
    day = static_cast<std::uint8_t>(local.tm_mday);
    hour = static_cast<std::uint8_t>(local.tm_hour);
    minutes = static_cast<std::uint8_t>(local.tm_min);
    seconds = static_cast<std::uint8_t>(local.tm_sec);
}

NvDateTime::NvDateTime(std::string_view text) {
    std::uint32_t n[9] = {};
    direction = '+';
    // Tries a '+' offset first, then '-', then no offset. Each retry zeroes n so that fields read
    // by a failed attempt do not carry over, and a partial final match leaves its missing fields
    // at 0 with direction '+'.
    if (scanPattern(text, "n-n-n,n:n:n.n,+n:n", n) != 9) {
        std::fill(std::begin(n), std::end(n), 0u);
        if (scanPattern(text, "n-n-n,n:n:n.n,-n:n", n) == 9) {
            direction = '-';
        } else {
            std::fill(std::begin(n), std::end(n), 0u);
            scanPattern(text, "n-n-n,n:n:n.n", n);
        }
    }
    // Each cast keeps the low bits: a year of 70000 becomes 70000 - 65536 = 4464.
    year = static_cast<std::uint16_t>(n[0]);
    month = static_cast<std::uint8_t>(n[1]);
    day = static_cast<std::uint8_t>(n[2]);
    hour = static_cast<std::uint8_t>(n[3]);
    minutes = static_cast<std::uint8_t>(n[4]);
    seconds = static_cast<std::uint8_t>(n[5]);
    deciSeconds = static_cast<std::uint8_t>(n[6]);
    hoursFromUtc = static_cast<std::uint8_t>(n[7]);
    minutesFromUtc = static_cast<std::uint8_t>(n[8]);
}

NvDateTime NvDateTime::fromOctets(const std::uint8_t* data, std::size_t length) {
    std::uint8_t o[kOctets] = {};
    // Null data or fewer octets than needed leave the rest at zero, and extra octets are ignored.
    for (std::size_t i = 0; data && i < length && i < kOctets; ++i)
        o[i] = data[i];
    // Uses the Zero overload rather than the default constructor, which reads the local clock.
    NvDateTime t{Zero{}};
    // The year is big-endian: octets 0x01 0x02 give 258.
    t.year = static_cast<std::uint16_t>(o[0] << 8 | o[1]);
    t.month = o[2];
    t.day = o[3];
    t.hour = o[4];
    t.minutes = o[5];
    t.seconds = o[6];
    t.deciSeconds = o[7];
    t.direction = static_cast<char>(o[8]);
    t.hoursFromUtc = o[9];
    t.minutesFromUtc = o[10];
    return t;
}

NvDateTime::Octets NvDateTime::toOctets() const {
    // This is the exact mirror of fromOctets, so a record survives a round trip through octets.
    return {static_cast<std::uint8_t>(year >> 8),
            static_cast<std::uint8_t>(year & 0xFF),
            month,
            day,
            hour,
            minutes,
            seconds,
            deciSeconds,
            static_cast<std::uint8_t>(direction),
            hoursFromUtc,
            minutesFromUtc};
}

std::string NvDateTime::toText() const {
    std::string text = std::to_string(year) + '-' + std::to_string(month) + '-' +
                       std::to_string(day) + ',' + std::to_string(hour) + ':' +
                       std::to_string(minutes) + ':' + std::to_string(seconds) + '.' +
                       std::to_string(deciSeconds);
    // The offset is written only when it is nonzero and the direction is '+' or '-'. Text without
    // an offset parses back with direction '+'.
    if ((hoursFromUtc != 0 || minutesFromUtc != 0) && (direction == '+' || direction == '-'))
        text += std::string(",") + direction + std::to_string(hoursFromUtc) + ':' +
                std::to_string(minutesFromUtc);
    return text;
}

void NvDateTime::swapYear() {
    // Swaps the two year bytes on little-endian hosts only, so 0x0102 becomes 0x0201; on
    // big-endian hosts the year stays as it is.
    if constexpr (std::endian::native == std::endian::little)
        year = static_cast<std::uint16_t>(year << 8 | year >> 8);
}

// ---------------------------------------------------------------- number lists

namespace {

// Beyond this the element has left every 32-bit range; it stays there.
constexpr std::int64_t kOutOfRange = std::int64_t{1} << 40;

template <typename T> T toElement(std::int64_t v) {
    // Values are clamped: 5000000000 becomes the largest int32_t. A negative value becomes the
    // type's minimum when signed and its maximum when unsigned.
    if (v > std::numeric_limits<T>::max())
        return std::numeric_limits<T>::max();
    if (v < std::numeric_limits<T>::min())
        return std::is_signed_v<T> ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

} // namespace

// Digits build up each element. After a '.', the rest of that element is ignored until the next
// delimiter, so "3.7,12" gives {3, 12}. Empty text gives an empty list, but "1," gives {1, 0}.
template <typename T> void NvNumList<T>::parse(std::string_view text) {
    items_.clear();
    if (text.empty())
        return;
    std::int64_t element = 0;
    bool fraction = false;
    for (char c : text) {
        if (c == delimiter_) {
            items_.push_back(toElement<T>(element));
            element = 0;
            fraction = false;
        } else if (c == '.') {
            fraction = true;
        } else if (!fraction && element > -kOutOfRange && element < kOutOfRange) {
            element = element * 10 + (static_cast<unsigned char>(c) - '0');
        }
    }
    // The last element has no trailing delimiter, so a list always has one more element than it
    // has delimiters.
    items_.push_back(toElement<T>(element));
}

template <typename T> int NvNumList<T>::find(T value) const {
    // Linear search that returns the index of the first match, or -1 if there is none.
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == value)
            return static_cast<int>(i);
    return -1;
}

template <typename T> bool NvNumList<T>::allInRange(T min, T max) const {
    // An empty list counts as in range.
    for (T item : items_)
        if (item < min || item > max)
            return false;
    return true;
}

// The member templates are defined in this file, so only these two element types can be used from
// other files.
template class NvNumList<std::int32_t>;
template class NvNumList<std::uint32_t>;

// ---------------------------------------------------------------- byte strings

void NvBinaryString::assign(const std::uint8_t* data, int count) {
    // Null data or a count of zero or less empties the string.
    if (!data || count <= 0)
        bytes_.clear();
    else
        bytes_.assign(data, data + count);
}

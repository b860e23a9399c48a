/*
 * Turns a calendar date and time of day into a day count, which is days since 1899-12-30 with the
 * time as the fraction, by way of days since 1970-01-01. It also writes doubles in a general form
 * that ignores the locale. currentDayCount reads the system clock, splits it into local fields and
 * passes them to dayCount.
 */
#include "snmp/NvUtils.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // March counts as the first month, so the leap day falls at the end of the year. January and
    // February belong to the year before, so 1970-01-01 is computed as day 306 of 1969 and comes
    // out as 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// 1899-12-30 counted from 1970-01-01.
constexpr std::int64_t kDayCountEpoch = -25569;

} // namespace

double dayCount(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Subtracting the negative epoch adds 25569 days, so 1970-01-01 gives 25569 and 1899-12-30
    // gives 0.
    const double days = static_cast<double>(daysFromCivil(year, month, day) - kDayCountEpoch);
    const double msOfDay = ((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond;
    return days + msOfDay / 86400000.0;
}

double currentDayCount() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The milliseconds within the second come from the epoch count; the check below adds 1000 when
    // the remainder is negative.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return dayCount(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms));
}

std::string formatGeneral(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

// Small value utilities shared by the access and binding layers: day counts,
// the general number format, SNMP DateAndTime values, number lists and counted
// byte strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Day count: days since 1899-12-30 with the time of day as the fraction. It is
// the value of "bcdatetime" variables and of "NOW" in expressions.
double dayCount(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                int millisecond = 0);

// The current local date and time as a day count.
double currentDayCount();

// Shortest general form with up to 15 significant digits ("%.15g"), always
// with "." as the decimal point whatever the process locale.
std::string formatGeneral(double value);

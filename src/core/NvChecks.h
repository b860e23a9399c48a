// Input checks of the dedicated windows' dialogs: addresses, masks, hex
// fields, numbers and times, each over the whole text, and an ordered list of
// checks that stops at the first failure. Free of widgets: a window runs the
// checks and shows the failing one's message.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nvcheck {

// Four decimal parts of one to three digits, each 0 to 255, separated by
// dots, nothing before, between or after. "10.0.0.01" reads as 10.0.0.1.
std::optional<std::array<std::uint8_t, 4>> parseQuad(std::string_view text);

// The canonical text of a quad ("10.0.0.1").
std::string quadText(const std::array<std::uint8_t, 4>& quad);

// The strict dotted quad of the route and multicast dialogs: parseQuad, and a
// zero part must be written "0" ("10.00.0.1" fails).
bool isDottedQuad(std::string_view text);

// The canonical form of a dotted quad, to write and to put into an instance
// OID; nullopt when isDottedQuad fails.
std::optional<std::string> canonicalQuad(std::string_view text);

// Which addresses an address rule table lets through. Classes are taken from
// the first part: A 0-127, B 128-191, C 192-223, D 224-239, E 240-255.
struct AddressRules {
    bool allZero = true;      // "0.0.0.0"
    bool allBroadcast = true; // "255.255.255.255"
    bool localHost = true;    // first part 127
    bool classA = true;
    bool classB = true;
    bool classC = true;
    bool classD = true;
    bool classE = true;
};

// The IP interface dialog's rules and the system log host dialog's.
inline constexpr AddressRules kIpControlRules{
    .allZero = false, .allBroadcast = false, .localHost = false, .classD = false, .classE = false};
inline constexpr AddressRules kLogHostRules{
    .allBroadcast = false, .localHost = false, .classD = false, .classE = false};

// A quad (parseQuad's form) that the rules allow.
bool passesAddressRules(std::string_view text, const AddressRules& rules);

// Exactly n hexadecimal digits, either case.
bool isHex(std::string_view text, std::size_t n);
// One to n hexadecimal digits, either case.
bool isHexUpTo(std::string_view text, std::size_t n);
// Twelve hexadecimal digits.
inline bool isMac(std::string_view text) {
    return isHex(text, 12);
}
// Thirty-two hexadecimal digits.
inline bool isIpv6(std::string_view text) {
    return isHex(text, 32);
}
// An IPv6 prefix mask as 32 hexadecimal digits: "f"s, at most one of
// "0", "8", "c", "e", then only "0"s.
bool isIpv6Mask(std::string_view text);

// A decimal integer (optional minus sign, digits only) from lo to hi.
bool isNumberIn(std::string_view text, long long lo, long long hi);

// "hh:mm:ss" with two digits each, a time of day.
bool isTimeOfDay(std::string_view text);

// Days of a month 1..12 in any year (February has 28); 0 for another month.
int daysInMonth(int month);

// One step of an ordered check: when `passes` says no, `message` is shown and
// `focus` (a window's field, or null) takes the focus.
template <class Field> struct Check {
    std::function<bool()> passes;
    std::string message;
    Field* focus = nullptr;
};

// The first check that fails, or null when all pass. Later checks do not run.
template <class Field> const Check<Field>* firstFailure(const std::vector<Check<Field>>& checks) {
    for (const Check<Field>& c : checks)
        if (!c.passes())
            return &c;
    return nullptr;
}

} // namespace nvcheck

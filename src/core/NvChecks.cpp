/*
 * Implements the whole-text checks of the dialogs: dotted quads, address classes, hex fields, IPv6
 * masks, bounded decimals and times of day. Any character left over makes a check fail. The quad
 * checks build on parseQuad. isDottedQuad adds the zero-part rule, canonicalQuad reprints through
 * quadText, and passesAddressRules judges the parsed parts by class.
 */
#include "core/NvChecks.h"

namespace nvcheck {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool allHex(std::string_view text) {
    for (char c : text)
        if (!isHexDigit(c))
            return false;
    return true;
}

} // namespace

std::optional<std::array<std::uint8_t, 4>> parseQuad(std::string_view text) {
    std::array<std::uint8_t, 4> quad{};
    std::size_t part = 0;
    std::size_t pos = 0;
    for (;;) {
        std::size_t digits = 0;
        unsigned value = 0;
        // Reading stops after a fourth digit, so "0001" is refused by digits > 3 instead of being
        // read as 1.
        while (pos < text.size() && isDigit(text[pos]) && digits < 4) {
            value = value * 10 + static_cast<unsigned>(text[pos] - '0');
            ++digits;
            ++pos;
        }
        // digits == 0 catches an empty part such as "1..2.3", and value > 255 catches "256".
        if (digits == 0 || digits > 3 || value > 255)
            return std::nullopt;
        quad[part++] = static_cast<std::uint8_t>(value);
        // No dot is read after the fourth part; the end test then refuses trailing text such as
        // "1.2.3.4.".
        if (part == 4)
            break;
        if (pos >= text.size() || text[pos] != '.')
            return std::nullopt;
        ++pos;
    }
    if (pos != text.size())
        return std::nullopt;
    return quad;
}

std::string quadText(const std::array<std::uint8_t, 4>& quad) {
    return std::to_string(quad[0]) + '.' + std::to_string(quad[1]) + '.' + std::to_string(quad[2]) +
           '.' + std::to_string(quad[3]);
}

bool isDottedQuad(std::string_view text) {
    if (!parseQuad(text))
        return false;
    // A zero part written with more than one digit ("00", "000") is refused.
    std::size_t start = 0;
    // parseQuad has passed, so there are exactly four parts. The last one ends at size, and start
    // then steps past it.
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view part = text.substr(start, end - start);
        // "00" and "000" are refused, but "01" and "010" pass because they hold a nonzero digit.
        if (part.size() > 1 && part.find_first_not_of('0') == std::string_view::npos)
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> canonicalQuad(std::string_view text) {
    if (!isDottedQuad(text))
        return std::nullopt;
    return quadText(*parseQuad(text));
}

bool passesAddressRules(std::string_view text, const AddressRules& rules) {
    auto quad = parseQuad(text);
    if (!quad)
        return false;
    const auto& q = *quad;
    if (!rules.allZero && q == std::array<std::uint8_t, 4>{0, 0, 0, 0})
        return false;
    if (!rules.allBroadcast && q == std::array<std::uint8_t, 4>{255, 255, 255, 255})
        return false;
    const unsigned first = q[0];
    // With localHost true, a first part of 127 falls through and is judged as class A.
    if (!rules.localHost && first == 127)
        return false;
    if (first <= 127)
        return rules.classA;
    if (first <= 191)
        return rules.classB;
    if (first <= 223)
        return rules.classC;
    if (first <= 239)
        return rules.classD;
    return rules.classE;
}

bool isHex(std::string_view text, std::size_t n) {
    return text.size() == n && allHex(text);
}

// Unlike isHex, empty text fails here.
bool isHexUpTo(std::string_view text, std::size_t n) {
    return !text.empty() && text.size() <= n && allHex(text);
}

bool isIpv6Mask(std::string_view text) {
    if (!isIpv6(text))
        return false;
    std::size_t i = 0;
    // Skip the leading f's, allow one boundary digit, then require zeros. Thirty-two f's pass.
    // "ffffc" followed by 27 zeros passes. "fff0f..." fails because the f after the 0 is not a
    // zero.
    while (i < text.size() && (text[i] == 'f' || text[i] == 'F'))
        ++i;
    if (i < text.size()) {
        const char c = text[i];
        if (c == '8' || c == 'c' || c == 'C' || c == 'e' || c == 'E' || c == '0')
            ++i;
    }
    return text.find_first_not_of('0', i) == std::string_view::npos;
}

bool isNumberIn(std::string_view text, long long lo, long long hi) {
    bool negative = false;
    std::size_t pos = 0;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        pos = 1;
    }
    // An empty text or a lone "-" is refused.
    if (pos == text.size())
        return false;
    // Digits beyond the 19th can only overflow; the value is out of any range.
    if (text.size() - pos > 18)
        return false;
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos]))
            return false;
        value = value * 10 + (text[pos] - '0');
    }
    if (negative)
        value = -value;
    return value >= lo && value <= hi;
}

bool isTimeOfDay(std::string_view text) {
    // "23:59:59" passes; "24:00:00" fails on the hour and "9:00:00" on the length.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return false;
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u})
        if (!isDigit(text[i]))
            return false;
    auto two = [&](std::size_t i) { return (text[i] - '0') * 10 + (text[i + 1] - '0'); };
    return two(0) <= 23 && two(3) <= 59 && two(6) <= 59;
}

int daysInMonth(int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return days[month - 1];
}

} // namespace nvcheck

/*
 * Converts between stack-wide port numbers and unit and port pairs, and tests, compares and
 * narrows port lists held as hexadecimal text. In that text each hex digit carries four ports, the
 * first of them in its most significant bit. Every digit is read through nibble, so a list shorter
 * than another reads as clear past its end and a non-digit counts as zero.
 */
#include "core/NvPortList.h"

namespace nvports {

namespace {

// The value of the hex digit at `i`, 0 past the end or for a non-digit.
int nibble(const std::string& hex, std::size_t i) {
    if (i >= hex.size())
        return 0;
    const char c = hex[i];
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

} // namespace

int stackPort(int unit, int port) {
    if (unit < 1 || unit > kStackUnits || port < 1 || port > kPortsPerUnit)
        return 0;
    return (unit - 1) * kPortsPerUnit + port;
}

UnitPort unitPort(int n) {
    if (n < 1 || n > kStackUnits * kPortsPerUnit)
        return {};
    // Example: n = 65 gives unit 64 / 64 + 1 = 2 and port 64 % 64 + 1 = 1, the reverse of
    // stackPort(2, 1).
    return {.unit = (n - 1) / kPortsPerUnit + 1, .port = (n - 1) % kPortsPerUnit + 1};
}

std::string bitList(bool stacked) {
    // 12 x 64 = 768 bit indexes for a stack, 64 for one unit.
    const int bits = (stacked ? kStackUnits : 1) * kPortsPerUnit;
    std::string list;
    for (int k = 0; k < bits; ++k)
        list += (k ? "," : "") + std::to_string(k);
    return list;
}

bool losesPorts(const std::string& before, const std::string& after) {
    // Only the digits of `before` are checked; where `after` is shorter it reads as clear, so a
    // port set past its end counts as lost.
    for (std::size_t i = 0; i < before.size(); ++i)
        if ((nibble(before, i) & ~nibble(after, i)) != 0)
            return true;
    return false;
}

std::string keptPorts(const std::string& before, const std::string& after) {
    static const char kDigits[] = "0123456789ABCDEF";
    // The result takes the length of `after`; digits of `before` past that length are dropped.
    std::string out(after.size(), '0');
    for (std::size_t i = 0; i < after.size(); ++i)
        out[i] = kDigits[nibble(before, i) & nibble(after, i)];
    return out;
}

bool hasPort(const std::string& list, int n) {
    if (n < 1)
        return false;
    // Example: n = 6 gives digit 5 / 4 = 1 and mask 8 >> (5 % 4) = 4, the second bit of the second
    // digit.
    const std::size_t digit = static_cast<std::size_t>(n - 1) / 4;
    return (nibble(list, digit) & (8 >> ((n - 1) % 4))) != 0;
}

bool anyPort(const std::string& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (nibble(list, i) != 0)
            return true;
    return false;
}

} // namespace nvports

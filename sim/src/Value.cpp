/*
 * Converts between the simulator's profile text and typed values: type words map to Type and back,
 * value tokens are parsed into a Value according to their type, and values are formatted back to
 * text. OIDs are dotted runs of unsigned 32-bit numbers, and IP addresses reuse the OID parser
 * before being packed into four bytes. All numeric parsing goes through one strict helper, so
 * malformed input surfaces as std::invalid_argument from parseValue or parseOid instead of a
 * partly filled value.
 */
#include "Value.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace kxsim {

namespace {

// Goes through unsigned char because std::tolower on a negative char is undefined; parseType
// relies on this for its case-insensitive match.
std::string lower(std::string s) {
    for (auto& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The whole string must be consumed, so "12x", " 12" and "" all throw; a leading '+' is rejected,
// a '-' is rejected for unsigned T, and a number outside T's range fails with result_out_of_range
// and throws.
template <typename T> T parseNumber(const std::string& s) {
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty())
        throw std::invalid_argument("not a number: " + s);
    return v;
}

// Either case maps to 0..15; -1 marks a non-hex character, which parseValue turns into an error.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

// Matching happens after lowercasing, so "Counter32", "COUNTER" and "counter" all give Counter32;
// an unknown word gives nullopt and leaves the reporting to the caller.
std::optional<Type> parseType(const std::string& word) {
    const std::string w = lower(word);
    if (w == "integer" || w == "integer32" || w == "int")
        return Type::Integer;
    if (w == "octetstr" || w == "octet-string" || w == "string" || w == "displaystring")
        return Type::OctetString;
    if (w == "oid" || w == "object-identifier" || w == "objectid")
        return Type::ObjectId;
    if (w == "ipaddress" || w == "ipaddr")
        return Type::IpAddress;
    if (w == "counter32" || w == "counter")
        return Type::Counter32;
    if (w == "gauge32" || w == "gauge" || w == "unsigned32")
        return Type::Gauge32;
    if (w == "timeticks")
        return Type::TimeTicks;
    if (w == "counter64")
        return Type::Counter64;
    return std::nullopt;
}

// The trailing return covers a Type value outside the listed enumerators.
const char* typeName(Type t) {
    switch (t) {
    case Type::Integer:
        return "INTEGER";
    case Type::OctetString:
        return "OCTETSTR";
    case Type::ObjectId:
        return "OID";
    case Type::IpAddress:
        return "IpAddress";
    case Type::Counter32:
        return "Counter32";
    case Type::Gauge32:
        return "Gauge32";
    case Type::TimeTicks:
        return "TimeTicks";
    case Type::Counter64:
        return "Counter64";
    }
    return "?";
}

Oid parseOid(const std::string& text) {
    Oid out;
    // ".1.3.6" skips the leading dot; both "" and "." throw here.
    std::size_t i = (!text.empty() && text[0] == '.') ? 1 : 0;
    if (i >= text.size())
        throw std::invalid_argument("empty OID");
    // Running while i <= size also parses the part after the last dot; a trailing or doubled dot
    // leaves an empty part, which parseNumber rejects.
    while (i <= text.size()) {
        std::size_t dot = text.find('.', i);
        if (dot == std::string::npos)
            dot = text.size();
        out.push_back(parseNumber<uint32_t>(text.substr(i, dot - i)));
        i = dot + 1;
    }
    return out;
}

std::string formatOid(const Oid& oid) {
    std::string s;
    for (std::size_t i = 0; i < oid.size(); ++i) {
        if (i)
            s += '.';
        s += std::to_string(oid[i]);
    }
    return s;
}

// An empty prefix matches every OID, and an OID equal to the prefix matches too.
bool startsWith(const Oid& oid, const Oid& prefix) {
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

// Two uppercase digits per byte, high nibble first, so bytes 0x0A 0xFF give "0x0AFF" and an empty
// string gives "0x".
std::string toHex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string s = "0x";
    for (unsigned char c : bytes) {
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}

// Only the field for t is filled and the others keep their defaults, so the defaulted operator==
// compares two values of one type by that field alone.
Value parseValue(Type t, const std::string& token, bool quoted) {
    Value v;
    v.type = t;
    switch (t) {
    case Type::Integer:
        v.num = parseNumber<int32_t>(token);
        break;
    case Type::Counter32:
    case Type::Gauge32:
    case Type::TimeTicks:
        v.num = parseNumber<uint32_t>(token);
        break;
    case Type::Counter64:
        // Counter64 is kept in the signed field by a cast; values above INT64_MAX turn negative
        // there, and formatValue casts them back.
        v.num = static_cast<int64_t>(parseNumber<uint64_t>(token));
        break;
    case Type::ObjectId:
        v.oid = parseOid(token);
        break;
    case Type::IpAddress: {
        Oid parts = parseOid(token);
        if (parts.size() != 4 ||
            std::any_of(parts.begin(), parts.end(), [](uint32_t p) { return p > 255; }))
            throw std::invalid_argument("not an IP address: " + token);
        for (auto p : parts)
            v.bytes += static_cast<char>(p);
        break;
    }
    case Type::OctetString:
        // Only an unquoted token with a 0x or 0X prefix is hex; hi holds a pending high nibble, or
        // -1 when none is pending.
        if (!quoted && token.size() >= 2 && token[0] == '0' &&
            (token[1] == 'x' || token[1] == 'X')) {
            int hi = -1;
            for (std::size_t i = 2; i < token.size(); ++i) {
                char c = token[i];
                // Separators are allowed only between complete byte pairs: "0x0a:1b" gives two
                // bytes, while "0xa:b" throws because ':' arrives with a nibble pending. "0x"
                // alone gives an empty string.
                if (c == ':' || c == '-') {
                    if (hi >= 0)
                        throw std::invalid_argument("odd hex digits: " + token);
                    continue;
                }
                int d = hexDigit(c);
                if (d < 0)
                    throw std::invalid_argument("not hex: " + token);
                if (hi < 0) {
                    hi = d;
                } else {
                    v.bytes += static_cast<char>(hi * 16 + d);
                    hi = -1;
                }
            }
            if (hi >= 0)
                throw std::invalid_argument("odd hex digits: " + token);
        } else {
            // A quoted "0x41" stays the four characters, not one byte.
            v.bytes = token;
        }
        break;
    }
    return v;
}

// Octet strings always come out as hex through toHex, which parseValue reads back when unquoted,
// so a format and parse round trip keeps the bytes.
std::string formatValue(const Value& v) {
    switch (v.type) {
    case Type::Integer:
    case Type::Counter32:
    case Type::Gauge32:
    case Type::TimeTicks:
        return std::to_string(v.num);
    case Type::Counter64:
        return std::to_string(static_cast<uint64_t>(v.num));
    case Type::ObjectId:
        return formatOid(v.oid);
    case Type::IpAddress: {
        std::string s;
        for (unsigned char c : v.bytes)
            s += (s.empty() ? "" : ".") + std::to_string(c);
        return s;
    }
    case Type::OctetString:
        return toHex(v.bytes);
    }
    return {};
}

} // namespace kxsim

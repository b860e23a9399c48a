/*
 * Converts SNMP-style values between text and raw bytes, chosen by a syntax code. toRaw parses
 * text and toText formats bytes. partOf and putPart cut and paste fixed-width pieces at byte
 * offsets, and bitIsSet and setBit address single bits. splitForEdits splits a value into
 * per-field edit texts, and joinEdits joins them back into the text toRaw reads. Text "(NULL)" and
 * empty raw data stand for each other. Failures go through raiseCode: -511 for an unknown syntax,
 * -518 for raw data too short or unreadable, -519 for a bad offset or bit, and -522 for too few
 * edits.
 */
#include "binding/NvRawValue.h"

#include "snmp/NvErrors.h"
#include "snmp/NvUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace nvraw {

namespace {

// Every switch below branches on these codes, and partWidth fails with -511 on any other value;
// the codes from 193 up are the 8- and 16-bit forms.
enum : std::uint32_t {
    Boolean = 1,
    Integer = 2,
    BitStr = 3,
    OctetStr = 4,
    Null = 5,
    ObjectId = 6,
    IpAddress = 64,
    Counter = 65,
    Guage = 66,
    TimeTicks = 67,
    Opaque = 68,
    NsapAddr = 69,
    Counter64 = 70,
    UInteger = 71,
    Double = 72,
    MacAddress = 73,
    DateTime = 74,
    BcDateTime = 75,
    DisplayStr = 76,
    Ipv6Address = 77,
    Bool8 = 193,
    Int8 = 194,
    UInt8 = 195,
    Bool16 = 196,
    Int16 = 197,
    UInt16 = 198,
};

// Text form of empty raw data for syntaxes outside isHexSyntax and DisplayStr; toRaw turns it back
// into empty raw data and splitForEdits into no edits.
constexpr std::string_view kNull = "(NULL)";

// These syntaxes show their bytes as hex digits, so empty raw data reads as empty text rather than
// kNull.
bool isHexSyntax(std::uint32_t syntax) {
    return syntax == BitStr || syntax == OctetStr || syntax == Opaque || syntax == MacAddress ||
           syntax == Ipv6Address;
}

// ---- text helpers

// The C library's decimal reading: blanks, a sign, digits; 0 without digits.
long long leadingNumber(std::string_view text) {
    // The view is copied because strtoll needs a terminated buffer, which a string_view need not
    // have.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

// Empty pieces are kept, so "1..2" yields "1", "", "2"; empty text yields no pieces, and text
// without the delimiter yields itself.
std::vector<std::string_view> splitAt(std::string_view text, char delimiter) {
    std::vector<std::string_view> pieces;
    if (text.empty())
        return pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(delimiter, start);
        pieces.push_back(
            text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0; // not a hex digit: counts as 0
}

// Blanks and tabs are dropped first; with an odd digit count the first digit is a byte on its own,
// so "ABC" gives 0x0A 0xBC and "A B" gives 0xAB.
std::string bytesOfHex(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c != ' ' && c != '\t')
            digits += c;
    std::string out;
    std::size_t i = 0;
    if (digits.size() % 2 != 0) {
        out += static_cast<char>(hexDigit(digits[0]));
        i = 1;
    }
    for (; i < digits.size(); i += 2)
        out += static_cast<char>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1]));
    return out;
}

// Uppercase, no separators: bytes 0x0A 0xFF give "0AFF".
std::string hexOf(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        s += digits[c >> 4];
        s += digits[c & 0xF];
    }
    return s;
}

// Ticks are hundredths of a second, 8640000 to a day. 9000125 leaves 360125 after one day: hour 1,
// minute 0, second 1, hundredths 25, so "1 day 1:00:01.25"; more days add a comma, as in "2 days,
// 3:04:05.06".
std::string timeTicksText(std::uint32_t t) {
    const unsigned long days = t / 8640000UL;
    const unsigned long h = t / 360000UL % 24, m = t / 6000UL % 60, s = t / 100UL % 60,
                        c = t % 100UL;
    char buf[64];
    if (days == 0)
        std::snprintf(buf, sizeof buf, "%lu:%02lu:%02lu.%02lu", h, m, s, c);
    else if (days == 1)
        std::snprintf(buf, sizeof buf, "1 day %lu:%02lu:%02lu.%02lu", h, m, s, c);
    else
        std::snprintf(buf, sizeof buf, "%lu days, %lu:%02lu:%02lu.%02lu", days, h, m, s, c);
    return buf;
}

// Reads what timeTicksText writes: "2 days, 3:04:05.06" gives 2*8640000 + 3*360000 + 4*6000 +
// 5*100 + 6 = 18384506. Each part goes through leadingNumber and llabs. Reading stops at the first
// missing colon, so "5" gives 0 and "1:02" counts only the hour.
std::uint32_t timeTicksOf(std::string_view text) {
    auto numberIn = [&](std::size_t from, std::size_t to) {
        return static_cast<unsigned long long>(
            std::llabs(leadingNumber(text.substr(from, to - from))));
    };
    unsigned long long total = 0;
    std::size_t pos = 0;
    // "days" is tried first so the whole word is skipped; "day" then matches the singular form.
    std::size_t word = text.find("days");
    std::size_t wordLength = 4;
    if (word == text.npos) {
        word = text.find("day");
        wordLength = 3;
    }
    if (word != text.npos) {
        total += numberIn(0, word) * 8640000ULL;
        pos = word + wordLength;
    }
    if (const std::size_t comma = text.find(',', pos); comma != text.npos)
        pos = comma + 1;
    const std::size_t c1 = text.find(':', pos);
    if (c1 == text.npos)
        return static_cast<std::uint32_t>(total);
    total += numberIn(pos, c1) * 360000ULL;
    pos = c1 + 1;
    const std::size_t c2 = text.find(':', pos);
    if (c2 == text.npos)
        return static_cast<std::uint32_t>(total);
    total += numberIn(pos, c2) * 6000ULL;
    pos = c2 + 1;
    // Seconds and hundredths count only when a dot follows; without one the value ends after hours
    // and minutes.
    if (const std::size_t dot = text.find('.', pos); dot != text.npos)
        total += numberIn(pos, dot) * 100ULL + numberIn(dot + 1, text.size());
    // The sum is kept in 64 bits and this cast keeps only its low 32 bits.
    return static_cast<std::uint32_t>(total);
}

// std::from_chars accepts neither leading blanks nor a plus sign, so both are skipped here;
// unreadable text leaves 0.
double doubleOf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0;
    std::from_chars(text.data() + i, text.data() + text.size(), value);
    return value;
}

// "yyyy/mm/dd hh:nn:ss am/pm", 12-hour clock.
std::string bcDateTimeText(const NvCalendarTime& t) {
    // Hour 0 shows as 12 am, hour 12 as 12 pm, hour 13 as 01 pm.
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d %s", t.year, t.month, t.day, h12,
                  t.minute, t.second, t.hour < 12 ? "am" : "pm");
    return buf;
}

// Fields sscanf does not fill keep these starting values. Only the first letter of the suffix is
// checked: with p an hour below 12 gains 12, so "1:00:00 pm" becomes 13; with a, hour 12 becomes
// 0.
NvCalendarTime bcDateTimeOf(std::string_view text) {
    NvCalendarTime t{1899, 12, 30};
    char ampm[8] = "";
    std::sscanf(std::string(text).c_str(), "%d/%d/%d %d:%d:%d %7s", &t.year, &t.month, &t.day,
                &t.hour, &t.minute, &t.second, ampm);
    if ((ampm[0] == 'p' || ampm[0] == 'P') && t.hour < 12)
        t.hour += 12;
    else if ((ampm[0] == 'a' || ampm[0] == 'A') && t.hour == 12)
        t.hour = 0;
    return t;
}

// ---- byte helpers

template <typename T> void putLittle(std::string& out, T value, int bytes) {
    // Writes the low bytes least significant first: 0x01020304 over 4 bytes gives 04 03 02 01. An
    // int32 of -1 gives FF FF FF FF, since the 64-bit conversion keeps two's complement.
    const auto u = static_cast<std::uint64_t>(value);
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

template <typename T> void putBig(std::string& out, T value, int bytes) {
    const auto u = static_cast<std::uint64_t>(value);
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// The caller must ensure raw holds from + bytes bytes, as toText's width check and the ObjectId
// loop's i + 4 <= size do.
std::uint64_t little(std::string_view raw, int bytes, std::size_t from = 0) {
    std::uint64_t u = 0;
    for (int i = bytes - 1; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>(raw[from + static_cast<std::size_t>(i)]);
    return u;
}

std::uint64_t big(std::string_view raw, int bytes) {
    std::uint64_t u = 0;
    for (int i = 0; i < bytes; ++i)
        u = (u << 8) | static_cast<unsigned char>(raw[static_cast<std::size_t>(i)]);
    return u;
}

// The double's bit pattern moves through memcpy and is written as 8 little-endian bytes;
// doubleOfBytes reverses this from the first 8 bytes.
std::string doubleBytes(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string out;
    putLittle(out, bits, 8);
    return out;
}

double doubleOfBytes(std::string_view raw) {
    const std::uint64_t bits = little(raw, 8);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string decimal(long long value) {
    return std::to_string(value);
}

std::string unsignedDecimal(unsigned long long value) {
    return std::to_string(value);
}

// Bytes a syntax needs before its raw form can be read as text.
int minimumWidth(std::uint32_t syntax) {
    // kRest syntaxes need no minimum; partWidth also fails with -511 here for an unknown syntax.
    const int width = partWidth(syntax);
    return width == kRest ? 0 : width;
}

// Bits count from the top bit of byte 0, so bit 9 is in byte 1 under mask 0x40.
std::size_t byteIndex(int bit) {
    return static_cast<std::size_t>(bit) / 8;
}

char bitMask(int bit) {
    return static_cast<char>(0x80 >> (bit % 8));
}

} // namespace

// Byte width of one value of the syntax, or kRest when the value runs to the end of the raw data.
int partWidth(std::uint32_t syntax) {
    switch (syntax) {
    case Boolean:
    case Integer:
    case IpAddress:
    case Counter:
    case Guage:
    case TimeTicks:
    case NsapAddr:
    case UInteger:
        return 4;
    case Counter64:
    case Double:
    case BcDateTime:
        return 8;
    case MacAddress:
        return 6;
    case DateTime:
        return 11;
    case Ipv6Address:
        return 16;
    case Bool8:
    case Int8:
    case UInt8:
        return 1;
    case Bool16:
    case Int16:
    case UInt16:
        return 2;
    case Null:
        return 0;
    case BitStr:
    case OctetStr:
    case ObjectId:
    case Opaque:
    case DisplayStr:
        return kRest;
    default:
        raiseCode(-511);
    }
}

std::string toRaw(std::string_view text, std::uint32_t syntax) {
    partWidth(syntax); // rejects an unknown syntax before anything else
    // kNull becomes empty raw data for every syntax, DisplayStr and hex syntaxes included.
    if (text == kNull)
        return {};
    std::string raw;
    switch (syntax) {
    case Boolean:
        // Only the exact text "true" stores 1; "True" or "1" store 0.
        putLittle(raw, text == "true" ? 1 : 0, 4);
        break;
    case Integer:
        // Only the low 32 bits are kept: "4294967297" stores 1.
        putLittle(raw, static_cast<std::int32_t>(leadingNumber(text)), 4);
        break;
    case Counter:
    case Guage:
    case UInteger:
        putLittle(raw, static_cast<std::uint32_t>(leadingNumber(text)), 4);
        break;
    case BitStr:
    case OctetStr:
    case Opaque:
    case MacAddress:
    case Ipv6Address:
        return bytesOfHex(text);
    case ObjectId:
        // Each arc becomes 4 little-endian bytes; empty pieces are skipped, so ".1.3" and "1.3"
        // both give 8 bytes.
        for (std::string_view piece : splitAt(text, '.'))
            if (!piece.empty())
                putLittle(raw, static_cast<std::uint32_t>(leadingNumber(piece)), 4);
        break;
    case IpAddress:
    case NsapAddr:
        // One byte per dotted piece, low 8 bits only; the piece count is not checked, so a
        // five-piece text gives 5 bytes.
        for (std::string_view piece : splitAt(text, '.'))
            raw += static_cast<char>(leadingNumber(piece) & 0xFF);
        break;
    case TimeTicks:
        putLittle(raw, timeTicksOf(text), 4);
        break;
    case Counter64:
        putLittle(raw, std::strtoull(std::string(text).c_str(), nullptr, 10), 8);
        break;
    case Double:
        return doubleBytes(doubleOf(text));
    case DateTime: {
        const NvDateTime::Octets octets = NvDateTime(text).toOctets();
        return std::string(octets.begin(), octets.end());
    }
    case BcDateTime: {
        const NvCalendarTime t = bcDateTimeOf(text);
        return doubleBytes(dayCount(t.year, t.month, t.day, t.hour, t.minute, t.second));
    }
    case DisplayStr:
        return std::string(text);
    case Bool8:
        raw += static_cast<char>(text == "true" ? 1 : 0);
        break;
    case Int8:
    case UInt8:
        // Only the low byte is kept, so "-1" and "255" both store 0xFF.
        raw += static_cast<char>(leadingNumber(text) & 0xFF);
        break;
    case Bool16:
        // The 16-bit forms are written big-endian, unlike the 4-byte values.
        putBig(raw, text == "true" ? 1 : 0, 2);
        break;
    case Int16:
    case UInt16:
        putBig(raw, leadingNumber(text) & 0xFFFF, 2);
        break;
    default: // Null
        break;
    }
    return raw;
}

std::string toText(std::string_view raw, std::uint32_t syntax) {
    const int width = minimumWidth(syntax);
    // Counterpart of toRaw's kNull rule: empty text for hex syntaxes and DisplayStr, kNull for the
    // rest.
    if (raw.empty())
        return isHexSyntax(syntax) || syntax == DisplayStr ? std::string() : std::string(kNull);
    // Only fixed-width syntaxes can fail here; bytes past the width are ignored.
    if (static_cast<int>(raw.size()) < width)
        raiseCode(-518);
    switch (syntax) {
    case Boolean:
        return little(raw, 4) != 0 ? "true" : "false";
    case Integer:
        // The 32-bit signed cast restores the sign: FF FF FF FF reads as -1.
        return decimal(static_cast<std::int32_t>(little(raw, 4)));
    case Counter:
    case Guage:
    case UInteger:
        return unsignedDecimal(little(raw, 4));
    case BitStr:
    case OctetStr:
    case Opaque:
    case MacAddress:
    case Ipv6Address:
        return hexOf(raw);
    case ObjectId: {
        std::string text;
        // A trailing group of fewer than 4 bytes is ignored.
        for (std::size_t i = 0; i + 4 <= raw.size(); i += 4) {
            if (!text.empty())
                text += '.';
            text += unsignedDecimal(little(raw, 4, i));
        }
        return text;
    }
    case IpAddress:
    case NsapAddr: {
        std::string text;
        for (std::size_t i = 0; i < 4; ++i) {
            if (i > 0)
                text += '.';
            text += unsignedDecimal(static_cast<unsigned char>(raw[i]));
        }
        return text;
    }
    case TimeTicks:
        return timeTicksText(static_cast<std::uint32_t>(little(raw, 4)));
    case Counter64:
        return unsignedDecimal(little(raw, 8));
    case Double:
        return formatGeneral(doubleOfBytes(raw));
    case DateTime:
        return NvDateTime::fromOctets(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size())
            .toText();
    case BcDateTime: {
        // A day count calendarTime cannot turn into a date fails with -518, like a short value.
        const std::optional<NvCalendarTime> t = calendarTime(doubleOfBytes(raw));
        if (!t)
            raiseCode(-518);
        return bcDateTimeText(*t);
    }
    case DisplayStr:
        return std::string(raw);
    case Bool8:
    case Bool16:
        return big(raw, width) != 0 ? "true" : "false";
    case Int8:
        // The signed cast makes 0xFF read as -1, where UInt8 shows 255.
        return decimal(static_cast<std::int8_t>(raw[0]));
    case UInt8:
        return unsignedDecimal(static_cast<unsigned char>(raw[0]));
    case Int16:
        return decimal(static_cast<std::int16_t>(big(raw, 2)));
    case UInt16:
        return unsignedDecimal(big(raw, 2));
    default: // Null
        return std::string(kNull);
    }
}

// partWidth runs before the empty check, so an unknown syntax fails with -511 even for empty raw
// data.
std::string partOf(std::string_view raw, int byteOffset, std::uint32_t syntax) {
    const int width = partWidth(syntax);
    if (raw.empty())
        return {};
    const auto offset = static_cast<std::size_t>(byteOffset);
    // Fails with -519 for a negative offset, one past the end, or a fixed width that overruns: in
    // 10 bytes an Integer at offset 8 needs bytes 8 to 11. An offset equal to the size gives an
    // empty kRest part.
    if (byteOffset < 0 || offset > raw.size() ||
        (width != kRest && offset + static_cast<std::size_t>(width) > raw.size()))
        raiseCode(-519);
    return std::string(
        raw.substr(offset, width == kRest ? raw.npos : static_cast<std::size_t>(width)));
}

// A negative offset counts as 0, and raw grows with zero bytes: a 2-byte part at offset 4 of
// 2-byte data gives 6 bytes with bytes 2 and 3 zero.
void putPart(std::string& raw, int byteOffset, std::string_view part) {
    const auto offset = static_cast<std::size_t>(byteOffset < 0 ? 0 : byteOffset);
    if (raw.size() < offset + part.size())
        raw.resize(offset + part.size(), '\0');
    raw.replace(offset, part.size(), part);
}

// Reading never grows the data: a negative bit or one past the last byte fails with -519.
bool bitIsSet(std::string_view raw, int bit) {
    if (bit < 0 || byteIndex(bit) >= raw.size())
        raiseCode(-519);
    return (raw[byteIndex(bit)] & bitMask(bit)) != 0;
}

// A bit past the end grows the data with zero bytes: bit 17 on 1 byte makes 3 bytes.
void setBit(std::string& raw, int bit, bool on) {
    if (bit < 0)
        raiseCode(-519);
    if (raw.size() <= byteIndex(bit))
        raw.resize(byteIndex(bit) + 1, '\0');
    if (on)
        raw[byteIndex(bit)] = static_cast<char>(raw[byteIndex(bit)] | bitMask(bit));
    else
        raw[byteIndex(bit)] = static_cast<char>(raw[byteIndex(bit)] & ~bitMask(bit));
}

// One edit per byte for the variable hex syntaxes, one per 4-byte arc for ObjectId, fixed counts
// for addresses and time forms, 1 for the rest.
int editsNeeded(std::string_view raw, std::uint32_t syntax) {
    switch (syntax) {
    case BitStr:
    case OctetStr:
    case Opaque:
        return static_cast<int>(raw.size());
    case ObjectId:
        return static_cast<int>(raw.size() / 4);
    case IpAddress:
    case NsapAddr:
        return 4;
    case TimeTicks:
        return 5;
    case MacAddress:
        return 6;
    case Ipv6Address:
        return 16;
    case DateTime:
        return 10;
    case BcDateTime:
        return 7;
    default:
        return 1;
    }
}

// Fails with -522 when editCount is below editsNeeded, and returns nullopt for kNull text.
std::optional<std::vector<std::optional<std::string>>>
splitForEdits(std::string_view text, std::string_view raw, std::uint32_t syntax, int editCount) {
    if (editCount < editsNeeded(raw, syntax))
        raiseCode(-522);
    if (text == kNull)
        return std::nullopt;
    std::vector<std::optional<std::string>> texts(static_cast<std::size_t>(editCount));
    // Parts beyond editCount are dropped and missing ones become empty strings.
    auto fill = [&](const std::vector<std::string>& parts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = i < parts.size() ? parts[i] : std::string();
    };
    std::vector<std::string> parts;
    // Except in the default case, parts come from the raw bytes and the text argument is not read.
    switch (syntax) {
    case BitStr:
    case OctetStr:
    case Opaque:
    case MacAddress:
    case Ipv6Address:
        for (char byte : raw)
            parts.push_back(hexOf(std::string_view(&byte, 1)));
        break;
    case ObjectId:
        for (std::size_t i = 0; i + 4 <= raw.size(); i += 4)
            parts.push_back(unsignedDecimal(little(raw, 4, i)));
        break;
    case IpAddress:
    case NsapAddr:
        for (std::size_t i = 0; i < raw.size() && i < 4; ++i)
            parts.push_back(unsignedDecimal(static_cast<unsigned char>(raw[i])));
        break;
    case TimeTicks: {
        if (raw.size() < 4)
            raiseCode(-518);
        const auto t = static_cast<std::uint32_t>(little(raw, 4));
        // Same split as timeTicksText: 9000125 gives 1, 1, 0, 1, 25.
        parts = {unsignedDecimal(t / 8640000), unsignedDecimal(t % 8640000 / 360000),
                 unsignedDecimal(t % 360000 / 6000), unsignedDecimal(t % 6000 / 100),
                 unsignedDecimal(t % 100)};
        break;
    }
    case DateTime: {
        const NvDateTime d =
            NvDateTime::fromOctets(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
        parts = {unsignedDecimal(d.year),         unsignedDecimal(d.month),
                 unsignedDecimal(d.day),          unsignedDecimal(d.hour),
                 unsignedDecimal(d.minutes),      unsignedDecimal(d.seconds),
                 unsignedDecimal(d.deciSeconds),  std::string(1, d.direction),
                 unsignedDecimal(d.hoursFromUtc), unsignedDecimal(d.minutesFromUtc)};
        break;
    }
    case BcDateTime: {
        if (raw.size() < 8)
            raiseCode(-518);
        const std::optional<NvCalendarTime> t = calendarTime(doubleOfBytes(raw));
        if (!t)
            raiseCode(-518);
        parts = {decimal(t->year),   decimal(t->month),  decimal(t->day),        decimal(t->hour),
                 decimal(t->minute), decimal(t->second), decimal(t->millisecond)};
        break;
    }
    default:
        // The other edits stay nullopt rather than empty strings; editsNeeded is 1 here, so
        // editCount is at least 1.
        texts[0] = std::string(text);
        return texts;
    }
    fill(parts);
    return texts;
}

// Fails with -522 through need when fewer edits arrive than the syntax requires.
std::string joinEdits(const std::vector<std::string>& texts, std::uint32_t syntax) {
    auto need = [&](std::size_t count) {
        if (texts.size() < count)
            raiseCode(-522);
    };
    auto hexJoined = [&](std::size_t count) {
        std::string hex;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& t = texts[i];
            // Empty edits become "00" and single digits are padded, so "A" gives "0A"; longer
            // edits pass unchanged.
            hex += t.empty() ? std::string("00") : t.size() == 1 ? "0" + t : t;
        }
        return hex;
    };
    auto dotted = [&](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                text += '.';
            text += decimal(leadingNumber(texts[i]));
        }
        return text;
    };
    auto number = [&](std::size_t i) { return leadingNumber(texts[i]); };
    switch (syntax) {
    case BitStr:
    case OctetStr:
    case Opaque:
        return hexJoined(texts.size());
    case MacAddress:
        need(6);
        return hexJoined(6);
    case Ipv6Address:
        need(16);
        return hexJoined(16);
    case ObjectId:
        return dotted(texts.size());
    case IpAddress:
    case NsapAddr:
        need(4);
        return dotted(4);
    case TimeTicks: {
        need(5);
        // Edits 1, 1, 0, 1, 25 give 9000125 and so "1 day 1:00:01.25", which timeTicksOf reads
        // back.
        const long long t = number(0) * 8640000 + number(1) * 360000 + number(2) * 6000 +
                            number(3) * 100 + number(4);
        return timeTicksText(static_cast<std::uint32_t>(t));
    }
    case DateTime: {
        need(10);
        NvDateTime d(std::string_view{});
        d.year = static_cast<std::uint16_t>(number(0));
        d.month = static_cast<std::uint8_t>(number(1));
        d.day = static_cast<std::uint8_t>(number(2));
        d.hour = static_cast<std::uint8_t>(number(3));
        d.minutes = static_cast<std::uint8_t>(number(4));
        d.seconds = static_cast<std::uint8_t>(number(5));
        d.deciSeconds = static_cast<std::uint8_t>(number(6));
        // An empty direction edit defaults to '+'.
        d.direction = texts[7].empty() ? '+' : texts[7][0];
        d.hoursFromUtc = static_cast<std::uint8_t>(number(8));
        d.minutesFromUtc = static_cast<std::uint8_t>(number(9));
        return d.toText();
    }
    case BcDateTime: {
        // The seventh edit, the millisecond from splitForEdits, is not read.
        need(7);
        NvCalendarTime t;
        t.year = static_cast<int>(number(0));
        t.month = static_cast<int>(number(1));
        t.day = static_cast<int>(number(2));
        t.hour = static_cast<int>(number(3));
        t.minute = static_cast<int>(number(4));
        t.second = static_cast<int>(number(5));
        return bcDateTimeText(t);
    }
    default:
        need(1);
        return texts[0];
    }
}

} // namespace nvraw

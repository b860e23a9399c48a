/*
 * Converts value texts to raw byte strings and back for each SNMP syntax, and cuts parts and
 * single bits out of raw values and merges them back. Four- and eight-byte numbers are kept least
 * significant byte first, the 16-bit syntaxes most significant first, and addresses byte by byte
 * in order. partWidth both gives a syntax's width and rejects unknown syntax codes, and toRaw,
 * toText and partOf call it before doing any work. splitForEdits spreads one value over several
 * edits, and joinEdits builds a value text from them that toRaw can then read.
 */
#include "core/NvRawValue.h"

#include "core/NvChecks.h"
#include "core/NvErrors.h"
#include "core/NvFieldFormat.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSNMPVarList.h"
#include "core/NvUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace nvraw {

namespace {

constexpr std::string_view kNull = "(NULL)";

// These syntaxes show their raw bytes as hex digits, two per byte, and toText gives their empty
// raw value as the empty text.
bool isHexSyntax(std::uint32_t syntax) {
    return syntax == SYNTAX_BITSTR || syntax == SYNTAX_OCTETSTR || syntax == SYNTAX_OPAQUE ||
           syntax == SYNTAX_MACADDRESS || syntax == SYNTAX_IPV6ADDRESS;
}

// ---- text helpers

long long leadingNumber(std::string_view text) {
    return nvtext::leadingNumber(std::string(text));
}

long long numberIn(std::string_view text, long long low, long long high) {
    return nvtext::numberIn(std::string(text), low, high);
}

// Only spaces and tabs are trimmed; an all-blank text gives the empty string.
std::string trimmed(std::string_view text) {
    const std::size_t from = text.find_first_not_of(" \t");
    if (from == std::string_view::npos)
        return {};
    return std::string(text.substr(from, text.find_last_not_of(" \t") - from + 1));
}

// An empty text gives no pieces; otherwise n delimiters give n + 1 pieces, empty ones included, so
// "1..3" gives "1", "" and "3".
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

std::string bytesOfHex(std::string_view text) {
    return nvtext::bytesOfHex(std::string(text));
}

std::string hexOf(std::string_view bytes) {
    return nvtext::hexOf(std::string(bytes));
}

std::string timeTicksText(std::uint32_t t) {
    return nvtext::timeTicksText(t);
}

std::uint32_t timeTicksOf(std::string_view text) {
    return nvtext::timeTicksOf(std::string(text));
}

double doubleOf(std::string_view text) {
    std::size_t i = 0;
    // Leading blanks and one '+' are skipped because from_chars takes no plus sign; when nothing
    // parses, the value stays 0, and trailing text is ignored.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && text[i] == '+')
        ++i;
    double value = 0;
    std::from_chars(text.data() + i, text.data() + text.size(), value);
    return value;
}

// ---- byte helpers

template <typename T> void putLittle(std::string& out, T value, int bytes) {
    // Writes the low `bytes` bytes, least significant first; a negative value goes through its
    // two's complement, so -1 over 4 bytes is FF FF FF FF.
    const auto u = static_cast<std::uint64_t>(value);
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

template <typename T> void putBig(std::string& out, T value, int bytes) {
    const auto u = static_cast<std::uint64_t>(value);
    // Most significant byte first: 0x0102 over 2 bytes is 01 02.
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::uint64_t little(std::string_view raw, int bytes, std::size_t from = 0) {
    // The byte at `from` is the least significant; raw must hold `from + bytes` bytes, which
    // toText secures through its width check and the objectid loops through their bounds.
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

std::string doubleBytes(double value) {
    // The double's object representation is copied into an integer and written least significant
    // byte first; doubleOfBytes reverses this.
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
    // Syntaxes that take the rest of the value have no minimum, so 0.
    const int width = partWidth(syntax);
    return width == kRest ? 0 : width;
}

std::size_t byteIndex(int bit) {
    return static_cast<std::size_t>(bit) / 8;
}

char bitMask(int bit) {
    // Bit 0 gives 0x80; bit 9 lies in byte 1 with mask 0x40.
    return static_cast<char>(0x80 >> (bit % 8));
}

} // namespace

int partWidth(std::uint32_t syntax) {
    switch (syntax) {
    case SYNTAX_BOOLEAN:
    case SYNTAX_INTEGER:
    case SYNTAX_IPADDRESS:
    case SYNTAX_COUNTER:
    case SYNTAX_GUAGE:
    case SYNTAX_TIMETICKS:
    case SYNTAX_NSAPADDR:
    case SYNTAX_UINTEGER:
        return 4;
    case SYNTAX_COUNTER64:
    case SYNTAX_DOUBLE:
    case SYNTAX_BCDATETIME:
        return 8;
    case SYNTAX_MACADDRESS:
        return 6;
    case SYNTAX_DATETIME:
        return 11;
    case SYNTAX_IPV6ADDRESS:
        return 16;
    case SYNTAX_BOOL8:
    case SYNTAX_INT8:
    case SYNTAX_UINT8:
        return 1;
    case SYNTAX_BOOL16:
    case SYNTAX_INT16:
    case SYNTAX_UINT16:
        return 2;
    case SYNTAX_NULL:
        return 0;
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OBJECTID:
    case SYNTAX_OPAQUE:
    case SYNTAX_DISPLAYSTR:
        return kRest;
    default:
        raiseCode(kBadSyntax);
    }
}

std::string toRaw(std::string_view text, std::uint32_t syntax) {
    partWidth(syntax); // rejects an unknown syntax before anything else
    // A placeholder text gives the empty raw value before any syntax-specific parsing.
    if (isPlaceholderText(text))
        return {};
    std::string raw;
    switch (syntax) {
    case SYNTAX_BOOLEAN:
        // Only the exact text "true" becomes 1; any other text, "True" included, becomes 0.
        putLittle(raw, text == "true" ? 1 : 0, 4);
        break;
    case SYNTAX_INTEGER:
        putLittle(raw, numberIn(text, INT32_MIN, INT32_MAX), 4);
        break;
    case SYNTAX_COUNTER:
    case SYNTAX_GUAGE:
    case SYNTAX_UINTEGER:
        putLittle(raw, numberIn(text, 0, UINT32_MAX), 4);
        break;
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
    case SYNTAX_MACADDRESS:
    case SYNTAX_IPV6ADDRESS:
        return bytesOfHex(text);
    case SYNTAX_OBJECTID:
        // Each dotted part becomes four bytes least significant first, so "1.3.6" gives 12 bytes;
        // empty parts from a leading or doubled dot add nothing.
        for (std::string_view piece : splitAt(text, '.'))
            if (!piece.empty())
                putLittle(raw, numberIn(piece, 0, UINT32_MAX), 4);
        break;
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR: {
        // Only a whole address: keeping low bytes or the first parts would
        // send another one.
        if (text.empty())
            break;
        const auto quad = nvcheck::parseQuad(text);
        if (!quad)
            raiseCode(kBadPartValue);
        raw.assign(quad->begin(), quad->end());
        break;
    }
    case SYNTAX_TIMETICKS:
        putLittle(raw, timeTicksOf(text), 4);
        break;
    case SYNTAX_COUNTER64:
        putLittle(raw, nvtext::unsigned64Of(std::string(text)), 8);
        break;
    // A number or date without text is the empty string, as it was read; not
    // made-up bytes.
    case SYNTAX_DOUBLE:
        return text.empty() ? std::string() : doubleBytes(doubleOf(text));
    case SYNTAX_DATETIME: {
        if (text.empty())
            return {};
        const NvDateTime::Octets octets = NvDateTime(text).toOctets();
        return std::string(octets.begin(), octets.end());
    }
    case SYNTAX_BCDATETIME: {
        if (text.empty())
            return {};
        const NvCalendarTime t = bcDateTimeOf(text);
        // A calendar time is stored as the double that dayCount gives, in the same 8-byte form as
        // SYNTAX_DOUBLE.
        return doubleBytes(dayCount(t.year, t.month, t.day, t.hour, t.minute, t.second));
    }
    case SYNTAX_DISPLAYSTR:
        return std::string(text);
    case SYNTAX_BOOL8:
        raw += static_cast<char>(text == "true" ? 1 : 0);
        break;
    case SYNTAX_INT8:
        raw += static_cast<char>(numberIn(text, INT8_MIN, INT8_MAX));
        break;
    case SYNTAX_UINT8:
        raw += static_cast<char>(numberIn(text, 0, UINT8_MAX));
        break;
    case SYNTAX_BOOL16:
        // The 16-bit syntaxes go most significant byte first, unlike the 4-byte ones.
        putBig(raw, text == "true" ? 1 : 0, 2);
        break;
    case SYNTAX_INT16:
        putBig(raw, numberIn(text, INT16_MIN, INT16_MAX), 2);
        break;
    case SYNTAX_UINT16:
        putBig(raw, numberIn(text, 0, UINT16_MAX), 2);
        break;
    // A null value has no bytes, so the raw form stays empty.
    default: // SYNTAX_NULL
        break;
    }
    return raw;
}

std::string toText(std::string_view raw, std::uint32_t syntax) {
    // minimumWidth goes through partWidth, so an unknown syntax raises even before the empty
    // check.
    const int width = minimumWidth(syntax);
    if (raw.empty())
        return isHexSyntax(syntax) || syntax == SYNTAX_DISPLAYSTR ? std::string()
                                                                  : std::string(kNull);
    // Example: an integer with 3 bytes raises; a longer raw value is read from its first bytes and
    // the remaining bytes are ignored.
    if (static_cast<int>(raw.size()) < width)
        raiseCode(kBadPartValue);
    switch (syntax) {
    case SYNTAX_BOOLEAN:
        return little(raw, 4) != 0 ? "true" : "false";
    case SYNTAX_INTEGER:
        // The cast restores the sign: FF FF FF FF gives -1 rather than 4294967295.
        return decimal(static_cast<std::int32_t>(little(raw, 4)));
    case SYNTAX_COUNTER:
    case SYNTAX_GUAGE:
    case SYNTAX_UINTEGER:
        return unsignedDecimal(little(raw, 4));
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
    case SYNTAX_MACADDRESS:
    case SYNTAX_IPV6ADDRESS:
        return hexOf(raw);
    case SYNTAX_OBJECTID: {
        std::string text;
        // One to three bytes left over after the last full group of four are not shown.
        for (std::size_t i = 0; i + 4 <= raw.size(); i += 4) {
            if (!text.empty())
                text += '.';
            text += unsignedDecimal(little(raw, 4, i));
        }
        return text;
    }
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR: {
        std::string text;
        // Address bytes are read in order: C0 A8 00 01 gives 192.168.0.1.
        for (std::size_t i = 0; i < 4; ++i) {
            if (i > 0)
                text += '.';
            text += unsignedDecimal(static_cast<unsigned char>(raw[i]));
        }
        return text;
    }
    case SYNTAX_TIMETICKS:
        return timeTicksText(static_cast<std::uint32_t>(little(raw, 4)));
    case SYNTAX_COUNTER64:
        return unsignedDecimal(little(raw, 8));
    case SYNTAX_DOUBLE:
        return formatExactGeneral(doubleOfBytes(raw));
    case SYNTAX_DATETIME:
        return NvDateTime::fromOctets(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size())
            .toText();
    case SYNTAX_BCDATETIME: {
        const std::optional<NvCalendarTime> t = calendarTime(doubleOfBytes(raw));
        if (!t)
            raiseCode(kBadPartValue);
        return bcDateTimeText(*t);
    }
    case SYNTAX_DISPLAYSTR:
        return std::string(raw);
    case SYNTAX_BOOL8:
    case SYNTAX_BOOL16:
        // width is 1 or 2 here; any nonzero byte reads as true.
        return big(raw, width) != 0 ? "true" : "false";
    case SYNTAX_INT8:
        return decimal(static_cast<std::int8_t>(raw[0]));
    case SYNTAX_UINT8:
        return unsignedDecimal(static_cast<unsigned char>(raw[0]));
    case SYNTAX_INT16:
        return decimal(static_cast<std::int16_t>(big(raw, 2)));
    case SYNTAX_UINT16:
        return unsignedDecimal(big(raw, 2));
    default: // SYNTAX_NULL
        return std::string(kNull);
    }
}

std::string partOf(std::string_view raw, int byteOffset, std::uint32_t syntax) {
    // partWidth runs before the empty check, so an unknown syntax raises even for an empty raw
    // value.
    const int width = partWidth(syntax);
    if (raw.empty())
        return {};
    const auto offset = static_cast<std::size_t>(byteOffset);
    // A fixed width must fit: 6 bytes at offset 4 for an integer gives 4 + 4 > 6 and raises. A
    // kRest part may start at the very end and comes out empty.
    if (byteOffset < 0 || offset > raw.size() ||
        (width != kRest && offset + static_cast<std::size_t>(width) > raw.size()))
        raiseCode(kPartIndexOutOfRange);
    return std::string(
        raw.substr(offset, width == kRest ? raw.npos : static_cast<std::size_t>(width)));
}

void putPart(std::string& raw, int byteOffset, std::string_view part) {
    // A negative offset counts as 0.
    const auto offset = static_cast<std::size_t>(byteOffset < 0 ? 0 : byteOffset);
    // Example: raw of 2 bytes, offset 4 and a 2-byte part give 6 bytes, with bytes 2 and 3 zero.
    if (raw.size() < offset + part.size())
        raw.resize(offset + part.size(), '\0');
    raw.replace(offset, part.size(), part);
}

bool bitIsSet(std::string_view raw, int bit) {
    // A bit past the end raises instead of reading as clear.
    if (bit < 0 || byteIndex(bit) >= raw.size())
        raiseCode(kPartIndexOutOfRange);
    return (raw[byteIndex(bit)] & bitMask(bit)) != 0;
}

void setBit(std::string& raw, int bit, bool on) {
    if (bit < 0)
        raiseCode(kPartIndexOutOfRange);
    // Example: an empty raw value and bit 9 give 2 bytes with byte 1 set to 0x40; clearing a bit
    // extends raw the same way.
    if (raw.size() <= byteIndex(bit))
        raw.resize(byteIndex(bit) + 1, '\0');
    if (on)
        raw[byteIndex(bit)] = static_cast<char>(raw[byteIndex(bit)] | bitMask(bit));
    else
        raw[byteIndex(bit)] = static_cast<char>(raw[byteIndex(bit)] & ~bitMask(bit));
}

int editsNeeded(std::string_view raw, std::uint32_t syntax) {
    switch (syntax) {
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
        return static_cast<int>(raw.size());
    case SYNTAX_OBJECTID:
        return static_cast<int>(raw.size() / 4);
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR:
        return 4;
    case SYNTAX_TIMETICKS:
        // Time ticks split into days, hours, minutes, seconds and hundredths; the date-time counts
        // match the parts splitForEdits builds.
        return 5;
    case SYNTAX_MACADDRESS:
        return 6;
    case SYNTAX_IPV6ADDRESS:
        return 16;
    case SYNTAX_DATETIME:
        return 10;
    case SYNTAX_BCDATETIME:
        return 7;
    default:
        return 1;
    }
}

std::optional<std::vector<std::optional<std::string>>>
splitForEdits(std::string_view text, std::string_view raw, std::uint32_t syntax, int editCount) {
    // The count is checked before the null test, so too few edits raise even for "(NULL)".
    if (editCount < editsNeeded(raw, syntax))
        raiseCode(kTooFewControls);
    if (text == kNull)
        return std::nullopt;
    std::vector<std::optional<std::string>> texts(static_cast<std::size_t>(editCount));
    // Edits past the parts get the empty text; for the string syntaxes this blanks extra edits
    // beyond the value's bytes.
    auto fill = [&](const std::vector<std::string>& parts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = i < parts.size() ? parts[i] : std::string();
    };
    std::vector<std::string> parts;
    switch (syntax) {
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
    case SYNTAX_MACADDRESS:
    case SYNTAX_IPV6ADDRESS:
        // Each byte gets its own two-digit hex text.
        for (char byte : raw)
            parts.push_back(hexOf(std::string_view(&byte, 1)));
        break;
    case SYNTAX_OBJECTID:
        for (std::size_t i = 0; i + 4 <= raw.size(); i += 4)
            parts.push_back(unsignedDecimal(little(raw, 4, i)));
        break;
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR:
        // A raw address shorter than four bytes leaves the later edits empty.
        for (std::size_t i = 0; i < raw.size() && i < 4; ++i)
            parts.push_back(unsignedDecimal(static_cast<unsigned char>(raw[i])));
        break;
    case SYNTAX_TIMETICKS: {
        if (raw.size() < 4)
            raiseCode(kBadPartValue);
        const auto t = static_cast<std::uint32_t>(little(raw, 4));
        // Example: 9000000 ticks give 1 day (8640000), then 360000 / 360000 = 1 hour, and 0
        // minutes, seconds and hundredths.
        parts = {unsignedDecimal(t / 8640000), unsignedDecimal(t % 8640000 / 360000),
                 unsignedDecimal(t % 360000 / 6000), unsignedDecimal(t % 6000 / 100),
                 unsignedDecimal(t % 100)};
        break;
    }
    case SYNTAX_DATETIME: {
        const NvDateTime d =
            NvDateTime::fromOctets(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
        parts = {unsignedDecimal(d.year),         unsignedDecimal(d.month),
                 unsignedDecimal(d.day),          unsignedDecimal(d.hour),
                 unsignedDecimal(d.minutes),      unsignedDecimal(d.seconds),
                 unsignedDecimal(d.deciSeconds),  std::string(1, d.direction),
                 unsignedDecimal(d.hoursFromUtc), unsignedDecimal(d.minutesFromUtc)};
        break;
    }
    case SYNTAX_BCDATETIME: {
        if (raw.size() < 8)
            raiseCode(kBadPartValue);
        const std::optional<NvCalendarTime> t = calendarTime(doubleOfBytes(raw));
        if (!t)
            raiseCode(kBadPartValue);
        parts = {decimal(t->year),   decimal(t->month),  decimal(t->day),        decimal(t->hour),
                 decimal(t->minute), decimal(t->second), decimal(t->millisecond)};
        break;
    }
    default:
        // The other syntaxes put the whole text into the first edit; the other entries stay
        // nullopt so those edits keep their texts.
        texts[0] = std::string(text);
        return texts;
    }
    fill(parts);
    return texts;
}

std::string joinEdits(const std::vector<std::string>& texts, std::uint32_t syntax) {
    auto need = [&](std::size_t count) {
        if (texts.size() < count)
            raiseCode(kTooFewControls);
    };
    auto hexJoined = [&](std::size_t count) {
        std::string hex;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& t = texts[i];
            // An empty edit gives "00" and a single digit gets a leading 0, while longer texts go
            // as typed: "a", "" and "1F" give "0a001F".
            hex += t.empty() ? std::string("00") : t.size() == 1 ? "0" + t : t;
        }
        return hex;
    };
    auto dotted = [&](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0)
                text += '.';
            // Each part goes in as the number that leadingNumber reads from its text.
            text += decimal(leadingNumber(texts[i]));
        }
        return text;
    };
    auto number = [&](std::size_t i) { return leadingNumber(texts[i]); };
    switch (syntax) {
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
        return hexJoined(texts.size());
    case SYNTAX_MACADDRESS:
        need(6);
        return hexJoined(6);
    case SYNTAX_IPV6ADDRESS:
        need(16);
        return hexJoined(16);
    case SYNTAX_OBJECTID:
        return dotted(texts.size());
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR: {
        need(4);
        // Parts go as typed (a number without its leading zeros), so that a
        // part that is no byte is refused rather than cut to one.
        std::string text;
        bool typed = false;
        // Four blank parts give the empty text rather than "...", so an address nobody typed stays
        // empty.
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string part = trimmed(texts[i]);
            typed = typed || !part.empty();
            if (i > 0)
                text += '.';
            text += !part.empty() && part.find_first_not_of("0123456789") == std::string::npos
                        ? decimal(leadingNumber(part))
                        : part;
        }
        return typed ? text : std::string();
    }
    case SYNTAX_TIMETICKS: {
        need(5);
        // Read as one time-ticks text, so that a part or a sum beyond the
        // tick count is refused there rather than wrapped.
        const std::string text = decimal(number(0)) + " days, " + decimal(number(1)) + ":" +
                                 decimal(number(2)) + ":" + decimal(number(3)) + "." +
                                 decimal(number(4));
        // Reading the built text and writing it again brings the parts into the normal time-ticks
        // form.
        return timeTicksText(timeTicksOf(text));
    }
    case SYNTAX_DATETIME: {
        need(10);
        // The date time starts empty, and every field is then set from the edits; an empty
        // direction edit counts as '+'.
        NvDateTime d(std::string_view{});
        d.year = static_cast<std::uint16_t>(number(0));
        d.month = static_cast<std::uint8_t>(number(1));
        d.day = static_cast<std::uint8_t>(number(2));
        d.hour = static_cast<std::uint8_t>(number(3));
        d.minutes = static_cast<std::uint8_t>(number(4));
        d.seconds = static_cast<std::uint8_t>(number(5));
        d.deciSeconds = static_cast<std::uint8_t>(number(6));
        d.direction = texts[7].empty() ? '+' : texts[7][0];
        d.hoursFromUtc = static_cast<std::uint8_t>(number(8));
        d.minutesFromUtc = static_cast<std::uint8_t>(number(9));
        return d.toText();
    }
    case SYNTAX_BCDATETIME: {
        need(7);
        // The fields not set here keep the defaults of NvCalendarTime.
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
        // Other syntaxes take the text of the first edit unchanged.
        return texts[0];
    }
}

} // namespace nvraw

/*
 * Turns format texts such as "%u{n0x100l3a}" into NvFieldFormat values and judges an edit field's
 * text against them in two stages. tryParseFieldFormat reads a conversion letter ('n' also takes a
 * delimiter) and an optional braced run of modifiers for bounds, maximum length or count with
 * flags, width and an exit character. parseFieldFormat raises -2 where that fails, and
 * splitFieldFormats cuts a multi-field text at each '%'. filterTyping judges text while it is
 * typed, removing the exit character or the first refused character. checkExit judges the finished
 * text and builds its failure message from common-table entries 3 to 11, with the placeholders
 * filled in.
 */
#include "core/NvFieldFormat.h"

#include "core/NvErrors.h"
#include "core/NvUtils.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

// The largest 32-bit unsigned value as a double: the default upper bound of 'u' and 'n', and the
// cap truncateToUint32 clamps to.
constexpr double kUint32Max = 4294967295.0;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

bool isContinuation(std::string_view s, std::size_t i) {
    // Continuation bytes have the form 10xxxxxx; a position past the end counts as none, so a
    // sequence cut short by the text's end falls back to one byte.
    return i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
}

// Bytes of the character at pos: a whole UTF-8 sequence, or 1 for a byte that
// does not start a valid one.
std::size_t characterLength(std::string_view s, std::size_t pos) {
    auto lead = static_cast<unsigned char>(s[pos]);
    // Lead bytes 0xC2–0xDF, 0xE0–0xEF and 0xF0–0xF4 announce 2, 3 and 4 bytes; any other byte, or
    // a lead whose continuations are missing, counts as a one-byte character.
    std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 1;
    for (std::size_t k = 1; k < n; ++k)
        if (!isContinuation(s, pos + k))
            return 1;
    return n;
}

// A whole text as a real number; false for anything else, and for a value
// too large to hold.
bool parseReal(std::string_view text, double& out) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    // The fixed format takes an optional '-', digits and a '.', but no '+' and no exponent, so
    // "+5" and "1e3" fail; ptr == end rejects trailing text such as "12 ".
    auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::fixed);
    return ec == std::errc() && ptr == end;
}

// Leading run of the characters a modifier argument may use.
std::string_view takeRun(std::string_view body, std::size_t& i, const char* allowed) {
    std::size_t start = i;
    // The NUL test is needed because strchr also finds the terminator of `allowed`, which would
    // let a NUL byte through.
    while (i < body.size() && body[i] != '\0' && std::strchr(allowed, body[i]))
        ++i;
    return body.substr(start, i - start);
}

bool parseCount(std::string_view digits, std::int32_t& out) {
    if (digits.empty())
        return false;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Each modifier is a letter followed directly by its argument: "n-5x5w10" sets minimum -5, maximum
// 5 and width 10. A repeated letter keeps its last value; an unknown letter or an empty or
// unreadable argument fails the whole format.
bool readModifiers(std::string_view body, NvFieldFormat& f) {
    std::size_t i = 0;
    while (i < body.size()) {
        char letter = body[i++];
        switch (letter) {
        case 'n':
        case 'x': {
            double bound;
            // The run is taken greedily and parsed whole, so "1-2" or "1.2.3" fails here instead
            // of splitting.
            if (!parseReal(takeRun(body, i, "-0123456789."), bound))
                return false;
            (letter == 'n' ? f.minimum : f.maximum) = bound;
            break;
        }
        case 'l': {
            if (!parseCount(takeRun(body, i, "0123456789"), f.maxLength))
                return false;
            // Up to three flag letters follow the digits directly; a repeated
            // letter sets its flag once.
            for (int k = 0; k < 3 && i < body.size(); ++k, ++i) {
                char c = body[i];
                if (c == 'a')
                    f.flags |= nvAutoAdvance;
                else if (c == 'f')
                    f.flags |= nvFixedLength;
                else if (c == 'n')
                    f.flags |= nvNonEmpty;
                else
                    break;
            }
            break;
        }
        case 'w':
            if (!parseCount(takeRun(body, i, "0123456789"), f.width))
                return false;
            break;
        case 'e':
            // One byte of text: a NUL or a byte of a longer character cannot be
            // found again in typed text.
            if (i >= body.size() || body[i] == '\0' || !isAscii(body[i]))
                return false;
            f.exitCharacter = body[i++];
            break;
        default:
            return false;
        }
    }
    return true;
}

std::uint32_t truncateToUint32(double value) {
    // The negated test also sends NaN to 0. For example, -3.5 gives 0, 7.9 gives 7 and 5e9 gives
    // 4294967295.
    if (!(value > 0))
        return 0;
    if (value >= kUint32Max)
        return static_cast<std::uint32_t>(kUint32Max);
    return static_cast<std::uint32_t>(value);
}

// The common message of a failed check with every placeholder filled in.
NvExitVerdict failure(const NvFieldFormat& f, int entry) {
    // A number list shows its bounds as the whole numbers numbersWithinBounds compares against;
    // the other conversions show them through formatGeneral.
    const bool numberList = f.conversion == 'n';
    const std::string minText =
        numberList ? std::to_string(truncateToUint32(f.minimum)) : formatGeneral(f.minimum);
    const std::string maxText =
        numberList ? std::to_string(truncateToUint32(f.maximum)) : formatGeneral(f.maximum);
    const std::string length = std::to_string(f.maxLength);
    const std::string delimiter = f.delimiter ? std::string(1, f.delimiter) : std::string();
    // [LEN], [MAXLEN], [COUNT] and [MAXCOUNT] all stand for maxLength; [DELIMITER] is empty when
    // no delimiter is set.
    const struct {
        std::string_view name;
        const std::string& value;
    } placeholders[] = {
        {"[MIN]", minText},         {"[MAX]", maxText},  {"[LEN]", length},
        {"[MAXLEN]", length},       {"[COUNT]", length}, {"[MAXCOUNT]", length},
        {"[DELIMITER]", delimiter},
    };

    // One pass, so that a filled-in value is never read as a placeholder.
    const std::string message = messageText(MessageTable::Common, entry);
    std::string out;
    out.reserve(message.size());
    std::string_view rest = message;
    while (!rest.empty()) {
        bool replaced = false;
        // No name is a prefix of another, because each ends in ']'; so "[MAXLEN]" is never taken
        // for "[MAX]".
        if (rest.front() == '[') {
            for (const auto& p : placeholders) {
                if (rest.substr(0, p.name.size()) == p.name) {
                    out += p.value;
                    rest.remove_prefix(p.name.size());
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) {
            out += rest.front();
            rest.remove_prefix(1);
        }
    }
    // The code is the negated entry, following the common table's -k numbering: entry 8 gives -8.
    return {NvExitAction::Fail, -entry, std::move(out)};
}

// Entries of the common message table used by the exit check.
enum CommonEntry {
    EmptyValue = 3,
    StringLessThan = 4,
    StringExact = 5,
    HexLessThan = 6,
    HexExact = 7,
    NumberBetween = 8,
    CountLessThan = 9,
    CountEqual = 10,
    EachNumberBetween = 11,
};

// Reads delimiter-separated decimal numbers, and the position one past the end closes the last
// one. With ',' and bounds 1..10, "3,10" passes, while "3,," fails because an empty number counts
// as 0. Any other character fails.
bool numbersWithinBounds(const NvFieldFormat& f, std::string_view text) {
    const std::uint64_t low = truncateToUint32(f.minimum);
    const std::uint64_t high = truncateToUint32(f.maximum);
    std::uint64_t number = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == f.delimiter) {
            if (number < low || number > high)
                return false;
            number = 0;
        } else if (isDigit(text[i])) {
            // Past 32 bits the number is out of bounds anyway; stop growing.
            if (number <= static_cast<std::uint64_t>(kUint32Max))
                number = number * 10 + static_cast<std::uint64_t>(text[i] - '0');
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// 'i' gets the int32 range, 'u' and 'n' get 0..4294967295 and 'f' gets the whole double range; 'h'
// and 's' keep the struct's own bounds. 'n' takes the next ASCII byte as its delimiter, so
// modifiers start one position later.
std::optional<NvFieldFormat> tryParseFieldFormat(std::string_view text) {
    if (text.size() < 2 || text[0] != '%')
        return std::nullopt;
    NvFieldFormat f;
    f.conversion = text[1];
    std::size_t pos = 2;
    switch (f.conversion) {
    case 'i':
        f.minimum = std::numeric_limits<std::int32_t>::min();
        f.maximum = std::numeric_limits<std::int32_t>::max();
        break;
    case 'u':
        f.minimum = 0;
        f.maximum = kUint32Max;
        break;
    case 'f':
        f.minimum = std::numeric_limits<double>::lowest();
        f.maximum = std::numeric_limits<double>::max();
        break;
    case 'h':
    case 's':
        break;
    case 'n':
        if (text.size() < 3 || text[2] == '\0' || !isAscii(text[2]))
            return std::nullopt;
        f.delimiter = text[2];
        f.minimum = 0;
        f.maximum = kUint32Max;
        pos = 3;
        break;
    default:
        return std::nullopt;
    }
    if (pos == text.size())
        return f;
    // The modifiers must fill one brace pair that closes the text: "%u{x9}" reads "x9", "%u{}" is
    // accepted with no modifiers, and "%ux9" is refused.
    if (text[pos] != '{' || text.size() - pos < 2 || text.back() != '}')
        return std::nullopt;
    if (!readModifiers(text.substr(pos + 1, text.size() - pos - 2), f))
        return std::nullopt;
    return f;
}

NvFieldFormat parseFieldFormat(std::string_view text) {
    std::optional<NvFieldFormat> f = tryParseFieldFormat(text);
    if (!f)
        raiseCode(kBadEditFormat);
    return *f;
}

std::vector<std::string> splitFieldFormats(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The scan starts at index 1 so the leading '%' does not cut off an empty piece; "%u%s{l4}"
    // gives "%u" and "%s{l4}". A '%' inside braces, such as an exit character, also cuts.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '%') {
            pieces.emplace_back(text.substr(start, i - start));
            start = i;
        }
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

// The first piece that does not parse raises -2; empty text yields one empty piece and so raises
// too.
std::vector<NvFieldFormat> parseFieldFormats(std::string_view text) {
    std::vector<NvFieldFormat> formats;
    for (const std::string& piece : splitFieldFormats(text))
        formats.push_back(parseFieldFormat(piece));
    return formats;
}

bool isPlaceholderText(std::string_view text) {
    return text == "(NULL)" || text == "(NOTDONE)";
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += characterLength(text, pos))
        ++count;
    return count;
}

NvTypingVerdict filterTyping(const NvFieldFormat& f, std::string_view text) {
    NvTypingVerdict v;
    if (text.empty() || isPlaceholderText(text))
        return v;

    // The exit character is checked before any other rule, and only its first occurrence is
    // removed. The position is counted in characters before it, so the caret can stay where it
    // was.
    if (f.exitCharacter != 0) {
        std::size_t at = text.find(f.exitCharacter);
        if (at != std::string_view::npos) {
            v.action = NvTypingAction::RemoveExitCharacter;
            v.text = std::string(text.substr(0, at)) + std::string(text.substr(at + 1));
            v.position = characterCount(text.substr(0, at));
            v.moveFocus = true;
            return v;
        }
    }

    bool seenDot = false;
    char previous = 0;
    std::size_t index = 0;
    for (std::size_t pos = 0; pos < text.size(); ++index) {
        const std::size_t length = characterLength(text, pos);
        const char c = text[pos];
        bool allowed;
        // 's' accepts every byte, broken sequences included; every other conversion accepts ASCII
        // only, so a multi-byte character is refused and all of its bytes are removed.
        if (f.conversion == 's')
            allowed = true;
        else if (length > 1 || !isAscii(c))
            allowed = false;
        else
            switch (f.conversion) {
            case 'i':
                allowed = isDigit(c) || (c == '-' && pos == 0);
                break;
            case 'u':
                allowed = isDigit(c);
                break;
            case 'f':
                // '-' is allowed only as the first byte and '.' only once: in "1.5.2" the second
                // '.' is refused at index 3.
                allowed = isDigit(c) || (c == '-' && pos == 0) || (c == '.' && !seenDot);
                break;
            case 'h':
                allowed = isHexDigit(c);
                break;
            case 'n':
                // A delimiter must follow a digit, so typing "1,," refuses the third character at
                // index 2.
                allowed = isDigit(c) || (c == f.delimiter && pos != 0 && previous != f.delimiter);
                break;
            default:
                allowed = false;
                break;
            }
        if (!allowed) {
            v.action = NvTypingAction::RemoveRefused;
            // Only the first refused character is removed; its index is in characters, not bytes.
            v.text = std::string(text.substr(0, pos)) + std::string(text.substr(pos + length));
            v.position = index;
            v.beep = true;
            return v;
        }
        seenDot = seenDot || c == '.';
        previous = c;
        pos += length;
    }

    v.action = NvTypingAction::Accept;
    // Auto-advance fires only when the count reaches maxLength exactly; a length of 0 never
    // advances.
    v.moveFocus = f.has(nvAutoAdvance) && f.maxLength > 0 &&
                  characterCount(text) == static_cast<std::size_t>(f.maxLength);
    return v;
}

NvExitVerdict checkExit(const NvFieldFormat& f, std::string_view text) {
    if (isPlaceholderText(text))
        return {};
    if (text.empty()) {
        if (f.has(nvNonEmpty))
            return failure(f, EmptyValue);
        return {};
    }

    // A maxLength of zero or below turns off the length and count checks; the number-list bounds
    // still apply.
    const auto maxLength = static_cast<std::size_t>(f.maxLength > 0 ? f.maxLength : 0);
    switch (f.conversion) {
    case 'i':
    case 'u':
    case 'f': {
        // Not a number at all (text put in by other means than typing) fails
        // like a number out of bounds.
        double value;
        // 'i' and 'u' use the same real-number parse, so at exit "3.5" is within a %i field's
        // bounds.
        if (!parseReal(text, value) || !(f.minimum <= value && value <= f.maximum))
            return failure(f, NumberBetween);
        break;
    }
    case 'h':
    case 's':
        if (maxLength > 0) {
            const std::size_t length = characterCount(text);
            const bool hex = f.conversion == 'h';
            if (f.has(nvFixedLength) && length != maxLength)
                return failure(f, hex ? HexExact : StringExact);
            if (!f.has(nvFixedLength) && length > maxLength)
                return failure(f, hex ? HexLessThan : StringLessThan);
        }
        break;
    case 'n':
        if (maxLength > 0) {
            // Items are counted as delimiters plus one, so "1,2,3" counts 3 and empty items count
            // too; the count is checked before the bounds.
            std::size_t count = 1;
            for (char c : text)
                count += c == f.delimiter ? 1 : 0;
            if (f.has(nvFixedLength) && count != maxLength)
                return failure(f, CountEqual);
            if (!f.has(nvFixedLength) && count > maxLength)
                return failure(f, CountLessThan);
        }
        if (!numbersWithinBounds(f, text))
            return failure(f, EachNumberBetween);
        break;
    default:
        break;
    }
    return {NvExitAction::Pass, 0, {}};
}

#include "core/NvExpression.h"

#include "core/NvErrors.h"
#include "core/NvUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

// Both evaluators walk the text once, left to right, keeping one frame per open
// parenthesis on an explicit stack: nesting depth costs memory, never call
// stack, so hostile input cannot overflow it.

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

bool isNow(std::string_view s) {
    return equalsNoCase(trimBlanks(s), "NOW");
}

// Marks the characters strictly inside each pair of double quotes (pairs taken
// left to right; a last quote without partner protects nothing).
std::vector<char> quotedMask(std::string_view text) {
    std::vector<char> mask(text.size(), 0);
    std::size_t open = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"')
            continue;
        if (open == std::string_view::npos) {
            open = i;
        } else {
            for (std::size_t k = open + 1; k < i; ++k)
                mask[k] = 1;
            open = std::string_view::npos;
        }
    }
    return mask;
}

// Marks the parentheses that pair up (a "(" with the ")" that brings the depth
// counted from it back to zero). Unpaired ones stay ordinary characters.
// Characters flagged in `skip` are not parentheses at all.
std::vector<char> pairedParentheses(std::string_view text, const std::vector<char>* skip) {
    std::vector<char> paired(text.size(), 0);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (skip && (*skip)[i])
            continue;
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            paired[open.back()] = 1;
            paired[i] = 1;
            open.pop_back();
        }
    }
    return paired;
}

// ---------------------------------------------------------------- numbers

// Skips the mantissa of a decimal number (digits, optionally a "." and more
// digits) from position i; returns how many digits it has.
std::size_t skipMantissa(std::string_view s, std::size_t& i) {
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    return digits;
}

// For a decimal number too large or too small for a double: whether it is too
// large. `mantissa` has digits and at most one ".", `exponent` is the
// exponent part.
bool overflows(std::string_view mantissa, long long exponent) {
    long long firstDigit = 0; // decimal exponent of the first significant digit
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    if (first < point)
        firstDigit = static_cast<long long>(point - first) - 1;
    else
        firstDigit = -static_cast<long long>(first - point);
    return firstDigit + exponent >= 0;
}

// The leading decimal real number of a text: blanks skipped, an optional sign,
// digits with an optional fraction and exponent. 0 when there is none.
double readLeadingNumber(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    if (skipMantissa(s, i) == 0)
        return 0.0;
    const std::size_t mantissaEnd = i;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negativeExponent = s[j] == '-';
            ++j;
        }
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) {
                if (exponent < 1000000000) // saturates; only the sign matters beyond
                    exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (negativeExponent)
                exponent = -exponent;
            i = j;
        }
    }
    double value = 0.0;
    const auto result =
        std::from_chars(s.data() + start, s.data() + i, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = overflows(s.substr(start, mantissaEnd - start), exponent)
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    return negative ? -value : value;
}

// True when the text is a decimal mantissa followed by "e", so that a sign
// after it belongs to the number's exponent ("1.5e-07").
bool endsInExponentMark(std::string_view s) {
    if (s.empty() || (s.back() != 'e' && s.back() != 'E'))
        return false;
    s.remove_suffix(1);
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return skipMantissa(s, i) > 0 && i == s.size();
}

// One operand being collected: literal characters and the values of
// parenthesised parts that stand in it.
struct Operand {
    std::string text;     // literal characters, parenthesised values written in
    bool literal = false; // a non-blank literal character seen
    int groups = 0;       // parenthesised parts seen
    double groupValue = 0.0;
    bool hasSign = false; // prefix signs seen
    bool negative = false;

    bool started() const { return literal || groups > 0; }

    void addGroup(double value) {
        text += formatGeneral(value);
        groupValue = value;
        ++groups;
    }

    double value() const {
        double v;
        if (groups == 1 && !literal)
            v = groupValue;
        else if (groups == 0 && isNow(text))
            v = currentDayCount();
        else
            v = readLeadingNumber(text);
        // A leading sign stands for an empty left side, which counts as 0.
        if (hasSign)
            v = negative ? 0.0 - v : 0.0 + v;
        return v;
    }

    void clear() {
        text.clear();
        literal = false;
        groups = 0;
        hasSign = negative = false;
    }
};

// One level of parentheses: a sum of terms, each a product of operands.
struct NumberFrame {
    double sum = 0.0;
    char addOp = '+';
    double term = 0.0;
    bool termStarted = false;
    char mulOp = '*';
    Operand operand;

    void endOperand() {
        const double v = operand.value();
        operand.clear();
        if (!termStarted) {
            term = v;
            termStarted = true;
        } else {
            term = mulOp == '*' ? term * v : term / v;
        }
    }

    void endTerm() {
        endOperand();
        sum = addOp == '+' ? sum + term : sum - term;
        termStarted = false;
    }

    double finish() {
        endTerm();
        return sum;
    }
};

// ---------------------------------------------------------------- conditions

std::size_t findUnquoted(std::string_view text, const std::vector<char>& quoted,
                         std::string_view op) {
    for (std::size_t p = text.find(op); p != std::string_view::npos; p = text.find(op, p + 1)) {
        bool free = true;
        for (std::size_t k = 0; k < op.size(); ++k)
            free = free && !quoted[p + k];
        if (free)
            return p;
    }
    return std::string_view::npos;
}

std::string comparisonSide(std::string_view side) {
    std::string value = unquote(trimBlanks(side));
    if (equalsNoCase(value, "NOW"))
        value = formatGeneral(currentDayCount());
    return value;
}

bool comparisonValue(std::string_view text) {
    static constexpr std::string_view kOperators[] = {"<>", ">=", "<=", ">", "<", "="};
    const std::vector<char> quoted = quotedMask(text);
    for (std::string_view op : kOperators) {
        const std::size_t p = findUnquoted(text, quoted, op);
        if (p == std::string_view::npos)
            continue;
        const std::string left = comparisonSide(text.substr(0, p));
        const std::string right = comparisonSide(text.substr(p + op.size()));
        if (op == "<>")
            return left != right;
        if (op == ">=")
            return left >= right;
        if (op == "<=")
            return left <= right;
        if (op == ">")
            return left > right;
        if (op == "<")
            return left < right;
        return left == right;
    }
    const std::string_view word = trimBlanks(text);
    if (equalsNoCase(word, "true"))
        return true;
    if (equalsNoCase(word, "false"))
        return false;
    raiseCode(kBadLogicOperand);
}

// One level of parentheses: alternatives ("|") of factors ("&") of possibly
// negated comparisons. Once the outcome is decided, later comparisons of the
// level are skipped, not evaluated; parenthesised parts are always evaluated.
struct ConditionFrame {
    bool anyTrue = false;     // an earlier alternative held
    bool factorFalse = false; // an earlier factor of this alternative failed
    bool negate = false;      // odd number of prefix "!"
    bool started = false;     // a non-blank character or a group in the atom
    std::string atom;

    void endAtom() {
        if (!anyTrue && !factorFalse && comparisonValue(atom) == negate)
            factorFalse = true;
        atom.clear();
        negate = started = false;
    }

    void endAlternative() {
        endAtom();
        if (!factorFalse)
            anyTrue = true;
        factorFalse = false;
    }

    bool finish() {
        endAlternative();
        return anyTrue;
    }
};

} // namespace

std::string unquote(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return std::string(text.substr(1, text.size() - 2));
    return std::string(text);
}

double numberValue(std::string_view text) {
    const std::vector<char> paired = pairedParentheses(text, nullptr);
    std::vector<NumberFrame> frames(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        NumberFrame& frame = frames.back();
        Operand& operand = frame.operand;
        if (paired[i] && c == '(') {
            frames.emplace_back();
        } else if (paired[i] && c == ')') {
            const double value = frame.finish();
            frames.pop_back();
            frames.back().operand.addGroup(value);
        } else if (c == '+' || c == '-') {
            if (!operand.started()) {
                operand.hasSign = true;
                operand.negative ^= c == '-';
            } else if (operand.groups == 0 && i + 1 < text.size() && isDigit(text[i + 1]) &&
                       endsInExponentMark(operand.text)) {
                operand.text += c;
            } else {
                frame.endTerm();
                frame.addOp = c;
            }
        } else if (c == '*' || c == '/') {
            frame.endOperand();
            frame.mulOp = c;
        } else {
            operand.text += c;
            operand.literal = operand.literal || !isBlank(c);
        }
    }
    return frames.front().finish();
}

bool truthValue(std::string_view text) {
    const std::vector<char> quoted = quotedMask(text);
    const std::vector<char> paired = pairedParentheses(text, &quoted);
    std::vector<ConditionFrame> frames(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        ConditionFrame& frame = frames.back();
        if (quoted[i]) {
            frame.atom += c;
            frame.started = true;
        } else if (paired[i] && c == '(') {
            frames.emplace_back();
        } else if (paired[i] && c == ')') {
            const bool value = frame.finish();
            frames.pop_back();
            frames.back().atom += value ? "true" : "false";
            frames.back().started = true;
        } else if (c == '|') {
            frame.endAlternative();
        } else if (c == '&') {
            frame.endAtom();
        } else if (c == '!' && !frame.started) {
            frame.negate = !frame.negate;
        } else {
            frame.atom += c;
            frame.started = frame.started || !isBlank(c);
        }
    }
    return frames.front().finish();
}

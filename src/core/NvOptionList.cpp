/*
 * Does the look-ups and conversions of NvOptionList. Its entries are the rows of the referenced
 * static table followed by the owned copies that appendRows adds, and item() shows both as one
 * index range. Texts compare exactly or with ASCII-only case folding. In the prefix kind an entry
 * matches when its text or value starts the input, and the conversions carry the rest of the input
 * across.
 */
#include "core/NvOptionList.h"

#include <charconv>
#include <stdexcept>

namespace {

char foldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i]))
            return false;
    return true;
}

// A whole text as a signed 32-bit decimal number (an optional sign, digits).
bool parseInt32(std::string_view text, std::int32_t& out) {
    // from_chars takes '-' but not '+', so a '+' is removed here and must be followed by a digit:
    // "+12" gives 12, while "+" and "+-5" fail.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9')
            return false;
    }
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be read and must fit in 32 bits: "12a" fails, and "2147483648" fails as
    // out of range.
    return ec == std::errc() && ptr == end;
}

std::string_view viewOf(const char* text) {
    // A null row pointer reads as an empty text.
    return text ? std::string_view(text) : std::string_view();
}

} // namespace

void NvOptionList::appendRows(const NvOptionEntry* rows, int count) {
    if (kind_ != IntegerValues)
        throw std::invalid_argument("an integer option table cannot extend a text option list");
    // A count of zero or less appends nothing; clamping it keeps reserve from getting a huge size.
    owned_.reserve(owned_.size() + static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        owned_.push_back({rows[i].value, {}, std::string(viewOf(rows[i].text))});
}

void NvOptionList::appendRows(const NvOptionTextEntry* rows, int count) {
    if (kind_ == IntegerValues)
        throw std::invalid_argument("a text option table cannot extend an integer option list");
    owned_.reserve(owned_.size() + static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i)
        owned_.push_back(
            {0, std::string(viewOf(rows[i].value)), std::string(viewOf(rows[i].text))});
}

NvOptionItem NvOptionList::item(int index) const {
    if (index < 0 || index >= count())
        return {};
    // Table rows come before owned rows. textTable_ is used when intTable_ is null; an
    // empty-constructed list has tableCount_ 0, so this branch is never taken for it.
    if (index < tableCount_) {
        if (intTable_)
            return {intTable_[index].value, {}, viewOf(intTable_[index].text)};
        return {0, viewOf(textTable_[index].value), viewOf(textTable_[index].text)};
    }
    const OwnedItem& o = owned_[static_cast<std::size_t>(index - tableCount_)];
    return {o.value, o.valueText, o.text};
}

bool NvOptionList::textsEqual(std::string_view a, std::string_view b) const {
    return caseSensitive_ ? a == b : equalIgnoringAsciiCase(a, b);
}

bool NvOptionList::hasPrefix(std::string_view input, std::string_view prefix) const {
    return input.size() >= prefix.size() && textsEqual(input.substr(0, prefix.size()), prefix);
}

int NvOptionList::findByText(std::string_view text) const {
    const int n = count();
    for (int i = 0; i < n; ++i) {
        std::string_view entry = item(i).text;
        // The first match wins. In the prefix kind, entries "A" then "AB" with input "ABC" give
        // "A", and an entry with an empty text matches every input.
        if (kind_ == PrefixValues ? hasPrefix(text, entry) : textsEqual(text, entry))
            return i;
    }
    return -1;
}

int NvOptionList::findByValue(std::string_view valueText) const {
    const int n = count();
    if (kind_ == IntegerValues) {
        // "(NULL)" and any other text that is not a number match nothing.
        std::int32_t value;
        if (!parseInt32(valueText, value))
            return -1;
        for (int i = 0; i < n; ++i)
            if (item(i).value == value)
                return i;
        return -1;
    }
    for (int i = 0; i < n; ++i) {
        std::string_view entry = item(i).valueText;
        if (kind_ == PrefixValues ? hasPrefix(valueText, entry) : textsEqual(valueText, entry))
            return i;
    }
    return -1;
}

int NvOptionList::selectionIndex(std::string_view text) const {
    int index = findByText(text);
    return index >= 0 ? index : findByValue(text);
}

std::string NvOptionList::valueToText(std::string_view valueText) const {
    int index = findByValue(valueText);
    if (index < 0)
        return std::string(valueText);
    NvOptionItem e = item(index);
    std::string out(e.text);
    if (kind_ == PrefixValues)
        out += valueText.substr(e.valueText.size());
    return out;
}

std::string NvOptionList::textToValue(std::string_view text) const {
    int index = findByText(text);
    if (index < 0)
        return std::string(text);
    NvOptionItem e = item(index);
    if (kind_ == IntegerValues)
        return std::to_string(e.value);
    std::string out(e.valueText);
    if (kind_ == PrefixValues)
        out += text.substr(e.text.size());
    return out;
}

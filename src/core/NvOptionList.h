// Option lists: the value set of one enumerated object as ordered (value, text)
// pairs, converting between the value sent over SNMP and the text shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One row of a static option table of integer values. A table may end with an
// empty row ({0, nullptr}); rows after it are not read.
struct NvOptionEntry {
    std::int32_t value;
    const char* text;
};

// One row of a static option table of text values (kinds 2 and 3).
struct NvOptionTextEntry {
    const char* value;
    const char* text;
};

// An entry as the look-ups see it. The views stay valid while the list lives
// and nothing is appended to it.
struct NvOptionItem {
    std::int32_t value = 0;     // kind 1
    std::string_view valueText; // kinds 2 and 3
    std::string_view text;
};

class NvOptionList {
public:
    enum Kind : std::int32_t {
        IntegerValues = 1, // value is a number
        TextValues = 2,    // value is a text, compared whole
        PrefixValues = 3,  // value and text are prefixes; the rest of the input is kept
    };

    // An empty list (entries come with append).
    constexpr explicit NvOptionList(Kind kind = IntegerValues, bool caseSensitive = false)
        : kind_(kind), caseSensitive_(caseSensitive) {}

    // A list over a static table of integer values (kind is always
    // IntegerValues). The table is referred to, not copied, so that a list over
    // static data is ready at compile time and other static tables can point
    // to it.
    template <std::size_t N>
    constexpr explicit NvOptionList(const NvOptionEntry (&table)[N],
                                    [[maybe_unused]] Kind kind = IntegerValues,
                                    bool caseSensitive = false)
        : kind_(IntegerValues), caseSensitive_(caseSensitive), intTable_(table),
          tableCount_(countRows(table, N)) {}

    // A list over a static table of text values; kind is TextValues or
    // PrefixValues.
    template <std::size_t N>
    constexpr NvOptionList(const NvOptionTextEntry (&table)[N], Kind kind,
                           bool caseSensitive = false)
        : kind_(kind == PrefixValues ? PrefixValues : TextValues), caseSensitive_(caseSensitive),
          textTable_(table), tableCount_(countRows(table, N)) {}

    // Adds the rows of a further table behind the entries (copied). The table's
    // value type must fit the list's kind, else std::invalid_argument.
    template <std::size_t N> void append(const NvOptionEntry (&table)[N]) {
        appendRows(table, countRows(table, N));
    }
    template <std::size_t N> void append(const NvOptionTextEntry (&table)[N]) {
        appendRows(table, countRows(table, N));
    }
    void appendRows(const NvOptionEntry* rows, int count);
    void appendRows(const NvOptionTextEntry* rows, int count);

    Kind kind() const { return kind_; }
    bool caseSensitive() const { return caseSensitive_; }
    int count() const { return tableCount_ + static_cast<int>(owned_.size()); }

    // The entry at a position; an empty item outside 0..count-1.
    NvOptionItem item(int index) const;

    // Index of the first entry whose text matches, or -1.
    int findByText(std::string_view text) const;
    // Index of the first entry whose value matches a value given as text, or -1.
    int findByValue(std::string_view valueText) const;
    // The item a combo box, radio group or check box shows for a text that is
    // either a display text or a value: findByText, else findByValue; -1 none.
    int selectionIndex(std::string_view text) const;

    // Display text of a value given as text; the input when no entry matches.
    std::string valueToText(std::string_view valueText) const;
    // Value (as text) of a display text; the input when no entry matches.
    std::string textToValue(std::string_view text) const;

private:
    template <typename Row> static constexpr int countRows(const Row* rows, std::size_t n) {
        int count = 0;
        while (static_cast<std::size_t>(count) < n && rows[count].text != nullptr)
            ++count;
        return count;
    }

    struct OwnedItem {
        std::int32_t value;
        std::string valueText;
        std::string text;
    };

    bool textsEqual(std::string_view a, std::string_view b) const;
    bool hasPrefix(std::string_view input, std::string_view prefix) const;

    Kind kind_;
    bool caseSensitive_;
    const NvOptionEntry* intTable_ = nullptr;
    const NvOptionTextEntry* textTable_ = nullptr;
    int tableCount_ = 0;
    std::vector<OwnedItem> owned_;
};

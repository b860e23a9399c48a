// Tables as text: the CSV and tab-separated forms that kxctl and the list
// views' Copy and Export CSV share.
#include "core/NvTableText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A field is quoted only for a comma, a double quote, a CR or an LF, and quotes inside are
// doubled. Blanks, tabs and the NUL (kept by the six-character constructor) pass unquoted.
TEST(TableText, CsvFieldsAreQuotedOnlyWhenNeeded) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"crlf\r\nend", "\"crlf\r\nend\""},
        {" spaces kept ", " spaces kept "},
        {"tab\there", "tab\there"},
        {std::string("nul\0in", 6), std::string("nul\0in", 6)},
    };
    for (const auto& [in, want] : cases)
        EXPECT_EQ(csvField(in), want) << in;
}

// CSV records end in CRLF and tab records in LF. Tab fields are never quoted, so commas, quotes
// and newlines pass unchanged. No fields and one empty field give just the line end.
TEST(TableText, RecordsJoinFieldsAndEndTheLine) {
    using Fields = std::vector<std::string>;
    const struct {
        Fields fields;
        std::string csv, tab;
    } cases[] = {
        {{"a", "b", "c"}, "a,b,c\r\n", "a\tb\tc\n"},
        // Empty cells keep their place, also at either end.
        {{"", "x", ""}, ",x,\r\n", "\tx\t\n"},
        {{""}, "\r\n", "\n"},
        {{}, "\r\n", "\n"},
        {{"10.1.0.0, mask", "say \"no\"", "two\nlines"},
         "\"10.1.0.0, mask\",\"say \"\"no\"\"\",\"two\nlines\"\r\n",
         "10.1.0.0, mask\tsay \"no\"\ttwo\nlines\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvRecord(c.fields), c.csv);
        EXPECT_EQ(tabRecord(c.fields), c.tab);
    }
}

// The header is one record like any row. An empty row list still yields it.
TEST(TableText, HeaderLineComesFirstThenEveryRow) {
    const std::vector<std::string> header = {"Index", "Description"};
    const std::vector<std::vector<std::string>> rows = {{"1", "ports, all"}, {"2", ""}};
    EXPECT_EQ(csvText(header, rows), "Index,Description\r\n1,\"ports, all\"\r\n2,\r\n");
    EXPECT_EQ(tabText(header, rows), "Index\tDescription\n1\tports, all\n2\t\n");
    EXPECT_EQ(csvText(header, {}), "Index,Description\r\n") << "an empty table keeps its header";
}

} // namespace

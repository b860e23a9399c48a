/*
 * Builds the text of a table in CSV or tab-separated form: csvText and tabText write the header
 * record and then each row, and both record builders go through one joiner that puts the separator
 * between fields, quotes each field through csvField only for CSV, and appends the line ending.
 */
#include "core/NvTableText.h"

namespace {

std::string joined(const std::vector<std::string>& fields, char separator, bool quote,
                   std::string_view end) {
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The separator goes only before the second and later fields, so an empty field list gives
        // just the line ending.
        if (i)
            s += separator;
        s += quote ? csvField(fields[i]) : fields[i];
    }
    s += end;
    return s;
}

} // namespace

std::string csvField(std::string_view text) {
    // Fields without a comma, quote, CR or LF are returned unchanged; a field a"b becomes "a""b",
    // with the quote doubled and the whole field quoted.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string s = "\"";
    for (char c : text) {
        if (c == '"')
            s += '"';
        s += c;
    }
    return s + '"';
}

std::string csvRecord(const std::vector<std::string>& fields) {
    return joined(fields, ',', true, "\r\n");
}

std::string tabRecord(const std::vector<std::string>& fields) {
    return joined(fields, '\t', false, "\n");
}

std::string csvText(const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& rows) {
    std::string s = csvRecord(header);
    for (const auto& row : rows)
        s += csvRecord(row);
    return s;
}

std::string tabText(const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& rows) {
    std::string s = tabRecord(header);
    for (const auto& row : rows)
        s += tabRecord(row);
    return s;
}

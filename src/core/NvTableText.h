// A table as text, for the clipboard, an exported file and kxctl: one record
// per line, the header line first. One home, so that the window and kxctl
// give the same bytes for the same table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// One CSV field (RFC 4180): quoted when it holds a comma, a quote or a line
// break, quotes doubled; otherwise as it is.
std::string csvField(std::string_view text);

// One CSV record: the fields joined by commas, ended by CR LF.
std::string csvRecord(const std::vector<std::string>& fields);

// One tab-separated line, ended by LF. Fields go as they are: a cell that
// holds a tab or a line break cannot be told from the separators.
std::string tabRecord(const std::vector<std::string>& fields);

// Records of a header and rows, one after the other.
std::string csvText(const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& rows);
std::string tabText(const std::vector<std::string>& header,
                    const std::vector<std::vector<std::string>>& rows);

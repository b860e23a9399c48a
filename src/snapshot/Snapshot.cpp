/*
 * Writes a Snapshot as line-oriented text, parses that text back, and compares two snapshots into
 * differences that differencesText renders. The text is the magic line, KEY<TAB>VALUE header
 * lines, then per window a bracketed path followed by either a '!' status line or its lists. Each
 * list is an optional '-- ' caption, then label/value lines or an '@' column line and index-first
 * rows. Every field goes through escaped when written and unescaped when read, so no value can
 * split a line or a field. compareSnapshots matches windows by path, lists by position, rows by
 * index and columns by label.
 */
#include "snapshot/Snapshot.h"

#include "core/Oids.h"

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace {

constexpr std::string_view kMagic = "# crestline snapshot 1";
constexpr std::string_view kTableHeader = "@";

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Backslash escapes for what would break a line or a field.
std::string escaped(const std::string& s) {
    std::string out;
    // Iterating as unsigned char keeps bytes 0x80 and above out of the control test, so they are
    // copied unchanged; e.g. byte 0x01 becomes \x01 and a tab becomes \t.
    for (unsigned char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\n')
            out += "\\n";
        else if (c < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
    return out;
}

// Reverses escaped; line is used only for the SnapshotFormatError thrown on a trailing backslash,
// a \x without exactly two hex digits, or any other escape letter.
std::string unescaped(std::string_view s, int line) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size())
            throw SnapshotFormatError{line, "a line ends in a backslash"};
        switch (s[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'x': {
            // substr clamps at the end, so a field ending in "\x4" yields one digit and fails the
            // size test; strtol must also consume both characters, leaving *end at the terminator.
            const std::string hex(s.substr(i + 1, 2));
            char* end = nullptr;
            const long v = std::strtol(hex.c_str(), &end, 16);
            if (hex.size() != 2 || *end)
                throw SnapshotFormatError{line, "a bad \\x escape"};
            out += static_cast<char>(v);
            i += 2;
            break;
        }
        default:
            throw SnapshotFormatError{line, "an unknown escape"};
        }
    }
    return out;
}

// Splits at every raw tab and unescapes each piece, so a line with no tab is one field and a
// trailing tab adds an empty last field; e.g. a<TAB>b<TAB> gives a, b and an empty string.
std::vector<std::string> fields(std::string_view line, int number) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        out.push_back(unescaped(line.substr(start, tab - start), number));
        if (tab == std::string_view::npos)
            return out;
        start = tab + 1;
    }
}

void writeFields(std::string& out, const std::vector<std::string>& f) {
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (i)
            out += '\t';
        out += escaped(f[i]);
    }
    out += '\n';
}

// Pairs labels with values up to the shorter of the two; e.g. labels Port, Speed with values 1,
// 100 give "Port=1, Speed=100".
std::string rowSummary(const std::vector<std::string>& labels, const SnapshotRow& row) {
    std::string s;
    for (std::size_t i = 0; i < labels.size() && i < row.values.size(); ++i)
        s += (i ? ", " : "") + labels[i] + "=" + row.values[i];
    return s;
}

// An empty status means the window was read, so status differences show it as read.
std::string statusOrRead(const std::string& status) {
    return status.empty() ? "read" : status;
}

// Takes the caption from a's list. Scalar lists report only labels present on both sides with
// different values; a label on one side only gives nothing. Table lists match rows by index and
// columns by label, so reordered columns still compare value to value.
void compareLists(const std::string& window, const SnapshotList& a, const SnapshotList& b,
                  std::vector<SnapshotDifference>& out) {
    using Kind = SnapshotDifference::Kind;
    const std::string& list = a.caption;
    if (!a.table) {
        // Built from a range, the map keeps the first value of a label that repeats in b.
        std::map<std::string, std::string> after(b.scalars.begin(), b.scalars.end());
        for (const auto& [label, value] : a.scalars) {
            auto it = after.find(label);
            if (it != after.end() && it->second != value)
                out.push_back({window, Kind::Changed, list, {}, label, value, it->second});
        }
        return;
    }
    std::map<std::string, std::size_t> columnOfB;
    for (std::size_t i = 0; i < b.labels.size(); ++i)
        columnOfB.emplace(b.labels[i], i);
    std::map<std::string, const SnapshotRow*> rowsOfB;
    for (const SnapshotRow& r : b.rows)
        rowsOfB.emplace(r.index, &r);
    std::set<std::string> seen;
    for (const SnapshotRow& ra : a.rows) {
        seen.insert(ra.index);
        auto it = rowsOfB.find(ra.index);
        if (it == rowsOfB.end()) {
            out.push_back(
                {window, Kind::Removed, list, ra.index, {}, rowSummary(a.labels, ra), {}});
            continue;
        }
        const SnapshotRow& rb = *it->second;
        for (std::size_t i = 0; i < a.labels.size() && i < ra.values.size(); ++i) {
            auto col = columnOfB.find(a.labels[i]);
            if (col == columnOfB.end() || col->second >= rb.values.size())
                continue;
            if (ra.values[i] != rb.values[col->second])
                out.push_back({window, Kind::Changed, list, ra.index, a.labels[i], ra.values[i],
                               rb.values[col->second]});
        }
    }
    // Rows of b whose index a lacks are added in b's order, after every change and removal of the
    // list.
    for (const SnapshotRow& rb : b.rows)
        if (!seen.count(rb.index))
            out.push_back({window, Kind::Added, list, rb.index, {}, {}, rowSummary(b.labels, rb)});
}

// Who the device is compares like a window's values; where and when it was
// read, and by which program, do not.
void compareHeaders(const Snapshot& a, const Snapshot& b, std::vector<SnapshotDifference>& out) {
    using Kind = SnapshotDifference::Kind;
    const auto compared = [](const std::string& key) {
        return key != "device" && key != "time" && key != "program";
    };
    // Holds b's compared keys; each key that a also has is erased when met, so only keys unique to
    // b remain for the additions.
    std::map<std::string, std::string> after;
    for (const auto& [key, value] : b.header)
        if (compared(key))
            after.emplace(key, value);
    for (const auto& [key, value] : a.header) {
        if (!compared(key))
            continue;
        auto it = after.find(key);
        if (it == after.end())
            out.push_back({kHeaderWindow, Kind::Removed, {}, {}, key, value, {}});
        else if (it->second != value)
            out.push_back({kHeaderWindow, Kind::Changed, {}, {}, key, value, it->second});
        // Because of this erase, a key repeated in a finds no match the second time and is
        // reported as removed.
        if (it != after.end())
            after.erase(it);
    }
    // What only the second has, in its own order.
    for (const auto& [key, value] : b.header)
        if (after.count(key))
            out.push_back({kHeaderWindow, Kind::Added, {}, {}, key, {}, value});
}

} // namespace

// Counters, 64-bit counters and time-ticks are always volatile, a gauge only when read-only; any
// other syntax is volatile only if its OID equals one of the listed strings exactly.
bool isVolatileVariable(const NvSNMPVarDesc& d) {
    switch (d.syntax) {
    case SYNTAX_COUNTER:
    case SYNTAX_COUNTER64:
    case SYNTAX_TIMETICKS:
        return true;
    case SYNTAX_GUAGE:
        return d.access == ACCESS_READONLY;
    default:
        break;
    }
    // What the LEDs show (the octets, a port's link), the clock and the
    // engine's seconds change while one looks at them.
    static constexpr std::array kMoving = {
        std::string_view(oids::kMgmtFrontPanelLedStatus),
        std::string_view(oids::kPortInfoLinkStatus),
        std::string_view(oids::kPortInfoNwayStatus),
        std::string_view("1.3.6.1.4.1.99321.12.10.2"), // the current time
        std::string_view("1.3.6.1.6.3.10.2.1.3"),      // snmpEngineTime
    };
    for (std::string_view oid : kMoving)
        if (oid == d.oid)
            return true;
    return false;
}

bool isVolatileWindow(const CatalogueEntry& entry) {
    const std::string caption = designedCaption(entry);
    return contains(caption, "Statistics") || contains(caption, "Utilization");
}

// Only octet and display strings can be secret, and a null label counts as empty. The label must
// end in " Key", leading space included, or contain one of the other words; e.g. "Auth Key"
// matches but "Keyboard" does not.
bool isSecretVariable(const NvSNMPVarDesc& d) {
    if (d.syntax != SYNTAX_OCTETSTR && d.syntax != SYNTAX_DISPLAYSTR)
        return false;
    const std::string_view label = d.label ? d.label : "";
    return (label.size() >= 4 && label.substr(label.size() - 4) == " Key") ||
           contains(label, "Key Change") || contains(label, "Password") ||
           contains(label, "Community") || contains(label, "Secret");
}

// Header pairs, windows, lists and rows are written in the order they are held; nothing is sorted.
std::string snapshotText(const Snapshot& s) {
    std::string out(kMagic);
    out += '\n';
    for (const auto& [key, value] : s.header)
        writeFields(out, {key, value});
    for (const SnapshotWindow& w : s.windows) {
        out += "\n[" + escaped(w.path) + "]\n";
        // A window with a status is written without its lists, even if it holds some.
        if (!w.status.empty()) {
            out += "!" + escaped(w.status) + "\n";
            continue;
        }
        for (const SnapshotList& l : w.lists) {
            if (!l.caption.empty())
                out += "-- " + escaped(l.caption) + "\n";
            if (!l.table) {
                for (const auto& [label, value] : l.scalars)
                    writeFields(out, {label, value});
                continue;
            }
            std::vector<std::string> head = {std::string(kTableHeader)};
            head.insert(head.end(), l.labels.begin(), l.labels.end());
            writeFields(out, head);
            for (const SnapshotRow& r : l.rows) {
                std::vector<std::string> f = {r.index};
                f.insert(f.end(), r.values.begin(), r.values.end());
                writeFields(out, f);
            }
        }
    }
    return out;
}

// Keeps pointers to the current window and list; lines before the first bracketed line are header
// pairs. Each pointer is taken again after every push_back, since growing a vector may move its
// elements.
Snapshot parseSnapshot(const std::string& text) {
    Snapshot s;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    if (!std::getline(in, line) || line != kMagic)
        throw SnapshotFormatError{1, "not a snapshot file"};
    ++number;
    SnapshotWindow* window = nullptr;
    SnapshotList* list = nullptr;
    auto newList = [&](const std::string& caption) {
        window->lists.push_back({});
        list = &window->lists.back();
        list->caption = caption;
    };
    while (std::getline(in, line)) {
        ++number;
        // Drops a carriage return so files with CRLF endings parse the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        // Opening a window also ends any current list.
        if (line.front() == '[' && line.back() == ']') {
            s.windows.push_back({});
            window = &s.windows.back();
            window->path = unescaped(std::string_view(line).substr(1, line.size() - 2), number);
            list = nullptr;
            continue;
        }
        if (!window) {
            const auto f = fields(line, number);
            if (f.size() != 2)
                throw SnapshotFormatError{number, "a header line is KEY<TAB>VALUE"};
            s.header.emplace_back(f[0], f[1]);
            continue;
        }
        if (line.front() == '!') {
            window->status = unescaped(std::string_view(line).substr(1), number);
            continue;
        }
        if (line.rfind("-- ", 0) == 0) {
            newList(unescaped(std::string_view(line).substr(3), number));
            continue;
        }
        auto f = fields(line, number);
        // A column line reuses the current list only when a caption just opened it and it is still
        // empty.
        if (f.front() == kTableHeader) {
            // A list the caption line opened, or a new one.
            if (!list || list->table || !list->scalars.empty())
                newList({});
            // Labels are every field after '@'; later rows are not checked against their count.
            list->table = true;
            list->labels.assign(f.begin() + 1, f.end());
            continue;
        }
        // A value line with no open list, e.g. straight after a window line, starts an uncaptioned
        // list.
        if (!list)
            newList({});
        if (list->table) {
            SnapshotRow r{f.front(), {f.begin() + 1, f.end()}};
            list->rows.push_back(std::move(r));
        } else {
            if (f.size() != 2)
                throw SnapshotFormatError{number, "a value line is LABEL<TAB>VALUE"};
            list->scalars.emplace_back(f[0], f[1]);
        }
    }
    return s;
}

// Header differences come first, then a's windows in a's order, then windows only b has. A window
// missing on one side, or with a different status, gives one Status difference and its lists are
// not compared; otherwise lists pair by position and any beyond the shorter count are ignored.
std::vector<SnapshotDifference> compareSnapshots(const Snapshot& a, const Snapshot& b) {
    using Kind = SnapshotDifference::Kind;
    std::vector<SnapshotDifference> out;
    compareHeaders(a, b, out);
    std::map<std::string, const SnapshotWindow*> windowsOfB;
    for (const SnapshotWindow& w : b.windows)
        windowsOfB.emplace(w.path, &w);
    std::set<std::string> seen;
    for (const SnapshotWindow& wa : a.windows) {
        seen.insert(wa.path);
        auto it = windowsOfB.find(wa.path);
        if (it == windowsOfB.end()) {
            // "missing" stands on the side without the window; e.g. a read window only in a gives
            // read -> missing.
            out.push_back({wa.path, Kind::Status, {}, {}, {}, statusOrRead(wa.status), "missing"});
            continue;
        }
        const SnapshotWindow& wb = *it->second;
        if (wa.status != wb.status) {
            out.push_back({wa.path,
                           Kind::Status,
                           {},
                           {},
                           {},
                           statusOrRead(wa.status),
                           statusOrRead(wb.status)});
            continue;
        }
        for (std::size_t i = 0; i < wa.lists.size() && i < wb.lists.size(); ++i)
            compareLists(wa.path, wa.lists[i], wb.lists[i], out);
    }
    for (const SnapshotWindow& wb : b.windows)
        if (!seen.count(wb.path))
            out.push_back({wb.path, Kind::Status, {}, {}, {}, "missing", statusOrRead(wb.status)});
    return out;
}

const char* kindText(SnapshotDifference::Kind kind) {
    switch (kind) {
    case SnapshotDifference::Kind::Changed:
        return "changed";
    case SnapshotDifference::Kind::Added:
        return "added";
    case SnapshotDifference::Kind::Removed:
        return "removed";
    case SnapshotDifference::Kind::Status:
        return "status";
    }
    return "";
}

// Starts a heading whenever a difference's window differs from the one before, so a window that
// recurs after another gets a second heading. e.g. a table change prints "  Ports: row 1.5 Speed:
// 100 -> 1000".
std::string differencesText(const std::vector<SnapshotDifference>& diffs) {
    using Kind = SnapshotDifference::Kind;
    std::string out;
    const std::string* window = nullptr;
    for (const SnapshotDifference& d : diffs) {
        if (!window || *window != d.window) {
            out += "[" + d.window + "]\n";
            window = &d.window;
        }
        out += "  ";
        if (!d.list.empty())
            out += d.list + ": ";
        switch (d.kind) {
        case Kind::Status:
            out += "status: " + d.before + " -> " + d.after;
            break;
        case Kind::Changed:
            if (!d.index.empty())
                out += "row " + d.index + " ";
            out += d.label + ": " + d.before + " -> " + d.after;
            break;
        case Kind::Added:
            // Header and scalar entries have no index and show their label; table rows show "row"
            // and the index.
            out += "+ " + (d.index.empty() ? d.label : "row " + d.index) + ": " + d.after;
            break;
        case Kind::Removed:
            out += "- " + (d.index.empty() ? d.label : "row " + d.index) + ": " + d.before;
            break;
        }
        out += '\n';
    }
    return out;
}

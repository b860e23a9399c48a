// The device profile reader: a line-based text format (see sim/README.md).
#include "Mib.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace kxsim {

namespace fs = std::filesystem;

namespace {

// A field of a profile line with its quotes removed; `quoted` is set when any part of it was
// quoted, which lets a quoted "=" or ":" count as a value and not as a separator.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits at whitespace outside quotes. A '#' only at the start of a field ends the line; one
// inside a field is kept. A quoted part joins any unquoted characters next to it, so a"b c"d is
// one quoted field holding ab cd. Inside quotes a backslash takes the next character literally.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i >= line.size() || line[i] == '#')
            break;
        Token t;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
            if (line[i] == '"') {
                t.quoted = true;
                ++i;
                while (i < line.size() && line[i] != '"') {
                    if (line[i] == '\\' && i + 1 < line.size())
                        ++i;
                    t.text += line[i++];
                }
                // A missing closing quote throws invalid_argument, which parseFile turns into a
                // file:line error.
                if (i >= line.size())
                    throw std::invalid_argument("unterminated quote");
                ++i;
            } else {
                t.text += line[i++];
            }
        }
        out.push_back(t);
    }
    return out;
}

// std::stoi stops at the first non-digit, so `used` is compared with the length to reject "12x".
// Overflow or no digits make stoi throw, and that too gets the file and line from parseFile.
int toInt(const std::string& s) {
    std::size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size())
        throw std::invalid_argument("not a number: " + s);
    return v;
}

double toDouble(const std::string& s) {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size())
        throw std::invalid_argument("not a number: " + s);
    return v;
}

// "1..5,7" or "1-3" -> ranges
std::vector<std::pair<int64_t, int64_t>> parseRanges(const std::string& s) {
    // Each comma-separated part is one number or lo..hi. An empty string gives no ranges, and a
    // trailing comma ends the loop because i passes the end.
    std::vector<std::pair<int64_t, int64_t>> out;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t comma = s.find(',', i);
        if (comma == std::string::npos)
            comma = s.size();
        std::string part = s.substr(i, comma - i);
        std::size_t dots = part.find("..");
        if (dots == std::string::npos)
            out.emplace_back(std::stoll(part), std::stoll(part));
        else
            out.emplace_back(std::stoll(part.substr(0, dots)), std::stoll(part.substr(dots + 2)));
        i = comma + 1;
    }
    return out;
}

// Splits at the first '=', so the value may itself contain '='. The whole field's quoted flag goes
// with the value, e.g. default="a b" gives key default and quoted value a b.
std::pair<std::string, Token> keyValue(const Token& t) {
    std::size_t eq = t.text.find('=');
    if (eq == std::string::npos)
        throw std::invalid_argument("expected key=value: " + t.text);
    return {t.text.substr(0, eq), Token{t.text.substr(eq + 1), t.quoted}};
}

// Read-create maps to ReadWrite: whether a row can be created is decided by the table's rowstatus
// or status directive, not by access.
Access parseAccess(const std::string& s) {
    if (s == "ro" || s == "read-only")
        return Access::ReadOnly;
    if (s == "rw" || s == "read-write" || s == "rc" || s == "read-create")
        return Access::ReadWrite;
    if (s == "na" || s == "not-accessible")
        return Access::NotAccessible;
    throw std::invalid_argument("unknown access: " + s);
}

// Any "${" marks a template, which is evaluated at every read instead of once at load.
bool isLive(const std::string& s) {
    return s.find("${") != std::string::npos;
}

} // namespace

// Sets name ports, units, columns and enumeration values; one beyond this
// is a typo, not a device.
constexpr long long kMaxSetNumbers = 65536;

// "1-6,9,45" -> {1..6, 9, 45}
std::set<int> parseNumberSet(const std::string& s) {
    // The dash is looked for from position 1, so a leading minus is a sign: "-3" is the number -3,
    // and "-3-2" is -3 through 2. A part with hi below lo, such as "9-5", adds nothing and gives
    // an empty set when it stands alone.
    std::set<int> out;
    long long count = 0;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t comma = s.find(',', i);
        if (comma == std::string::npos)
            comma = s.size();
        std::string part = s.substr(i, comma - i);
        std::size_t dash = part.find('-', 1);
        int lo = toInt(dash == std::string::npos ? part : part.substr(0, dash));
        int hi = dash == std::string::npos ? lo : toInt(part.substr(dash + 1));
        // The count sums the sizes of all ranges, repeats included, in long long so hi - lo + 1
        // cannot overflow int. "1-70000" throws before anything is inserted.
        if (hi >= lo && (count += static_cast<long long>(hi) - lo + 1) > kMaxSetNumbers)
            throw std::invalid_argument("more than " + std::to_string(kMaxSetNumbers) +
                                        " numbers in " + s);
        // A long long loop variable lets a range ending at INT_MAX end instead of wrapping.
        for (long long v = lo; v <= hi; ++v)
            out.insert(static_cast<int>(v));
        i = comma + 1;
    }
    return out;
}

// A friend of Mib that fills the Mib's private stores directly. `table_` is the table opened by
// `table` and not yet closed by `end`, and every column, index, row and table-rule directive needs
// it.
class ProfileParser {
public:
    explicit ProfileParser(Mib& mib) : mib_(mib) {}

    // Each line is tokenized and dispatched in order. A runtime_error is rethrown unchanged
    // because it already names its place (an included file's line, or an unreadable file). Any
    // other exception gets this file and line added. Includes reuse this parser, so a table left
    // open carries across files, and only the top file must close it.
    void parseFile(const fs::path& file) {
        std::ifstream in(file);
        if (!in)
            throw std::runtime_error("cannot read profile " + file.string());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            try {
                parseLine(file, tokenize(line));
            } catch (const std::runtime_error&) {
                throw;
            } catch (const std::exception& e) {
                throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " +
                                         e.what());
            }
        }
        if (table_ && file == top_)
            throw std::runtime_error(file.string() + ": table " + table_->name + " without end");
    }

    // Must be called before parseFile, or the check for a table without end never matches a file.
    void setTop(const fs::path& p) { top_ = p; }

private:
    void parseLine(const fs::path& file, const std::vector<Token>& t) {
        if (t.empty())
            return;
        const std::string& cmd = t[0].text;
        if (cmd == "include") {
            need(t, 2);
            // The included path is relative to the directory of the file that includes it, not to
            // the working directory.
            parseFile(file.parent_path() / t[1].text);
        } else if (cmd == "system") {
            need(t, 3);
            static const std::set<std::string> allowed = {"sysDescr", "sysObjectID", "sysContact",
                                                          "sysName",  "sysLocation", "sysServices"};
            // Only these six system objects are accepted; each becomes one "name value" line of
            // agent configuration.
            if (!allowed.count(t[1].text))
                throw std::invalid_argument("unknown system object " + t[1].text);
            // The library takes the rest of the line as the value.
            for (char c : t[2].text)
                if (static_cast<unsigned char>(c) < 32)
                    throw std::invalid_argument("control character in " + t[1].text);
            std::string v = t[2].text;
            // sysObjectID is parsed and written again, so a malformed OID fails here with its line
            // number and goes out with a leading dot.
            if (t[1].text == "sysObjectID")
                v = "." + formatOid(parseOid(v));
            mib_.agentConfig_.push_back(t[1].text + " " + v);
        } else if (cmd == "model") {
            parseModel(t);
        } else if (cmd == "unit") {
            parseUnit(t);
        } else if (cmd == "unit-rows") {
            need(t, 2);
            if (t[1].text != "id" && t[1].text != "slot")
                throw std::invalid_argument("unit-rows takes id or slot");
            // Refused once unitRowUsed_ is set, so rows already built from ${unitrow} and later
            // rows all use one placement.
            if (mib_.unitRowUsed_)
                throw std::invalid_argument("unit-rows after a table that uses ${unitrow}");
            mib_.unitRowsAtSlot_ = t[1].text == "slot";
        } else if (cmd == "admin") {
            need(t, 4);
            // Fields are the entry OID, the column and the value that means down; they are stored
            // without further checks.
            mib_.adminRules_.push_back(AdminRule{
                parseOid(t[1].text), static_cast<uint32_t>(toInt(t[2].text)), toInt(t[3].text)});
        } else if (cmd == "flap") {
            parseFlap(t);
        } else if (cmd == "scalar") {
            parseScalar(t);
        } else if (cmd == "table") {
            need(t, 2);
            if (table_)
                throw std::invalid_argument("table inside table");
            // The store owns the table and the list keeps profile order. The raw pointer in table_
            // stays valid while the unique_ptr moves. Without a name, the OID text is used.
            auto tb = std::make_unique<Table>();
            tb->entry = parseOid(t[1].text);
            tb->name = t.size() > 2 ? t[2].text : t[1].text;
            table_ = tb.get();
            mib_.tableStore_.push_back(std::move(tb));
            mib_.tableList_.push_back(table_);
        } else if (cmd == "end") {
            inTable();
            // A table needs at least one index part, since rows are keyed by their encoded index.
            if (table_->index.empty())
                throw std::invalid_argument("table " + table_->name + " has no index");
            table_ = nullptr;
        } else if (cmd == "column") {
            inTable();
            // Columns and indexes must precede the rows, because newRow fills cells from the
            // columns and encodeIndex uses the index parts.
            noRowsYet();
            need(t, 5);
            uint32_t n = static_cast<uint32_t>(toInt(t[1].text));
            // Column 0 is refused because IndexPart uses column 0 to mean an index that is no
            // column.
            if (n == 0 || table_->columns.count(n))
                throw std::invalid_argument("bad or repeated column " + t[1].text);
            table_->columns[n] = parseDef(t, 2);
        } else if (cmd == "index") {
            inTable();
            noRowsYet();
            need(t, 2);
            IndexPart p;
            std::size_t opt = 2;
            // "-" declares an index that is no column and names its type. Otherwise the column's
            // type and fixed length are inherited, and the implied and size= options below may
            // override them.
            if (t[1].text == "-") {
                need(t, 3);
                auto type = parseType(t[2].text);
                if (!type)
                    throw std::invalid_argument("unknown type " + t[2].text);
                p.type = *type;
                opt = 3;
            } else {
                p.column = static_cast<uint32_t>(toInt(t[1].text));
                auto it = table_->columns.find(p.column);
                if (it == table_->columns.end())
                    throw std::invalid_argument("index column " + t[1].text + " not declared");
                p.type = it->second.type;
                p.fixedLength = it->second.fixedLength;
            }
            for (; opt < t.size(); ++opt) {
                if (t[opt].text == "implied") {
                    p.implied = true;
                } else {
                    auto [k, v] = keyValue(t[opt]);
                    if (k != "size")
                        throw std::invalid_argument("unknown index option " + k);
                    p.fixedLength = toInt(v.text);
                }
            }
            table_->index.push_back(p);
        } else if (cmd == "rowstatus") {
            inTable();
            need(t, 2);
            // The rowstatus/status exclusion is checked in both directives, so either order of
            // declaration is refused.
            if (table_->statusColumn)
                throw std::invalid_argument("a table has a rowstatus or a status, not both");
            table_->rowStatus = static_cast<uint32_t>(toInt(t[1].text));
            if (!table_->columns.count(table_->rowStatus))
                throw std::invalid_argument("rowstatus column not declared");
        } else if (cmd == "status") {
            // status N create=V[,V...] [delete=V]: a status column that is no RowStatus
            inTable();
            need(t, 3);
            table_->statusColumn = static_cast<uint32_t>(toInt(t[1].text));
            if (!table_->columns.count(table_->statusColumn))
                throw std::invalid_argument("status column not declared");
            if (table_->rowStatus)
                throw std::invalid_argument("a table has a rowstatus or a status, not both");
            for (std::size_t i = 2; i < t.size(); ++i) {
                auto [k, v] = keyValue(t[i]);
                // Several create= options accumulate into one set, while a repeated delete= keeps
                // the last value.
                if (k == "create")
                    for (int n : parseNumberSet(v.text))
                        table_->createValues.insert(n);
                else if (k == "delete")
                    table_->deleteValue = toInt(v.text);
                else
                    throw std::invalid_argument("unknown status option " + k);
            }
            if (table_->createValues.empty())
                throw std::invalid_argument("status without create=");
        } else if (cmd == "disjoint") {
            // disjoint A B: octet-string columns A and B share no set bit in a row
            inTable();
            need(t, 3);
            const auto a = static_cast<uint32_t>(toInt(t[1].text));
            const auto b = static_cast<uint32_t>(toInt(t[2].text));
            // Both columns must already be declared as octet strings, because the rule compares
            // their bits.
            for (uint32_t c : {a, b}) {
                auto it = table_->columns.find(c);
                if (it == table_->columns.end() || it->second.type != Type::OctetString)
                    throw std::invalid_argument("disjoint needs two octet-string columns");
            }
            table_->disjoint.emplace_back(a, b);
        } else if (cmd == "parent") {
            // parent ENTRY-OID: rows are made only under a row of that table
            inTable();
            need(t, 2);
            // The parent OID is stored as given; nothing here checks that such a table exists.
            table_->parent = parseOid(t[1].text);
        } else if (cmd == "allow") {
            // allow COL if [parent.]OTHER=V[,V...]: COL is written only while
            // OTHER holds one of the values
            inTable();
            need(t, 4);
            if (t[2].text != "if")
                throw std::invalid_argument("allow COL if [parent.]COL=VALUES");
            Table::Allow a;
            a.column = static_cast<uint32_t>(toInt(t[1].text));
            auto [k, v] = keyValue(t[3]);
            // rfind at position 0 tests for the "parent." prefix, and substr(7) strips those seven
            // characters, so parent.3=1,2 gives other 3 and values {1, 2}.
            a.ofParent = k.rfind("parent.", 0) == 0;
            if (a.ofParent && !table_->parent)
                throw std::invalid_argument("allow on parent. needs a parent first");
            a.other = static_cast<uint32_t>(toInt(a.ofParent ? k.substr(7) : k));
            for (int n : parseNumberSet(v.text))
                a.values.insert(n);
            // Only this table's columns are checked; a parent column is not, because the parent
            // table is not looked up here.
            if (!table_->columns.count(a.column) ||
                (!a.ofParent && !table_->columns.count(a.other)))
                throw std::invalid_argument("allow names an undeclared column");
            table_->allows.push_back(std::move(a));
        } else if (cmd == "relation") {
            // relation A <=|>= K B C: integer scalar A against K x (B + C)
            need(t, 6);
            if (table_)
                throw std::invalid_argument("relation inside a table");
            Relation r;
            r.a = parseOid(t[1].text);
            if (t[2].text != "<=" && t[2].text != ">=")
                throw std::invalid_argument("relation takes <= or >=");
            r.atMost = t[2].text == "<=";
            r.k = toInt(t[3].text);
            r.b = parseOid(t[4].text);
            r.c = toInt(t[5].text);
            // A trailing .0 is dropped, as for scalars. Both OIDs must name Integer scalars
            // already declared, so relations go after their scalars.
            for (Oid* o : {&r.a, &r.b}) {
                if (o->size() > 1 && o->back() == 0)
                    o->pop_back();
                bool found = false;
                for (const Scalar* x : mib_.scalarList_)
                    found = found || (x->oid == *o && x->def.type == Type::Integer);
                if (!found)
                    throw std::invalid_argument(
                        "relation needs two integer scalars declared before it");
            }
            mib_.relations_.push_back(r);
        } else if (cmd == "row" || cmd == "rows") {
            inTable();
            parseRows(t, cmd == "rows");
        } else {
            throw std::invalid_argument("unknown directive " + cmd);
        }
    }

    // Counts fields including the directive itself; parseLine has already returned on an empty
    // line, so t[0] exists.
    static void need(const std::vector<Token>& t, std::size_t n) {
        if (t.size() < n)
            throw std::invalid_argument("too few fields for " + t[0].text);
    }
    void inTable() const {
        if (!table_)
            throw std::invalid_argument("outside a table");
    }
    void noRowsYet() const {
        if (!table_->rows.empty())
            throw std::invalid_argument("columns and indexes come before the rows");
    }

    // NAME TYPE ACCESS [enum=..] [range=..] [size=..] [default=..]
    ObjectDef parseDef(const std::vector<Token>& t, std::size_t at) {
        ObjectDef d;
        d.name = t[at].text;
        auto type = parseType(t[at + 1].text);
        if (!type)
            throw std::invalid_argument("unknown type " + t[at + 1].text);
        d.type = *type;
        d.access = parseAccess(t[at + 2].text);
        for (std::size_t i = at + 3; i < t.size() && t[i].text != "="; ++i) {
            auto [k, v] = keyValue(t[i]);
            if (k == "enum") {
                // 1:enabled,2:disabled or 1,2,3 or 1-3
                std::size_t j = 0;
                const std::string& s = v.text;
                while (j < s.size()) {
                    std::size_t comma = s.find(',', j);
                    if (comma == std::string::npos)
                        comma = s.size();
                    std::string part = s.substr(j, comma - j);
                    std::size_t colon = part.find(':');
                    if (colon != std::string::npos) {
                        int64_t n = std::stoll(part.substr(0, colon));
                        d.constraint.labels[part.substr(colon + 1)] = n;
                        d.constraint.values.emplace_back(n, n);
                    } else {
                        for (int n : parseNumberSet(part))
                            d.constraint.values.emplace_back(n, n);
                    }
                    j = comma + 1;
                }
            } else if (k == "range") {
                auto r = parseRanges(v.text);
                // Ranges are appended to the same list as enum values, so enum= and range= on one
                // object allow the union of both.
                d.constraint.values.insert(d.constraint.values.end(), r.begin(), r.end());
            } else if (k == "size" && v.text == "portlist") {
                d.portList = true;
            } else if (k == "size") {
                d.constraint.sizes = parseRanges(v.text);
                // One exact size becomes fixedLength, which index encoding uses: size=6 gives 6,
                // while size=0..6 leaves -1.
                if (d.constraint.sizes.size() == 1 &&
                    d.constraint.sizes[0].first == d.constraint.sizes[0].second)
                    d.fixedLength = static_cast<int>(d.constraint.sizes[0].first);
            } else if (k == "default") {
                d.defaultText = v.text;
                d.defaultQuoted = v.quoted;
            } else if (k == "idle") {
                d.idle = toInt(v.text);
            } else {
                throw std::invalid_argument("unknown option " + k);
            }
        }
        if (!d.defaultText.empty()) // checks it as a new row will read it
            mib_.evaluate(makeCell(d, Token{d.defaultText, d.defaultQuoted}), d, Context{});
        return d;
    }

    // A template keeps only its text and is evaluated at read time. Otherwise an enum label is
    // looked up before the type's own parsing and gives an Integer with the label's number.
    Cell makeCell(const ObjectDef& d, const Token& v) const {
        Cell c;
        c.text = v.text;
        c.quoted = v.quoted;
        if (isLive(v.text)) {
            c.live = true;
            return c;
        }
        auto lab = d.constraint.labels.find(v.text);
        c.value = lab != d.constraint.labels.end() ? Value{Type::Integer, lab->second, {}, {}}
                                                   : parseValue(d.type, v.text, v.quoted);
        return c;
    }

    // The line is scalar OID NAME TYPE ACCESS [options] = VALUE. The last unquoted "=" must be the
    // second-last field, so exactly one value follows it, and a quoted "=" may itself be the
    // value. The search starts at 5, so eq == 0 can only mean none was found.
    void parseScalar(const std::vector<Token>& t) {
        need(t, 7);
        auto s = std::make_unique<Scalar>();
        s->oid = parseOid(t[1].text);
        if (s->oid.size() > 1 && s->oid.back() == 0)
            s->oid.pop_back(); // accept the instance form too
        s->def = parseDef(t, 2);
        std::size_t eq = 0;
        for (std::size_t i = 5; i < t.size(); ++i)
            if (t[i].text == "=" && !t[i].quoted)
                eq = i;
        if (eq == 0 || eq + 2 != t.size())
            throw std::invalid_argument("scalar needs '= value' at the end");
        s->cell = makeCell(s->def, t[eq + 1]);
        // The value is evaluated once now with the scalar's own context, so a bad value or
        // template fails at load with its line number.
        mib_.evaluate(s->cell, s->def, s->ctx); // reports bad templates here
        mib_.scalarList_.push_back(s.get());
        mib_.scalarStore_.push_back(std::move(s));
    }

    // Options are key=value fields after the model name. A later model of the same name overwrites
    // the map entry in place, so units already pointing at it see the new values.
    void parseModel(const std::vector<Token>& t) {
        need(t, 2);
        Model m;
        m.name = t[1].text;
        for (std::size_t i = 2; i < t.size(); ++i) {
            auto [k, v] = keyValue(t[i]);
            if (k == "ports")
                m.ports = toInt(v.text);
            else if (k == "ledports")
                m.ledPorts = toInt(v.text);
            else if (k == "combo") {
                auto set = parseNumberSet(v.text);
                // Only the lowest and highest numbers are kept, so combo=25,28 covers ports 25 to
                // 28. Without combo=, first 0 and last -1 cover no port.
                if (set.empty()) // "combo=9-5" names no port
                    throw std::invalid_argument("combo names no port: " + v.text);
                m.comboFirst = *set.begin();
                m.comboLast = *set.rbegin();
            } else if (k == "split")
                m.split = toInt(v.text);
            else if (k == "copper")
                m.copperType = toInt(v.text);
            else if (k == "fiber")
                m.fiberType = toInt(v.text);
            else if (k == "speed")
                m.speedMbps = toInt(v.text);
            else if (k == "sysleds")
                m.sysLeds = parseValue(Type::OctetString, v.text, false).bytes;
            else
                throw std::invalid_argument("unknown model option " + k);
        }
        // LED ports never fall below the port count.
        if (m.ledPorts < m.ports)
            m.ledPorts = m.ports;
        // System LED octets are padded with zero octets or cut to `split` octets, e.g. split=3
        // with one octet given gives that octet and two zeros.
        m.sysLeds.resize(static_cast<std::size_t>(m.split), '\0');
        mib_.models_[m.name] = m;
    }

    // Unit IDs start at 1 and must be unique. The model must be declared earlier, because the unit
    // keeps a pointer into the model map.
    void parseUnit(const std::vector<Token>& t) {
        need(t, 3);
        Unit u;
        u.id = toInt(t[1].text);
        if (u.id < 1)
            throw std::invalid_argument("unit IDs start at 1");
        for (const auto& other : mib_.units_)
            if (other.id == u.id)
                throw std::invalid_argument("repeated unit " + t[1].text);
        u.modelName = t[2].text;
        if (u.modelName != "NOT_EXIST") {
            auto it = mib_.models_.find(u.modelName);
            if (it == mib_.models_.end())
                throw std::invalid_argument("unknown model " + u.modelName);
            u.model = &it->second;
        }
        // The default MAC is a fixed five-octet prefix followed by the ID's low octet, so unit 3
        // ends in 0x03.
        u.mac = std::string("\x00\x1a\x2b\x3c\x00", 5) + static_cast<char>(u.id);
        // An empty slot starts with an all-zero MAC and mode 1; options that follow may still
        // override them.
        if (!u.model) { // an empty slot
            u.mac = std::string(6, '\0');
            u.mode = 1;
        }
        for (std::size_t i = 3; i < t.size(); ++i) {
            auto [k, v] = keyValue(t[i]);
            if (k == "mac")
                u.mac = parseValue(Type::OctetString, v.text, false).bytes;
            else if (k == "version")
                u.version = v.text;
            else if (k == "mode")
                u.mode = toInt(v.text);
            else if (k == "up")
                u.up = parseNumberSet(v.text);
            else if (k == "fiber-up")
                u.fiberUp = parseNumberSet(v.text);
            else if (k == "active")
                u.active = parseNumberSet(v.text);
            else if (k == "slow")
                u.slow = parseNumberSet(v.text);
            else if (k == "sysleds")
                u.sysLeds = parseValue(Type::OctetString, v.text, false).bytes;
            else
                throw std::invalid_argument("unknown unit option " + k);
        }
        // Checked after the options, so both the default and a mac= value must have six octets.
        if (u.mac.size() != 6)
            throw std::invalid_argument("a MAC address has 6 octets");
        mib_.units_.push_back(u);
    }

    // The field is unit:port with an optional .medium, which defaults to 1. For example, 2:5.2
    // period=10 down=3 takes medium 2 of port 5 on unit 2.
    void parseFlap(const std::vector<Token>& t) {
        need(t, 2);
        Flap f;
        std::string where = t[1].text;
        std::size_t colon = where.find(':');
        if (colon == std::string::npos)
            throw std::invalid_argument("flap wants unit:port");
        f.unit = toInt(where.substr(0, colon));
        std::string port = where.substr(colon + 1);
        std::size_t dot = port.find('.');
        if (dot != std::string::npos) {
            f.medium = toInt(port.substr(dot + 1));
            port = port.substr(0, dot);
        }
        f.port = toInt(port);
        for (std::size_t i = 2; i < t.size(); ++i) {
            auto [k, v] = keyValue(t[i]);
            if (k == "period")
                f.period = toDouble(v.text);
            else if (k == "down")
                f.down = toDouble(v.text);
            else if (k == "offset")
                f.offset = toDouble(v.text);
            else
                throw std::invalid_argument("unknown flap option " + k);
        }
        // A positive period is needed, and the down time must fit inside it.
        if (f.period <= 0 || f.down < 0 || f.down > f.period)
            throw std::invalid_argument("flap needs 0 <= down <= period");
        mib_.flaps_.push_back(f);
    }

    // "absent=2,5": columns that hold no value in the row (a hole a walk
    // steps over, as real agents leave optional columns out).
    std::vector<uint32_t> absentColumns(const std::string& list) const {
        std::vector<uint32_t> out;
        std::stringstream in(list);
        for (std::string part; std::getline(in, part, ',');) {
            uint32_t col = static_cast<uint32_t>(toInt(part));
            if (!table_->columns.count(col))
                throw std::invalid_argument("no column " + part);
            for (const auto& ix : table_->index)
                if (ix.column == col)
                    throw std::invalid_argument("index column " + part + " cannot be absent");
            out.push_back(col);
        }
        return out;
    }

    // row IDX... [: col=value ... absent=COL,...]   rows ITERATION IDX... [: ...]
    void parseRows(const std::vector<Token>& t, bool generated) {
        std::size_t i = 1;
        std::string iteration;
        if (generated) {
            need(t, 2);
            iteration = t[i++].text;
        }
        std::vector<Token> idx;
        for (; i < t.size() && !(t[i].text == ":" && !t[i].quoted); ++i)
            idx.push_back(t[i]);
        if (idx.size() != table_->index.size())
            throw std::invalid_argument("table " + table_->name + " wants " +
                                        std::to_string(table_->index.size()) + " index values");
        std::map<uint32_t, Token> assigned;
        std::vector<uint32_t> absent;
        for (++i; i < t.size(); ++i) {
            auto [k, v] = keyValue(t[i]);
            if (k == "absent") {
                absent = absentColumns(v.text);
                continue;
            }
            uint32_t col = static_cast<uint32_t>(toInt(k));
            if (!table_->columns.count(col))
                throw std::invalid_argument("no column " + k);
            assigned[col] = v;
        }
        // Builds one row for a context. Each index field is evaluated in that context, so a
        // template such as a port number gives a different index per generated row. The row is
        // then encoded, and a key already present is refused.
        auto emit = [&](const Context& ctx) {
            std::vector<Value> values;
            for (std::size_t k = 0; k < idx.size(); ++k) {
                Cell c;
                c.text = idx[k].text;
                c.quoted = idx[k].quoted;
                c.live = isLive(c.text);
                // A bare ObjectDef with only the index type, so a column's labels and constraints
                // do not apply to index fields.
                ObjectDef d;
                d.type = table_->index[k].type;
                if (!c.live)
                    c.value = parseValue(d.type, c.text, c.quoted);
                values.push_back(mib_.evaluate(c, d, ctx));
            }
            Oid key = mib_.encodeIndex(*table_, values);
            if (table_->rows.count(key))
                throw std::invalid_argument("repeated row " + formatOid(key));
            // newRow fills the default cells first; assigned cells replace them, and absent
            // columns are erased last, so absent wins over an assignment.
            Row row = mib_.newRow(*table_, key);
            row.ctx = ctx;
            for (auto& [col, tok] : assigned) {
                row.cells[col] = makeCell(table_->columns[col], tok);
                mib_.evaluate(row.cells[col], table_->columns[col], ctx); // reports bad templates
            }
            for (uint32_t col : absent)
                row.cells.erase(col);
            table_->rows[key] = std::move(row);
        };
        if (!generated) {
            // A single row gets an empty context, so its templates see unit, port and medium 0.
            emit(Context{});
            return;
        }
        // count=N makes rows with n from 1 to N; zero or a negative N makes none.
        if (iteration.rfind("count=", 0) == 0) {
            int n = toInt(iteration.substr(6));
            for (int k = 1; k <= n; ++k)
                emit(Context{0, 0, 0, k});
            return;
        }
        // ports:LIST: only those port numbers of each unit (a table a device
        // keeps for some of its ports).
        std::optional<std::set<int>> only;
        if (iteration.rfind("ports:", 0) == 0) {
            only = parseNumberSet(iteration.substr(6));
            iteration = "ports";
        }
        // Rows are generated from the units declared so far, so units must come before a rows
        // directive. "units" includes empty slots, and the other iterations skip them.
        for (const Unit& u : mib_.units_) {
            if (iteration == "units") {
                emit(Context{u.id, 0, 0, 0});
                continue;
            }
            if (!u.model)
                continue;
            if (iteration == "present-units") {
                emit(Context{u.id, 0, 0, 0});
            } else if (iteration == "ports" || iteration == "port-media") {
                for (int p = 1; p <= u.model->ports; ++p) {
                    if (only && !only->count(p))
                        continue;
                    // medium 0: the port as a whole (either medium's link counts)
                    emit(Context{u.id, p, iteration == "ports" ? 0 : 1, 0});
                    // port-media gives every port a medium 1 row and adds a medium 2 row for combo
                    // ports, so 28 ports with combo=25-28 give 32 rows per unit.
                    if (iteration == "port-media" && p >= u.model->comboFirst &&
                        p <= u.model->comboLast)
                        emit(Context{u.id, p, 2, 0});
                }
            } else {
                throw std::invalid_argument("unknown row iteration " + iteration);
            }
        }
    }

    Mib& mib_;
    // The table between `table` and `end`; null outside one.
    Table* table_ = nullptr;
    // The file loadProfile was called with; only that file must close its tables.
    fs::path top_;
};

// A fresh parser for each call. Tables, units and other entries are appended to what the Mib
// already holds.
void Mib::loadProfile(const fs::path& file) {
    ProfileParser p(*this);
    p.setTop(file);
    p.parseFile(file);
}

} // namespace kxsim

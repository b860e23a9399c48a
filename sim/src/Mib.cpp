/*
 * Holds the simulated device's MIB state for a stack of units: scalars and table rows whose cells
 * are either fixed values or live templates, expanded on every read from `${name}` variables.
 * Those variables are computed from the unit, the port, link flaps and the time since `start_`.
 * Reads go through `get` and `next` for scalars and tables, walking a table column by column in
 * OID order. A set runs in phases: `check` marks an error on each `SetItem`, `apply` writes cells
 * after saving the prior state into an `Undo`, and `undo` restores that state. `journal` appends
 * the written values to a file, and `setJournal` replays that file onto the profile's values.
 */
#include "Mib.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kxsim {

namespace {

// RowStatus values used by the set logic; `check` refuses 3 and 5, so only these four reach
// `apply`.
constexpr int kRowActive = 1, kRowNotInService = 2, kRowCreateAndGo = 4, kRowDestroy = 6;

// Octets per second of a port with traffic, and of a port that is merely up.
constexpr double kBusyRate = 1250000.0, kIdleRate = 2000.0;
// Packet counters are derived from octet counters: 1,000,000 octets read as 2000 packets.
constexpr double kOctetsPerPacket = 500.0;

// Starting value for a column before a default template or the index fills it: IpAddress gets four
// zero octets, ObjectId gets the OID 0.0, and other types keep `Value`'s defaults.
Value zeroValue(Type t) {
    Value v;
    v.type = t;
    if (t == Type::IpAddress)
        v.bytes = std::string(4, '\0');
    if (t == Type::ObjectId)
        v.oid = {0, 0};
    return v;
}

std::string str(int64_t v) {
    return std::to_string(v);
}

} // namespace

// Fractional seconds since `start_`, read on the steady clock; uptime, flaps and counters are all
// derived from it.
double Mib::elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Linear search by unit id; `nullptr` when no unit has it, which `variable()` turns into an
// exception.
const Unit* Mib::unit(int id) const {
    for (const auto& u : units_)
        if (u.id == id)
            return &u;
    return nullptr;
}

// --- life of the stack -------------------------------------------------------

bool Mib::linkUp(const Unit& u, int port, int medium, double t) const {
    // A port outside 1..ports, or on a unit with no model, never has link. Medium 2 is up only on
    // a combo port listed in `fiberUp`; any other medium reads the `up` set.
    if (!u.model || port < 1 || port > u.model->ports)
        return false;
    bool combo = port >= u.model->comboFirst && port <= u.model->comboLast;
    bool up = medium == 2 ? combo && u.fiberUp.count(port) : u.up.count(port) > 0;
    if (!up || adminDown(u, port, medium))
        return false;
    // A flap rule holds the link down for the first `f.down` seconds of every `f.period` cycle,
    // shifted by `f.offset`. For example, with period 10, down 3, offset 0 and t=12, fmod gives 2,
    // which is below 3, so the link is down.
    for (const auto& f : flaps_)
        if (f.unit == u.id && f.port == port && f.medium == medium &&
            std::fmod(t + f.offset, f.period) < f.down)
            return false;
    return true;
}

bool Mib::adminDown(const Unit& u, int port, int medium) const {
    // Index of the port in the interface tables: unit 2, port 5 gives 69. A rule matches a row
    // indexed either by the ifindex alone or by ifindex.medium.
    const uint32_t ifindex = static_cast<uint32_t>((u.id - 1) * 64 + port);
    for (const auto& rule : adminRules_) {
        for (const Table* t : tableList_) {
            if (t->entry != rule.entry)
                continue;
            for (const Oid& index : {Oid{ifindex}, Oid{ifindex, static_cast<uint32_t>(medium)}}) {
                auto row = t->rows.find(index);
                if (row == t->rows.end())
                    continue;
                auto cell = row->second.cells.find(rule.column);
                // Only written or fixed values: a template could read the link itself.
                if (cell != row->second.cells.end() && !cell->second.live &&
                    cell->second.value.num == rule.downValue)
                    return true;
            }
        }
    }
    return false;
}

int Mib::portMbps(const Unit& u, int port) {
    if (!u.model)
        return 0;
    // A port in the `slow` set runs at most 100 Mbps, so a slow port on a 1000-Mbps model reports
    // 100.
    return u.slow.count(port) ? std::min(100, u.model->speedMbps) : u.model->speedMbps;
}

bool Mib::portUp(const Unit& u, int port, double t) const {
    // A port counts as up when either medium has link.
    return linkUp(u, port, 1, t) || linkUp(u, port, 2, t);
}

// Seconds the port has been up since start: counters grow only then.
double Mib::upSeconds(const Unit& u, int port, double t) const {
    // Only the port's base state is consulted here, not admin rules; a port that is down in both
    // sets has never counted.
    bool base = u.up.count(port) || u.fiberUp.count(port);
    if (!base || !u.model || port > u.model->ports)
        return 0;
    for (const auto& f : flaps_) {
        if (f.unit != u.id || f.port != port)
            continue;
        // `g(x)` counts up-seconds in [0, x): each full cycle adds `period - down`, and the
        // current cycle adds whatever lies past its down phase. Only the first flap rule for the
        // port is used, whatever its medium. Example: period 10, down 3, offset 0, t=25 gives
        // g(25) = 2·7 + (25 − 20 − 3) = 16, and g(0) = 0, so 16 seconds up.
        auto g = [&](double x) {
            double cycles = std::floor(x / f.period);
            return cycles * (f.period - f.down) + std::max(0.0, x - cycles * f.period - f.down);
        };
        return g(t + f.offset) - g(f.offset);
    }
    return t;
}

// Start of the port's current up or down phase, in seconds since start; 0 when the port has no
// flap rule. Example: period 10, down 3, offset 0, t=25 gives a cycle start of 20; 5 is not below
// 3, so the change was at 23. The value is clamped at 0 when the offset would put it before start.
double Mib::lastChange(const Unit& u, int port, double t) const {
    for (const auto& f : flaps_) {
        if (f.unit != u.id || f.port != port)
            continue;
        double x = t + f.offset;
        double cycleStart = std::floor(x / f.period) * f.period;
        double change = x - cycleStart < f.down ? cycleStart : cycleStart + f.down;
        return std::max(0.0, change - f.offset);
    }
    return 0;
}

std::string Mib::leds(const Unit& u, double t) const {
    std::string out;
    if (!u.model)
        return out;
    // A per-unit LED prefix replaces the model's, and two octets per LED port follow it.
    out = u.sysLeds ? *u.sysLeds : u.model->sysLeds;
    const int second = static_cast<int>(t);
    for (int p = 1; p <= u.model->ledPorts; ++p) {
        if (p > u.model->ports) { // module slot without a module
            out += '\x01';
            out += '\x00';
        } else if (portUp(u, p, t)) {
            // An active port sets 0x80 on alternate seconds, and neighbouring ports alternate in
            // opposite phase because `p` is added to the second.
            bool blink = u.active.count(p) && (second + p) % 2 == 0;
            out += static_cast<char>(blink ? 0x80 : 0x00);
            out += static_cast<char>(portMbps(u, p) >= 1000 ? 3 : 1); // green, orange
        } else {
            out += std::string(2, '\0');
        }
    }
    // The `shortLeds` fault, when it is 0 or more, truncates the string to that many octets.
    if (faults_.shortLeds >= 0 && out.size() > static_cast<std::size_t>(faults_.shortLeds))
        out.resize(static_cast<std::size_t>(faults_.shortLeds));
    return out;
}

std::size_t Mib::portListOctets() const {
    // One block of octets for a single unit, `kStackUnits` blocks once there are two or more
    // units, so the length does not depend on how many units are present.
    return static_cast<std::size_t>(kPortListOctetsPerUnit * (units_.size() > 1 ? kStackUnits : 1));
}

std::string Mib::portList(const std::string& ports) const {
    std::string out(portListOctets(), '\0');
    std::set<int> numbers;
    // `"present"` lists every port of every unit that has a model, numbered as ifindex: unit 2,
    // port 1 is 65.
    if (ports == "present") {
        for (const Unit& u : units_)
            for (int p = 1; u.model && p <= u.model->ports; ++p)
                numbers.insert((u.id - 1) * 64 + p);
    } else {
        numbers = parseNumberSet(ports);
    }
    for (int n : numbers) {
        if (n < 1 || static_cast<std::size_t>(n) > out.size() * 8)
            throw std::invalid_argument("port " + std::to_string(n) + " beyond the port list");
        // Port n sets bit `7 - (n-1)%8` of octet `(n-1)/8`: port 1 gives 0x80 in octet 0, and port
        // 10 gives 0x40 in octet 1. A number beyond the list throws instead of being dropped.
        out[static_cast<std::size_t>(n - 1) / 8] |= static_cast<char>(0x80 >> ((n - 1) % 8));
    }
    return out;
}

// The value of ${name} for a row or scalar; ${name@U} reads it for unit U.
std::string Mib::variable(const std::string& nameIn, const Context& ctxIn) const {
    std::string name = nameIn;
    Context ctx = ctxIn;
    // `${mode@2}` reads unit 2 from any row or scalar; `std::stoi` throws when the text after `@`
    // is not a number.
    if (auto at = name.find('@'); at != std::string::npos) {
        ctx.unit = std::stoi(name.substr(at + 1));
        name = name.substr(0, at);
    }
    const double t = elapsed();
    // Variables up to `ifcount` need no unit; from there on the context's unit must exist.
    if (name == "n")
        return str(ctx.n);
    if (name == "nmac") {
        // Three fixed octets followed by the low 24 bits of n, most significant first: n=258 ends
        // in 00 01 02.
        std::string m = {'\x00', '\x1a', '\x2b'};
        for (int shift = 16; shift >= 0; shift -= 8)
            m += static_cast<char>((ctx.n >> shift) & 0xff);
        return toHex(m);
    }
    // `nport` cycles 1..48 and `nvlan` cycles 1..4: n=50 gives port 3 and vlan 3.
    if (name == "nport")
        return str(ctx.n % 48 + 1);
    if (name == "nvlan")
        return str(ctx.n % 4 + 1);
    // Hundredths of a second since start: 12.345 seconds reads as 1234.
    if (name == "uptime")
        return str(static_cast<int64_t>(t * 100));
    if (name == "unit")
        return str(ctx.unit);
    if (name == "slot")
        return str(ctx.unit - 1);
    if (name == "unitrow") {
        // Records that some template read the unit row, and gives the slot number (unit − 1) or
        // the unit number depending on `unitRowsAtSlot_`.
        unitRowUsed_ = true;
        return str(unitRowsAtSlot_ ? ctx.unit - 1 : ctx.unit);
    }
    if (name == "port")
        return str(ctx.port);
    if (name == "medium")
        return str(ctx.medium);
    if (name == "ifindex")
        return str((ctx.unit - 1) * 64 + ctx.port);
    if (name == "startport")
        return str((ctx.unit - 1) * 64 + 1);
    if (name == "portlist")
        return toHex(portList({}));
    if (name.rfind("portlist:", 0) == 0)
        return toHex(portList(name.substr(9)));
    if (name == "stackmode") // Equipment Mode: enabled(1) with several unit slots
        return units_.size() > 1 ? "1" : "2";
    if (name == "ifcount") {
        int64_t count = 0;
        for (const auto& x : units_)
            count += x.model ? x.model->ports : 0;
        return str(count);
    }
    const Unit* u = unit(ctx.unit);
    if (!u)
        throw std::invalid_argument("${" + nameIn +
                                    "}: unknown variable, or one that needs a unit");
    if (name == "model")
        return u->modelName;
    if (name == "version")
        return u->version;
    if (name == "mode")
        return str(u->mode);
    if (name == "mac")
        return toHex(u->mac);
    if (name == "portcount")
        return str(u->model ? u->model->ports : 0);
    if (name == "leds")
        return toHex(leds(*u, t));
    if (name == "portmac") {
        // Copies the unit's MAC and overwrites octets 4 and 5, so the MAC needs at least six
        // octets. Unit 2, port 5 ends in 82 05.
        std::string m = u->mac;
        m[5] = static_cast<char>(ctx.port);
        m[4] = static_cast<char>(0x80 | ctx.unit);
        return toHex(m);
    }
    const bool combo =
        u->model && ctx.port >= u->model->comboFirst && ctx.port <= u->model->comboLast;
    // A context medium of 0 means either medium counts, as in `portUp`.
    const bool up = ctx.medium ? linkUp(*u, ctx.port, ctx.medium, t) : portUp(*u, ctx.port, t);
    if (name == "link")
        return up ? "2" : "3";
    if (name == "oper")
        return up ? "1" : "2";
    if (name == "nway") // full duplex at the model's speed, or link-down
        return !up ? "0" : portMbps(*u, ctx.port) >= 1000 ? "10" : "6";
    if (name == "porttype")
        return str(!u->model                  ? 0
                   : ctx.medium == 2 && combo ? u->model->fiberType
                                              : u->model->copperType);
    const int64_t mbps = portMbps(*u, ctx.port);
    // Bits per second capped at 2^32−1, so 10000 Mbps reads 4294967295; `highspeed` stays in Mbps.
    if (name == "speed")
        return str(std::min<int64_t>(mbps * 1000000, 4294967295));
    if (name == "highspeed")
        return str(mbps);
    if (name == "lastchange")
        return str(static_cast<int64_t>(lastChange(*u, ctx.port, t) * 100));
    // Octets are up-seconds times rate, and the out direction is 80% of the in direction. A busy
    // port reaches 2^32 octets after about 3436 up-seconds.
    const double rate = u->active.count(ctx.port) ? kBusyRate : kIdleRate;
    const double octets = upSeconds(*u, ctx.port, t) * rate;
    // `c32` wraps modulo 2^32, while `c64` keeps the full count.
    auto c32 = [](double v) {
        return str(static_cast<int64_t>(static_cast<uint64_t>(v) & 0xffffffffu));
    };
    auto c64 = [](double v) { return std::to_string(static_cast<uint64_t>(v)); };
    if (name == "inoctets")
        return c32(octets);
    if (name == "outoctets")
        return c32(octets * 0.8);
    if (name == "inpkts")
        return c32(octets / kOctetsPerPacket);
    if (name == "outpkts")
        return c32(octets * 0.8 / kOctetsPerPacket);
    if (name == "inoctets64")
        return c64(octets);
    if (name == "outoctets64")
        return c64(octets * 0.8);
    if (name == "inpkts64")
        return c64(octets / kOctetsPerPacket);
    if (name == "outpkts64")
        return c64(octets * 0.8 / kOctetsPerPacket);
    throw std::invalid_argument("unknown variable ${" + nameIn + "}");
}

Value Mib::evaluate(const Cell& c, const ObjectDef& def, const Context& ctx) const {
    // Fixed cells return their stored value; live ones expand each `${...}` from left to right.
    // The first `}` after a `${` closes it, so variables do not nest.
    if (!c.live)
        return c.value;
    std::string out;
    std::size_t i = 0;
    while (i < c.text.size()) {
        std::size_t open = c.text.find("${", i);
        if (open == std::string::npos) {
            out += c.text.substr(i);
            break;
        }
        std::size_t close = c.text.find('}', open);
        if (close == std::string::npos)
            throw std::invalid_argument("unterminated ${ in " + c.text);
        out += c.text.substr(i, open - i);
        out += variable(c.text.substr(open + 2, close - open - 2), ctx);
        i = close + 1;
    }
    // A template made of one hex variable is hex; text around it makes it text.
    bool quoted = c.quoted &&
                  !(c.text.rfind("${", 0) == 0 && c.text.back() == '}' && out.rfind("0x", 0) == 0);
    // Enum labels are matched on the expanded text before parsing, so a template that yields "up"
    // becomes that label's number.
    auto lab = def.constraint.labels.find(out);
    if (lab != def.constraint.labels.end())
        return Value{Type::Integer, lab->second, {}, {}};
    return parseValue(def.type, out, quoted);
}

// --- index encoding ------------------------------------------------------------

Oid Mib::encodeIndex(const Table& t, const std::vector<Value>& values) const {
    // Encodes each value by its index part; `values` must not outnumber `t.index`. A
    // variable-length octet string gets a length prefix unless IMPLIED, so "ab" becomes 2.97.98. A
    // fixed-length string gets no prefix, IpAddress gives its four octets, an OID gets a length
    // prefix unless implied, and a number takes one sub-identifier, with negatives refused.
    Oid out;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const IndexPart& p = t.index[k];
        const Value& v = values[k];
        switch (p.type) {
        case Type::OctetString:
            if (p.fixedLength >= 0 && v.bytes.size() != static_cast<std::size_t>(p.fixedLength))
                throw std::invalid_argument("index octet string of wrong length");
            if (p.fixedLength < 0 && !p.implied)
                out.push_back(static_cast<uint32_t>(v.bytes.size()));
            for (unsigned char c : v.bytes)
                out.push_back(c);
            break;
        case Type::IpAddress:
            for (unsigned char c : v.bytes)
                out.push_back(c);
            break;
        case Type::ObjectId:
            if (!p.implied)
                out.push_back(static_cast<uint32_t>(v.oid.size()));
            out.insert(out.end(), v.oid.begin(), v.oid.end());
            break;
        default:
            if (v.num < 0)
                throw std::invalid_argument("negative index");
            out.push_back(static_cast<uint32_t>(v.num));
        }
    }
    return out;
}

// Inverse of `encodeIndex`. It fails on too few sub-identifiers, an octet above 255, an Integer
// above 2^31−1, or sub-identifiers left over at the end. Only the last part may take its length
// from the remainder when IMPLIED; an implied part elsewhere still reads a length prefix.
std::optional<std::vector<Value>> Mib::decodeIndex(const Table& t, const Oid& s) const {
    std::vector<Value> out;
    std::size_t i = 0;
    for (std::size_t k = 0; k < t.index.size(); ++k) {
        const IndexPart& p = t.index[k];
        const bool last = k + 1 == t.index.size();
        Value v;
        v.type = p.type;
        switch (p.type) {
        case Type::OctetString:
        case Type::ObjectId: {
            std::size_t len;
            if (p.fixedLength >= 0)
                len = static_cast<std::size_t>(p.fixedLength);
            else if (p.implied && last)
                len = s.size() - i;
            else if (i < s.size())
                len = s[i++];
            else
                return std::nullopt;
            if (i + len > s.size())
                return std::nullopt;
            for (std::size_t j = 0; j < len; ++j) {
                if (p.type == Type::ObjectId)
                    v.oid.push_back(s[i + j]);
                else if (s[i + j] > 255)
                    return std::nullopt;
                else
                    v.bytes += static_cast<char>(s[i + j]);
            }
            i += len;
            break;
        }
        case Type::IpAddress:
            if (i + 4 > s.size())
                return std::nullopt;
            for (int j = 0; j < 4; ++j) {
                if (s[i] > 255)
                    return std::nullopt;
                v.bytes += static_cast<char>(s[i++]);
            }
            break;
        default:
            if (i >= s.size())
                return std::nullopt;
            v.num = s[i++];
            if (p.type == Type::Integer && v.num > 2147483647)
                return std::nullopt;
        }
        out.push_back(v);
    }
    if (i != s.size())
        return std::nullopt;
    return out;
}

Row Mib::newRow(const Table& t, const Oid& index) const {
    Row row;
    // When the index does not decode, the index columns keep their zero or default values.
    auto values = decodeIndex(t, index);
    for (const auto& [col, def] : t.columns) {
        Cell c;
        c.value = zeroValue(def.type);
        // A default template is expanded once, with the row's own context, and then frozen as a
        // fixed value.
        if (!def.defaultText.empty()) {
            c.text = def.defaultText;
            c.quoted = def.defaultQuoted;
            c.live = true;
            c.value = evaluate(c, def, row.ctx);
            c.live = false;
        }
        // A new row starts active, whatever the column's default.
        if (col == t.rowStatus)
            c.value.num = kRowActive;
        row.cells[col] = c;
    }
    for (std::size_t k = 0; values && k < t.index.size(); ++k)
        if (t.index[k].column)
            row.cells[t.index[k].column].value = (*values)[k];
    return row;
}

// --- reads -------------------------------------------------------------------------

std::optional<Value> Mib::get(const Scalar& s, const Oid& oid, int* found) const {
    // Only the .0 instance answers. `*found` is 1 when the OID lies under the scalar but is not
    // that instance, and 0 otherwise.
    if (oid.size() == s.oid.size() + 1 && oid.back() == 0 && startsWith(oid, s.oid))
        return evaluate(s.cell, s.def, s.ctx);
    *found = startsWith(oid, s.oid) ? 1 : 0;
    return std::nullopt;
}

std::optional<std::pair<Oid, Value>> Mib::next(const Scalar& s, const Oid& after) const {
    Oid inst = s.oid;
    inst.push_back(0);
    // The single instance is returned only when it sorts strictly after `after`.
    if (after < inst)
        return std::make_pair(inst, evaluate(s.cell, s.def, s.ctx));
    return std::nullopt;
}

std::optional<Value> Mib::get(const Table& t, const Oid& oid, int* found) const {
    *found = 0;
    if (oid.size() <= t.entry.size() + 1 || !startsWith(oid, t.entry))
        return std::nullopt;
    uint32_t col = oid[t.entry.size()];
    auto def = t.columns.find(col);
    if (def == t.columns.end() || def->second.access == Access::NotAccessible)
        return std::nullopt;
    *found = 1;
    Oid index(oid.begin() + static_cast<long>(t.entry.size()) + 1, oid.end());
    auto row = t.rows.find(index);
    if (row == t.rows.end())
        return std::nullopt;
    auto cell = row->second.cells.find(col);
    if (cell == row->second.cells.end())
        return std::nullopt; // a hole in the row
    return evaluate(cell->second, def->second, row->second.ctx);
}

std::optional<std::pair<Oid, Value>> Mib::next(const Table& t, const Oid& after) const {
    uint32_t startCol = 0;
    Oid startIndex;
    bool inclusive = true; // startIndex itself qualifies
    // Inside the table, the walk resumes in that column strictly after that index. Before or at
    // the entry OID, it starts at the first column, inclusive. Past the table, there is nothing.
    // Example: `after` = entry.3.5 continues in column 3 after row 5, then column 4 from its first
    // row.
    if (startsWith(after, t.entry) && after.size() > t.entry.size()) {
        startCol = after[t.entry.size()];
        startIndex.assign(after.begin() + static_cast<long>(t.entry.size()) + 1, after.end());
        inclusive = false;
    } else if (after > t.entry) {
        return std::nullopt;
    }
    // The `badWalk` fault applies to tables under its subtree once the walk is inside a row: it
    // returns the first row's first readable cell again, so a walker loops.
    if (faults_.badWalk && startsWith(t.entry, *faults_.badWalk) && !t.rows.empty() &&
        !startIndex.empty()) {
        // A broken agent: answers with the first instance of the table again.
        for (const auto& [col, def] : t.columns) {
            if (def.access == Access::NotAccessible || !t.rows.begin()->second.cells.count(col))
                continue;
            Oid o = t.entry;
            o.push_back(col);
            o.insert(o.end(), t.rows.begin()->first.begin(), t.rows.begin()->first.end());
            const Row& r = t.rows.begin()->second;
            return std::make_pair(o, evaluate(r.cells.at(col), def, r.ctx));
        }
    }
    for (auto c = t.columns.lower_bound(startCol); c != t.columns.end(); ++c) {
        if (c->second.access == Access::NotAccessible)
            continue;
        auto r = t.rows.begin();
        if (c->first == startCol)
            r = inclusive ? t.rows.lower_bound(startIndex) : t.rows.upper_bound(startIndex);
        // The `endlessWalk` fault applies only when the start column has run out of rows. It
        // repeats the last row's value at the requested index with its last sub-identifier plus
        // one, so the walk never ends.
        if (r == t.rows.end() && c->first == startCol && faults_.endlessWalk &&
            startsWith(t.entry, *faults_.endlessWalk) && !t.rows.empty() && !startIndex.empty() &&
            t.rows.rbegin()->second.cells.count(c->first)) {
            // A broken agent: past its last row the column goes on, the last
            // row's value at ever higher instances.
            const Row& last = t.rows.rbegin()->second;
            Oid o = t.entry;
            o.push_back(c->first);
            o.insert(o.end(), startIndex.begin(), startIndex.end());
            ++o.back();
            return std::make_pair(o, evaluate(last.cells.at(c->first), c->second, last.ctx));
        }
        // Skips rows with no cell in this column; when none is left, the walk moves on to the next
        // column.
        while (r != t.rows.end() && !r->second.cells.count(c->first))
            ++r; // holes: the column's next row that has a value
        if (r == t.rows.end())
            continue;
        Oid o = t.entry;
        o.push_back(c->first);
        o.insert(o.end(), r->first.begin(), r->first.end());
        return std::make_pair(o, evaluate(r->second.cells.at(c->first), c->second, r->second.ctx));
    }
    return std::nullopt;
}

// --- sets --------------------------------------------------------------------------

int Mib::checkValue(const ObjectDef& def, const Value& v) const {
    // Checks run in this order, and the first failure is returned: type, port-list length, size
    // ranges, IpAddress length, then value ranges. Value ranges are never applied to octet
    // strings.
    if (v.type != def.type)
        return kWrongType;
    const auto& c = def.constraint;
    if (def.portList && v.bytes.size() != portListOctets())
        return kWrongLength;
    if (v.type == Type::OctetString && !c.sizes.empty()) {
        bool ok = false;
        for (auto [lo, hi] : c.sizes)
            ok = ok || (static_cast<int64_t>(v.bytes.size()) >= lo &&
                        static_cast<int64_t>(v.bytes.size()) <= hi);
        if (!ok)
            return kWrongLength;
    }
    if (v.type == Type::IpAddress && v.bytes.size() != 4)
        return kWrongLength;
    if (!c.values.empty() && v.type != Type::OctetString) {
        bool ok = false;
        for (auto [lo, hi] : c.values)
            ok = ok || (v.num >= lo && v.num <= hi);
        if (!ok)
            return kWrongValue;
    }
    return kNoError;
}

void Mib::check(const Scalar& s, std::vector<SetItem>& items) const {
    for (auto& it : items) {
        // Access is checked before the value, so a read-only scalar reports `notWritable` even for
        // a bad value. Only the .0 instance can be written.
        if (s.def.access != Access::ReadWrite)
            it.error = kNotWritable;
        else if (!it.value)
            it.error = kWrongType;
        else if (int e = checkValue(s.def, *it.value))
            it.error = e;
        else if (!(it.oid.size() == s.oid.size() + 1 && it.oid.back() == 0))
            it.error = kNoCreation;
    }
}

void Mib::checkRelations(const Scalar& s, const std::vector<SetItem>& request,
                         std::vector<SetItem>& items) const {
    // The value a scalar will have after the request: an item for its .0 instance wins, then the
    // current value. An item with no value, or an OID that is not a scalar, yields `nothing`, and
    // that relation is skipped.
    auto valueAfter = [&](const Oid& oid) -> std::optional<int64_t> {
        Oid instance = oid;
        instance.push_back(0);
        for (const SetItem& it : request)
            if (it.oid == instance)
                return it.value ? std::optional<int64_t>(it.value->num) : std::nullopt;
        for (const Scalar* x : scalarList_)
            if (x->oid == oid)
                return evaluate(x->cell, x->def, x->ctx).num;
        return std::nullopt;
    };
    for (const Relation& r : relations_) {
        if (r.a != s.oid && r.b != s.oid)
            continue;
        const auto a = valueAfter(r.a);
        const auto b = valueAfter(r.b);
        if (!a || !b)
            continue;
        // Bound = k·(b + c): with k 2, c 1 and b 4 the bound is 10, so a = 11 fails an `atMost`
        // relation. A failure marks every item still free of error, not just the scalar's own.
        const int64_t bound = r.k * (*b + r.c);
        if (r.atMost ? *a <= bound : *a >= bound)
            continue;
        for (SetItem& it : items)
            if (it.error == kNoError)
                it.error = kInconsistentValue;
    }
}

void Mib::check(const Table& t, std::vector<SetItem>& items) const {
    struct RowPlan {
        bool exists = false;
        int status = 0; // RowStatus value in this request, 0 none
        std::vector<SetItem*> items;
    };
    std::map<Oid, RowPlan> plans;
    // First pass: errors that depend only on the item. Valid items are then grouped by row index,
    // and the row's status is taken from the RowStatus column or the status column.
    for (auto& it : items) {
        if (it.oid.size() <= t.entry.size() + 1) {
            it.error = kNotWritable;
            continue;
        }
        uint32_t col = it.oid[t.entry.size()];
        auto def = t.columns.find(col);
        if (def == t.columns.end() || def->second.access != Access::ReadWrite) {
            it.error = kNotWritable;
            continue;
        }
        if (!it.value) {
            it.error = kWrongType;
            continue;
        }
        if (int e = checkValue(def->second, *it.value)) {
            it.error = e;
            continue;
        }
        if (col == t.rowStatus &&
            (it.value->num < 1 || it.value->num > 6 || it.value->num == 3 || it.value->num == 5)) {
            it.error = kWrongValue; // notReady is no request; createAndWait is not offered
            continue;
        }
        Oid index(it.oid.begin() + static_cast<long>(t.entry.size()) + 1, it.oid.end());
        if (!decodeIndex(t, index)) {
            it.error = kNoCreation;
            continue;
        }
        RowPlan& p = plans[index];
        p.exists = t.rows.count(index) > 0;
        p.items.push_back(&it);
        if (col == t.rowStatus || col == t.statusColumn)
            p.status = static_cast<int>(it.value->num);
    }
    // Second pass, per row. Status-column tables create a row only with a value in `createValues`;
    // deleting a missing row is `inconsistentName`. Tables with no status column write only
    // existing rows. `createAndGo` on an existing row fails on the status item alone. `active` or
    // `notInService` on a missing row fails with `inconsistentValue` on the status item and
    // `inconsistentName` on the others.
    for (auto& [index, p] : plans) {
        for (SetItem* it : p.items) {
            const bool isStatus = t.rowStatus && it->oid[t.entry.size()] == t.rowStatus;
            if (t.statusColumn) {
                // valid/invalid style: the status value itself creates or removes
                const bool creates = p.status && t.createValues.count(p.status);
                const bool deletes = p.status && t.deleteValue == p.status;
                if (!p.exists && !creates)
                    it->error = deletes ? kInconsistentName : kNoCreation;
            } else if (!t.rowStatus) {
                if (!p.exists)
                    it->error = kNoCreation;
            } else if (p.status == kRowCreateAndGo) {
                if (p.exists && isStatus)
                    it->error = kInconsistentValue;
            } else if (p.status == kRowDestroy) {
                // other columns of a row being destroyed are ignored
            } else if (p.status == kRowActive || p.status == kRowNotInService) {
                if (!p.exists && isStatus)
                    it->error = kInconsistentValue;
                else if (!p.exists)
                    it->error = kInconsistentName;
            } else if (!p.exists) {
                it->error = kInconsistentName;
            }
        }
        // A row being removed skips the ownership and disjoint checks.
        const bool removed =
            p.status == kRowDestroy || (t.statusColumn && p.status && t.deleteValue == p.status);
        if (!removed)
            checkOwnership(t, index, !p.exists, p.items);
        if (removed || t.disjoint.empty())
            continue;
        // Each disjoint pair of columns may share no set bit after the request, compared over the
        // shorter length: 0x80 against 0xC0 shares a bit and fails.
        for (const auto& [a, b] : t.disjoint) {
            const std::string x = cellAfter(t, index, a, p.items).bytes;
            const std::string y = cellAfter(t, index, b, p.items).bytes;
            bool shared = false;
            for (std::size_t i = 0; i < std::min(x.size(), y.size()); ++i)
                shared = shared || (x[i] & y[i]) != 0;
            if (!shared)
                continue;
            // The error goes on the items that wrote either column.
            for (SetItem* it : p.items) {
                const uint32_t col = it->oid[t.entry.size()];
                if ((col == a || col == b) && it->error == kNoError)
                    it->error = kInconsistentValue;
            }
        }
    }
}

void Mib::checkOwnership(const Table& t, const Oid& index, bool creates,
                         const std::vector<SetItem*>& items) const {
    // The parent table is found by its entry OID; the owning row is the parent row indexed by this
    // row's first index value.
    const Table* parent = nullptr;
    for (const Table* candidate : tableList_)
        if (t.parent && candidate->entry == *t.parent)
            parent = candidate;
    const Row* owner = nullptr;
    if (parent) {
        const auto values = decodeIndex(t, index);
        if (values && !values->empty()) {
            auto row = parent->rows.find(encodeIndex(*parent, {values->front()}));
            if (row != parent->rows.end())
                owner = &row->second;
        }
    }
    auto refuse = [&](auto&& which) {
        for (SetItem* it : items)
            if (it->error == kNoError && which(it->oid[t.entry.size()]))
                it->error = kInconsistentValue;
    };
    // Creating a row under a parent with no owning row refuses every item still free of error.
    if (t.parent && creates && !owner) {
        refuse([](uint32_t) { return true; });
        return;
    }
    // Each allow rule permits writing `a.column` only while the other column's value is in
    // `a.values`. That value is read from this row after the request, or from the owner row.
    // `refuse` never overwrites an earlier error.
    for (const Table::Allow& a : t.allows) {
        Value other;
        if (!a.ofParent) {
            other = cellAfter(t, index, a.other, items);
        } else if (owner && parent->columns.count(a.other) && owner->cells.count(a.other)) {
            other = evaluate(owner->cells.at(a.other), parent->columns.at(a.other), owner->ctx);
        } else {
            other.num = -1; // no owner to ask: nothing is allowed
        }
        if (!a.values.count(other.num))
            refuse([&](uint32_t col) { return col == a.column; });
    }
}

Value Mib::cellAfter(const Table& t, const Oid& index, uint32_t col,
                     const std::vector<SetItem*>& items) const {
    // Precedence: a value in the request, then the row's current cell, then what a new row would
    // hold; `Value{}` when even a new row lacks the column. `columns.at` throws for a column the
    // table does not define.
    for (const SetItem* it : items)
        if (it->oid[t.entry.size()] == col && it->value)
            return *it->value;
    const auto& def = t.columns.at(col);
    auto row = t.rows.find(index);
    if (row != t.rows.end()) {
        auto cell = row->second.cells.find(col);
        if (cell != row->second.cells.end())
            return evaluate(cell->second, def, row->second.ctx);
    }
    const Row fresh = newRow(t, index);
    auto cell = fresh.cells.find(col);
    return cell == fresh.cells.end() ? Value{} : evaluate(cell->second, def, fresh.ctx);
}

void Mib::apply(Scalar& s, const std::vector<SetItem>& items, Undo& u) {
    // The prior cell is saved before writing so `undo` can restore it. Items must have passed
    // `check`, because their values are dereferenced unchecked.
    u.scalarCell = s.cell;
    for (const auto& it : items) {
        s.cell.live = false;
        s.cell.value = *it.value;
        // When the column has an idle value, the written number is replaced by it, so the object
        // reads back as idle.
        if (s.def.idle)
            s.cell.value.num = *s.def.idle;
    }
}

void Mib::apply(Table& t, const std::vector<SetItem>& items, Undo& u) {
    // Items are grouped per row, and each row's prior state is saved once, `nullopt` meaning the
    // row was absent.
    std::map<Oid, std::vector<const SetItem*>> byRow;
    for (const auto& it : items)
        byRow[Oid(it.oid.begin() + static_cast<long>(t.entry.size()) + 1, it.oid.end())].push_back(
            &it);
    for (auto& [index, list] : byRow) {
        auto existing = t.rows.find(index);
        u.rows[index] =
            existing == t.rows.end() ? std::nullopt : std::optional<Row>(existing->second);
        int status = 0;
        for (const SetItem* it : list) {
            const uint32_t col = it->oid[t.entry.size()];
            if ((t.rowStatus && col == t.rowStatus) || (t.statusColumn && col == t.statusColumn))
                status = static_cast<int>(it->value->num);
        }
        const bool isRowStatus = t.rowStatus != 0;
        if ((isRowStatus && status == kRowDestroy) ||
            (t.statusColumn && status && t.deleteValue == status)) {
            t.rows.erase(index);
            continue;
        }
        // `createAndGo` replaces any existing row with a fresh one; a status-column create value
        // builds a row only when none exists.
        if ((isRowStatus && status == kRowCreateAndGo) ||
            (t.statusColumn && status && t.createValues.count(status) && existing == t.rows.end()))
            t.rows[index] = newRow(t, index);
        // `at` throws when no row exists, which `check` is relied on to prevent.
        Row& row = t.rows.at(index);
        for (const SetItem* it : list) {
            uint32_t col = it->oid[t.entry.size()];
            Cell& c = row.cells[col];
            c.live = false;
            c.value = *it->value;
            if (col == t.rowStatus)
                c.value.num = status == kRowNotInService ? kRowNotInService : kRowActive;
            if (auto def = t.columns.find(col); def != t.columns.end() && def->second.idle)
                c.value.num = *def->second.idle;
        }
    }
}

void Mib::undo(Scalar& s, Undo& u) {
    if (u.scalarCell)
        s.cell = *u.scalarCell;
}

void Mib::undo(Table& t, Undo& u) {
    // Rows that were absent before `apply` are erased again.
    for (auto& [index, row] : u.rows) {
        if (row)
            t.rows[index] = *row;
        else
            t.rows.erase(index);
    }
}

// --- journal of written values ---------------------------------------------------------
// Lines: "scalar OID TYPE VALUE", "row ENTRY INDEX" (row as it is now, cells
// follow as "cell COL TYPE VALUE"), "gone ENTRY INDEX".

void Mib::setJournal(const std::filesystem::path& file) {
    // Replaying right away can only restore scalars and tables already in `scalarList_` and
    // `tableList_`.
    journal_ = file;
    replayJournal();
}

void Mib::journal(const Scalar& s) {
    if (journal_.empty())
        return;
    // The file is opened for appending on each write; nothing is written while no journal is set.
    std::ofstream out(journal_, std::ios::app);
    out << "scalar " << formatOid(s.oid) << ' ' << typeName(s.cell.value.type) << ' '
        << formatValue(s.cell.value) << '\n';
}

void Mib::journal(const Table& t, const Undo& u) {
    if (journal_.empty())
        return;
    std::ofstream out(journal_, std::ios::app);
    // Each touched row is written as `gone` when it is absent now. Otherwise it is written whole:
    // a `row` line and every fixed cell. Live templates are omitted, so they keep the profile's
    // template on replay.
    for (const auto& [index, before] : u.rows) {
        auto row = t.rows.find(index);
        if (row == t.rows.end()) {
            out << "gone " << formatOid(t.entry) << ' ' << formatOid(index) << '\n';
            continue;
        }
        out << "row " << formatOid(t.entry) << ' ' << formatOid(index) << '\n';
        for (const auto& [col, cell] : row->second.cells)
            if (!cell.live)
                out << "cell " << col << ' ' << typeName(cell.value.type) << ' '
                    << formatValue(cell.value) << '\n';
    }
}

void Mib::replayJournal() {
    std::ifstream in(journal_);
    std::string line;
    Row* row = nullptr;
    const Table* table = nullptr;
    auto findTable = [&](const Oid& entry) -> Table* {
        for (Table* t : tableList_)
            if (t->entry == entry)
                return t;
        return nullptr;
    };
    // Later lines override earlier ones. A `row` line creates the row from defaults when needed,
    // and the `cell` lines after it fill it. Unknown kinds, and cells for undefined columns, are
    // ignored.
    while (std::getline(in, line)) {
        std::istringstream ss(line);
        std::string kind, a, b, c;
        ss >> kind >> a >> b >> c;
        try {
            if (kind == "scalar") {
                for (Scalar* s : scalarList_)
                    if (s->oid == parseOid(a))
                        s->cell = Cell{false, parseValue(*parseType(b), c, false), {}, false};
                // A `scalar` line ends the current row, so `cell` lines after it are dropped until
                // the next `row` line.
                row = nullptr;
            } else if (kind == "row" || kind == "gone") {
                Table* t = findTable(parseOid(a));
                row = nullptr;
                if (!t)
                    continue;
                Oid index = parseOid(b);
                if (kind == "gone") {
                    t->rows.erase(index);
                    continue;
                }
                if (!t->rows.count(index))
                    t->rows[index] = newRow(*t, index);
                row = &t->rows[index];
                table = t;
            } else if (kind == "cell" && row && table) {
                uint32_t col = static_cast<uint32_t>(std::stoul(a));
                if (table->columns.count(col))
                    row->cells[col] = Cell{false, parseValue(*parseType(b), c, false), {}, false};
            }
        } catch (const std::exception&) {
            row = nullptr; // a damaged line: keep the profile's value
        }
    }
}

} // namespace kxsim

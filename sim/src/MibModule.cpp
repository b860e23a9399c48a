/*
 * Writes an SMI module text for the scalars and tables a Mib holds. Each scalar becomes one
 * OBJECT-TYPE. Each table becomes a table object, an entry object, a SEQUENCE type and one
 * OBJECT-TYPE per column. The anonymous helpers turn an ObjectDef's type into SYNTAX text and its
 * access into MAX-ACCESS, take quotes out of descriptions and spell OIDs from iso down. Objects
 * whose OID does not start with 1 are skipped, and the scalar and table counters advance only for
 * objects that are written.
 */
#include "MibModule.h"

#include <cctype>

namespace kxsim {

namespace {

// An INTEGER is given its enumeration only when every label starts with a lowercase letter and
// holds only letters, digits and hyphens; otherwise, or with no labels, it stays plain INTEGER.
// Labels come out in the map's alphabetical order, e.g. {enabled:1, disabled:2} gives INTEGER {
// disabled(2), enabled(1) }.
std::string syntax(const ObjectDef& d) {
    switch (d.type) {
    case Type::Integer: {
        std::string s = "INTEGER";
        bool names = !d.constraint.labels.empty();
        for (const auto& [label, value] : d.constraint.labels) {
            names = names && std::islower(static_cast<unsigned char>(label[0]));
            for (char c : label)
                names = names && (std::isalnum(static_cast<unsigned char>(c)) || c == '-');
        }
        if (names) {
            s += " {";
            const char* sep = " ";
            for (const auto& [label, value] : d.constraint.labels) {
                s += sep + label + "(" + std::to_string(value) + ")";
                sep = ", ";
            }
            s += " }";
        }
        return s;
    }
    case Type::OctetString:
        return "OCTET STRING";
    case Type::ObjectId:
        return "OBJECT IDENTIFIER";
    case Type::IpAddress:
        return "IpAddress";
    case Type::Counter32:
        return "Counter32";
    case Type::Gauge32:
        return "Gauge32";
    case Type::TimeTicks:
        return "TimeTicks";
    case Type::Counter64:
        return "Counter64";
    }
    return "INTEGER";
}

// NotAccessible breaks out of the switch, so it and any value outside the enum both end as
// not-accessible.
const char* access(Access a) {
    switch (a) {
    case Access::ReadOnly:
        return "read-only";
    case Access::ReadWrite:
        return "read-write";
    case Access::NotAccessible:
        break;
    }
    return "not-accessible";
}

// Every double quote is dropped so that the profile's name cannot end the DESCRIPTION string
// early.
std::string description(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '"')
            out += c;
    return out;
}

std::string fromIso(const Oid& oid) {
    std::string s = "{ iso";
    for (std::size_t i = 1; i < oid.size(); ++i)
        s += " " + std::to_string(oid[i]);
    return s + " }";
}

void objectType(std::ostream& out, const std::string& name, const std::string& syn, const char* acc,
                const std::string& desc, const std::string& where) {
    out << name << " OBJECT-TYPE\n    SYNTAX " << syn << "\n    MAX-ACCESS " << acc
        << "\n    STATUS current\n    DESCRIPTION \"" << description(desc)
        << "\"\n    ::= " << where << "\n\n";
}

} // namespace

void writeMibModule(const Mib& mib, std::ostream& out) {
    out << "KX-SIM-MIB DEFINITIONS ::= BEGIN\n\n";
    // Scalars are counted from 1, then k restarts so tables are counted from 1 too, matching the
    // names promised in the header.
    int k = 0;
    for (const Scalar* s : mib.scalars()) {
        if (s->oid.empty() || s->oid[0] != 1)
            continue;
        objectType(out, "kxScalar" + std::to_string(++k), syntax(s->def), access(s->def.access),
                   s->def.name, fromIso(s->oid));
    }
    k = 0;
    for (const Table* t : mib.tables()) {
        // An entry needs at least two arcs, because the table object is the entry's OID without
        // its last arc.
        if (t->entry.size() < 2 || t->entry[0] != 1)
            continue;
        const std::string n = std::to_string(++k);
        // Example: entry 1.3.6.1.4.1.9.1 gives table { iso 3 6 1 4 1 9 } and entry { kxTable<n> 1
        // }.
        Oid table(t->entry.begin(), t->entry.end() - 1);
        objectType(out, "kxTable" + n, "SEQUENCE OF KxEntry" + n, "not-accessible", t->name,
                   fromIso(table));
        objectType(out, "kxEntry" + n, "KxEntry" + n, "not-accessible", t->name,
                   "{ kxTable" + n + " " + std::to_string(t->entry.back()) + " }");
        out << "KxEntry" << n << " ::= SEQUENCE {";
        const char* sep = " ";
        // Columns come from a map, so the SEQUENCE and the column objects both list them by
        // ascending column number.
        for (const auto& [col, def] : t->columns) {
            out << sep << "kxT" << n << "c" << col << " " << syntax(def);
            sep = ", ";
        }
        out << " }\n\n";
        for (const auto& [col, def] : t->columns)
            objectType(out, "kxT" + n + "c" + std::to_string(col), syntax(def), access(def.access),
                       def.name, "{ kxEntry" + n + " " + std::to_string(col) + " }");
    }
    out << "END\n";
}

} // namespace kxsim

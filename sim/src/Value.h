// Typed SNMP values of the simulator, independent of the agent library.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kxsim {

using Oid = std::vector<uint32_t>;

enum class Type {
    Integer,
    OctetString,
    ObjectId,
    IpAddress,
    Counter32,
    Gauge32,
    TimeTicks,
    Counter64
};

struct Value {
    Type type = Type::Integer;
    int64_t num = 0;   // Integer (signed), the unsigned types (as unsigned)
    std::string bytes; // OctetString, IpAddress (4 octets)
    Oid oid;           // ObjectId

    bool operator==(const Value&) const = default;
};

// "INTEGER", "Counter32", ... (case-insensitive, a few SMI aliases).
std::optional<Type> parseType(const std::string& word);
const char* typeName(Type t);

// Parses a profile value token for a type. Octet strings: a quoted token is
// literal text, 0x... is hexadecimal (':' and '-' between digits allowed),
// anything else literal text. Throws std::invalid_argument.
Value parseValue(Type t, const std::string& token, bool quoted);

// The profile form of a value (hex for octet strings that are not printable).
std::string formatValue(const Value& v);

Oid parseOid(const std::string& text); // "1.3.6.1" or ".1.3.6.1"; throws
std::string formatOid(const Oid& oid);
bool startsWith(const Oid& oid, const Oid& prefix);

std::string toHex(const std::string& bytes);

} // namespace kxsim

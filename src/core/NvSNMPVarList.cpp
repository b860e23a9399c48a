/*
 * Maps syntax and access codes to their lower-case names and back, and builds variable lists from
 * descriptor tables. A descriptor table ends at the first entry whose oid is null. Each entry
 * becomes an owned NvSNMPVar whose expression texts are fresh copies, so a list and any copy of it
 * never share strings. The access bits then decide which variables a read or a write sends, and
 * which columns are shown or hidden.
 */
#include "core/NvSNMPVarList.h"

#include <strings.h>

namespace {

struct SyntaxNameEntry {
    std::uint32_t code;
    const char* name;
};

// Both lookups scan this table in order and stop at the first match; name lookup ignores case, so
// "Integer" gives SYNTAX_INTEGER.
const SyntaxNameEntry kSyntaxNames[] = {
    {SYNTAX_BOOLEAN, "boolean"},
    {SYNTAX_INTEGER, "integer"},
    {SYNTAX_BITSTR, "bitstr"},
    {SYNTAX_OCTETSTR, "octetstr"},
    {SYNTAX_NULL, "null"},
    {SYNTAX_OBJECTID, "objectid"},
    {SYNTAX_IPADDRESS, "ipaddress"},
    {SYNTAX_COUNTER, "counter"},
    {SYNTAX_GUAGE, "guage"},
    {SYNTAX_TIMETICKS, "timeticks"},
    {SYNTAX_OPAQUE, "opaque"},
    {SYNTAX_NSAPADDR, "nsapaddr"},
    {SYNTAX_COUNTER64, "counter64"},
    {SYNTAX_UINTEGER, "uinteger"},
    {SYNTAX_DOUBLE, "double"},
    {SYNTAX_MACADDRESS, "macaddress"},
    {SYNTAX_DATETIME, "datetime"},
    {SYNTAX_BCDATETIME, "bcdatetime"},
    {SYNTAX_DISPLAYSTR, "displaystr"},
    {SYNTAX_IPV6ADDRESS, "ipv6address"},
    {SYNTAX_BOOL8, "bool8"},
    {SYNTAX_INT8, "int8"},
    {SYNTAX_UINT8, "uint8"},
    {SYNTAX_BOOL16, "bool16"},
    {SYNTAX_INT16, "int16"},
    {SYNTAX_UINT16, "uint16"},
};

struct AccessNameEntry {
    std::int32_t value;
    const char* name;
};

const AccessNameEntry kAccessNames[] = {
    {ACCESS_NOTACCESS, "notaccess"}, {ACCESS_READONLY, "readonly"}, {ACCESS_WRITEONLY, "writeonly"},
    {ACCESS_READWRITE, "readwrite"}, {ACCESS_DERIVED, "derived"},   {ACCESS_HIDDEN, "hidden"},
    {ACCESS_INVALID, "invalid"},     {ACCESS_IMPLIED, "implied"},
};

// Indexed by list kind 0 to 3; kindName gives an empty string for any other kind.
const char* const kKindNames[] = {"SVT_SV", "MVT_SV", "MVT_FMV", "MVT_UMV"};

// Returns a new string or null, so each variable owns its own expression text.
std::unique_ptr<std::string> copyText(const char* p) {
    return p ? std::make_unique<std::string>(p) : nullptr;
}

std::unique_ptr<std::string> copyText(const std::unique_ptr<std::string>& p) {
    return p ? std::make_unique<std::string>(*p) : nullptr;
}

} // namespace

// An unknown code yields an empty string rather than an error.
std::string syntaxName(std::uint32_t syntax) {
    for (const auto& e : kSyntaxNames)
        if (e.code == syntax)
            return e.name;
    return {};
}

// `syntax` is written only on a match; when false is returned it keeps its previous value.
bool syntaxFromName(const std::string& name, std::uint32_t& syntax) {
    for (const auto& e : kSyntaxNames)
        if (::strcasecmp(e.name, name.c_str()) == 0) {
            syntax = e.code;
            return true;
        }
    return false;
}

// Compares the whole value, so a combination such as readonly with hidden has no name and yields
// an empty string.
std::string accessName(std::int32_t access) {
    for (const auto& e : kAccessNames)
        if (e.value == access)
            return e.name;
    return {};
}

bool accessFromName(const std::string& name, std::int32_t& access) {
    for (const auto& e : kAccessNames)
        if (::strcasecmp(e.name, name.c_str()) == 0) {
            access = e.value;
            return true;
        }
    return false;
}

std::string kindName(int kind) {
    return kind >= 0 && kind <= 3 ? kKindNames[kind] : std::string();
}

// A null table counts as 0 entries.
int countDescriptors(const NvSNMPVarDesc* table) {
    int n = 0;
    if (table)
        while (table[n].oid)
            ++n;
    return n;
}

// A null label, initial value or initial OID becomes an empty string.
NvSNMPVar::NvSNMPVar(const NvSNMPVarDesc& d)
    : oid(d.oid), label(d.label ? d.label : ""), syntax(d.syntax), access(d.access),
      optionList(d.optionList), getExpression(copyText(d.getExpression)),
      setExpression(copyText(d.setExpression)), thirdExpression(copyText(d.thirdExpression)),
      value(d.initialValue ? *d.initialValue : std::string()),
      currentOid(d.initialOid ? *d.initialOid : std::string()) {}

NvSNMPVar::NvSNMPVar(const NvSNMPVar& o)
    : oid(o.oid), label(o.label), syntax(o.syntax), access(o.access), optionList(o.optionList),
      getExpression(copyText(o.getExpression)), setExpression(copyText(o.setExpression)),
      thirdExpression(copyText(o.thirdExpression)), value(o.value), currentOid(o.currentOid) {}

NvSNMPVarList::NvSNMPVarList(const NvSNMPVarDesc* table, std::uint8_t kind_, std::int32_t keyCount_)
    : keyCount(keyCount_), kind(kind_) {
    append(table);
}

NvSNMPVarList::NvSNMPVarList(const NvSNMPVarList& other) {
    assign(other);
}

void NvSNMPVarList::append(const NvSNMPVarDesc* table) {
    int n = countDescriptors(table);
    for (int i = 0; i < n; ++i)
        items.push_back(std::make_unique<NvSNMPVar>(table[i]));
}

// The self-assignment check must come first: clearing items would otherwise destroy the variables
// about to be copied.
void NvSNMPVarList::assign(const NvSNMPVarList& other) {
    if (&other == this)
        return;
    items.clear();
    kind = other.kind;
    keyCount = other.keyCount;
    name = other.name;
    for (const auto& v : other.items)
        items.push_back(std::make_unique<NvSNMPVar>(*v));
}

// With suffix "5", OID "1.3.6.1.2" becomes "1.3.6.1.2.5"; calling it twice appends twice.
void NvSNMPVarList::appendToOids(const std::string& suffix) {
    for (auto& v : items)
        v->oid += "." + suffix;
}

bool NvSNMPVarList::isImplied(int i) const {
    return (item(i).access & ACCESS_IMPLIED) != 0;
}

// Read only when the readonly bit is set and the invalid bit is not.
bool NvSNMPVarList::isGetMarked(int i) const {
    std::int32_t a = item(i).access;
    return (a & ACCESS_READONLY) && !(a & ACCESS_INVALID);
}

// Invalid always wins. Otherwise a variable is written if its writeonly bit is set, or if it is
// one of the first keyCount key variables of an MVT_FMV or MVT_UMV list, whatever its other bits.
bool NvSNMPVarList::isSetMarked(int i) const {
    std::int32_t a = item(i).access;
    if (a & ACCESS_INVALID)
        return false;
    return (a & ACCESS_WRITEONLY) || ((kind == MVT_FMV || kind == MVT_UMV) && i < keyCount);
}

// Shown needs at least one of notaccess, readonly or derived, and neither invalid nor hidden.
bool NvSNMPVarList::isShownColumn(int i) const {
    std::int32_t a = item(i).access;
    return !(a & (ACCESS_INVALID | ACCESS_HIDDEN)) &&
           (a & (ACCESS_NOTACCESS | ACCESS_READONLY | ACCESS_DERIVED));
}

// Writeonly is tested by equality, not as a bit: writeonly combined with other bits counts as
// hidden only through invalid or hidden.
bool NvSNMPVarList::isHiddenColumn(int i) const {
    std::int32_t a = item(i).access;
    return a == ACCESS_WRITEONLY || (a & ACCESS_INVALID) || (a & ACCESS_HIDDEN);
}

// Each bool test adds 0 or 1 to the count.
int NvSNMPVarList::shownColumnCount() const {
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += isShownColumn(i);
    return n;
}

int NvSNMPVarList::hiddenColumnCount() const {
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += isHiddenColumn(i);
    return n;
}

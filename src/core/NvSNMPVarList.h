// Variable lists: the run-time copy of a static descriptor table, with each
// variable's current value text and the OID it was last read at.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NvOptionList;

// Syntax codes. The SNMP ones equal the ASN.1 tags of their SMI types.
enum NvSyntax : std::uint32_t {
    SYNTAX_BOOLEAN = 1,
    SYNTAX_INTEGER = 2,
    SYNTAX_BITSTR = 3,
    SYNTAX_OCTETSTR = 4,
    SYNTAX_NULL = 5,
    SYNTAX_OBJECTID = 6,
    SYNTAX_IPADDRESS = 64,
    SYNTAX_COUNTER = 65,
    SYNTAX_GUAGE = 66,
    SYNTAX_TIMETICKS = 67,
    SYNTAX_OPAQUE = 68,
    SYNTAX_NSAPADDR = 69,
    SYNTAX_COUNTER64 = 70,
    SYNTAX_UINTEGER = 71,
    SYNTAX_DOUBLE = 72,
    SYNTAX_MACADDRESS = 73,
    SYNTAX_DATETIME = 74,
    SYNTAX_BCDATETIME = 75,
    SYNTAX_DISPLAYSTR = 76,
    SYNTAX_IPV6ADDRESS = 77,
    SYNTAX_BOOL8 = 193,
    SYNTAX_INT8 = 194,
    SYNTAX_UINT8 = 195,
    SYNTAX_BOOL16 = 196,
    SYNTAX_INT16 = 197,
    SYNTAX_UINT16 = 198,
};

// Access bits.
enum NvAccess : std::int32_t {
    ACCESS_NOTACCESS = 1,
    ACCESS_READONLY = 2,
    ACCESS_WRITEONLY = 4,
    ACCESS_READWRITE = 6,
    ACCESS_DERIVED = 8,
    ACCESS_HIDDEN = 16,
    ACCESS_INVALID = 32,
    ACCESS_IMPLIED = 64,
};

// List kinds.
enum NvListKind : std::uint8_t {
    SVT_SV = 0,  // scalar group
    MVT_SV = 1,  // one table row
    MVT_FMV = 2, // whole table
    MVT_UMV = 3, // whole table (the binding layer treats it apart)
};

// Names of syntax codes and access values ("integer", "readonly" ...); the
// empty text / -1 for an unknown one.
std::string syntaxName(std::uint32_t syntax);
bool syntaxFromName(const std::string& name, std::uint32_t& syntax);
std::string accessName(std::int32_t access);
bool accessFromName(const std::string& name, std::int32_t& access);
std::string kindName(int kind);

// One record of a static descriptor table; a table ends with a record whose
// `oid` is null.
struct NvSNMPVarDesc {
    const char* oid;
    const char* label;
    std::uint32_t syntax;
    std::int32_t access;
    const NvOptionList* optionList = nullptr;
    const char* getExpression = nullptr;
    const char* setExpression = nullptr;
    const char* thirdExpression = nullptr; // copied, read by nothing
    const std::string* initialValue = nullptr;
    const std::string* initialOid = nullptr;
};

int countDescriptors(const NvSNMPVarDesc* table);

struct NvSNMPVar {
    std::string oid;
    std::string label;
    std::uint32_t syntax = SYNTAX_NULL;
    std::int32_t access = 0;
    const NvOptionList* optionList = nullptr;
    std::unique_ptr<std::string> getExpression;
    std::unique_ptr<std::string> setExpression;
    std::unique_ptr<std::string> thirdExpression;
    std::string value;
    std::string currentOid;

    NvSNMPVar() = default;
    explicit NvSNMPVar(const NvSNMPVarDesc& d);
    NvSNMPVar(const NvSNMPVar& other);
    NvSNMPVar& operator=(const NvSNMPVar&) = delete;
};

class NvSNMPVarList {
public:
    NvSNMPVarList() = default;
    NvSNMPVarList(const NvSNMPVarDesc* table, std::uint8_t kind, std::int32_t keyCount);
    NvSNMPVarList(const NvSNMPVarList& other);
    NvSNMPVarList& operator=(const NvSNMPVarList& other) = delete;

    void append(const NvSNMPVarDesc* table);
    // Copies everything but `instance`.
    void assign(const NvSNMPVarList& other);
    void appendToOids(const std::string& suffix);

    std::int32_t count() const { return static_cast<std::int32_t>(items.size()); }
    NvSNMPVar& item(int index) { return *items[static_cast<size_t>(index)]; }
    const NvSNMPVar& item(int index) const { return *items[static_cast<size_t>(index)]; }

    bool isImplied(int index) const;
    bool isGetMarked(int index) const;
    bool isSetMarked(int index) const;
    bool isShownColumn(int index) const;
    bool isHiddenColumn(int index) const;
    int shownColumnCount() const;
    int hiddenColumnCount() const;

    std::string instance;
    std::int32_t keyCount = 0;
    std::uint8_t kind = SVT_SV;
    std::string name;
    std::vector<std::unique_ptr<NvSNMPVar>> items;
};

/*
 * Holds message texts in seven compiled-in tables, lets text files replace them per table, and
 * maps numeric codes onto table entries. mapResult moves library result codes into this module's
 * negative codes, and messageForCode turns each band of those into an index of one table.
 * messageText then prefers a loaded file's text for that index and falls back to the compiled-in
 * one. The loaded texts are process-wide state that loadMessageFile sets and resetMessageTables
 * clears.
 */
#include "core/NvErrors.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Entry 0 is reached only by index, since codes -1 to -18 map to entries 1 to 18.
const char* const kCommon[] = {
    "Ok!",
    "Bad logic operand!",
    "Bad format specifier of edit's constraint!",
    "Empty value is not allowed!",
    "Please enter a string whose length is less than [MAXLEN]!",
    "Please enter a string whose length is [LEN]!",
    "Please enter a hex string whose length is less than [MAXLEN]!",
    "Please enter a hex string whose length is [LEN]!",
    "Please enter a number between [MIN] and [MAX]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,the count of the number is less than [MAXCOUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,the count of the number is equal to [COUNT]!",
    "Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
    "Here,each number is between [MIN] and [MAX]!",
    "Out of range at index of array or list!",
    "Destination buffer is undersize!",
    "The source to dncrypt is not encrypted!",
    "Fail to read data from file([FILENAME])!",
    "Fail to write data to file([FILENAME])!",
    "Fail to write value in ini file([FILENAME])!",
    "Fail to read option data from file([FILENAME])!",
};

const char* const kAgent[] = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

const char* const kSnmpV3[] = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

const char* const kUsm[] = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

const char* const kLibrary[] = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// Entry 0 answers code 0; codes -501 to -533 map to entries 1 to 33.
const char* const kLayer[] = {
    "(NvSNMP++) Ok!",
    "(NvSNMP++) Fail to read SNMP variables from file([FILENAME])!",
    "(NvSNMP++) Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "(NvSNMP++) Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(NvSNMP++) Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "(NvSNMP++) Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "(NvSNMP++) Cannot create the global NvSNMP++ session!",
    "(NvSNMP++) Error when loading SNMP engine boots counter!",
    "(NvSNMP++) Error when saving SNMP engine boots counter!",
    "(NvSNMP++) Invalid IP Address or DNS name!",
    "(NvSNMP++) Can't send get-next command for a SNMP variable list with single value!",
    "(NvSNMP++) Bad SNMP syntax!",
    "(NvSNMP++) Null value in the expression!",
    "(NvSNMP++) Bad SNMP syntax in the expression!",
    "(NvSNMP++) Bad key count of SNMP variable list!",
    "(NvSNMP++) Bad item type of SNMP variable list!",
    "(NvSNMP++) Bad item type of associated SNMP variable list!",
    "(NvSNMP++) Bad syntax of the associated SNMP variable's (partial) data!",
    "(NvSNMP++) Bad value of the associated SNMP variable's (partial) data!",
    "(NvSNMP++) Out of range for the bit(byte) index of the associated SNMP variable's "
    "(partial) data!",
    "(NvSNMP++) No reference option list for a SNMP variable's (partial) data associating "
    "with a optional visual control!",
    "(NvSNMP++) Bad type of the associated visual control!",
    "(NvSNMP++) Count of the associated visual controls is not enough!",
    "(NvSNMP++) No system start time for the time whose data source is the SNMP variable's "
    "(partial) data with syntax timeticks!",
    "(NvSNMP++) Count of the value items for the chart's history data is not enough!",
    "(NvSNMP++) Log database is not connected!",
    "(NvSNMP++) Log database field not found!",
    "(NvSNMP++) Bad syntax for the history chart of log!",
    "(NvSNMP++) Unknown error code!",
    // After the table of the message files of old, which then lack it.
    "(NvSNMP++) The agent's answers were out of order: the table may be incomplete!",
    "(NvSNMP++) The agent's answer does not match the request!",
    "(NvSNMP++) Nothing to write: no value was read or entered!",
    "(NvSNMP++) A key of the row has no valid value!",
    "(NvSNMP++) The request was stopped!",
};

// Placeholders such as [ERROR] stay in the returned text unchanged; nothing here fills them.
const char* const kStatus[] = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// A compiled-in table as pointer and size, so tables of different lengths fit in one array indexed
// by table.
struct Builtin {
    const char* const* texts;
    int count;
};

// The size comes from the array's type, so adding a text needs no count changed here.
template <std::size_t N> constexpr Builtin builtin(const char* const (&a)[N]) {
    return {a, static_cast<int>(N)};
}

// Must follow the order of MessageTable values, since tableIndex uses the value itself as the
// index.
const Builtin kBuiltins[kMessageTableCount] = {
    builtin(kCommon),  builtin(kAgent), builtin(kSnmpV3), builtin(kUsm),
    builtin(kLibrary), builtin(kLayer), builtin(kStatus),
};

// Texts a file supplied, per table; absent while the compiled-in table is used.
std::optional<std::vector<std::string>> gLoaded[kMessageTableCount];

int tableIndex(MessageTable t) {
    return static_cast<int>(t);
}

// Any byte above space, including bytes from 0x80 up since they are read unsigned, makes the text
// non-blank.
bool isBlank(const std::string& s) {
    for (unsigned char c : s)
        if (c > ' ')
            return false;
    return true;
}

// Drops the line terminator of one piece read by fgets.
void stripTerminator(std::string& s) {
    // Removes CRLF as a pair, or a lone LF otherwise; a piece cut short by the buffer has neither
    // and stays whole.
    if (s.size() >= 2 && s[s.size() - 2] == '\r' && s.back() == '\n')
        s.resize(s.size() - 2);
    else if (!s.empty() && s.back() == '\n')
        s.pop_back();
}

} // namespace

// Each count equals the size of the matching compiled-in array; file names are relative to the
// folder given to loadMessageFiles.
const std::array<MessageTableInfo, kMessageTableCount>& messageTables() {
    static const std::array<MessageTableInfo, kMessageTableCount> tables = {{
        {MessageTable::Common, "errmsg/common.err", 19},
        {MessageTable::Agent, "errmsg/snmp.err", 18},
        {MessageTable::SnmpV3, "errmsg/snmpv3.err", 17},
        {MessageTable::Usm, "errmsg/snmpusm.err", 14},
        {MessageTable::Library, "errmsg/snmpclass.err", 23},
        {MessageTable::Layer, "errmsg/nvsnmp.err", 34},
        {MessageTable::Status, "errmsg/snmp.msg", 2},
    }};
    return tables;
}

// An index outside the table gives empty text rather than an error.
std::string builtinMessageText(MessageTable table, int entry) {
    const Builtin& b = kBuiltins[tableIndex(table)];
    if (entry < 0 || entry >= b.count)
        return {};
    return b.texts[entry];
}

// A loaded text is used only for an index that both the file and the compiled-in table have. A
// file with 29 lines for the 34-entry layer table supplies entries 0 to 28, and entries 29 to 33
// come from the compiled-in texts; lines beyond the compiled-in count are never shown.
std::string messageText(MessageTable table, int entry) {
    const auto& loaded = gLoaded[tableIndex(table)];
    if (loaded && entry >= 0 && entry < static_cast<int>(loaded->size()) &&
        entry < kBuiltins[tableIndex(table)].count)
        return (*loaded)[entry];
    return builtinMessageText(table, entry);
}

// Blank lines are skipped, so entries are numbered by non-blank lines only. A file that cannot be
// opened or has no non-blank line returns false and leaves any texts loaded earlier for that table
// in place.
bool loadMessageFile(MessageTable table, const std::string& fileName) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(fileName.c_str(), "r"), &std::fclose);
    if (!f)
        return false;
    // A line longer than the buffer is read as several pieces, each an entry.
    std::vector<std::string> entries;
    // fgets keeps at most 1023 characters per call, so a 1500-character line gives a
    // 1023-character entry and a 477-character one once its LF is stripped.
    char buf[1024];
    while (std::fgets(buf, sizeof buf, f.get())) {
        std::string piece(buf);
        if (isBlank(piece))
            continue;
        stripTerminator(piece);
        entries.push_back(std::move(piece));
    }
    if (entries.empty())
        return false;
    gLoaded[tableIndex(table)] = std::move(entries);
    return true;
}

// A '/' is added unless the folder is empty or already ends with one. Every table is tried and
// each failure is ignored, so that table keeps its previous texts.
void loadMessageFiles(const std::string& folder) {
    std::string base = folder;
    if (!base.empty() && base.back() != '/')
        base += '/';
    for (const auto& info : messageTables())
        loadMessageFile(info.table, base + info.fileName);
}

void resetMessageTables() {
    for (auto& t : gLoaded)
        t.reset();
}

// Each band of negative codes selects a table and an offset: -1 gives Common entry 1, -105 gives
// Agent entry 4, -203 gives SnmpV3 entry 2, and -501 gives Layer entry 1. The Layer offset is 500
// rather than 501 because entry 0 is the success text. Codes outside every band, positive ones
// included, fall to the Layer entry for kUnknownCode.
std::string messageForCode(int code) {
    if (code == 0)
        return messageText(MessageTable::Layer, 0);
    if (code >= -18 && code <= -1)
        return messageText(MessageTable::Common, -code);
    if (code >= -118 && code <= -101)
        return messageText(MessageTable::Agent, -code - 101);
    if (code >= -217 && code <= -201)
        return messageText(MessageTable::SnmpV3, -code - 201);
    if (code >= -314 && code <= -301)
        return messageText(MessageTable::Usm, -code - 301);
    if (code >= -423 && code <= -401)
        return messageText(MessageTable::Library, -code - 401);
    if (code >= -533 && code <= -501)
        return messageText(MessageTable::Layer, -code - 500);
    return messageText(MessageTable::Layer, -kUnknownCode - 500);
}

NvException errorForCode(int code) {
    return NvException(messageForCode(code), code);
}

// Always throws; the exception carries both the text and the code.
void raiseCode(int code) {
    throw errorForCode(code);
}

// The success values are tested first, so they win even if one also lies in a band. Each library
// band then moves onto a code band: 5 gives -105, 1401 gives -301, -1402 gives -201 and -1 gives
// -401, and anything else becomes kUnknownCode. The text comes from messageForCode, so loaded
// message files apply.
MappedResult mapResult(int result) {
    int code;
    if (result == snmpResult::Success || result == snmpResult::UsmSuccess ||
        result == snmpResult::MpSuccess)
        code = 0;
    else if (result >= 1 && result <= 18)
        code = -result - 100;
    else if (result >= 1401 && result <= 1414)
        code = 1100 - result;
    else if (result >= -1418 && result <= -1402)
        code = result + 1201;
    else if (result >= -23 && result <= -1)
        code = result - 400;
    else
        code = kUnknownCode;
    return {code, messageForCode(code)};
}

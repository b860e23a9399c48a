// Error codes, the exception that carries them, and the seven message tables
// whose texts can be replaced by message files at start-up.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

// Failure of the SNMP access layer or the binding layer: a message text and a
// numeric code (0 success, negative failures; ranges in messageForCode).
class NvException : public std::runtime_error {
public:
    NvException(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }
    std::string message() const { return what(); }

private:
    int code_;
};

enum class MessageTable {
    Common,  // utility messages, code -k
    Agent,   // agent error status, code -(101 + k)
    SnmpV3,  // SNMPv3 message processing, code -(201 + k)
    Usm,     // user-based security, code -(301 + k)
    Library, // SNMP library, code -(401 + k)
    Layer,   // the access layer, code -(500 + k)
    Status,  // the get/set status templates
};

constexpr int kMessageTableCount = 7;

struct MessageTableInfo {
    MessageTable table;
    const char* fileName; // relative to the help folder, '/'-separated
    int entries;
};

// The tables in the order start-up loads their files.
const std::array<MessageTableInfo, kMessageTableCount>& messageTables();

// Entry `entry` of a table: the file's text where the loaded file supplied
// one, otherwise the compiled-in text; empty for an entry outside the table.
std::string messageText(MessageTable table, int entry);

// The compiled-in text, whatever a file loaded.
std::string builtinMessageText(MessageTable table, int entry);

// Replaces a table with the non-blank lines of a file. Returns false (and keeps
// the table) when the file cannot be opened or has no non-blank line.
bool loadMessageFile(MessageTable table, const std::string& fileName);

// Loads all seven files from a folder in start-up order.
void loadMessageFiles(const std::string& folder);

// Back to the compiled-in texts (tests).
void resetMessageTables();

// Text of a layer code: -1..-18, -101..-118, -201..-217, -301..-314,
// -401..-423, 0 and -501..-533. Unknown codes give the text of -528.
std::string messageForCode(int code);

// The exception for a code with its current text.
NvException errorForCode(int code);
[[noreturn]] void raiseCode(int code);

struct MappedResult {
    int code;
    std::string message;
};

// A result of the SNMP library (in the numbering the message tables are keyed
// by) or an agent's error status, as the layer's code and text.
MappedResult mapResult(int result);

// Codes raised by name, each after its message. The message tables and files
// are keyed by these numbers: never renumber them.
constexpr int kBadLogicOperand = -1;       // an expression's operand
constexpr int kBadEditFormat = -2;         // the format of an edit's constraint
constexpr int kAgentNoSuchName = -102;     // the agent: the variable does not exist
constexpr int kNoSession = -506;           // the global session cannot be created
constexpr int kBootsNotLoaded = -507;      // the engine boots counter cannot be read
constexpr int kBootsNotSaved = -508;       // the engine boots counter cannot be saved
constexpr int kBadAddress = -509;          // not an IP address or DNS name
constexpr int kGetNextOnSingle = -510;     // get-next for a list with a single value
constexpr int kBadSyntax = -511;           // not an SNMP syntax
constexpr int kNullInExpression = -512;    // a null value in an expression
constexpr int kBadExpressionSyntax = -513; // an SNMP syntax in an expression
constexpr int kBadKeyCount = -514;         // of a variable list
constexpr int kBadListKind = -515;         // the item type of a variable list
constexpr int kBadPartSyntax = -517;       // of a variable's (partial) data
constexpr int kBadPartValue = -518;        // of a variable's (partial) data
constexpr int kPartIndexOutOfRange = -519; // a bit or byte index past the data
constexpr int kNoOptionList = -520;        // for data shown in an optional control
constexpr int kBadControlType = -521;      // the type of the associated control
constexpr int kTooFewControls = -522;      // fewer associated controls than data
constexpr int kUnknownCode = -528;         // also the text of a code outside the tables

// A walk ended with answers that did not move forward: the rows read are
// kept, but the table may be incomplete.
constexpr int kWalkOutOfOrder = -529;
// An answer whose bindings are not the ones asked for (another count, or a
// GET's at other OIDs): nothing of it is read.
constexpr int kAnswerMismatch = -530;
// A write whose values were all left out (never read, nothing chosen): no
// request goes out.
constexpr int kNothingToWrite = -531;
// A row's key that has no value or none of its syntax: the row cannot be
// addressed.
constexpr int kBadKeyValue = -532;
// An operation asked of a request that was stopped (its window closing).
constexpr int kRequestStopped = -533;

// Library result codes used by the SNMP layer, before mapResult.
namespace snmpResult {
constexpr int Success = 0;
constexpr int GeneralError = -1;
constexpr int ResourceUnavailable = -2;
constexpr int Timeout = -5;
constexpr int InvalidPdu = -11;
constexpr int NotSupportedOnTarget = -16;
constexpr int InvalidOid = -17;
constexpr int InvalidAddress = -18;
constexpr int TransportUnsupported = -20;
constexpr int TransportFailed = -22;

constexpr int UsmSuccess = 1400;
constexpr int UsmError = 1401;
constexpr int UsmUnsupportedSecurityLevel = 1403;
constexpr int UsmUnknownSecurityName = 1404;
constexpr int UsmEncryptionError = 1405;
constexpr int UsmDecryptionError = 1406;
constexpr int UsmAuthenticationFailure = 1408;
constexpr int UsmParseError = 1409;
constexpr int UsmUnknownEngineId = 1410;
constexpr int UsmNotInTimeWindow = 1411;
constexpr int UsmUnsupportedAuthProtocol = 1412;
constexpr int UsmUnsupportedPrivProtocol = 1413;

constexpr int MpSuccess = -1401;
constexpr int MpUnsupportedSecurityModel = -1402;
constexpr int MpInvalidMessage = -1405;
constexpr int MpParseError = -1408;
} // namespace snmpResult

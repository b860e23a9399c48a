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
// -401..-423, 0 and -501..-529. Unknown codes give the text of -528.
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

// A walk ended with answers that did not move forward: the rows read are
// kept, but the table may be incomplete.
constexpr int kWalkOutOfOrder = -529;

// Library result codes used by the SNMP layer.
namespace snmpResult {
constexpr int Success = 0;
constexpr int Timeout = -5;
constexpr int UsmSuccess = 1400;
constexpr int MpSuccess = -1401;
} // namespace snmpResult

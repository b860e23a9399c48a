// A request: get, get-next walk and set on one variable list against the
// session's agent, blocking or with a completion callback, and every
// conversion between SNMP values and the variables' value texts.
#pragma once

#include "core/NvBulkWalk.h"
#include "core/NvSNMPVarList.h"
#include "core/NvSnmpEngine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Completion record of an asynchronous operation.
struct NvSNMPError {
    std::int32_t code = 0;
    std::int32_t errorIndex = 0;
    std::string message;
    std::string agentAddress;
    std::uint16_t agentPort = 0;
    bool done = false;
};

class NvSNMPRequest;
using NvSNMPCallback = void (*)(void* context, NvSNMPError* error, NvSNMPVarList* varList);

class NvSNMPRequest {
public:
    NvSNMPRequest();
    virtual ~NvSNMPRequest();
    NvSNMPRequest(const NvSNMPRequest&) = delete;
    NvSNMPRequest& operator=(const NvSNMPRequest&) = delete;

    bool getStep(bool first);
    void getStepAsync(NvSNMPCallback callback, void* context, bool first);
    bool setValues(bool readBack = false, const std::string& indexMap = {},
                   const std::vector<std::string>* values = nullptr);
    void setValuesAsync(NvSNMPCallback callback, void* context, bool processReply = false,
                        const std::string& indexMap = {},
                        const std::vector<std::string>* values = nullptr);

    // Virtual operations, in slot order.
    virtual std::string substituteValues(const std::string& expression, bool quote,
                                         const std::string& marker);
    virtual std::string decodeIndex(int index, const std::string& rest);
    virtual std::string encodeIndex(int index);
    virtual void storeValue(int index, const nvsnmp::Vb& vb);
    virtual void loadValue(int index, nvsnmp::Vb& vb);
    virtual void computeValue(int index, bool afterRead);
    virtual bool evaluateCondition(const std::string& condition);
    virtual bool isColumnEnd(const std::string& base, const std::string& previous,
                             const std::string& returned);

    enum class PduForm { FirstRead, NextRead, Write };
    // The target of the next send (raises -509, -312, -313).
    nvsnmp::Target buildTarget(bool write) const;
    // The bindings of a PDU, in list order (raises -510, -511, -515).
    std::vector<nvsnmp::Vb> buildPdu(PduForm form);
    std::string rowInstance();
    // rowInstance for a write; raises -532 for a key that names no row.
    std::string writeInstance();
    void decodeRowInstance(const std::string& row);

    std::int32_t timeout;
    std::int32_t retries = 1;
    std::string address;
    std::uint16_t port;
    std::string contextEngineId;
    std::string contextName;
    std::uint8_t version;
    std::string readCommunity;
    std::string writeCommunity;
    std::int32_t securityModel;
    std::int32_t securityLevel;
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    std::int32_t authProtocol;
    std::int32_t privProtocol;
    // Table walks over SNMPv2c and v3 ask with GETBULK, starting with this
    // many repetitions (0: GETNEXT, as over SNMPv1). The caller sees the
    // same steps either way.
    std::int32_t bulkRepetitions;
    NvSNMPVarList varList;
    std::string rowFilter;
    bool alive = true;
    std::int32_t pending = 0;

    // How long the destructor waits for outstanding answers.
    static constexpr int kDestroyWaitMs = 6000;

private:
    struct Ticket {
        NvSNMPCallback callback;
        void* context;
        bool processReply;
        bool read;
        // A GETBULK sent for one walk step: the step's GETNEXT bindings.
        bool bulk = false;
        std::vector<nvsnmp::Vb> step = {};
    };
    // What became of a GETBULK answer: the step can be answered (Learned),
    // GETBULK goes again with fewer repetitions (Retry), the walk goes on
    // with GETNEXT (Fallback), or the failure is the step's (Failed).
    enum class BulkVerdict { Learned, Retry, Fallback, Failed };
    enum class ReadOutcome { Row, End, Error };
    // Reads a response into the variables: Row when a row (or a single read)
    // was stored, End when the walk is over; `code` may be changed to 0 (v1
    // end of walk) and is left otherwise. Raises kAnswerMismatch, with
    // nothing stored, for an answer that does not fit what was asked.
    ReadOutcome readResponse(int& code, nvsnmp::Command command,
                             const std::vector<nvsnmp::Vb>& vbs);
    // One binding for each variable asked, in order; a GET's at the OIDs
    // asked.
    bool answerMatches(nvsnmp::Command command, const std::vector<nvsnmp::Vb>& vbs) const;
    // The end of a walk: End, or Error with kWalkOutOfOrder in `code` when a
    // column ended on an answer that did not move forward.
    ReadOutcome walkEnded(int& code) const;
    bool movedBackInsideColumn(const std::string& base, const std::string& previous,
                               const nvsnmp::Vb& vb) const;
    // One job of this request's target, security level and context.
    nvsnmp::Job makeJob(nvsnmp::Command command, bool write, std::vector<nvsnmp::Vb> vbs) const;
    nvsnmp::Result sendAndWait(nvsnmp::Command command, bool write, std::vector<nvsnmp::Vb> vbs);
    void sendAsync(nvsnmp::Command command, bool write, std::vector<nvsnmp::Vb> vbs, Ticket ticket);
    // Walk steps through GETBULK.
    bool bulkWalk() const;
    bool answerFromBulk(const std::vector<nvsnmp::Vb>& step, nvsnmp::Result& out) const;
    BulkVerdict takeBulkAnswer(const std::vector<nvsnmp::Vb>& step, const nvsnmp::Result& answer);
    nvsnmp::Result bulkStep(const std::vector<nvsnmp::Vb>& step);
    void sendStepAsync(const std::vector<nvsnmp::Vb>& step, Ticket ticket);
    void postAnswer(nvsnmp::Result answer, Ticket ticket);
    nvsnmp::Command readCommand(bool first) const;
    std::string baseOf(int index) const;
    void applyIndexMap(const std::string& indexMap, const std::vector<std::string>* values);
    static void onCompletion(void* owner, nvsnmp::Result& result);
    void complete(const Ticket& ticket, nvsnmp::Result& result);

    std::map<std::uint64_t, Ticket> outstanding_;
    NvBulkWalk bulk_;
    int repetitions_ = 0;      // of the next GETBULK; halved on tooBig
    bool bulkRefused_ = false; // the agent cannot walk with GETBULK
    std::string bulkAgentAddress_;
    std::uint16_t bulkAgentPort_ = 0;
    bool outOfOrder_ = false; // this walk met an answer out of order
};

// Text forms shared with other parts of the layer.
namespace nvtext {
std::string hexOf(const std::string& bytes);     // upper-case, no separators
std::string bytesOfHex(const std::string& text); // blanks ignored, odd length: first digit alone
std::string timeTicksText(std::uint32_t hundredths); // "1 day 2:03:04.05"
std::uint32_t timeTicksOf(const std::string& text);
long long leadingNumber(const std::string& text); // blanks, sign, digits; 0 without a number
// leadingNumber, refused (-518) outside [low, high] rather than wrapped.
long long numberIn(const std::string& text, long long low, long long high);
// An unsigned 64-bit number; a negative or larger one raises -518.
std::uint64_t unsigned64Of(const std::string& text);
// Four dotted decimal parts of 0 to 255, nothing else.
bool isIpv4Text(const std::string& text);
} // namespace nvtext

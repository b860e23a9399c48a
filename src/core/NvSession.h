// The session's target records: where the one agent is and how to speak to
// it. One global instance each; every request copies them when constructed.
#pragma once

#include "core/SnmpVersion.h"

#include <cstdint>
#include <functional>
#include <string>

// Built-in SNMPv1/v2c communities of the platform. They are the defaults of
// the session records and can be overridden at build time.
#ifndef KX_DEFAULT_READ_COMMUNITY
#define KX_DEFAULT_READ_COMMUNITY "tansel"
#endif
#ifndef KX_DEFAULT_WRITE_COMMUNITY
#define KX_DEFAULT_WRITE_COMMUNITY "grovent"
#endif

// Starting max-repetitions of a table walk's GETBULK requests (SNMPv2c and
// v3); 0 walks with GETNEXT as SNMPv1 does.
constexpr std::int32_t kDefaultBulkRepetitions = 25;
constexpr std::int32_t kMaxBulkRepetitions = 1000;

struct NvSNMPDevice {
    std::string address = "127.0.0.1";
    std::uint16_t port = 161;
    std::int32_t bulkRepetitions = kDefaultBulkRepetitions; // per-device file key GetBulk
};

struct NvSNMPScope {
    std::string contextEngineId;
    std::string contextName;
};

struct NvSNMPSecurity {
    std::uint8_t version = snmpVersion::V1;
    std::string readCommunity = KX_DEFAULT_READ_COMMUNITY;
    std::string writeCommunity = KX_DEFAULT_WRITE_COMMUNITY;
    std::int32_t securityModel = 1;
    std::int32_t securityLevel = 1; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    std::int32_t authProtocol = 1; // numbering: see DESIGN.md, SNMP
    std::int32_t privProtocol = 1;
};

extern NvSNMPDevice sessionDevice;
extern NvSNMPScope sessionScope;
extern NvSNMPSecurity sessionSecurity;

// Hundredths of a second; copied into each new request.
extern std::int32_t defaultTimeout;
constexpr std::int32_t kDefaultTimeout = 100;

// The module's own SNMPv3 engine ID; also the key of its line in the boots
// counter file.
constexpr const char* kEngineId = "NvSNMP_PP_Application";
constexpr const char* kBootCounterFileName = "NvSNMP_PP_BootCounter";

// Boots counter file: one "<engine ID> <count>" line per engine, other lines
// (comments, other engines) kept as they are.
// getBootCounter: 0 found, -1 no line for the engine, -2 file not readable,
// -3 the engine's line is malformed.
int getBootCounter(const std::string& fileName, const std::string& engineId, long& count);
// saveBootCounter: rewrites the file through a temporary file and an atomic
// rename; 0 on success, -1 when anything fails (the old file then stays).
int saveBootCounter(const std::string& fileName, const std::string& engineId, long count);

// Reads the engine's count from the file, adds one and saves it, holding an
// exclusive lock on "<fileName>.lock" meanwhile, so that two programs
// starting at once never store the same count; temporary files of a run
// killed while saving are removed meanwhile. Returns the new count; raises
// -507 (unreadable count) or -508 (not saved, or no lock file).
long advanceBootCounter(const std::string& fileName, const std::string& engineId);

// The per-user folder of the files the program writes: $XDG_STATE_HOME
// (when absolute) or ~/.local/state, followed by "/crestline". Created with
// its missing parents (mode 0700); a folder that cannot be made shows up
// as the failure to save the boots counter there.
std::string userStateFolder();

// Starts the SNMP session: the library, the boots counter in `folder` (empty:
// the current folder), the records' defaults and the event pump. Raises -506,
// -507 or -508. The programs pass userStateFolder().
void startSnmpSession(const std::string& folder);

// True once startSnmpSession has created the library session.
bool snmpSessionExists();

namespace nvsnmp {
struct Result;
struct Job;
} // namespace nvsnmp

// Runs the library on the user-interface thread and delivers its completions
// there, one at a time and never nested. Driven by notifiers on the library's
// sockets and a single-shot timer for its time-outs, not by polling.
class SnmpEventProcessor {
public:
    using Handler = void (*)(void* owner, nvsnmp::Result& result);

    SnmpEventProcessor();
    ~SnmpEventProcessor();
    SnmpEventProcessor(const SnmpEventProcessor&) = delete;
    SnmpEventProcessor& operator=(const SnmpEventProcessor&) = delete;

    void start();
    void stop();
    bool active() const;
    // Stops the pump and frees its notifiers and timer (the session's end;
    // done by itself when the application object is destroyed). A later
    // start() makes them again.
    void shutdown();

    // The pump: delivers every queued completion. Inside a delivery it only
    // hands out the results of synchronous waits; the rest waits for the
    // delivery to end.
    void processPendingEvents();

    // Sends a job through the library and keeps the pump armed for it. False
    // when the job failed at once (`failure` says why); nothing is delivered
    // for it then.
    bool submit(nvsnmp::Job job, nvsnmp::Result& failure);
    // Hands out a result known without the network from the loop, like an
    // answer: never inside the call that posts it.
    void post(nvsnmp::Result result);

    // Waits, without spinning, until `done()` holds or `timeoutMs` has
    // passed: a local event loop that repaints windows, runs timers and
    // delivers the completions of any request, but handles no user input.
    // `done` is checked after every completion. Returns done().
    bool waitUntil(const std::function<bool()>& done, int timeoutMs);

    // Who gets the completion of a job, and dropping that wish again. A
    // handler that only records the result (the slot of a synchronous wait)
    // may run inside another delivery: `recordOnly`.
    void expect(std::uint64_t jobId, Handler handler, void* owner, bool recordOnly = false);
    void forget(std::uint64_t jobId);

private:
    void deliver(nvsnmp::Result& r);
    struct Impl;
    Impl* d;
};

extern SnmpEventProcessor eventProcessor;

// net-snmp behind plain records. Everything runs on the user-interface
// thread (the library is built without thread support); nothing here blocks:
// SNMPv3 engine-ID discovery is sent and answered like any request instead of
// the library's blocking probe. SnmpEventProcessor drives it from the
// library's sockets and its next time-out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nvsnmp {

// ASN.1 tags of the SMI types as they travel in a variable binding.
namespace tag {
constexpr int Integer = 0x02;
constexpr int OctetString = 0x04;
constexpr int Null = 0x05;
constexpr int ObjectId = 0x06;
constexpr int IpAddress = 0x40;
constexpr int Counter32 = 0x41;
constexpr int Gauge32 = 0x42;
constexpr int TimeTicks = 0x43;
constexpr int Opaque = 0x44;
constexpr int Counter64 = 0x46;
constexpr int NoSuchObject = 0x80;
constexpr int NoSuchInstance = 0x81;
constexpr int EndOfMibView = 0x82;
} // namespace tag

// One variable binding. `number` holds INTEGER and the unsigned 32-bit types,
// `counter64` a Counter64; `bytes` an OCTET STRING or Opaque, the four octets
// of an IpAddress, or the dotted text of an OBJECT IDENTIFIER.
struct Vb {
    std::string oid;
    int type = tag::Null;
    std::int64_t number = 0;
    std::uint64_t counter64 = 0;
    std::string bytes;
};

enum class Command { Get, GetNext, GetBulk, Set };

// Where and how to send. Protocol numbers as in NvSNMPSecurity.
struct Target {
    std::string address;
    std::uint16_t port = 161;
    int version = 0;       // snmpVersion::V1, V2c or V3
    std::string community; // the one this PDU uses (v1/v2c)
    std::string securityName;
    int authProtocol = 1;
    int privProtocol = 1;
    std::string authPassword;
    std::string privPassword;
    int timeout = 100; // hundredths of a second per attempt
    int retries = 1;
};

struct Job {
    std::uint64_t id = 0;
    Target target;
    Command command = Command::Get;
    int maxRepetitions = 0; // GetBulk; no non-repeaters
    int securityLevel = 1;
    std::string contextName;
    std::string contextEngineId;
    std::vector<Vb> vbs;
};

struct Result {
    std::uint64_t id = 0;
    // A library result in the numbering of the message tables (0 success, -5
    // time-out, USM 14xx, MP -14xx), or the agent's error status (1..18).
    int status = 0;
    bool badAddress = false; // the address did not resolve
    int errorIndex = 0;
    std::vector<Vb> vbs;
    std::string agentAddress;
    std::uint16_t agentPort = 0;
};

// Library result for an unsupported protocol number, or 0 when net-snmp can
// do it (1412 unsupported authentication, 1413 unsupported privacy).
int checkProtocols(int authProtocol, int privProtocol);

// net-snmp's error number as a library result of the message tables.
int libraryResult(int netsnmpError);

// Initialises net-snmp, hermetically, once per process.
bool startEngine();
bool engineRunning();

// Sends a job (after discovery, for a new SNMPv3 agent). Its Result arrives
// in the completion queue, at the earliest from the next pump. A job that
// fails at once (an address that does not resolve, a socket that cannot
// send) queues nothing: submit returns false with the failure.
bool submit(Job job, Result& failure);
std::uint64_t nextJobId();

// Queues the completion of a job answered without the network (a walk step
// known from an earlier GETBULK answer); handed out like any other.
void postCompletion(Result result);

// Takes one finished job; false when none is queued.
bool takeCompletion(Result& out);
bool hasCompletions();

// The library's sockets and the time until its next time-out (-1: none).
void librarySockets(std::vector<int>& fds, int& timeoutMs);
// Reads the answers waiting on these sockets.
void readSockets(const std::vector<int>& fds);
// Retries and time-outs that are due.
void processTimeouts();
// Waits at most `timeoutMs` for an answer or a due time-out and handles it.
void pumpOnce(int timeoutMs);

} // namespace nvsnmp

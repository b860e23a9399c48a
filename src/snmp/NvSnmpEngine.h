// The one thread that talks to net-snmp. The library is built without thread
// support and its first SNMPv3 send blocks for engine-ID discovery, so every
// library call lives on this worker; the user-interface thread hands it jobs
// in plain records and takes finished jobs back from a queue whose readiness
// is signalled on a file descriptor (see SnmpEventProcessor).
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

enum class Command { Get, GetNext, Set };

// Where and how to send. Protocol numbers as in NvSNMPSecurity.
struct Target {
    std::string address;
    std::uint16_t port = 161;
    int version = 0;       // 0 v1, 1 v2c, 3 v3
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

// Starts the worker and initialises net-snmp on it, once per process.
// Returns false when the library could not be set up.
bool startEngine();
bool engineRunning();

// Queues a job; its Result arrives in the completion queue.
void submit(Job job);
std::uint64_t nextJobId();

// Readable while the completion queue holds results.
int completionFd();
// Takes one finished job; false when none is queued.
bool takeCompletion(Result& out);
// Blocks up to `timeoutMs` for a completion to be queued; false on time-out.
bool waitForCompletion(int timeoutMs);

} // namespace nvsnmp

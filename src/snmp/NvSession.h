// The session's target records: where the one agent is and how to speak to
// it. One global instance each; every request copies them when constructed.
#pragma once

#include <cstdint>
#include <string>

// Built-in SNMPv1/v2c communities of the platform. They are the defaults of
// the session records and can be overridden at build time.
#ifndef KX_DEFAULT_READ_COMMUNITY
#define KX_DEFAULT_READ_COMMUNITY "tansel"
#endif
#ifndef KX_DEFAULT_WRITE_COMMUNITY
#define KX_DEFAULT_WRITE_COMMUNITY "grovent"
#endif

struct NvSNMPDevice {
    std::string address = "127.0.0.1";
    std::uint16_t port = 161;
};

struct NvSNMPScope {
    std::string contextEngineId;
    std::string contextName;
};

struct NvSNMPSecurity {
    std::uint8_t version = 0; // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3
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

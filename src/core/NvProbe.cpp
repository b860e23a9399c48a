#include "core/NvProbe.h"

#include "core/NvErrors.h"
#include "core/NvSNMPRequest.h"

namespace {

const NvSNMPVarDesc kSysObjectId[] = {
    {"1.3.6.1.2.1.1.2.0", "sysObjectID", SYNTAX_OBJECTID, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};

// The layer codes that mean the agent never took the request: SNMPv3 message
// processing and user-based security, the library's own failures (the
// time-out among them), and an address that names no host.
bool unreached(int code) {
    return (code <= -201 && code >= -217) || (code <= -301 && code >= -314) ||
           (code <= -401 && code >= -423) || code == kBadAddress;
}

} // namespace

NvProbeResult probeConnection(const NvConnection& c) {
    NvSNMPRequest r;
    r.address = c.address;
    r.port = c.device.port;
    r.version = c.security.version;
    r.readCommunity = c.security.readCommunity;
    r.writeCommunity = c.security.writeCommunity;
    r.securityModel = c.security.securityModel;
    r.securityLevel = c.security.securityLevel;
    r.securityName = c.security.securityName;
    r.authProtocol = c.security.authProtocol;
    r.privProtocol = c.security.privProtocol;
    r.authPassword = c.security.authPassword;
    r.privPassword = c.security.privPassword;
    r.contextName = c.scope.contextName;
    r.contextEngineId = c.scope.contextEngineId;
    // An empty community means the session's default, as the switches say.
    const NvSNMPSecurity defaults;
    if (r.readCommunity.empty())
        r.readCommunity = defaults.readCommunity;
    if (r.writeCommunity.empty())
        r.writeCommunity = defaults.writeCommunity;
    r.varList.assign(NvSNMPVarList(kSysObjectId, MVT_SV, 0));
    try {
        r.getStep(true);
    } catch (const NvException& e) {
        return {!unreached(e.code()), e.code(), e.message()};
    }
    return {true, 0, {}};
}

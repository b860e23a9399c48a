/*
 * Wraps net-snmp as one engine on the user-interface thread. A Job goes through submit() and
 * handle() to a library session chosen by its target key. It is sent asynchronously with its ID as
 * the callback's magic pointer, and callback() turns the answer into a Result queued for
 * takeCompletion(). An SNMPv3 session first runs an engine-ID probe along the same asynchronous
 * path, holding jobs in its waiting list until probeDone() sends or fails them. librarySockets(),
 * readSockets(), processTimeouts() and pumpOnce() hand the library's sockets and timers to an
 * outside loop, and libraryResult() turns library error codes into snmpResult codes.
 */
#include "core/NvSnmpEngine.h"

#include "core/NvErrors.h"
#include "core/SnmpVersion.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/select.h>
#include <unistd.h>

namespace nvsnmp {

// ---------------------------------------------------------------------------
// Protocol numbers and error numbers

namespace {

// Pairs one of the program's protocol numbers with the library's OID for it; value points at the
// library's static OID array and length is its count of sub-identifiers.
struct ProtocolOid {
    int number;
    const oid* value;
    size_t length;
};

// Linear search of a static table; any number not listed gives nullptr, which checkProtocols
// reports as UsmUnsupportedAuthProtocol. For example, 3 gives HMAC-SHA1 and 8 gives nullptr.
const ProtocolOid* authOid(int number) {
    static const ProtocolOid table[] = {
        {1, usmNoAuthProtocol, OID_LENGTH(usmNoAuthProtocol)},
        {2, usmHMACMD5AuthProtocol, OID_LENGTH(usmHMACMD5AuthProtocol)},
        {3, usmHMACSHA1AuthProtocol, OID_LENGTH(usmHMACSHA1AuthProtocol)},
        {4, usmHMAC128SHA224AuthProtocol, OID_LENGTH(usmHMAC128SHA224AuthProtocol)},
        {5, usmHMAC192SHA256AuthProtocol, OID_LENGTH(usmHMAC192SHA256AuthProtocol)},
        {6, usmHMAC256SHA384AuthProtocol, OID_LENGTH(usmHMAC256SHA384AuthProtocol)},
        {7, usmHMAC384SHA512AuthProtocol, OID_LENGTH(usmHMAC384SHA512AuthProtocol)},
    };
    for (const auto& p : table)
        if (p.number == number)
            return &p;
    return nullptr;
}

// 3 (3DES) and 9 (IDEA) are missing: net-snmp has neither. AES-128 needs no
// key extension, so 22 is AES-128 itself; 23 and 24 are net-snmp's AES with
// the 3DES-style key extension.
const ProtocolOid* privOid(int number) {
    static const ProtocolOid table[] = {
        {1, usmNoPrivProtocol, OID_LENGTH(usmNoPrivProtocol)},
        {2, usmDESPrivProtocol, OID_LENGTH(usmDESPrivProtocol)},
        {4, usmAESPrivProtocol, OID_LENGTH(usmAESPrivProtocol)},
        {20, usmAES192PrivProtocol, OID_LENGTH(usmAES192PrivProtocol)},
        {21, usmAES256PrivProtocol, OID_LENGTH(usmAES256PrivProtocol)},
        {22, usmAESPrivProtocol, OID_LENGTH(usmAESPrivProtocol)},
        {23, usmAES192CiscoPrivProtocol, OID_LENGTH(usmAES192CiscoPrivProtocol)},
        {24, usmAES256CiscoPrivProtocol, OID_LENGTH(usmAES256CiscoPrivProtocol)},
    };
    // Same search as authOid; 3, 9 or any other unlisted number gives nullptr. Numbers 4 and 22
    // lead to the same OID.
    for (const auto& p : table)
        if (p.number == number)
            return &p;
    return nullptr;
}

} // namespace

// Returns 0 only when both numbers are in the tables. Authentication is checked first, so (99, 99)
// reports only the authentication error. sessionFor calls this before deriving any key, so an
// unknown number fails the job before a library session exists.
int checkProtocols(int authProtocol, int privProtocol) {
    if (!authOid(authProtocol))
        return snmpResult::UsmUnsupportedAuthProtocol;
    if (!privOid(privProtocol))
        return snmpResult::UsmUnsupportedPrivProtocol;
    return 0;
}

// Several library codes share one result, such as the generic and the USM form of each security
// error. Any code not listed, including SNMPERR_GENERR, becomes GeneralError.
int libraryResult(int e) {
    switch (e) {
    case SNMPERR_SUCCESS:
        return snmpResult::Success;
    case SNMPERR_TIMEOUT:
        return snmpResult::Timeout;
    case SNMPERR_UNKNOWN_SEC_MODEL:
        return snmpResult::MpUnsupportedSecurityModel;
    case SNMPERR_INVALID_MSG:
    case SNMPERR_UNKNOWN_REPORT:
    case SNMPERR_PROTOCOL:
        return snmpResult::MpInvalidMessage;
    case SNMPERR_BAD_PARSE:
    case SNMPERR_ASN_PARSE_ERR:
        return snmpResult::MpParseError;
    case SNMPERR_SC_GENERAL_FAILURE:
    case SNMPERR_SC_NOT_CONFIGURED:
    case SNMPERR_KT_NOT_AVAILABLE:
    case SNMPERR_USM_GENERICERROR:
        return snmpResult::UsmError;
    case SNMPERR_BAD_SEC_LEVEL:
    case SNMPERR_UNSUPPORTED_SEC_LEVEL:
    case SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL:
        return snmpResult::UsmUnsupportedSecurityLevel;
    case SNMPERR_BAD_SEC_NAME:
    case SNMPERR_UNKNOWN_USER_NAME:
    case SNMPERR_USM_UNKNOWNSECURITYNAME:
        return snmpResult::UsmUnknownSecurityName;
    case SNMPERR_USM_ENCRYPTIONERROR:
        return snmpResult::UsmEncryptionError;
    case SNMPERR_DECRYPTION_ERR:
    case SNMPERR_USM_DECRYPTIONERROR:
        return snmpResult::UsmDecryptionError;
    case SNMPERR_AUTHENTICATION_FAILURE:
    case SNMPERR_USM_AUTHENTICATIONFAILURE:
        return snmpResult::UsmAuthenticationFailure;
    case SNMPERR_USM_PARSEERROR:
        return snmpResult::UsmParseError;
    case SNMPERR_BAD_ENG_ID:
    case SNMPERR_UNKNOWN_ENG_ID:
    case SNMPERR_USM_UNKNOWNENGINEID:
        return snmpResult::UsmUnknownEngineId;
    case SNMPERR_NOT_IN_TIME_WINDOW:
    case SNMPERR_USM_NOTINTIMEWINDOW:
        return snmpResult::UsmNotInTimeWindow;
    case SNMPERR_BAD_ADDRESS:
        return snmpResult::InvalidAddress;
    case SNMPERR_MALLOC:
        return snmpResult::ResourceUnavailable;
    case SNMPERR_BAD_VERSION:
        return snmpResult::NotSupportedOnTarget;
    case SNMPERR_TOO_LONG:
    case SNMPERR_V2_IN_V1:
    case SNMPERR_V1_IN_V2:
    case SNMPERR_BAD_REPEATERS:
    case SNMPERR_BAD_REPETITIONS:
    case SNMPERR_BAD_ASN1_BUILD:
    case SNMPERR_UNKNOWN_PDU:
    case SNMPERR_NULL_PDU:
    case SNMPERR_NO_VARS:
    case SNMPERR_VAR_TYPE:
        return snmpResult::InvalidPdu;
    case SNMPERR_NOMIB:
    case SNMPERR_RANGE:
    case SNMPERR_MAX_SUBID:
    case SNMPERR_BAD_SUBID:
    case SNMPERR_LONG_OID:
    case SNMPERR_BAD_NAME:
    case SNMPERR_UNKNOWN_OBJID:
        return snmpResult::InvalidOid;
    case SNMPERR_TRANSPORT_NO_CONFIG:
        return snmpResult::TransportUnsupported;
    case SNMPERR_BAD_LOCPORT:
    case SNMPERR_NO_SOCKET:
    case SNMPERR_BAD_SENDTO:
    case SNMPERR_BAD_RECVFROM:
    case SNMPERR_TRANSPORT_CONFIG_ERROR:
        return snmpResult::TransportFailed;
    default:
        return snmpResult::GeneralError;
    }
}

// ---------------------------------------------------------------------------
// The engine: net-snmp on the user-interface thread

namespace {

// Bookkeeping for one outstanding send, keyed in pending_ by job ID. The address and port are
// copied into the Result when the callback fires, because the Job is no longer at hand then.
struct Pending {
    std::string address;
    std::uint16_t port;
    std::string sessionKey; // for an engine-ID probe: the session it is for
    bool probe = false;
};

// One library session per distinct target key. For v3, discovered starts false and probing marks a
// probe in flight, so a session has at most one probe while later jobs gather in waiting.
struct OpenSession {
    netsnmp_session* session = nullptr;
    std::string userName;   // v3 only
    bool discovered = true; // v3: the agent's engine ID is known
    bool probing = false;
    std::vector<Job> waiting; // v3 jobs held until discovery ends
};

// The only instance comes from engine(); the static callback reaches it through engine() too, not
// through the session.
class Engine {
public:
    bool start();
    bool running() const { return running_; }
    bool submit(Job job, Result& failure);
    bool take(Result& out);
    bool hasCompletions() const { return !done_.empty(); }
    // IDs start at 1 and only grow, so pending_ and the pump's waiters can key on them.
    std::uint64_t nextId() { return ++lastId_; }
    // Results leave through take() in the order they were finished here.
    void finish(Result r) { done_.push_back(std::move(r)); }

private:
    // Sends the job or holds it for discovery; a failure of its own comes
    // back to the caller.
    std::optional<Result> handle(Job& job);
    OpenSession* sessionFor(const Target& t, const std::string& key, Result& failure);
    void startProbe(OpenSession& os, const std::string& key);
    void probeDone(const std::string& key, netsnmp_session* ss, netsnmp_pdu* pdu, int status);
    static int callback(int op, netsnmp_session* s, int reqid, netsnmp_pdu* pdu, void* magic);

    bool running_ = false;
    std::uint64_t lastId_ = 0;
    std::deque<Result> done_;
    std::map<std::string, OpenSession> sessions_;
    std::map<std::string, std::string> userKeys_; // user name -> credentials in use
    // Sends not yet finished. The library may call back more than once for
    // one request (a security error, then its time-out); only the first call
    // finishes it.
    std::map<std::uint64_t, Pending> pending_;
};

// Created on first use by any of the free functions below.
Engine& engine() {
    static Engine* e = new Engine; // lives until the process ends
    return *e;
}

// A second call returns true without initialising again. The settings come before init_snmp
// because the library reads them while initialising: no config files, no persistent state loaded
// or saved, and no token warnings.
bool Engine::start() {
    if (running_)
        return true;
    // No MIB modules: every OID this program uses is numeric.
    ::setenv("MIBS", "", 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_NO_TOKEN_WARNINGS, 1);
    // The library's own log could carry community strings; keep it silent.
    snmp_disable_log();
    init_snmp("kxcore");
    running_ = true;
    return true;
}

// Moves out the oldest finished result; returns false and leaves out untouched when none is
// queued.
bool Engine::take(Result& out) {
    if (done_.empty())
        return false;
    out = std::move(done_.front());
    done_.pop_front();
    return true;
}

// A job that was sent or held for discovery returns true, and its result comes later through
// take(). A job that failed at once returns false; its result is only in failure and is never
// queued.
bool Engine::submit(Job job, Result& failure) {
    std::optional<Result> failed = handle(job);
    if (!failed)
        return true;
    failure = std::move(*failed);
    return false;
}

// Dotted text -> OID. False for a malformed text.
bool parseOid(const std::string& text, oid* out, size_t* len) {
    // Accepts an optional leading dot, then decimal sub-identifiers joined by single dots. For
    // example, ".1.3.6" gives {1,3,6} with len 3, while "1..3", "1.3.", "1.a" and the empty text
    // return false. On a false return, out may already be partly written.
    size_t n = 0;
    const char* p = text.c_str();
    if (*p == '.')
        ++p;
    while (*p) {
        // The count is checked before each new sub-identifier starts, so out never gets more than
        // MAX_OID_LEN entries; a non-digit where a part should begin also ends the parse.
        if (n == MAX_OID_LEN || *p < '0' || *p > '9')
            return false;
        unsigned long long v = 0;
        while (*p >= '0' && *p <= '9') {
            v = v * 10 + static_cast<unsigned>(*p - '0');
            // Checked after every digit, so an overlong part is refused before v itself can
            // overflow.
            if (v > 0xFFFFFFFFull)
                return false;
            ++p;
        }
        out[n++] = static_cast<oid>(v);
        if (*p == '.') {
            ++p;
            // Refuses a trailing dot.
            if (!*p)
                return false;
        } else if (*p) {
            return false;
        }
    }
    *len = n;
    return n > 0;
}

std::string oidText(const oid* o, size_t len) {
    std::string s;
    for (size_t i = 0; i < len; ++i) {
        if (i)
            s += '.';
        s += std::to_string(o[i]);
    }
    return s;
}

// The 0x1F separators keep the fields apart, so "a"+"bc" and "ab"+"c" give different texts when no
// field holds 0x1F. Used both in the session key and in userKeys_ to notice changed pass phrases.
std::string credentialsOf(const Target& t) {
    return std::to_string(t.authProtocol) + '\x1f' + std::to_string(t.privProtocol) + '\x1f' +
           t.authPassword + '\x1f' + t.privPassword;
}

// Every setting that goes into the library session is part of the key, so changing any of them
// opens a new session instead of reusing one built with the old values. The community is left out
// because handle() sets it on each PDU.
std::string keyOf(const Target& t) {
    std::string k = t.address + '\x1f' + std::to_string(t.port) + '\x1f' +
                    std::to_string(t.version) + '\x1f' + std::to_string(t.timeout) + '\x1f' +
                    std::to_string(t.retries);
    if (t.version == snmpVersion::V3)
        k += '\x1f' + t.securityName + '\x1f' + credentialsOf(t);
    return k;
}

// net-snmp keeps one process-wide list of USM users with their localised
// keys; a stale entry would keep an old pass phrase alive.
void forgetUser(const std::string& name) {
    // Takes next before freeing, so the walk survives removing the current entry. Every entry with
    // the name goes, whatever engine it was localised for.
    for (usmUser* u = usm_get_userList(); u;) {
        usmUser* next = u->next;
        if (u->name && name == u->name) {
            usm_remove_user(u);
            usm_free_user(u);
        }
        u = next;
    }
}

// Returns the cached session for the key, or opens one. For v3 it first checks the protocol
// numbers; when the user's credentials differ from those last seen, it closes that user's idle
// sessions and removes the user's library entries. On failure it sets failure.status, maybe
// badAddress, and returns nullptr with nothing added to sessions_.
OpenSession* Engine::sessionFor(const Target& t, const std::string& key, Result& failure) {
    auto it = sessions_.find(key);
    if (it != sessions_.end())
        return &it->second;

    if (t.version == snmpVersion::V3) {
        if (int bad = checkProtocols(t.authProtocol, t.privProtocol)) {
            failure.status = bad;
            return nullptr;
        }
        auto known = userKeys_.find(t.securityName);
        std::string creds = credentialsOf(t);
        if (known != userKeys_.end() && known->second != creds) {
            // New pass phrases for a known user: drop every session and the
            // cached keys made with the old ones.
            for (auto s = sessions_.begin(); s != sessions_.end();) {
                // A session whose probe is in flight is kept, since probeDone will look it up by
                // key when the probe ends.
                if (s->second.userName == t.securityName && !s->second.probing) {
                    snmp_close(s->second.session);
                    s = sessions_.erase(s);
                } else {
                    ++s;
                }
            }
            forgetUser(t.securityName);
        }
        // Recorded before the open, so the next new session for this user is compared against
        // these credentials even if this open fails.
        userKeys_[t.securityName] = creds;
    }
    // s serves only as a template for snmp_open. That is why peer, community and the security name
    // can be locals, and why the protocol OIDs are freed right after the open.
    netsnmp_session s;
    snmp_sess_init(&s);
    std::string peer = "udp:" + t.address + ":" + std::to_string(t.port);
    s.peername = const_cast<char*>(peer.c_str());
    s.version = t.version == snmpVersion::V3    ? SNMP_VERSION_3
                : t.version == snmpVersion::V2c ? SNMP_VERSION_2c
                                                : SNMP_VERSION_1;
    s.retries = t.retries;
    // The target's timeout is in hundredths of a second and the library's is in microseconds: 100
    // (one second) gives 1,000,000.
    s.timeout = static_cast<long>(t.timeout) * 10000L;
    s.callback = &Engine::callback;
    std::string community = t.community;
    s.community = reinterpret_cast<u_char*>(community.data());
    s.community_len = community.size();
    if (t.version == snmpVersion::V3) {
        s.securityModel = SNMP_SEC_MODEL_USM;
        s.securityName = const_cast<char*>(t.securityName.c_str());
        s.securityNameLen = t.securityName.size();
        const ProtocolOid* a = authOid(t.authProtocol);
        const ProtocolOid* p = privOid(t.privProtocol);
        s.securityLevel = SNMP_SEC_LEVEL_NOAUTH;
        // Auth protocol 1 is the no-authentication entry, so only a real protocol raises the level
        // to authNoPriv; privacy then raises it to authPriv.
        if (t.authProtocol != 1) {
            s.securityLevel = SNMP_SEC_LEVEL_AUTHNOPRIV;
            s.securityAuthProto = snmp_duplicate_objid(a->value, a->length);
            s.securityAuthProtoLen = a->length;
            s.securityAuthKeyLen = USM_AUTH_KU_LEN;
            // generate_Ku hashes the pass phrase into a master key with the chosen authentication
            // protocol. Failure frees the duplicated OID before returning.
            if (generate_Ku(s.securityAuthProto, s.securityAuthProtoLen,
                            reinterpret_cast<const u_char*>(t.authPassword.data()),
                            t.authPassword.size(), s.securityAuthKey,
                            &s.securityAuthKeyLen) != SNMPERR_SUCCESS) {
                SNMP_FREE(s.securityAuthProto);
                failure.status = 1407; // authentication error (pass phrase too short)
                return nullptr;
            }
            if (t.privProtocol != 1) {
                s.securityLevel = SNMP_SEC_LEVEL_AUTHPRIV;
                s.securityPrivProto = snmp_duplicate_objid(p->value, p->length);
                s.securityPrivProtoLen = p->length;
                s.securityPrivKeyLen = USM_PRIV_KU_LEN;
                // The privacy key is also derived with the authentication protocol's hash, as USM
                // prescribes.
                if (generate_Ku(s.securityAuthProto, s.securityAuthProtoLen,
                                reinterpret_cast<const u_char*>(t.privPassword.data()),
                                t.privPassword.size(), s.securityPrivKey,
                                &s.securityPrivKeyLen) != SNMPERR_SUCCESS) {
                    SNMP_FREE(s.securityAuthProto);
                    SNMP_FREE(s.securityPrivProto);
                    failure.status = 1405; // encryption error
                    return nullptr;
                }
            }
        } else if (t.privProtocol != 1) {
            // Privacy asked for without authentication fails here, before any session is opened.
            failure.status = 1403; // privacy without authentication
            return nullptr;
        }
    }
    netsnmp_session* opened = snmp_open(&s);
    // The error is read from the template, because opened is null when the open fails.
    int err = s.s_snmp_errno;
    SNMP_FREE(s.securityAuthProto);
    SNMP_FREE(s.securityPrivProto);
    if (!opened) {
        // These three codes, including no code at all, are taken as an unusable peer and flagged
        // badAddress. A zero code is then reported as SNMPERR_BAD_ADDRESS, giving InvalidAddress.
        if (err == SNMPERR_BAD_ADDRESS || err == SNMPERR_SUCCESS || err == SNMPERR_GENERR)
            failure.badAddress = true;
        failure.status = libraryResult(err ? err : SNMPERR_BAD_ADDRESS);
        return nullptr;
    }
    // Only an opened session is stored, so a failed open is tried again by the next job with the
    // same key.
    OpenSession& os = sessions_[key];
    os.session = opened;
    if (t.version == snmpVersion::V3) {
        // The library's own discovery blocks on the first send; ours goes
        // through the pump like any request (see startProbe). The flag only
        // holds when set on the opened session.
        opened->flags |= SNMP_FLAGS_DONT_PROBE;
        os.userName = t.securityName;
        os.discovered = false;
    }
    return &os;
}

// The user-based security's empty user, which an engine-ID probe is sent as.
void ensureProbeUser() {
    // Looks up the empty user with no engine ID. It is created once and stays in the library's
    // list from then on.
    if (usm_get_user(nullptr, 0, const_cast<char*>("")))
        return;
    usmUser* user = usm_create_user();
    if (!user)
        return;
    user->name = strdup("");
    user->secName = strdup("");
    user->authProtocol = snmp_duplicate_objid(usmNoAuthProtocol, OID_LENGTH(usmNoAuthProtocol));
    user->authProtocolLen = OID_LENGTH(usmNoAuthProtocol);
    user->privProtocol = snmp_duplicate_objid(usmNoPrivProtocol, OID_LENGTH(usmNoPrivProtocol));
    user->privProtocolLen = OID_LENGTH(usmNoPrivProtocol);
    usm_add_user(user);
}

// RFC 3414 discovery, sent like any request: an unauthenticated get without
// bindings, answered by a report that carries the agent's engine ID.
void Engine::startProbe(OpenSession& os, const std::string& key) {
    // probing is set before the send. If the send fails at once, probeDone runs right away and
    // fails every held job, clearing probing so the next job starts a new probe.
    ensureProbeUser();
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
    pdu->version = SNMP_VERSION_3;
    pdu->securityModel = SNMP_SEC_MODEL_USM;
    pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
    pdu->securityName = strdup("");
    pdu->securityNameLen = 0;
    std::uint64_t id = nextId();
    // A probe entry carries only the session key; its address and port stay empty because the
    // probe never produces a Result of its own.
    pending_[id] = Pending{{}, 0, key, true};
    os.probing = true;
    // The ID travels through the library as the magic pointer and comes back unchanged in
    // callback().
    void* magic = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
    if (snmp_async_send(os.session, pdu, &Engine::callback, magic) == 0) {
        int err = os.session->s_snmp_errno;
        snmp_free_pdu(pdu);
        pending_.erase(id);
        probeDone(key, nullptr, nullptr, libraryResult(err ? err : SNMPERR_GENERR));
    }
}

// Ends discovery for the session under key. On success the report's engine ID is copied into the
// library session, create_user_from_session builds the user for that engine, and every held job
// goes through handle() again. On failure each held job gets a Result with the status. Nothing
// happens if the session is gone.
void Engine::probeDone(const std::string& key, netsnmp_session* ss, netsnmp_pdu* pdu, int status) {
    auto it = sessions_.find(key);
    if (it == sessions_.end())
        return;
    OpenSession& os = it->second;
    os.probing = false;
    // startProbe's immediate failure passes nullptr for both ss and pdu, so that path always fails
    // the held jobs.
    if (status == 0 && pdu && pdu->securityEngineIDLen > 0 && ss) {
        SNMP_FREE(ss->securityEngineID);
        ss->securityEngineID =
            static_cast<u_char*>(netsnmp_memdup(pdu->securityEngineID, pdu->securityEngineIDLen));
        ss->securityEngineIDLen = pdu->securityEngineIDLen;
        if (create_user_from_session(ss) == SNMPERR_SUCCESS)
            os.discovered = true;
        else
            status = 1401;
    } else if (status == 0) {
        status = 1410; // no engine ID in the answer
    }
    // The loop works on its own copy, because handle() inside it may push onto this session's
    // waiting list or change sessions_.
    std::vector<Job> waiting;
    waiting.swap(os.waiting);
    for (auto& job : waiting) {
        // A job that fails while being re-sent is queued like an answer, since its submit() call
        // already returned true.
        if (status == 0) {
            if (std::optional<Result> failed = handle(job))
                finish(std::move(*failed));
            continue;
        }
        Result r;
        r.id = job.id;
        r.status = status;
        r.agentAddress = job.target.address;
        r.agentPort = job.target.port;
        finish(std::move(r));
    }
}

// Resolves the job's session, holds v3 jobs until discovery ends, then builds the PDU and sends it
// asynchronously. A Result comes back only for failures found before the send took; from then on
// callback() reports.
std::optional<Result> Engine::handle(Job& job) {
    Result failure;
    failure.id = job.id;
    failure.agentAddress = job.target.address;
    failure.agentPort = job.target.port;
    std::string key = keyOf(job.target);
    OpenSession* os = sessionFor(job.target, key, failure);
    if (!os)
        return failure;
    if (!os->discovered) {
        os->waiting.push_back(std::move(job));
        if (!os->probing)
            startProbe(*os, key);
        return std::nullopt;
    }
    netsnmp_session* ss = os->session;
    // Any command other than Get, GetNext or GetBulk is sent as a SET.
    int cmd = job.command == Command::Get       ? SNMP_MSG_GET
              : job.command == Command::GetNext ? SNMP_MSG_GETNEXT
              : job.command == Command::GetBulk ? SNMP_MSG_GETBULK
                                                : SNMP_MSG_SET;
    netsnmp_pdu* pdu = snmp_pdu_create(cmd);
    if (cmd == SNMP_MSG_GETBULK) {
        pdu->non_repeaters = 0;
        // With non-repeaters at 0 every binding repeats; max-repetitions is at least 1, so 0 or a
        // negative value sends 1.
        pdu->max_repetitions = std::max(job.maxRepetitions, 1);
    }
    if (job.target.version != snmpVersion::V3) {
        // The community goes on each PDU, copied with its terminator into memory freed with the
        // PDU, so a changed community needs no new session.
        pdu->community = reinterpret_cast<u_char*>(
            netsnmp_memdup(job.target.community.data(), job.target.community.size() + 1));
        pdu->community_len = job.target.community.size();
    } else {
        // Chosen per job: any value other than 2 or 3 means noAuthNoPriv.
        pdu->securityLevel = job.securityLevel == 3   ? SNMP_SEC_LEVEL_AUTHPRIV
                             : job.securityLevel == 2 ? SNMP_SEC_LEVEL_AUTHNOPRIV
                                                      : SNMP_SEC_LEVEL_NOAUTH;
        if (!job.contextName.empty()) {
            pdu->contextName = static_cast<char*>(
                netsnmp_memdup(job.contextName.data(), job.contextName.size() + 1));
            pdu->contextNameLen = job.contextName.size();
        }
        if (!job.contextEngineId.empty()) {
            pdu->contextEngineID = static_cast<u_char*>(
                netsnmp_memdup(job.contextEngineId.data(), job.contextEngineId.size()));
            pdu->contextEngineIDLen = job.contextEngineId.size();
        }
    }
    // The first binding whose name fails to parse frees the whole PDU and fails the job with
    // InvalidOid, so nothing is sent.
    for (const Vb& vb : job.vbs) {
        oid name[MAX_OID_LEN];
        size_t nameLen = 0;
        if (!parseOid(vb.oid, name, &nameLen)) {
            snmp_free_pdu(pdu);
            failure.status = snmpResult::InvalidOid;
            return failure;
        }
        // Read requests carry NULL values; only a SET encodes the binding's value.
        if (cmd != SNMP_MSG_SET) {
            snmp_add_null_var(pdu, name, nameLen);
            continue;
        }
        // The four 32-bit types share one long buffer, encoded by the library according to the
        // type tag.
        long l = static_cast<long>(vb.number);
        switch (vb.type) {
        case tag::Integer:
        case tag::Counter32:
        case tag::Gauge32:
        case tag::TimeTicks:
            snmp_pdu_add_variable(pdu, name, nameLen, static_cast<u_char>(vb.type), &l, sizeof l);
            break;
        case tag::Counter64: {
            // Split into 32-bit halves: 0x100000002 gives high 1 and low 2.
            counter64 c{vb.counter64 >> 32, vb.counter64 & 0xFFFFFFFFu};
            snmp_pdu_add_variable(pdu, name, nameLen, ASN_COUNTER64, &c, sizeof c);
            break;
        }
        case tag::ObjectId: {
            oid value[MAX_OID_LEN];
            size_t valueLen = 0;
            if (!parseOid(vb.bytes, value, &valueLen)) {
                snmp_free_pdu(pdu);
                failure.status = snmpResult::InvalidOid;
                return failure;
            }
            // The value length is given in bytes, not in sub-identifiers.
            snmp_pdu_add_variable(pdu, name, nameLen, ASN_OBJECT_ID, value, valueLen * sizeof(oid));
            break;
        }
        case tag::Null:
            snmp_add_null_var(pdu, name, nameLen);
            break;
        default: // OCTET STRING, IpAddress, Opaque
            snmp_pdu_add_variable(pdu, name, nameLen, static_cast<u_char>(vb.type), vb.bytes.data(),
                                  vb.bytes.size());
            break;
        }
    }
    // Registered before the send and removed again when the library refuses the PDU; the PDU is
    // then freed here.
    pending_[job.id] = Pending{job.target.address, job.target.port, {}, false};
    void* magic = reinterpret_cast<void*>(static_cast<std::uintptr_t>(job.id));
    if (snmp_async_send(ss, pdu, &Engine::callback, magic) == 0) {
        failure.status = libraryResult(ss->s_snmp_errno ? ss->s_snmp_errno : SNMPERR_GENERR);
        snmp_free_pdu(pdu);
        pending_.erase(job.id);
        return failure;
    }
    return std::nullopt;
}

// Shared by probes and requests, and returns 1 in every case. A call whose ID is no longer in
// pending_ is ignored, so only the first final call for a request produces a result.
int Engine::callback(int op, netsnmp_session* ss, int, netsnmp_pdu* pdu, void* magic) {
    // A retry or a connection notice: the request is still outstanding.
    if (op == NETSNMP_CALLBACK_OP_RESEND || op == NETSNMP_CALLBACK_OP_CONNECT)
        return 1;
    // A report comes first as a security error, then as the received
    // message (or a resend, for notInTimeWindow); wait for the latter.
    if (op == NETSNMP_CALLBACK_OP_SEC_ERROR && pdu && pdu->command == SNMP_MSG_REPORT)
        return 1;
    Engine& e = engine();
    auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(magic));
    auto it = e.pending_.find(id);
    if (it == e.pending_.end())
        return 1;
    // For a probe, any received message counts as success here, a report included; probeDone then
    // requires an engine ID in it.
    if (it->second.probe) {
        std::string key = it->second.sessionKey;
        e.pending_.erase(it);
        int status = 0;
        if (op == NETSNMP_CALLBACK_OP_TIMED_OUT)
            status = snmpResult::Timeout;
        else if (op != NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE)
            status = libraryResult(ss && ss->s_snmp_errno ? ss->s_snmp_errno : SNMPERR_GENERR);
        e.probeDone(key, ss, pdu, status);
        return 1;
    }
    Result r;
    r.id = id;
    r.agentAddress = it->second.address;
    r.agentPort = it->second.port;
    // Erased before the PDU is decoded, so any later call for the same request stops at the lookup
    // above.
    e.pending_.erase(it);
    switch (op) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        // A report in answer to a request becomes the matching USM or MP result through its report
        // type.
        if (pdu->command == SNMP_MSG_REPORT) {
            r.status = libraryResult(snmpv3_get_report_type(pdu));
            break;
        }
        // An error status from the agent is passed through as r.status, with its index; 0 means
        // success.
        r.status = static_cast<int>(pdu->errstat);
        r.errorIndex = static_cast<int>(pdu->errindex);
        for (netsnmp_variable_list* v = pdu->variables; v; v = v->next_variable) {
            Vb vb;
            vb.oid = oidText(v->name, v->name_length);
            vb.type = v->type;
            switch (v->type) {
            case ASN_INTEGER:
                vb.number = *v->val.integer;
                break;
            case ASN_COUNTER:
            case ASN_GAUGE:
            case ASN_TIMETICKS:
                // The unsigned types go through uint32_t, so a long holding -1 comes out as
                // 4294967295; INTEGER keeps its sign.
                vb.number = static_cast<std::uint32_t>(*v->val.integer);
                break;
            case ASN_COUNTER64:
                vb.counter64 = (static_cast<std::uint64_t>(v->val.counter64->high) << 32) |
                               (v->val.counter64->low & 0xFFFFFFFFu);
                break;
            case ASN_OBJECT_ID:
                // val_len is in bytes, so it is divided by sizeof(oid) to get the sub-identifier
                // count.
                vb.bytes = oidText(v->val.objid, v->val_len / sizeof(oid));
                break;
            case ASN_OCTET_STR:
            case ASN_IPADDRESS:
            case ASN_OPAQUE:
                vb.bytes.assign(reinterpret_cast<const char*>(v->val.string), v->val_len);
                break;
            // Other tags, such as NULL or the exception values, keep only their tag in vb.type and
            // carry no value.
            default:
                break;
            }
            r.vbs.push_back(std::move(vb));
        }
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        r.status = snmpResult::Timeout;
        break;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        // A security error without a library code is reported as an authentication failure.
        r.status = libraryResult(ss && ss->s_snmp_errno ? ss->s_snmp_errno
                                                        : SNMPERR_AUTHENTICATION_FAILURE);
        break;
    default:
        r.status = libraryResult(ss && ss->s_snmp_errno ? ss->s_snmp_errno : SNMPERR_GENERR);
        break;
    }
    e.finish(std::move(r));
    return 1;
}

} // namespace

// The free functions give the rest of the program the engine without exposing its type; only
// startEngine starts it.
bool startEngine() {
    return engine().start();
}
bool engineRunning() {
    return engine().running();
}
bool submit(Job job, Result& failure) {
    return engine().submit(std::move(job), failure);
}
std::uint64_t nextJobId() {
    return engine().nextId();
}
void postCompletion(Result result) {
    engine().finish(std::move(result));
}
bool takeCompletion(Result& out) {
    return engine().take(out);
}
bool hasCompletions() {
    return engine().hasCompletions();
}

// timeoutMs stays -1 when the library has nothing timed. Microseconds are rounded up, so 1 s and 1
// µs gives 1001 ms and a timer never fires before the library's deadline.
void librarySockets(std::vector<int>& fds, int& timeoutMs) {
    fds.clear();
    timeoutMs = -1;
    if (!engine().running())
        return;
    int numfds = 0;
    fd_set set;
    FD_ZERO(&set);
    timeval tv{};
    int block = 1;
    snmp_select_info(&numfds, &set, &tv, &block);
    // Collects every descriptor below numfds that the library marked in the set.
    for (int fd = 0; fd < numfds; ++fd)
        if (FD_ISSET(fd, &set))
            fds.push_back(fd);
    if (!block)
        timeoutMs = static_cast<int>(tv.tv_sec * 1000 + (tv.tv_usec + 999) / 1000);
}

// Passes to snmp_read only the sockets that poll shows readable right now; when none is, the
// library is not called.
void readSockets(const std::vector<int>& fds) {
    fd_set set;
    FD_ZERO(&set);
    bool any = false;
    for (int fd : fds) {
        // Only what is readable now: another pump may have taken the datagram
        // since the notifier saw it, and the library's sockets block.
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
            FD_SET(fd, &set);
            any = true;
        }
    }
    if (any)
        snmp_read(&set);
}

// Runs the library's due retries and time-outs; an expired request reaches callback() as
// TIMED_OUT.
void processTimeouts() {
    if (engine().running())
        snmp_timeout();
}

// One blocking step for a program without an event loop. It waits on the library's sockets for the
// shorter of timeoutMs and the library's next deadline, reads what arrived, then runs due
// time-outs. For example, timeoutMs 100 with the library due in 30 polls for 30 ms.
void pumpOnce(int timeoutMs) {
    std::vector<int> fds;
    int libraryMs = -1;
    librarySockets(fds, libraryMs);
    int wait = timeoutMs;
    if (libraryMs >= 0 && libraryMs < wait)
        wait = libraryMs;
    if (engine().hasCompletions())
        wait = 0; // one is ready to be handed out
    std::vector<pollfd> polls;
    for (int fd : fds)
        polls.push_back({fd, POLLIN, 0});
    int n = ::poll(polls.data(), polls.size(), wait);
    if (n > 0) {
        std::vector<int> ready;
        for (const auto& p : polls)
            if (p.revents & POLLIN)
                ready.push_back(p.fd);
        readSockets(ready);
    }
    // Runs on every step, whether or not anything was read.
    processTimeouts();
}

} // namespace nvsnmp

/*
 * Serves one or more simulated SNMP stacks through the net-snmp agent library. registerObjects
 * builds one Registration per distinct OID across all stacks and registers a single handler for
 * it. For each request, handler picks the stack from the request's transport (mibOf), answers GET
 * and GETNEXT from that stack's Mib, and carries a SET through its phases in gPending.
 * installTransportFaults must run after registerObjects, since it reads gMibs: it maps each
 * transport to a stack and wraps the transport's receive and send functions, so the first stack's
 * faults can drop or delay whole messages.
 */
#include "Agent.h"

// net-snmp wants its headers in this order.
#include <net-snmp/net-snmp-config.h>

#include <net-snmp/net-snmp-includes.h>

#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

// Declared by the agent library; mainTransport reads its transport.
extern "C" netsnmp_session* main_session;

namespace kxsim {

namespace {

// The stacks this process serves, one a listening transport (--agents).
std::vector<Mib*> gMibs;
// Filled by installTransportFaults. That function stops at a null transport before inserting it,
// so a request with no transport never finds an entry here.
std::map<netsnmp_transport*, Mib*> gMibOfTransport;
// setVarbind's wrongType fault and the receive and send wrappers read only this stack's faults,
// whichever stack a message belongs to.
Mib* gMib = nullptr; // the first stack: its faults are every stack's

// The stack a request came to: by the transport of its session.
Mib& mibOf(netsnmp_agent_request_info* reqinfo, std::size_t* index = nullptr) {
    // Stays null when the request has no session, so the lookup below misses and the first stack
    // answers.
    netsnmp_transport* t = nullptr;
    if (reqinfo->asp && reqinfo->asp->session)
        if (void* sp = snmp_sess_pointer(reqinfo->asp->session))
            t = snmp_sess_transport(sp);
    Mib* mib = gMib;
    if (auto it = gMibOfTransport.find(t); it != gMibOfTransport.end())
        mib = it->second;
    // The position of the chosen stack in gMibs; handler uses it to index a Registration's
    // per-stack vectors.
    if (index)
        *index =
            static_cast<std::size_t>(std::find(gMibs.begin(), gMibs.end(), mib) - gMibs.begin());
    return *mib;
}

// One registered OID and its object in each stack (null where a stack's
// profile lacks it).
struct Registration {
    // Sized to the number of stacks once any stack has a scalar at this OID, and empty otherwise;
    // handler reads empty as no object.
    std::vector<Scalar*> scalars;
    std::vector<Table*> tables;
};

// A set in progress: one per request and registration, from RESERVE1 to
// COMMIT, FREE or UNDO.
struct Pending {
    // One item per varbind of this handler's request list, in list order, so the error loop in
    // RESERVE1 can walk items and requests in step.
    std::vector<Mib::SetItem> items;
    Mib::Undo undo;
};
// Keyed by request and registration, so one SET spanning several registrations keeps a separate
// pending set for each; entries end at UNDO, COMMIT or FREE.
std::map<std::pair<netsnmp_agent_request_info*, Registration*>, Pending> gPending;

Oid toOid(const oid* name, size_t len) {
    return Oid(name, name + len);
}

std::vector<oid> fromOid(const Oid& o) {
    return std::vector<oid>(o.begin(), o.end());
}

// Returns nullopt for ASN types that Value cannot hold; the set item then carries no value, and
// the checks decide what to do with it.
std::optional<Value> fromVarbind(const netsnmp_variable_list* vb) {
    Value v;
    switch (vb->type) {
    case ASN_INTEGER:
        v.type = Type::Integer;
        v.num = *vb->val.integer;
        break;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
        v.type = vb->type == ASN_COUNTER ? Type::Counter32
                 : vb->type == ASN_GAUGE ? Type::Gauge32
                                         : Type::TimeTicks;
        // Read as unsigned 32-bit, so a stored long of -1 becomes 4294967295.
        v.num = static_cast<uint32_t>(*vb->val.integer);
        break;
    case ASN_COUNTER64:
        v.type = Type::Counter64;
        // Joins the halves: high 1 and low 2 give 4294967298.
        v.num = static_cast<int64_t>((static_cast<uint64_t>(vb->val.counter64->high) << 32) |
                                     (vb->val.counter64->low & 0xffffffffu));
        break;
    case ASN_OCTET_STR:
    case ASN_IPADDRESS:
        v.type = vb->type == ASN_OCTET_STR ? Type::OctetString : Type::IpAddress;
        v.bytes.assign(reinterpret_cast<const char*>(vb->val.string), vb->val_len);
        break;
    case ASN_OBJECT_ID:
        v.type = Type::ObjectId;
        // val_len counts bytes, so dividing by sizeof(oid) gives the number of sub-identifiers.
        v.oid = toOid(vb->val.objid, vb->val_len / sizeof(oid));
        break;
    default:
        return std::nullopt;
    }
    return v;
}

void setVarbind(netsnmp_variable_list* vb, const Oid& name, Value v) {
    // v is taken by value, so replacing it under the wrongType fault leaves the caller's Value
    // unchanged.
    if (gMib->faults().wrongType.count(name)) {
        // A broken agent: strings come back as integers and the rest as strings.
        if (v.type == Type::OctetString)
            v = Value{Type::Integer, 12345, {}, {}};
        else
            v = Value{Type::OctetString, 0, "wrong type", {}};
    }
    switch (v.type) {
    case Type::Integer: {
        long l = static_cast<long>(v.num);
        snmp_set_var_typed_value(vb, ASN_INTEGER, &l, sizeof l);
        break;
    }
    case Type::Counter32:
    case Type::Gauge32:
    case Type::TimeTicks: {
        // Keeps the low 32 bits, the range these three ASN types can carry.
        u_long l = static_cast<u_long>(v.num & 0xffffffff);
        u_char t = v.type == Type::Counter32 ? ASN_COUNTER
                   : v.type == Type::Gauge32 ? ASN_GAUGE
                                             : ASN_TIMETICKS;
        snmp_set_var_typed_value(vb, t, &l, sizeof l);
        break;
    }
    case Type::Counter64: {
        counter64 c;
        c.high = static_cast<uint64_t>(v.num) >> 32;
        c.low = static_cast<uint64_t>(v.num) & 0xffffffffu;
        snmp_set_var_typed_value(vb, ASN_COUNTER64, &c, sizeof c);
        break;
    }
    case Type::OctetString:
    case Type::IpAddress:
        snmp_set_var_typed_value(vb, v.type == Type::IpAddress ? ASN_IPADDRESS : ASN_OCTET_STR,
                                 v.bytes.data(), v.bytes.size());
        break;
    case Type::ObjectId: {
        auto o = fromOid(v.oid);
        snmp_set_var_typed_value(vb, ASN_OBJECT_ID, o.data(), o.size() * sizeof(oid));
        break;
    }
    }
}

// Rough encoded size of a response: every varbind's name and value plus the
// message around them. The agent has already laid out a GETBULK's
// repetitions in its working PDU. Enough to decide tooBig against a limit.
std::size_t estimateResponse(netsnmp_agent_request_info* reqinfo) {
    netsnmp_pdu* pdu = reqinfo->asp ? reqinfo->asp->pdu : nullptr;
    if (!pdu)
        return 0;
    // Allows 40 bytes for the message frame. Each varbind adds 8, plus two bytes per
    // sub-identifier, plus 16 for the value. With a 6-byte community, no security name and two
    // 10-part names: 40 + 6 + 2 × (8 + 20 + 16) = 134.
    std::size_t size = 40 + pdu->community_len + pdu->securityNameLen;
    for (auto* v = pdu->variables; v; v = v->next_variable)
        size += 8 + v->name_length * 2 + 16;
    return size;
}

int handler(netsnmp_mib_handler* h, netsnmp_handler_registration*,
            netsnmp_agent_request_info* reqinfo, netsnmp_request_info* requests) {
    // Set to the Registration by registerRoot.
    auto* reg = static_cast<Registration*>(h->myvoid);
    std::size_t agent = 0;
    Mib& mib = mibOf(reqinfo, &agent);
    // Null when this stack's profile lacks the object, although another stack has it.
    Scalar* scalar = reg->scalars.empty() ? nullptr : reg->scalars[agent];
    Table* table = reg->tables.empty() ? nullptr : reg->tables[agent];
    // Returning with no value set and no error lets a GETNEXT pass on to the next registration;
    // SET phases are refused on the first request only.
    if (!scalar && !table) {
        // Not in this stack's profile: GET finds nothing, GETNEXT moves on.
        if (reqinfo->mode == MODE_GET)
            for (auto* r = requests; r; r = r->next)
                netsnmp_set_request_error(reqinfo, r, SNMP_NOSUCHOBJECT);
        else if (reqinfo->mode != MODE_GETNEXT)
            netsnmp_set_request_error(reqinfo, requests, SNMP_ERR_NOTWRITABLE);
        return SNMP_ERR_NOERROR;
    }
    const int tooBig = mib.faults().tooBigAbove;
    try {
        switch (reqinfo->mode) {
        case MODE_GET:
        case MODE_GETNEXT:
            // Checked before any varbind is filled, against the whole PDU's estimate; the first
            // request carries the error.
            if (tooBig > 0 && estimateResponse(reqinfo) > static_cast<std::size_t>(tooBig)) {
                netsnmp_set_request_error(reqinfo, requests, SNMP_ERR_TOOBIG);
                return SNMP_ERR_NOERROR;
            }
            // The agent library hands a GETBULK to this handler as GETNEXT
            // passes; the request's own PDU tells them apart.
            if (mib.faults().bulkGenErr && reqinfo->asp && reqinfo->asp->pdu &&
                reqinfo->asp->pdu->command == SNMP_MSG_GETBULK) {
                netsnmp_set_request_error(reqinfo, requests, SNMP_ERR_GENERR);
                return SNMP_ERR_NOERROR;
            }
            for (auto* r = requests; r; r = r->next) {
                // Requests that the agent has already marked as done are left alone.
                if (r->processed)
                    continue;
                Oid name = toOid(r->requestvb->name, r->requestvb->name_length);
                if (reqinfo->mode == MODE_GET) {
                    int found = 0;
                    auto v =
                        scalar ? mib.get(*scalar, name, &found) : mib.get(*table, name, &found);
                    if (v)
                        setVarbind(r->requestvb, name, *v);
                    else
                        netsnmp_set_request_error(reqinfo, r,
                                                  found ? SNMP_NOSUCHINSTANCE : SNMP_NOSUCHOBJECT);
                } else {
                    auto n = scalar ? mib.next(*scalar, name) : mib.next(*table, name);
                    // When there is nothing next, the varbind stays unchanged so the agent looks
                    // further on.
                    if (n) {
                        auto o = fromOid(n->first);
                        snmp_set_var_objid(r->requestvb, o.data(), o.size());
                        setVarbind(r->requestvb, n->first, n->second);
                    }
                }
            }
            break;
        // Builds the pending set, runs the profile's checks and the failSet faults, and reports
        // each item's error on its own request.
        case MODE_SET_RESERVE1: {
            Pending p;
            for (auto* r = requests; r; r = r->next)
                p.items.push_back({toOid(r->requestvb->name, r->requestvb->name_length),
                                   fromVarbind(r->requestvb), kNoError});
            if (scalar) {
                mib.check(*scalar, p.items);
                // Rules between scalars see every value of the request.
                std::vector<Mib::SetItem> request;
                if (reqinfo->asp && reqinfo->asp->pdu)
                    for (auto* v = reqinfo->asp->pdu->variables; v; v = v->next_variable)
                        request.push_back(
                            {toOid(v->name, v->name_length), fromVarbind(v), kNoError});
                // checkRelations receives the whole PDU's values alongside this registration's
                // items.
                mib.checkRelations(*scalar, request, p.items);
            } else {
                mib.check(*table, p.items);
            }
            // A failSet fault applies only to items the checks passed. With no value given, it
            // matches every value under the prefix; otherwise it matches only an equal numeric
            // value.
            for (auto& item : p.items)
                for (const auto& f : mib.faults().failSet)
                    if (!item.error && startsWith(item.oid, f.prefix) &&
                        (!f.value || (item.value && item.value->num == *f.value)))
                        item.error = f.status;
            std::size_t k = 0;
            for (auto* r = requests; r; r = r->next, ++k)
                if (p.items[k].error)
                    netsnmp_set_request_error(reqinfo, r, p.items[k].error);
            // Stored even when items failed, so the FREE that follows can erase it.
            gPending[{reqinfo, reg}] = std::move(p);
            break;
        }
        case MODE_SET_ACTION: {
            auto it = gPending.find({reqinfo, reg});
            if (it != gPending.end()) {
                // apply writes the values and records in undo what UNDO restores and what COMMIT
                // journals for tables.
                if (scalar)
                    mib.apply(*scalar, it->second.items, it->second.undo);
                else
                    mib.apply(*table, it->second.items, it->second.undo);
            }
            break;
        }
        case MODE_SET_UNDO: {
            auto it = gPending.find({reqinfo, reg});
            if (it != gPending.end()) {
                if (scalar)
                    mib.undo(*scalar, it->second.undo);
                else
                    mib.undo(*table, it->second.undo);
                gPending.erase(it);
            }
            break;
        }
        case MODE_SET_COMMIT: {
            auto it = gPending.find({reqinfo, reg});
            if (it != gPending.end()) {
                // The scalar journal takes no undo record; the table journal does.
                if (scalar)
                    mib.journal(*scalar);
                else
                    mib.journal(*table, it->second.undo);
                gPending.erase(it);
            }
            break;
        }
        case MODE_SET_FREE:
            // Erasing a missing key does nothing, so FREE after COMMIT or UNDO is harmless.
            gPending.erase({reqinfo, reg});
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        // Any exception from the Mib becomes genErr on the first request of the list.
        snmp_log(LOG_ERR, "kx-sim: %s\n", e.what());
        netsnmp_set_request_error(reqinfo, requests, SNMP_ERR_GENERR);
    }
    return SNMP_ERR_NOERROR;
}

void registerRoot(const std::string& name, const Oid& root, Registration* reg) {
    auto o = fromOid(root);
    netsnmp_handler_registration* r = netsnmp_create_handler_registration(
        name.c_str(), handler, o.data(), o.size(), HANDLER_CAN_RWRITE);
    r->handler->myvoid = reg;
    if (netsnmp_register_handler(r) != MIB_REGISTERED_OK)
        snmp_log(LOG_WARNING, "kx-sim: cannot register %s\n", formatOid(root).c_str());
}

// --- faults on whole messages -------------------------------------------------------

int (*gRecv)(netsnmp_transport*, void*, int, void**, int*) = nullptr;
int (*gSend)(netsnmp_transport*, const void*, int, void**, int*) = nullptr;
// Counts received messages across all transports. With dropEvery 3, the 3rd, 6th and 9th are
// dropped.
long gReceived = 0;

int faultyRecv(netsnmp_transport* t, void* buf, int size, void** opaque, int* olength) {
    int n = gRecv(t, buf, size, opaque, olength);
    if (n <= 0)
        return n;
    const Faults& f = gMib->faults();
    ++gReceived;
    if (f.silent || (f.dropEvery > 0 && gReceived % f.dropEvery == 0)) {
        // Frees the address data the underlying receive allocated. It then reports no message,
        // with EAGAIN, so the agent reads on.
        SNMP_FREE(*opaque);
        *olength = 0;
        errno = EAGAIN;
        return -1;
    }
    return n;
}

// A response held back for --delay. The agent goes on meanwhile, so answers
// to requests that overlap (other walks, other stacks) overlap as well, as
// they would over a slow link.
struct Delayed {
    netsnmp_transport* transport;
    std::string message;
    // Copied, because the agent's buffer need not outlive this send call.
    std::string address; // the transport's opaque address data
};

// Owns d, freeing it after the one send; the alarm is registered without repeat flags.
void sendDelayed(unsigned int, void* clientarg) {
    std::unique_ptr<Delayed> d(static_cast<Delayed*>(clientarg));
    // A mutable pointer into the copy, because gSend takes void**.
    void* opaque = d->address.empty() ? nullptr : d->address.data();
    int length = static_cast<int>(d->address.size());
    gSend(d->transport, d->message.data(), static_cast<int>(d->message.size()), &opaque, &length);
}

int faultySend(netsnmp_transport* t, const void* buf, int size, void** opaque, int* olength) {
    const int ms = gMib->faults().delayMs;
    if (ms <= 0 || size <= 0)
        return gSend(t, buf, size, opaque, olength);
    auto* d = new Delayed{
        t, std::string(static_cast<const char*>(buf), static_cast<std::size_t>(size)),
        opaque && *opaque && olength && *olength > 0
            ? std::string(static_cast<const char*>(*opaque), static_cast<std::size_t>(*olength))
            : std::string()};
    // Splits milliseconds into seconds and microseconds: 1500 ms gives 1 s and 500000 µs.
    struct timeval when {
        ms / 1000, (ms % 1000) * 1000
    };
    // A zero alarm id means the alarm could not be registered; the response then goes out at once
    // instead of being lost.
    if (snmp_alarm_register_hr(when, 0, sendDelayed, d) == 0) {
        delete d;
        return gSend(t, buf, size, opaque, olength);
    }
    // Reports the whole size as sent, so the agent treats the send as successful.
    return size;
}

} // namespace

void registerObjects(const std::vector<Mib*>& mibs) {
    gMibs = mibs;
    gMib = mibs.front();
    // Static, so the registrations outlive this call; the handlers keep raw pointers to them.
    static std::vector<std::unique_ptr<Registration>> regs;
    // Every OID of any stack, registered once, with each stack's object.
    std::map<Oid, Registration*> byOid;
    std::vector<std::pair<std::string, Oid>> order;
    const std::size_t n = mibs.size();
    // Returns the Registration already made for root, or makes one and records its name in
    // first-seen order.
    auto regFor = [&](const std::string& name, const Oid& root) {
        auto it = byOid.find(root);
        if (it != byOid.end())
            return it->second;
        regs.push_back(std::make_unique<Registration>());
        byOid[root] = regs.back().get();
        order.emplace_back(name, root);
        return regs.back().get();
    };
    for (std::size_t k = 0; k < n; ++k) {
        for (Scalar* s : mibs[k]->scalars()) {
            Registration* r = regFor(s->def.name, s->oid);
            // resize keeps entries set by earlier stacks and fills the rest with null.
            r->scalars.resize(n, nullptr);
            r->scalars[k] = s;
        }
        for (Table* t : mibs[k]->tables()) {
            Registration* r = regFor(t->name, t->entry);
            r->tables.resize(n, nullptr);
            r->tables[k] = t;
        }
    }
    // Registers each OID once, under the name of the first stack that had it.
    for (const auto& [name, root] : order)
        registerRoot(name, root, byOid[root]);
}

bool installTransportFaults(const std::vector<netsnmp_transport*>& transports) {
    for (std::size_t k = 0; k < transports.size(); ++k) {
        netsnmp_transport* t = transports[k];
        if (!t)
            return false;
        // Transports beyond the number of stacks map to the last stack: with 3 transports and 2
        // stacks, the third maps to gMibs[1].
        gMibOfTransport[t] = gMibs[std::min(k, gMibs.size() - 1)];
        gRecv = t->f_recv;
        gSend = t->f_send;
        t->f_recv = faultyRecv;
        t->f_send = faultySend;
    }
    return true;
}

// Null when the main session has no single-session pointer.
netsnmp_transport* mainTransport() {
    void* sp = snmp_sess_pointer(main_session);
    return sp ? snmp_sess_transport(sp) : nullptr;
}

} // namespace kxsim

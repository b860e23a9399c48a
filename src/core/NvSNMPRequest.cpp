/*
 * Converts a list of SNMP variables into request bindings, sends them as GET, GETNEXT, GETBULK or
 * SET jobs through the shared event processor, and turns the answers back into text values on the
 * list. Reads go through getStep or getStepAsync: buildPdu forms bindings from each marked
 * variable's base or current OID, and readResponse places the answers, walking table rows by
 * instance until no column answers inside its base. For version 2c or 3 table walks, a GETBULK
 * answer is cached in bulk_ so that later GETNEXT steps are served from it without asking the
 * agent. Writes work on a copy of the list, apply any index map and set expressions, send one SET
 * and then restore the list. Asynchronous completions arrive through onCompletion, keyed by job id
 * in outstanding_, and pending counts jobs still in flight so the destructor can wait for them.
 */
#include "core/NvSNMPRequest.h"

#include "core/NvErrors.h"
#include "core/NvExpression.h"
#include "core/NvOptionList.h"
#include "core/NvSession.h"
#include "core/NvUtils.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

using nvsnmp::Vb;
namespace tag = nvsnmp::tag;

// ---------------------------------------------------------------------------
// Text forms

namespace nvtext {

// Two uppercase hex digits per byte, high nibble first, with no separators: bytes 0x0A 0xFF give
// "0AFF", and an empty string gives an empty string.
std::string hexOf(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        s += digits[c >> 4];
        s += digits[c & 0xF];
    }
    return s;
}

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0; // not a hex digit: counts as 0
}
} // namespace

// Blanks and tabs are dropped first, so "0A FF" and "0AFF" give the same two bytes; any other
// character is read by hexDigit as 0.
std::string bytesOfHex(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c != ' ' && c != '\t')
            digits += c;
    std::string out;
    size_t i = 0;
    // With an odd digit count the first digit forms a byte on its own: "ABC" gives 0x0A then 0xBC.
    if (digits.size() % 2) {
        out += static_cast<char>(hexDigit(digits[0]));
        i = 1;
    }
    for (; i < digits.size(); i += 2)
        out += static_cast<char>(hexDigit(digits[i]) * 16 + hexDigit(digits[i + 1]));
    return out;
}

// Ticks are hundredths of a second: 8640000 is a day, 360000 an hour, 6000 a minute. Example:
// 9000123 ticks are 1 day plus 360123, giving "1 day 1:00:01.23"; timeTicksOf reads that text back
// as the same count.
std::string timeTicksText(std::uint32_t t) {
    unsigned long days = t / 8640000UL;
    unsigned long h = t / 360000UL % 24, m = t / 6000UL % 60, s = t / 100UL % 60, c = t % 100UL;
    char buf[64];
    if (days == 0)
        std::snprintf(buf, sizeof buf, "%lu:%02lu:%02lu.%02lu", h, m, s, c);
    else if (days == 1)
        std::snprintf(buf, sizeof buf, "1 day %lu:%02lu:%02lu.%02lu", h, m, s, c);
    else
        std::snprintf(buf, sizeof buf, "%lu days, %lu:%02lu:%02lu.%02lu", days, h, m, s, c);
    return buf;
}

// Skips leading whitespace and reads an optional sign and decimal digits; text with no number
// gives 0 and trailing characters are ignored, so "12abc" is 12.
long long leadingNumber(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

long long numberIn(const std::string& text, long long low, long long high) {
    // strtoll saturates, so a number too long for it lands outside as well.
    const long long n = leadingNumber(text);
    // Example: numberIn("70000", 0, 65535) raises kBadPartValue, while "abc" reads as 0 and passes
    // whenever 0 lies in the range.
    if (n < low || n > high)
        raiseCode(kBadPartValue);
    return n;
}

std::uint64_t unsigned64Of(const std::string& text) {
    const char* p = text.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    // strtoull would turn a negative text into a huge positive value, so any negative nonzero
    // number is rejected; "-0" still passes and reads as 0.
    if (*p == '-' && std::strtoull(p + 1, nullptr, 10) != 0)
        raiseCode(kBadPartValue);
    // errno is cleared so that ERANGE can only come from this call's overflow past the largest
    // 64-bit value.
    errno = 0;
    const unsigned long long n = std::strtoull(p, nullptr, 10);
    if (errno == ERANGE)
        raiseCode(kBadPartValue);
    return n;
}

// Only a full dotted quad counts, the form inet_pton accepts for AF_INET.
bool isIpv4Text(const std::string& text) {
    in_addr a;
    return ::inet_pton(AF_INET, text.c_str(), &a) == 1;
}

std::uint32_t timeTicksOf(const std::string& text) {
    // Every part and the sum must fit the 32-bit tick count: a negative or
    // larger number is no time-ticks value (-518), never a wrapped one.
    std::uint64_t total = 0;
    // Each part is checked against the room still left below UINT32_MAX before it is added, so the
    // running total never leaves 32 bits.
    auto add = [&](size_t from, size_t to, std::uint64_t unit) {
        const long long n = leadingNumber(text.substr(from, to - from));
        if (n < 0 || static_cast<std::uint64_t>(n) > (UINT32_MAX - total) / unit)
            raiseCode(kBadPartValue);
        total += static_cast<std::uint64_t>(n) * unit;
    };
    size_t pos = 0;
    // The plural is searched first so its full length is skipped; text with neither word starts at
    // the hours.
    std::string_view dayWord = "days";
    size_t word = text.find(dayWord);
    if (word == std::string::npos) {
        dayWord = "day";
        word = text.find(dayWord);
    }
    if (word != std::string::npos) {
        add(0, word, 8640000);
        pos = word + dayWord.size();
    }
    // The comma that timeTicksText writes after a plural day count is stepped over.
    size_t comma = text.find(',', pos);
    if (comma != std::string::npos)
        pos = comma + 1;
    // Example: "1 day 1:00:01.23" adds 1*8640000, 1*360000, 0*6000, 1*100 and 23, giving 9000123
    // ticks.
    size_t c1 = text.find(':', pos);
    if (c1 != std::string::npos) {
        add(pos, c1, 360000);
        pos = c1 + 1;
        size_t c2 = text.find(':', pos);
        if (c2 != std::string::npos) {
            add(pos, c2, 6000);
            pos = c2 + 1;
            size_t dot = text.find('.', pos);
            if (dot != std::string::npos) {
                add(pos, dot, 100);
                add(dot + 1, text.size(), 1);
            }
        }
    }
    return static_cast<std::uint32_t>(total);
}

} // namespace nvtext

namespace {

using nvtext::bytesOfHex;
using nvtext::hexOf;
using nvtext::leadingNumber;

// Text stored for a value the agent reported as null or absent; loadValue sends it back as a NULL
// binding.
const char* const kNullText = "(NULL)";
// Text stored for a table column that skipped the row being read; buildPdu never writes such a
// value.
const char* const kNotDoneText = "(NOTDONE)";

// Completions of requests running now (one at most: deliveries never nest).
int gCompleting = 0;

// Splits dotted text into its numbers; empty parts from a leading, doubled or trailing dot are
// skipped, so ".1.3." gives 1, 3. answerMatches and isColumnEnd compare OIDs through this form
// rather than as text.
std::vector<std::uint64_t> subIds(const std::string& dotted) {
    std::vector<std::uint64_t> out;
    const char* p = dotted.c_str();
    while (*p) {
        if (*p == '.') {
            ++p;
            continue;
        }
        char* end = nullptr;
        out.push_back(std::strtoull(p, &end, 10));
        if (end == p)
            break;
        p = end;
    }
    return out;
}

// Joins the numbers from index from onward with dots; a from at or past the end gives the empty
// string. decodeIndex uses it to return the sub-identifiers a key did not consume.
std::string dotted(const std::vector<std::uint64_t>& ids, size_t from = 0) {
    std::string s;
    for (size_t i = from; i < ids.size(); ++i) {
        if (!s.empty())
            s += '.';
        s += std::to_string(ids[i]);
    }
    return s;
}

// An empty part adds nothing, not even a dot, so keys that encode to nothing leave no gap in a row
// instance.
void appendPart(std::string& s, const std::string& part) {
    if (part.empty())
        return;
    if (!s.empty())
        s += '.';
    s += part;
}

std::string dateTimeText(const std::string& octets) {
    return NvDateTime::fromOctets(reinterpret_cast<const std::uint8_t*>(octets.data()),
                                  octets.size())
        .toText();
}

std::string dateTimeOctets(const std::string& text) {
    NvDateTime::Octets o = NvDateTime(text).toOctets();
    return std::string(reinterpret_cast<const char*>(o.data()), o.size());
}

// Numbers and dates carried in an OCTET STRING.
bool isNumberInOctets(std::uint32_t syntax) {
    return syntax == SYNTAX_DOUBLE || syntax == SYNTAX_DATETIME || syntax == SYNTAX_BCDATETIME;
}

// Table kinds are walked row by row with GETNEXT; the other kinds are single reads.
bool isTableKind(int kind) {
    return kind == MVT_FMV || kind == MVT_UMV;
}

// Days since 1899-12-30 <-> local date and time.
// A day count as "yyyy/mm/dd hh:nn:ss am/pm"; the plain number when it is
// no calendar date.
std::string bcDateText(double days) {
    std::optional<NvCalendarTime> t = calendarTime(days);
    if (t)
        return bcDateTimeText(*t);
    // The shortest text that reads back as the same double: written back,
    // the value arrives unchanged.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, days);
    return std::string(buffer, result.ptr);
}

// Inverse of bcDateText, so a value shown by storeValue reads back as the same day count.
double bcDateOf(const std::string& text) {
    // A day count outside the calendar is shown as a plain number: it reads
    // back as that number, not as a year.
    double days = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, days);
    // A text taken as a plain number must be that number alone and outside the calendar; a number
    // that is a calendar day, like any other date text, goes to bcDateTimeOf.
    if (ec == std::errc() && ptr == end && !calendarTime(days))
        return days;
    const NvCalendarTime t = bcDateTimeOf(text);
    return dayCount(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string doubleText(double v) {
    return formatExactGeneral(v);
}

// Bytes are read little-endian, first byte least significant; fewer than eight leave the high
// bytes zero and any past the eighth are ignored.
double doubleOfBytes(const std::string& b) {
    std::uint64_t bits = 0;
    for (size_t i = 0; i < 8 && i < b.size(); ++i)
        bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(b[i])) << (8 * i);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Inverse of doubleOfBytes: always eight bytes, least significant first, so the wire order does
// not follow the host's byte order.
std::string bytesOfDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    std::string b(8, '\0');
    for (size_t i = 0; i < 8; ++i)
        b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return b;
}

// Raw IEEE bits of the double; decodeIndex and encodeIndex carry them as two 32-bit
// sub-identifiers.
std::uint64_t bitsOfDouble(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

double doubleOfBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Example: bytes "ab" with the length give "2.97.98", without it "97.98", the form used for an
// IMPLIED last key or a fixed-size type.
std::string bytesAsSubIds(const std::string& bytes, bool withLength) {
    std::string s;
    if (withLength)
        s = std::to_string(bytes.size());
    for (unsigned char c : bytes)
        appendPart(s, std::to_string(c));
    return s;
}

// Accepts a dotted-quad IPv4 address, or a name of letters, digits, hyphens and dots of at most
// 253 characters; all-numeric text that is no dotted quad, such as "10.1", is refused rather than
// taken as a name.
bool plausibleHost(const std::string& a) {
    if (a.empty() || a.size() > 253)
        return false;
    in_addr x;
    if (::inet_pton(AF_INET, a.c_str(), &x) == 1)
        return true;
    if (a.find_first_not_of("0123456789.") == std::string::npos)
        return false; // digits and dots, but no dotted quad
    return a.find_first_not_of(
               "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-.") ==
           std::string::npos;
}

// Maps a library status to this module's code and message and throws them; it never returns.
[[noreturn]] void raiseResult(int libraryResult) {
    MappedResult m = mapResult(libraryResult);
    throw NvException(m.message, m.code);
}

} // namespace

// ---------------------------------------------------------------------------
// Construction

NvSNMPRequest::NvSNMPRequest()
    : timeout(defaultTimeout), address(sessionDevice.address), port(sessionDevice.port),
      contextEngineId(sessionScope.contextEngineId), contextName(sessionScope.contextName),
      version(sessionSecurity.version), readCommunity(sessionSecurity.readCommunity),
      writeCommunity(sessionSecurity.writeCommunity), securityModel(sessionSecurity.securityModel),
      securityLevel(sessionSecurity.securityLevel), securityName(sessionSecurity.securityName),
      authPassword(sessionSecurity.authPassword), privPassword(sessionSecurity.privPassword),
      authProtocol(sessionSecurity.authProtocol), privProtocol(sessionSecurity.privProtocol),
      bulkRepetitions(sessionDevice.bulkRepetitions) {}

// alive is cleared first, so any getStep, getStepAsync or setValues call reached during the wait
// below does nothing.
NvSNMPRequest::~NvSNMPRequest() {
    alive = false;
    // Inside another request's completion no other answer is delivered
    // (deliveries never nest): waiting could only run out the clock.
    if (pending > 0 && gCompleting == 0)
        eventProcessor.waitUntil([this] { return pending <= 0; }, kDestroyWaitMs);
    // Answers that come later find no one to deliver to.
    for (const auto& entry : outstanding_)
        eventProcessor.forget(entry.first);
}

// ---------------------------------------------------------------------------
// Target and PDU

nvsnmp::Target NvSNMPRequest::buildTarget(bool write) const {
    // The host is checked before anything is built, so a malformed address raises kBadAddress
    // here, before any job exists.
    if (!plausibleHost(address))
        raiseCode(kBadAddress);
    nvsnmp::Target t;
    t.address = address;
    t.port = port;
    // Any version other than V3 or V2c is sent as V1.
    t.version =
        version == snmpVersion::V3 || version == snmpVersion::V2c ? version : snmpVersion::V1;
    t.timeout = timeout;
    t.retries = retries;
    if (t.version == snmpVersion::V3) {
        // A nonzero result from checkProtocols is a library status, raised with its mapped
        // message.
        if (int bad = nvsnmp::checkProtocols(authProtocol, privProtocol))
            raiseResult(bad);
        t.securityName = securityName;
        t.authProtocol = authProtocol;
        t.privProtocol = privProtocol;
        t.authPassword = authPassword;
        t.privPassword = privPassword;
    } else {
        // SET jobs use the write community, reads the read community.
        t.community = write ? writeCommunity : readCommunity;
    }
    return t;
}

std::string NvSNMPRequest::baseOf(int i) const {
    const std::string& oid = varList.item(i).oid;
    return varList.instance.empty() ? oid : oid + "." + varList.instance;
}

std::vector<Vb> NvSNMPRequest::buildPdu(PduForm form) {
    // Kinds past MVT_UMV are refused; readCommand repeats the same check.
    if (varList.kind > MVT_UMV)
        raiseCode(kBadListKind);
    if (form == PduForm::NextRead && !isTableKind(varList.kind))
        raiseCode(kGetNextOnSingle);
    std::vector<Vb> vbs;
    std::string row; // the instance of a table row written
    for (int i = 0; i < varList.count(); ++i) {
        NvSNMPVar& v = varList.item(i);
        Vb vb;
        switch (form) {
        // A first read starts every asked column afresh: currentOid is cleared, a single variable
        // (SVT_SV) asks for its .0 instance, and a table column asks for its bare base so that
        // GETNEXT returns its first row.
        case PduForm::FirstRead:
            if (!varList.isGetMarked(i))
                continue;
            v.currentOid.clear();
            vb.oid = varList.kind == SVT_SV ? baseOf(i) + ".0" : baseOf(i);
            break;
        case PduForm::NextRead:
            if (!varList.isGetMarked(i))
                continue;
            // A later step continues from the OID the last answer left in currentOid.
            vb.oid = v.currentOid;
            break;
        case PduForm::Write:
            // Table keys are never written as values: they form the row instance.
            if ((isTableKind(varList.kind) && i < varList.keyCount) || !varList.isSetMarked(i))
                continue;
            // A value the walk did not obtain (a hole in the row) or one never
            // read is not written: the device never gave it.
            if (v.value == kNotDoneText || (v.value == kNullText && v.syntax != SYNTAX_NULL))
                continue;
            // The row instance is encoded once from the keys and shared by every column written;
            // writeInstance raises kBadKeyValue when a key cannot name a row.
            if (isTableKind(varList.kind) && row.empty())
                row = writeInstance();
            // SVT_SV writes base.0, MVT_SV writes the base itself, and table kinds write base.row.
            vb.oid = varList.kind == SVT_SV   ? baseOf(i) + ".0"
                     : varList.kind == MVT_SV ? baseOf(i)
                                              : baseOf(i) + "." + row;
            // The syntax is stored first; loadValue then sets the wire tag and value, which
            // replace it.
            vb.type = static_cast<int>(v.syntax);
            loadValue(i, vb);
            break;
        }
        vbs.push_back(std::move(vb));
    }
    return vbs;
}

// Single kinds use GET and may be read only as a first step; table kinds walk with GETNEXT at
// every step, the first included.
nvsnmp::Command NvSNMPRequest::readCommand(bool first) const {
    if (varList.kind > MVT_UMV)
        raiseCode(kBadListKind);
    if (!isTableKind(varList.kind)) {
        if (!first)
            raiseCode(kGetNextOnSingle);
        return nvsnmp::Command::Get;
    }
    return nvsnmp::Command::GetNext;
}

// ---------------------------------------------------------------------------
// Sending

namespace {
// Filled by the handler that sendAndWait registers; done tells the wait that result holds the
// answer. It lives on sendAndWait's stack, so the job id is forgotten whenever the wait ends
// without it.
struct SyncSlot {
    bool done = false;
    nvsnmp::Result result;
};
} // namespace

// Each job gets a fresh id from nextJobId, which is how its completion finds the waiting slot or
// ticket. maxRepetitions is set only for GETBULK, from repetitions_, which may have been halved
// after a tooBig.
nvsnmp::Job NvSNMPRequest::makeJob(nvsnmp::Command command, bool write, std::vector<Vb> vbs) const {
    nvsnmp::Job job;
    job.id = nvsnmp::nextJobId();
    job.target = buildTarget(write);
    job.command = command;
    if (command == nvsnmp::Command::GetBulk)
        job.maxRepetitions = repetitions_;
    job.securityLevel = securityLevel;
    job.contextName = contextName;
    job.contextEngineId = contextEngineId;
    job.vbs = std::move(vbs);
    return job;
}

nvsnmp::Result NvSNMPRequest::sendAndWait(nvsnmp::Command command, bool write,
                                          std::vector<Vb> vbs) {
    nvsnmp::Job job = makeJob(command, write, std::move(vbs));

    SyncSlot slot;
    // The handler is registered before the job is submitted, so it is in place whatever the timing
    // of the answer.
    eventProcessor.expect(
        job.id,
        [](void* owner, nvsnmp::Result& r) {
            auto* s = static_cast<SyncSlot*>(owner);
            s->result = std::move(r);
            s->done = true;
        },
        &slot, true);
    // The library reports every job; the bound only guards against a job it
    // lost. SNMPv3 may spend one full time-out on discovery first.
    long attempt = std::max<long>(timeout, 1) * 10L * (1 + std::max(retries, 0));
    int bound = static_cast<int>(std::min<long>(2 * attempt + 10000, 3600000));
    std::uint64_t id = job.id;
    nvsnmp::Result failure;
    // A failed submit returns its Result as the answer instead of raising; callers then map its
    // status or badAddress themselves.
    if (!eventProcessor.submit(std::move(job), failure)) {
        eventProcessor.forget(id);
        return failure;
    }
    // The id is forgotten before raising, so a late answer cannot reach the slot once this frame
    // is gone.
    if (!eventProcessor.waitUntil([&slot] { return slot.done; }, bound)) {
        eventProcessor.forget(id);
        raiseResult(snmpResult::Timeout);
    }
    return std::move(slot.result);
}

void NvSNMPRequest::sendAsync(nvsnmp::Command command, bool write, std::vector<Vb> vbs,
                              Ticket ticket) {
    nvsnmp::Job job = makeJob(command, write, std::move(vbs));
    const std::uint64_t id = job.id;
    nvsnmp::Result failure;
    // The job is expected before submit, so its completion is routed to onCompletion with this
    // request as owner.
    eventProcessor.expect(id, &NvSNMPRequest::onCompletion, this);
    if (!eventProcessor.submit(std::move(job), failure)) {
        // Found while sending: raised here, as a malformed address is.
        eventProcessor.forget(id);
        if (failure.badAddress)
            raiseCode(kBadAddress);
        raiseResult(failure.status);
    }
    // Only a job that was submitted is recorded and counted; a failed submit throws and leaves
    // pending unchanged.
    outstanding_[id] = ticket;
    ++pending;
}

// Ids no longer in outstanding_, because they were completed or forgotten, are ignored. The ticket
// is removed before complete runs, so a resend that complete starts records its own entry.
void NvSNMPRequest::onCompletion(void* owner, nvsnmp::Result& result) {
    auto* self = static_cast<NvSNMPRequest*>(owner);
    auto it = self->outstanding_.find(result.id);
    if (it == self->outstanding_.end())
        return;
    Ticket ticket = it->second;
    self->outstanding_.erase(it);
    // Counts this delivery in gCompleting for as long as complete runs, also when it throws, so a
    // destructor called from the callback knows not to wait.
    struct Completing {
        Completing() { ++gCompleting; }
        ~Completing() { --gCompleting; }
        Completing(const Completing&) = delete;
        Completing& operator=(const Completing&) = delete;
    } completing;
    self->complete(ticket, result);
}

void NvSNMPRequest::complete(const Ticket& ticket, nvsnmp::Result& result) {
    if (ticket.bulk) {
        // A GETBULK answer either fills the cache, and then the step's GETNEXT answer is taken
        // from it and handled below as if the agent had sent it, or makes the same step go out
        // again.
        switch (takeBulkAnswer(ticket.step, result)) {
        case BulkVerdict::Learned: {
            nvsnmp::Result known;
            answerFromBulk(ticket.step, known);
            known.id = result.id;
            result = std::move(known);
            break;
        }
        case BulkVerdict::Retry:
        case BulkVerdict::Fallback:
            // The same step again; the caller sees one answer.
            --pending;
            try {
                sendStepAsync(ticket.step, ticket);
            } catch (const NvException& e) {
                NvSNMPError record;
                record.code = e.code();
                record.message = e.message();
                record.done = true;
                if (ticket.callback)
                    ticket.callback(ticket.context, &record, &varList);
            }
            return;
        case BulkVerdict::Failed:
            break;
        }
    }
    NvSNMPError record;
    if (result.badAddress) {
        record.code = kBadAddress;
        record.message = messageForCode(kBadAddress);
    } else {
        MappedResult m = mapResult(result.status);
        record.code = m.code;
        record.message = m.message;
    }
    record.errorIndex = result.errorIndex;
    record.agentAddress = result.agentAddress;
    record.agentPort = result.agentPort;
    record.done = true;

    // noSuchName while walking a table may be SNMPv1's end of the view, so such an answer is still
    // read and readResponse decides.
    bool walkEnd = record.code == kAgentNoSuchName && ticket.read && isTableKind(varList.kind);
    if ((record.code == 0 && ticket.processReply) || walkEnd) {
        try {
            int code = record.code;
            // The command is inferred from the ticket: writes are SETs, table reads GETNEXT,
            // single reads GET; only GET answers have their OIDs checked by answerMatches.
            const nvsnmp::Command command = !ticket.read                ? nvsnmp::Command::Set
                                            : isTableKind(varList.kind) ? nvsnmp::Command::GetNext
                                                                        : nvsnmp::Command::Get;
            ReadOutcome outcome = readResponse(code, command, result.vbs);
            if (code != record.code) {
                record.code = code;
                record.message = messageForCode(code);
            }
            // done is false only when a table row was read, telling the caller another step may
            // follow; an end or an error finishes the walk.
            record.done = !(outcome == ReadOutcome::Row && isTableKind(varList.kind));
        } catch (const NvException& e) {
            record.code = e.code();
            record.message = e.message();
            record.done = true;
        }
    }
    // Counted down first: the callback may free this request.
    --pending;
    if (ticket.callback)
        ticket.callback(ticket.context, &record, &varList);
}

// ---------------------------------------------------------------------------
// Reading

bool NvSNMPRequest::answerMatches(nvsnmp::Command command, const std::vector<Vb>& vbs) const {
    // The answer must hold exactly one binding per get-marked variable, in order; for GET each OID
    // must also equal the one asked, compared by sub-identifiers so that a leading dot or other
    // text form makes no difference. GETNEXT and SET answers are checked by count only.
    size_t k = 0;
    for (int i = 0; i < varList.count(); ++i) {
        if (!varList.isGetMarked(i))
            continue;
        if (k >= vbs.size())
            return false;
        if (command == nvsnmp::Command::Get) {
            const std::string asked = varList.kind == SVT_SV ? baseOf(i) + ".0" : baseOf(i);
            if (subIds(vbs[k].oid) != subIds(asked))
                return false;
        }
        ++k;
    }
    return k == vbs.size();
}

NvSNMPRequest::ReadOutcome NvSNMPRequest::readResponse(int& code, nvsnmp::Command command,
                                                       const std::vector<Vb>& vbs) {
    if (!answerMatches(command, vbs))
        raiseCode(kAnswerMismatch);
    std::vector<int> asked;
    for (int i = 0; i < varList.count(); ++i)
        if (varList.isGetMarked(i))
            asked.push_back(i);
    // Single reads store each binding in place and then recompute every variable's get expression.
    if (!isTableKind(varList.kind)) {
        for (size_t k = 0; k < asked.size(); ++k) {
            storeValue(asked[k], vbs[k]);
            varList.item(asked[k]).currentOid = vbs[k].oid;
        }
        for (int i = 0; i < varList.count(); ++i)
            computeValue(i, true);
        return ReadOutcome::Row;
    }
    if (code == kAgentNoSuchName) {
        // SNMPv1's end of the MIB view: the request comes back as it was.
        if (!asked.empty() && varList.item(asked[0]).currentOid == vbs[0].oid) {
            code = 0;
            return walkEnded(code);
        }
        return ReadOutcome::Error;
    }
    // Each answer is placed by its instance: the row is the smallest instance
    // any column answered, and a column that skipped it (a hole in the
    // table) has no value in this row and is asked again from it.
    using Instance = std::vector<std::uint64_t>;
    // An entry stays empty for a column that has ended in this step.
    std::vector<std::optional<Instance>> instances(asked.size());
    const Instance* row = nullptr;
    for (size_t k = 0; k < asked.size(); ++k) {
        NvSNMPVar& v = varList.item(asked[k]);
        const std::string base = baseOf(asked[k]);
        // A column that left its base or did not move forward is done; if it stepped back inside
        // its own column, outOfOrder_ is set and reported when the walk ends.
        if (isColumnEnd(base, v.currentOid, vbs[k].oid)) {
            if (movedBackInsideColumn(base, v.currentOid, vbs[k]))
                outOfOrder_ = true;
            continue;
        }
        const Instance ids = subIds(vbs[k].oid);
        // The instance is the returned OID less the base's sub-identifiers: base
        // 1.3.6.1.2.1.2.2.1.2 answered with 1.3.6.1.2.1.2.2.1.2.7 gives instance 7.
        instances[k] = Instance(ids.begin() + static_cast<long>(subIds(base).size()), ids.end());
    }
    // Example: columns answering instances 3, 5 and 3 pick row 3; the column at 5 gets
    // kNotDoneText and its currentOid is set back to base.3, so its next GETNEXT returns 5 again.
    for (const auto& instance : instances)
        if (instance && (!row || *instance < *row))
            row = &*instance;
    // With no row left, the instance encoded from the current keys, those of the last row read,
    // places the columns.
    const std::string rowText = row ? dotted(*row) : rowInstance();
    for (size_t k = 0; k < asked.size(); ++k) {
        NvSNMPVar& v = varList.item(asked[k]);
        if (row && instances[k] && *instances[k] == *row) {
            storeValue(asked[k], vbs[k]);
            v.currentOid = vbs[k].oid;
            continue;
        }
        v.value = kNotDoneText;
        // Without a row (no keys, or keys that encode to nothing) the column
        // asks again from where it stood, which lies past its last row just
        // as well.
        if (!rowText.empty())
            v.currentOid = baseOf(asked[k]) + "." + rowText;
        else if (v.currentOid.empty())
            v.currentOid = baseOf(asked[k]);
    }
    // No column answered inside its base: the walk is over, or out of order.
    if (!row)
        return walkEnded(code);
    // The keys are decoded from the row's instance, so key columns not asked for still get their
    // values.
    decodeRowInstance(rowText);
    for (int i = 0; i < varList.count(); ++i)
        computeValue(i, true);
    return ReadOutcome::Row;
}

// A walk that saw any column move back ends as kWalkOutOfOrder instead of a plain end; outOfOrder_
// is reset only when a new walk starts.
NvSNMPRequest::ReadOutcome NvSNMPRequest::walkEnded(int& code) const {
    if (!outOfOrder_)
        return ReadOutcome::End;
    code = kWalkOutOfOrder;
    return ReadOutcome::Error;
}

// Returns true when a table row was read and the caller may step again; false for a single read,
// the end of a walk, or a request being destroyed. Errors are raised.
bool NvSNMPRequest::getStep(bool first) {
    if (!alive)
        return false;
    if (first)
        outOfOrder_ = false;
    nvsnmp::Command command = readCommand(first);
    std::vector<Vb> vbs = buildPdu(first ? PduForm::FirstRead : PduForm::NextRead);
    if (first)
        bulk_.clear(); // a new walk reads the agent afresh
    // Table steps go through bulkStep when bulkWalk allows, which may serve the answer from the
    // cache without any traffic.
    nvsnmp::Result result = command == nvsnmp::Command::GetNext && bulkWalk()
                                ? bulkStep(vbs)
                                : sendAndWait(command, false, std::move(vbs));
    if (result.badAddress)
        raiseCode(kBadAddress);
    int code = mapResult(result.status).code;
    // Agent errors raise at once, except noSuchName on a table, which readResponse may turn into a
    // plain end.
    if (code != 0 && !(code == kAgentNoSuchName && isTableKind(varList.kind)))
        raiseCode(code);
    ReadOutcome outcome = readResponse(code, command, result.vbs);
    if (outcome == ReadOutcome::Error)
        raiseCode(code);
    return outcome == ReadOutcome::Row && isTableKind(varList.kind);
}

// Like getStep, but the outcome arrives later through the callback, with done false when another
// step can follow.
void NvSNMPRequest::getStepAsync(NvSNMPCallback callback, void* context, bool first) {
    if (!alive)
        return;
    if (first)
        outOfOrder_ = false;
    nvsnmp::Command command = readCommand(first);
    std::vector<Vb> vbs = buildPdu(first ? PduForm::FirstRead : PduForm::NextRead);
    if (first)
        bulk_.clear();
    if (command == nvsnmp::Command::GetNext) {
        // The two flags ask for the reply to be processed and mark the ticket as a read.
        Ticket ticket{callback, context, true, true};
        nvsnmp::Result known;
        // A cached answer is still delivered through the event processor by postAnswer, so the
        // callback never runs inside this call.
        if (bulkWalk() && answerFromBulk(vbs, known))
            postAnswer(std::move(known), std::move(ticket));
        else
            sendStepAsync(vbs, std::move(ticket));
        return;
    }
    sendAsync(command, false, std::move(vbs), Ticket{callback, context, true, true});
}

// ---------------------------------------------------------------------------
// Walk steps through GETBULK: each step is the GETNEXT of its bindings; a
// GETBULK answer tells the GETNEXT answers of the steps that follow, which
// are then served without asking the agent again.

bool NvSNMPRequest::bulkWalk() const {
    // GETBULK is used only for table walks on version 2c or 3 with a positive configured
    // repetition count, and stops once takeBulkAnswer has set bulkRefused_.
    return (version == snmpVersion::V2c || version == snmpVersion::V3) && bulkRepetitions > 0 &&
           !bulkRefused_ && isTableKind(varList.kind);
}

bool NvSNMPRequest::answerFromBulk(const std::vector<Vb>& step, nvsnmp::Result& out) const {
    // out is cleared first, so a miss leaves an empty Result; on a hit the agent address and port
    // are those of the GETBULK answer the cache was learned from.
    out = nvsnmp::Result{};
    if (!bulk_.answer(step, out.vbs))
        return false;
    out.agentAddress = bulkAgentAddress_;
    out.agentPort = bulkAgentPort_;
    return true;
}

NvSNMPRequest::BulkVerdict NvSNMPRequest::takeBulkAnswer(const std::vector<Vb>& step,
                                                         const nvsnmp::Result& answer) {
    constexpr int kTooBig = 1;
    // A bad address or any status outside 0 to 18 is Failed: the GETBULK answer itself stands as
    // the step's answer.
    if (answer.badAddress || answer.status < 0 || answer.status > 18)
        return BulkVerdict::Failed; // time-out, security: GETNEXT would meet them too
    // Example: repetitions_ 20 answered with tooBig goes to 10, then 5, 2 and 1; a tooBig at 1
    // falls through to the GETNEXT fallback.
    if (answer.status == kTooBig && repetitions_ > 1) {
        repetitions_ /= 2;
        return BulkVerdict::Retry;
    }
    if (answer.status == 0) {
        std::vector<std::string> bases;
        for (int i = 0; i < varList.count(); ++i)
            if (varList.isGetMarked(i))
                bases.push_back(baseOf(i));
        // learn is given the step and the asked columns' bases; when it cannot use the answer, the
        // fallback below follows.
        if (bulk_.learn(step, bases, answer.vbs, repetitions_)) {
            bulkAgentAddress_ = answer.agentAddress;
            bulkAgentPort_ = answer.agentPort;
            return BulkVerdict::Learned;
        }
    }
    // genErr, noSuchName, tooBig of one repetition, an answer that breaks
    // the walk: GETNEXT from here on, and its answer is the step's.
    bulk_.clear();
    bulkRefused_ = true;
    return BulkVerdict::Fallback;
}

// Loops until the cache learns, the answer fails, or bulkWalk turns false after a fallback, when
// the same step goes out as a plain GETNEXT; each Retry halves repetitions_, so the loop ends.
nvsnmp::Result NvSNMPRequest::bulkStep(const std::vector<Vb>& step) {
    nvsnmp::Result known;
    if (answerFromBulk(step, known))
        return known;
    for (;;) {
        if (!bulkWalk())
            return sendAndWait(nvsnmp::Command::GetNext, false, step);
        // repetitions_ is started from the configured count, capped at kMaxBulkRepetitions;
        // halving keeps it above zero, so this runs only while it is unset.
        if (repetitions_ <= 0)
            repetitions_ = std::min(bulkRepetitions, kMaxBulkRepetitions);
        nvsnmp::Result answer = sendAndWait(nvsnmp::Command::GetBulk, false, step);
        switch (takeBulkAnswer(step, answer)) {
        case BulkVerdict::Learned:
            answerFromBulk(step, known);
            return known;
        case BulkVerdict::Failed:
            return answer;
        case BulkVerdict::Retry:
        case BulkVerdict::Fallback:
            break;
        }
    }
}

void NvSNMPRequest::sendStepAsync(const std::vector<Vb>& step, Ticket ticket) {
    // The choice between GETBULK and GETNEXT is made at send time and kept in the ticket; a bulk
    // ticket keeps the step so complete can look up its answer in the cache or send it again.
    ticket.bulk = bulkWalk();
    if (!ticket.bulk) {
        ticket.step.clear();
        sendAsync(nvsnmp::Command::GetNext, false, step, std::move(ticket));
        return;
    }
    if (repetitions_ <= 0)
        repetitions_ = std::min(bulkRepetitions, kMaxBulkRepetitions);
    ticket.step = step;
    sendAsync(nvsnmp::Command::GetBulk, false, step, std::move(ticket));
}

void NvSNMPRequest::postAnswer(nvsnmp::Result answer, Ticket ticket) {
    // A cached answer is delivered as if it were a completion: it gets a fresh job id and is
    // registered and counted like a sent job, then passes through onCompletion and complete.
    answer.id = nvsnmp::nextJobId();
    eventProcessor.expect(answer.id, &NvSNMPRequest::onCompletion, this);
    outstanding_[answer.id] = std::move(ticket);
    ++pending;
    eventProcessor.post(std::move(answer));
}

// ---------------------------------------------------------------------------
// Writing

void NvSNMPRequest::applyIndexMap(const std::string& indexMap,
                                  const std::vector<std::string>* values) {
    // An empty map changes nothing. Otherwise the map is a comma list; a variable whose index is
    // absent is marked ACCESS_INVALID, and any other is cleared of that flag and takes values[p],
    // p being its position in the map, when values has that many entries.
    if (indexMap.empty())
        return;
    NvNumList<std::int32_t> map;
    map.setDelimiter(',');
    map.parse(indexMap);
    for (int i = 0; i < varList.count(); ++i) {
        NvSNMPVar& v = varList.item(i);
        int p = map.find(i);
        if (p == -1) {
            v.access |= ACCESS_INVALID;
            continue;
        }
        v.access &= ~ACCESS_INVALID;
        if (values && static_cast<size_t>(p) < values->size())
            v.value = (*values)[static_cast<size_t>(p)];
    }
}

bool NvSNMPRequest::setValues(bool readBack, const std::string& indexMap,
                              const std::vector<std::string>* values) {
    if (!alive)
        return false;
    bulk_.clear(); // the table may change
    // The list is copied so that the mapped values and set expressions apply only to this SET; it
    // is restored on every path, throws included.
    NvSNMPVarList saved(varList);
    nvsnmp::Result result;
    try {
        applyIndexMap(indexMap, values);
        for (int i = 0; i < varList.count(); ++i)
            computeValue(i, false);
        std::vector<Vb> vbs = buildPdu(PduForm::Write);
        if (vbs.empty())
            raiseCode(kNothingToWrite);
        result = sendAndWait(nvsnmp::Command::Set, true, std::move(vbs));
    } catch (...) {
        varList.assign(saved);
        throw;
    }
    // Restored before reading back, so readResponse stores the answer's values into the list as it
    // was.
    varList.assign(saved);
    if (result.badAddress)
        raiseCode(kBadAddress);
    int code = mapResult(result.status).code;
    if (code != 0)
        raiseCode(code);
    // True only when readBack is asked, the answer reads as a row and the list is a table.
    if (!readBack)
        return false;
    return readResponse(code, nvsnmp::Command::Set, result.vbs) == ReadOutcome::Row &&
           isTableKind(varList.kind);
}

void NvSNMPRequest::setValuesAsync(NvSNMPCallback callback, void* context, bool processReply,
                                   const std::string& indexMap,
                                   const std::vector<std::string>* values) {
    if (!alive)
        return;
    // Prepared as in setValues; the ticket's read flag is false, so complete treats the answer as
    // a SET reply and reads it only when processReply is set.
    bulk_.clear();
    NvSNMPVarList saved(varList);
    std::vector<Vb> vbs;
    try {
        applyIndexMap(indexMap, values);
        for (int i = 0; i < varList.count(); ++i)
            computeValue(i, false);
        vbs = buildPdu(PduForm::Write);
        if (vbs.empty())
            raiseCode(kNothingToWrite);
    } catch (...) {
        varList.assign(saved);
        throw;
    }
    varList.assign(saved);
    sendAsync(nvsnmp::Command::Set, true, std::move(vbs),
              Ticket{callback, context, processReply, false});
}

// ---------------------------------------------------------------------------
// Value conversions

void NvSNMPRequest::storeValue(int i, const Vb& vb) {
    NvSNMPVar& v = varList.item(i);
    // These tags mean the agent had no value; the text is still computed by syntax, then replaced
    // below.
    bool exception = vb.type == tag::Null || vb.type == tag::NoSuchObject ||
                     vb.type == tag::NoSuchInstance || vb.type == tag::EndOfMibView;
    // An empty string holds no number or date: shown as a value not obtained.
    if (vb.bytes.empty() && isNumberInOctets(v.syntax))
        exception = true;
    // Counter64 carries its value in its own field; every other tag carries it in number.
    std::uint64_t unsignedValue =
        vb.type == tag::Counter64 ? vb.counter64 : static_cast<std::uint64_t>(vb.number);
    std::string text;
    switch (v.syntax) {
    case SYNTAX_BOOLEAN:
        text = vb.number != 0 ? "true" : "false";
        break;
    case SYNTAX_INTEGER:
        text = std::to_string(static_cast<std::int32_t>(vb.number));
        break;
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
    case SYNTAX_MACADDRESS:
    case SYNTAX_IPV6ADDRESS:
        // An empty string stays empty, also for a missing value.
        v.value = hexOf(vb.bytes);
        if (v.optionList)
            v.value = v.optionList->valueToText(v.value);
        return;
    case SYNTAX_NULL:
        text = kNullText;
        break;
    case SYNTAX_OBJECTID:
        // Only an ObjectId tag gives an OID text; any other tag leaves it empty.
        text = vb.type == tag::ObjectId ? vb.bytes : std::string();
        break;
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR:
        // An address that is not four bytes leaves the text empty.
        if (vb.bytes.size() == 4) {
            char buf[INET_ADDRSTRLEN];
            ::inet_ntop(AF_INET, vb.bytes.data(), buf, sizeof buf);
            text = buf;
        }
        break;
    case SYNTAX_COUNTER:
    case SYNTAX_GUAGE:
    case SYNTAX_UINTEGER:
        // Counters, gauges and unsigned integers keep their low 32 bits.
        text = std::to_string(static_cast<std::uint32_t>(unsignedValue));
        break;
    case SYNTAX_TIMETICKS:
        text = nvtext::timeTicksText(static_cast<std::uint32_t>(vb.number));
        break;
    case SYNTAX_COUNTER64:
        text = std::to_string(unsignedValue);
        break;
    case SYNTAX_DOUBLE:
        text = doubleText(doubleOfBytes(vb.bytes));
        break;
    case SYNTAX_DATETIME:
        text = dateTimeText(vb.bytes);
        break;
    case SYNTAX_BCDATETIME:
        text = bcDateText(doubleOfBytes(vb.bytes));
        break;
    case SYNTAX_DISPLAYSTR:
        text = vb.bytes;
        break;
    default:
        raiseCode(kBadSyntax);
    }
    // An absent value shows as empty for a display string and as kNullText otherwise; the
    // byte-string syntaxes returned earlier and keep their hex.
    if (exception)
        text = v.syntax == SYNTAX_DISPLAYSTR ? std::string() : std::string(kNullText);
    // The option list, when present, maps the raw text to its displayed text.
    v.value = v.optionList ? v.optionList->valueToText(text) : text;
}

// Inverse of storeValue: the displayed text is mapped back through the option list, then encoded
// by syntax into the binding's tag and value.
void NvSNMPRequest::loadValue(int i, Vb& vb) {
    const NvSNMPVar& v = varList.item(i);
    std::string text = v.optionList ? v.optionList->textToValue(v.value) : v.value;
    // Such a value read as the empty string goes back as one, not as made-up
    // bytes.
    if (isNumberInOctets(v.syntax) && (text.empty() || text == kNullText)) {
        vb.type = tag::OctetString;
        vb.bytes.clear();
        return;
    }
    switch (v.syntax) {
    case SYNTAX_BOOLEAN:
        vb.type = tag::Integer;
        vb.number = text == "true" ? 1 : 0;
        break;
    case SYNTAX_INTEGER:
        vb.type = tag::Integer;
        // A number outside the signed 32-bit range raises kBadPartValue instead of being cut:
        // "3000000000" fails.
        vb.number = nvtext::numberIn(text, INT32_MIN, INT32_MAX);
        break;
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
    case SYNTAX_MACADDRESS:
    case SYNTAX_IPV6ADDRESS:
        vb.type = tag::OctetString;
        vb.bytes = bytesOfHex(text);
        break;
    case SYNTAX_NULL:
        vb.type = tag::Null;
        break;
    case SYNTAX_OBJECTID:
        vb.type = tag::ObjectId;
        vb.bytes = text;
        break;
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR: {
        in_addr a;
        if (::inet_pton(AF_INET, text.c_str(), &a) != 1 && text != kNullText)
            raiseResult(
                snmpResult::InvalidAddress); // not an IPv4 address: never send a made-up one
        vb.type = tag::IpAddress;
        vb.bytes.assign(reinterpret_cast<const char*>(&a), 4);
        break;
    }
    case SYNTAX_COUNTER:
    case SYNTAX_GUAGE:
    case SYNTAX_UINTEGER:
        vb.type = tag::Gauge32;
        // COUNTER, GUAGE and UINTEGER all go out with the Gauge32 tag, checked against 0 to
        // 4294967295.
        vb.number = nvtext::numberIn(text, 0, UINT32_MAX);
        break;
    case SYNTAX_TIMETICKS:
        vb.type = tag::TimeTicks;
        vb.number = nvtext::timeTicksOf(text);
        break;
    case SYNTAX_COUNTER64:
        vb.type = tag::Counter64;
        vb.counter64 = nvtext::unsigned64Of(text);
        break;
    case SYNTAX_DOUBLE:
        vb.type = tag::OctetString;
        // Text that holds no number encodes as 0.
        vb.bytes = bytesOfDouble(std::strtod(text.c_str(), nullptr));
        break;
    case SYNTAX_DATETIME:
        vb.type = tag::OctetString;
        vb.bytes = dateTimeOctets(text);
        break;
    case SYNTAX_BCDATETIME:
        vb.type = tag::OctetString;
        vb.bytes = bytesOfDouble(bcDateOf(text));
        break;
    case SYNTAX_DISPLAYSTR:
        vb.type = tag::OctetString;
        vb.bytes = text;
        break;
    default:
        raiseCode(kBadSyntax);
    }
    // kNullText in any syntax sends a NULL binding, replacing what the switch built.
    if (text == kNullText) {
        vb.type = tag::Null;
        vb.bytes.clear();
    }
}

// ---------------------------------------------------------------------------
// Index conversions

std::string NvSNMPRequest::decodeIndex(int i, const std::string& rest) {
    // Reads one key's value from the front of an instance's sub-identifiers, stores it as the
    // key's text, and returns the rest for the next key. next yields 0 once the ids run out, so a
    // short instance decodes as zeros.
    NvSNMPVar& v = varList.item(i);
    std::vector<std::uint64_t> ids = subIds(rest);
    // Only the last key may be IMPLIED; then strings and OIDs carry no length and take every
    // remaining sub-identifier.
    bool impliedLast = i == varList.keyCount - 1 && varList.isImplied(i);
    size_t used = 0;
    auto next = [&]() -> std::uint64_t { return used < ids.size() ? ids[used++] : 0; };
    auto bytes = [&](size_t n) {
        std::string b;
        for (size_t k = 0; k < n && used < ids.size(); ++k)
            b += static_cast<char>(next() & 0xFF);
        return b;
    };
    std::string text;
    switch (v.syntax) {
    case SYNTAX_BOOLEAN:
        text = next() != 0 ? "true" : "false";
        break;
    case SYNTAX_INTEGER:
        text = std::to_string(static_cast<std::int32_t>(next()));
        break;
    case SYNTAX_COUNTER:
    case SYNTAX_GUAGE:
    case SYNTAX_UINTEGER:
        text = std::to_string(static_cast<std::uint32_t>(next()));
        break;
    case SYNTAX_TIMETICKS:
        text = nvtext::timeTicksText(static_cast<std::uint32_t>(next()));
        break;
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
    case SYNTAX_DISPLAYSTR: {
        // Example: rest "3.97.98.99.5" for an OCTETSTR key reads length 3, the bytes 97 98 99
        // shown as "616263", and returns "5".
        std::string b = impliedLast ? bytes(ids.size()) : bytes(static_cast<size_t>(next()));
        text = v.syntax == SYNTAX_DISPLAYSTR ? b : hexOf(b);
        break;
    }
    case SYNTAX_OBJECTID: {
        size_t n = impliedLast ? ids.size() : static_cast<size_t>(next());
        std::vector<std::uint64_t> part;
        for (size_t k = 0; k < n && used < ids.size(); ++k)
            part.push_back(next());
        text = dotted(part);
        break;
    }
    case SYNTAX_NULL:
        text = kNullText;
        break;
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR: {
        std::vector<std::uint64_t> part;
        for (int k = 0; k < 4; ++k)
            part.push_back(next() & 0xFF);
        text = dotted(part);
        break;
    }
    case SYNTAX_COUNTER64: {
        // Counter64 spans two sub-identifiers, high half first: 1.5 gives 4294967301.
        std::uint64_t high = next(), low = next();
        text = std::to_string(((high & 0xFFFFFFFFu) << 32) | (low & 0xFFFFFFFFu));
        break;
    }
    case SYNTAX_DOUBLE:
    case SYNTAX_BCDATETIME: {
        // Doubles put the low half first, the reverse of Counter64, matching encodeIndex.
        std::uint64_t low = next(), high = next();
        double d = doubleOfBits(((high & 0xFFFFFFFFu) << 32) | (low & 0xFFFFFFFFu));
        text = v.syntax == SYNTAX_DOUBLE ? doubleText(d) : bcDateText(d);
        break;
    }
    case SYNTAX_MACADDRESS:
        text = hexOf(bytes(6));
        break;
    case SYNTAX_DATETIME:
        text = dateTimeText(bytes(11));
        break;
    case SYNTAX_IPV6ADDRESS:
        text = hexOf(impliedLast ? bytes(ids.size()) : bytes(16));
        break;
    default:
        raiseCode(kBadSyntax);
    }
    v.value = v.optionList ? v.optionList->valueToText(text) : text;
    // Whatever this key did not consume is handed to the next key.
    return dotted(ids, used);
}

// Inverse of decodeIndex for one key, giving its dotted sub-identifiers; an empty result adds
// nothing to the row instance.
std::string NvSNMPRequest::encodeIndex(int i) {
    const NvSNMPVar& v = varList.item(i);
    std::string text = v.optionList ? v.optionList->textToValue(v.value) : v.value;
    bool impliedLast = i == varList.keyCount - 1 && varList.isImplied(i);
    switch (v.syntax) {
    case SYNTAX_BOOLEAN:
        return text == "true" ? "1" : "0";
    case SYNTAX_INTEGER:
    case SYNTAX_COUNTER:
    case SYNTAX_GUAGE:
    case SYNTAX_UINTEGER:
        // Signed INTEGER keys are written as their unsigned 32-bit pattern, so -1 becomes
        // 4294967295, which decodeIndex reads back as -1.
        return std::to_string(static_cast<std::uint32_t>(leadingNumber(text)));
    case SYNTAX_TIMETICKS:
        return std::to_string(nvtext::timeTicksOf(text));
    case SYNTAX_BITSTR:
    case SYNTAX_OCTETSTR:
    case SYNTAX_OPAQUE:
        return bytesAsSubIds(bytesOfHex(text), !impliedLast);
    case SYNTAX_DISPLAYSTR:
        return bytesAsSubIds(text, !impliedLast);
    case SYNTAX_OBJECTID: {
        std::vector<std::uint64_t> ids = subIds(text);
        std::string s = impliedLast ? std::string() : std::to_string(ids.size());
        appendPart(s, dotted(ids));
        return s;
    }
    case SYNTAX_NULL:
        return {};
    case SYNTAX_IPADDRESS:
    case SYNTAX_NSAPADDR:
        // An IPv4 key is already dotted text and goes in as written.
        return text;
    case SYNTAX_COUNTER64: {
        std::uint64_t n = std::strtoull(text.c_str(), nullptr, 10);
        // Example: 4294967301 becomes "1.5", high half first.
        return std::to_string(n >> 32) + "." + std::to_string(n & 0xFFFFFFFFu);
    }
    case SYNTAX_DOUBLE:
    case SYNTAX_BCDATETIME: {
        double d = v.syntax == SYNTAX_DOUBLE ? std::strtod(text.c_str(), nullptr) : bcDateOf(text);
        std::uint64_t bits = bitsOfDouble(d);
        return std::to_string(bits & 0xFFFFFFFFu) + "." + std::to_string(bits >> 32);
    }
    case SYNTAX_MACADDRESS: {
        std::string b = bytesOfHex(text);
        // Fewer than six bytes encode to nothing; writeInstance refuses such a key before a write.
        return b.size() < 6 ? std::string() : bytesAsSubIds(b.substr(0, 6), false);
    }
    case SYNTAX_DATETIME:
        return bytesAsSubIds(dateTimeOctets(text), false);
    case SYNTAX_IPV6ADDRESS: {
        std::string b = bytesOfHex(text);
        return b.size() < 16 ? std::string() : bytesAsSubIds(b.substr(0, 16), false);
    }
    default:
        raiseCode(kBadSyntax);
    }
}

namespace {

// True when a digit follows the leading blanks and one optional sign: " -7" passes, "x7" and "" do
// not.
bool hasNumber(const std::string& text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i != std::string::npos && (text[i] == '+' || text[i] == '-'))
        ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

} // namespace

// The keys of a row written must name it: a key never read or left empty, or
// a text that is no value of its syntax, would encode another row's instance
// (or none at all).
std::string NvSNMPRequest::writeInstance() {
    for (int i = 0; i < varList.keyCount && i < varList.count(); ++i) {
        const NvSNMPVar& v = varList.item(i);
        const std::string text = v.optionList ? v.optionList->textToValue(v.value) : v.value;
        const bool impliedLast = i == varList.keyCount - 1 && varList.isImplied(i);
        // kNullText and kNotDoneText are no key value except for a NULL key; an invalid text
        // switches on SYNTAX_NULL, which reaches the default and stays invalid.
        bool valid = v.syntax == SYNTAX_NULL || (text != kNullText && text != kNotDoneText);
        try {
            switch (valid ? v.syntax : SYNTAX_NULL) {
            // The number checks raise for a number outside the syntax.
            case SYNTAX_INTEGER:
                // hasNumber refuses text without digits, which leadingNumber would read as 0;
                // numberIn raises for a number outside the range, caught below as invalid. INTEGER
                // keys must not be negative here.
                valid = hasNumber(text);
                nvtext::numberIn(text, 0, INT32_MAX);
                break;
            case SYNTAX_COUNTER:
            case SYNTAX_GUAGE:
            case SYNTAX_UINTEGER:
                valid = hasNumber(text);
                nvtext::numberIn(text, 0, UINT32_MAX);
                break;
            case SYNTAX_COUNTER64:
                valid = hasNumber(text);
                nvtext::unsigned64Of(text);
                break;
            case SYNTAX_TIMETICKS:
                valid = !text.empty();
                nvtext::timeTicksOf(text);
                break;
            case SYNTAX_IPADDRESS:
            case SYNTAX_NSAPADDR:
                valid = nvtext::isIpv4Text(text);
                break;
            case SYNTAX_MACADDRESS:
                valid = bytesOfHex(text).size() >= 6;
                break;
            case SYNTAX_IPV6ADDRESS:
                // An IMPLIED IPv6 key may be shorter than sixteen bytes.
                valid = impliedLast || bytesOfHex(text).size() >= 16;
                break;
            case SYNTAX_BOOLEAN:
            case SYNTAX_DOUBLE:
            case SYNTAX_DATETIME:
            case SYNTAX_BCDATETIME:
                valid = !text.empty();
                break;
            default: // strings and object identifiers may be empty
                break;
            }
        } catch (const NvException&) {
            valid = false;
        }
        if (!valid)
            raiseCode(kBadKeyValue);
    }
    // The instance is encoded only after every key has passed.
    return rowInstance();
}

// Joins the encoded keys in order; keys that encode to nothing are skipped by appendPart.
std::string NvSNMPRequest::rowInstance() {
    std::string s;
    for (int i = 0; i < varList.keyCount && i < varList.count(); ++i)
        appendPart(s, encodeIndex(i));
    return s;
}

void NvSNMPRequest::decodeRowInstance(const std::string& row) {
    std::string rest = row;
    for (int i = 0; i < varList.keyCount; ++i) {
        // An instance that runs out before the last key, or more keys than variables, raises
        // kBadKeyCount; sub-identifiers left after the last key are not checked.
        if (rest.empty() || i >= varList.count())
            raiseCode(kBadKeyCount);
        // Key columns not asked for are pointed at this row.
        if (!varList.isGetMarked(i))
            varList.item(i).currentOid = baseOf(i) + "." + row;
        rest = decodeIndex(i, rest);
    }
}

// ---------------------------------------------------------------------------
// Walk end

// An answer inside the column at or before the row read last: the agent's
// order is broken (an end-of-view or no-such answer is a plain end).
bool NvSNMPRequest::movedBackInsideColumn(const std::string& base, const std::string& previous,
                                          const Vb& vb) const {
    // Example: with previous base.5, an answer base.3 lies in the column but does not follow, so
    // the order is broken; base.5 again counts too, since only a strictly greater OID moves
    // forward.
    if (!isTableKind(varList.kind) || previous.empty() || vb.type == nvsnmp::tag::EndOfMibView ||
        vb.type == nvsnmp::tag::NoSuchObject || vb.type == nvsnmp::tag::NoSuchInstance)
        return false;
    std::vector<std::uint64_t> b = subIds(base), r = subIds(vb.oid), p = subIds(previous);
    if (r.size() <= b.size() || !std::equal(b.begin(), b.end(), r.begin()))
        return false;
    return !std::lexicographical_compare(p.begin(), p.end(), r.begin(), r.end());
}

bool NvSNMPRequest::isColumnEnd(const std::string& base, const std::string& previous,
                                const std::string& returned) {
    if (!isTableKind(varList.kind))
        return false;
    // Compared by sub-identifiers: column 1 must not take the rows of column
    // 10, and an answer that does not move forward ends the column so that an
    // agent answering A, B, A cannot keep a walk going for ever.
    std::vector<std::uint64_t> b = subIds(base), r = subIds(returned);
    // Example: base 1.3.6.1.2.1.2.2.1.1 answered with 1.3.6.1.2.1.2.2.1.10.1 differs at the last
    // base sub-identifier, 10 against 1, so column 1 has ended, though as text it starts with the
    // base.
    if (r.size() <= b.size() || !std::equal(b.begin(), b.end(), r.begin()))
        return true;
    // A first step has nothing to compare against, so any answer inside the base is a row.
    if (previous.empty())
        return false;
    std::vector<std::uint64_t> p = subIds(previous);
    return !std::lexicographical_compare(p.begin(), p.end(), r.begin(), r.end());
}

// ---------------------------------------------------------------------------
// Expression hooks

std::string NvSNMPRequest::substituteValues(const std::string& expression, bool quote,
                                            const std::string& marker) {
    // Replaces each marker followed by digits with that variable's value: with marker "$", "$2*10"
    // and variable 2 holding "7" gives "7*10". Numbers and booleans go in bare, time ticks and
    // day-count dates as numbers, other syntaxes quoted when quote is set and refused otherwise.
    std::string out = expression;
    if (marker.empty())
        return out;
    size_t pos = 0;
    while ((pos = out.find(marker, pos)) != std::string::npos) {
        size_t end = pos + marker.size();
        while (end < out.size() && out[end] >= '0' && out[end] <= '9')
            ++end;
        // A marker with no digits after it reads as variable 0.
        int n = std::atoi(out.substr(pos + marker.size(), end - pos - marker.size()).c_str());
        if (n < 0 || n >= varList.count())
            raiseCode(kBadExpressionSyntax);
        const NvSNMPVar& v = varList.item(n);
        std::string value = v.optionList ? v.optionList->textToValue(v.value) : v.value;
        if (value == kNullText)
            raiseCode(kNullInExpression);
        std::string replacement;
        switch (v.syntax) {
        case SYNTAX_BOOLEAN:
        case SYNTAX_BOOL8:
        case SYNTAX_BOOL16:
            replacement = value == "true" ? "1" : "0";
            break;
        case SYNTAX_INTEGER:
        case SYNTAX_COUNTER:
        case SYNTAX_GUAGE:
        case SYNTAX_COUNTER64:
        case SYNTAX_UINTEGER:
        case SYNTAX_DOUBLE:
        case SYNTAX_INT8:
        case SYNTAX_UINT8:
        case SYNTAX_INT16:
        case SYNTAX_UINT16:
            replacement = value;
            break;
        case SYNTAX_TIMETICKS:
            replacement = std::to_string(nvtext::timeTicksOf(value));
            break;
        case SYNTAX_BCDATETIME:
            replacement = doubleText(bcDateOf(value));
            break;
        default:
            if (!quote)
                raiseCode(kBadExpressionSyntax);
            replacement = "\"" + value + "\"";
            break;
        }
        out.replace(pos, end - pos, replacement);
        // The search resumes after the replacement, so a value that contains the marker is not
        // substituted again.
        pos += replacement.size();
    }
    return out;
}

// Applies the get expression after a read or the set expression before a write: values are
// substituted unquoted, the result is evaluated as a number and stored in the variable's syntax.
void NvSNMPRequest::computeValue(int i, bool afterRead) {
    NvSNMPVar& v = varList.item(i);
    const std::unique_ptr<std::string>& expression = afterRead ? v.getExpression : v.setExpression;
    if (!expression)
        return;
    double x = numberValue(substituteValues(*expression, false, "$"));
    // The truncated result in [low, high) of the syntax's numbers; NaN, an
    // infinity or a number outside has no value of the syntax (-518).
    auto whole = [x](double low, double high) {
        // Example: for INTEGER, 3.9 truncates to 3 and -2147483648.5 to -2147483648, which is in
        // range, while 2147483648 is not.
        const double t = std::trunc(x);
        if (!(t >= low && t < high))
            raiseCode(kBadPartValue);
        return t;
    };
    constexpr double k2to31 = 2147483648.0, k2to32 = 4294967296.0, k2to64 = 18446744073709551616.0;
    std::string text;
    switch (v.syntax) {
    case SYNTAX_BOOLEAN:
        if (std::isnan(x))
            raiseCode(kBadPartValue);
        text = x != 0 ? "true" : "false";
        break;
    case SYNTAX_INTEGER:
        text = std::to_string(static_cast<std::int32_t>(whole(-k2to31, k2to31)));
        break;
    case SYNTAX_COUNTER:
    case SYNTAX_GUAGE:
    case SYNTAX_UINTEGER:
        text = std::to_string(static_cast<std::uint32_t>(whole(0, k2to32)));
        break;
    case SYNTAX_TIMETICKS:
        text = nvtext::timeTicksText(static_cast<std::uint32_t>(whole(0, k2to32)));
        break;
    case SYNTAX_COUNTER64:
        text = std::to_string(static_cast<std::uint64_t>(whole(0, k2to64)));
        break;
    case SYNTAX_DOUBLE:
        text = doubleText(x);
        break;
    case SYNTAX_BCDATETIME:
        text = bcDateText(x);
        break;
    default:
        // Only numeric and boolean syntaxes can take an expression's result.
        raiseCode(kBadExpressionSyntax);
    }
    v.value = v.optionList ? v.optionList->valueToText(text) : text;
}

bool NvSNMPRequest::evaluateCondition(const std::string& condition) {
    // An empty condition holds; otherwise values are substituted, strings quoted, and the result's
    // truth value decides.
    if (condition.empty())
        return true;
    return truthValue(substituteValues(condition, true, "$"));
}

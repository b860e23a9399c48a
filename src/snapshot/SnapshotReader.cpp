/*
 * Reads one device into a Snapshot through a read pool: sysName and sysObjectID first, then the
 * stack's units alongside every window's lists. Each window's snapshot entry and WindowState are
 * sized in start and indexed by position, so callbacks may end in any order. A window ends when
 * its last list read ends, which settles its status. finish runs once, when every window has ended
 * and no header read is left, or at once when the identity read fails.
 */
#include "snapshot/SnapshotReader.h"

#include "core/NvErrors.h"
#include "core/Oids.h"

#include <chrono>
#include <ctime>

namespace {

// clang-format off
const NvSNMPVarDesc kIdentity[] = {
    {"1.3.6.1.2.1.1.5", "sysName", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {"1.3.6.1.2.1.1.2", "sysObjectID", SYNTAX_OBJECTID, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// Its onRow handler takes item 0 of each row as the unit number and item 1 as the model, giving
// header keys such as "unit 2".
const NvSNMPVarDesc kUnits[] = {
    {oids::kMgmtId, "unit", SYNTAX_INTEGER, ACCESS_READONLY},
    {oids::kMgmtModuleName, "model", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// clang-format on

constexpr const char* kNullValue = "(NULL)";

// UTC in ISO 8601 form with a trailing Z.
std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

// The instance of the row a walk step stored: the OID read past its column.
std::string rowIndex(const NvSNMPVarList& list) {
    // Takes the first get-marked item whose current OID extends its column OID; e.g. column a.b.c
    // read at a.b.c.1.5 gives "1.5", the +1 skipping the dot.
    for (int i = 0; i < list.count(); ++i) {
        const NvSNMPVar& v = list.item(i);
        if (list.isGetMarked(i) && v.currentOid.size() > v.oid.size() + 1)
            return v.currentOid.substr(v.oid.size() + 1);
    }
    return {};
}

} // namespace

struct SnapshotReader::WindowState {
    int listsLeft = 0;
    NvSNMPError failure;
    bool anyValue = false; // a scalar read gave something other than (NULL)
    // A window with any table list is never judged unsupported for lack of values, since a table
    // with no rows still counts as read.
    bool anyTableList = false;
};

SnapshotReader::SnapshotReader(NvReadPool& pool, SnapshotOptions options)
    : pool_(pool), options_(std::move(options)) {
    if (options_.entries.empty())
        for (const CatalogueEntry& e : catalogueEntries())
            entries_.push_back(&e);
    else
        entries_ = options_.entries;
}

SnapshotReader::~SnapshotReader() = default;

std::unique_ptr<NvSNMPRequest> SnapshotReader::makeRequest(const NvSNMPVarDesc* table,
                                                           std::uint8_t kind,
                                                           std::int32_t keyCount) const {
    // Runs first because a request copies the session records when it is constructed.
    if (options_.installRecords)
        options_.installRecords();
    auto r = std::make_unique<NvSNMPRequest>();
    if (options_.timeout >= 0)
        r->timeout = options_.timeout;
    if (options_.retries >= 0)
        r->retries = options_.retries;
    r->varList.assign(NvSNMPVarList(table, kind, keyCount));
    return r;
}

// Presizes both vectors and sets every path, so windows keep catalogue order whatever order their
// reads end in; the device address, if given, is the first header pair.
void SnapshotReader::start() {
    states_.assign(entries_.size(), {});
    snapshot_.windows.assign(entries_.size(), {});
    for (std::size_t w = 0; w < entries_.size(); ++w)
        snapshot_.windows[w].path = entries_[w]->path;
    if (!options_.device.empty())
        snapshot_.header.emplace_back("device", options_.device);
    if (options_.header)
        readHeader();
    else
        readWindows();
}

void SnapshotReader::readHeader() {
    // Set before any read is queued, so windows that end early cannot finish the reader while
    // units are still being read.
    headerReadsLeft_ = 1;
    pool_.add({.make = [this] { return makeRequest(kIdentity, SVT_SV, 0); },
               .onRow =
                   [this](NvSNMPRequest& r) {
                       for (int i = 0; i < r.varList.count(); ++i)
                           snapshot_.header.emplace_back(r.varList.item(i).label,
                                                         r.varList.item(i).value);
                   },
               .onEnd =
                   [this](const NvSNMPError& e) {
                       // A failed identity read makes failed() true and reads neither units nor
                       // windows.
                       if (e.code != 0) {
                           failure_ = e;
                           finish();
                           return;
                       }
                       // Units next, then the windows: the device answered.
                       pool_.add(
                           {.make = [this] { return makeRequest(kUnits, MVT_FMV, 0); },
                            .onRow =
                                [this](NvSNMPRequest& r) {
                                    snapshot_.header.emplace_back("unit " + r.varList.item(0).value,
                                                                  r.varList.item(1).value);
                                },
                            .onEnd =
                                [this](const NvSNMPError&) {
                                    // Time and program follow the unit pairs whatever the units
                                    // read returned, since its error is ignored.
                                    snapshot_.header.emplace_back("time", utcNow());
                                    if (!options_.program.empty())
                                        snapshot_.header.emplace_back("program", options_.program);
                                    if (--headerReadsLeft_ == 0 && windowsDone_ == windowCount())
                                        finish();
                                }});
                       readWindows();
                   }});
}

void SnapshotReader::readWindows() {
    // With no windows and no header read pending, nothing would ever call windowEnded, so the
    // reader finishes here.
    if (entries_.empty() && headerReadsLeft_ == 0) {
        finish();
        return;
    }
    for (std::size_t w = 0; w < entries_.size() && !pool_.stopped(); ++w)
        readWindow(w);
}

void SnapshotReader::readWindow(std::size_t w) {
    const CatalogueEntry& entry = *entries_[w];
    SnapshotWindow& window = snapshot_.windows[w];
    WindowState& state = states_[w];
    const int lists = listCount(entry.command);
    const bool several = lists > 1;
    const bool volatileWindow = !options_.keepVolatile && isVolatileWindow(entry);
    for (int k = 0; k < lists && !volatileWindow; ++k) {
        const GenericListSpec& design = entry.command.lists[k];
        const bool table = isTableKind(design.kind);
        // Which variables are read, and which of them are written masked.
        std::vector<bool> skipped, masked;
        bool anyRead = false;
        for (const NvSNMPVarDesc* d = design.table; d->oid; ++d) {
            const int i = static_cast<int>(d - design.table);
            const bool key = table && i < design.keyCount;
            skipped.push_back(!key && !options_.keepVolatile && isVolatileVariable(*d));
            masked.push_back(isSecretVariable(*d));
            // A list is read only if some unskipped variable has the read-only access bit;
            // otherwise no list is recorded for it.
            anyRead = anyRead || (!skipped.back() && (d->access & ACCESS_READONLY));
        }
        if (!anyRead)
            continue;
        window.lists.push_back({});
        // Callbacks keep this index rather than a reference, because later push_backs may move the
        // window's lists.
        const std::size_t listIndex = window.lists.size() - 1;
        SnapshotList& list = window.lists.back();
        list.table = table;
        // Without a page caption, a window with several lists names them by 1-based position; e.g.
        // the third becomes "list 3".
        if (design.pageCaption)
            list.caption = design.pageCaption;
        else if (several)
            list.caption = "list " + std::to_string(k + 1);
        ++state.listsLeft;
        state.anyTableList = state.anyTableList || table;
        // Copies skipped because the pool calls it after this function has returned; skipped items
        // are marked ACCESS_INVALID.
        auto make = [this, &entry, &design, skipped] {
            SessionVersionFor version(entry.command);
            auto r = makeRequest(design.table, design.kind, design.keyCount);
            if (design.kind == MVT_SV)
                r->varList.instance = options_.instance;
            for (int i = 0; i < r->varList.count(); ++i)
                if (skipped[static_cast<std::size_t>(i)])
                    r->varList.item(i).access |= ACCESS_INVALID;
            return r;
        };
        auto onRow = [this, w, listIndex, table, masked](NvSNMPRequest& r) {
            SnapshotList& l = snapshot_.windows[w].lists[listIndex];
            const NvSNMPVarList& v = r.varList;
            // Scalars keep only get-marked items; a secret is stored as the mask, and anyValue
            // turns true on the first value other than (NULL).
            if (!table) {
                for (int i = 0; i < v.count(); ++i) {
                    if (!v.isGetMarked(i))
                        continue;
                    const bool secret = masked[static_cast<std::size_t>(i)];
                    l.scalars.emplace_back(v.item(i).label,
                                           secret ? kMaskedValue : v.item(i).value);
                    states_[w].anyValue = states_[w].anyValue || v.item(i).value != kNullValue;
                }
                return;
            }
            // Labels filled from the descriptors below normally make this false, so labels come
            // from the first row only when the descriptors yielded none.
            const bool first = l.labels.empty() && l.rows.empty();
            SnapshotRow row{rowIndex(v), {}};
            for (int i = 0; i < v.count(); ++i) {
                if (!v.isShownColumn(i))
                    continue;
                if (first)
                    l.labels.push_back(v.item(i).label);
                row.values.push_back(masked[static_cast<std::size_t>(i)] ? kMaskedValue
                                                                         : v.item(i).value);
            }
            l.rows.push_back(std::move(row));
        };
        // A table's header comes from its descriptors, also with no row.
        for (int i = 0; table && design.table[i].oid; ++i) {
            const NvSNMPVarDesc& d = design.table[i];
            const std::int32_t access =
                skipped[static_cast<std::size_t>(i)] ? (d.access | ACCESS_INVALID) : d.access;
            // A column is labelled when it is neither invalid nor hidden and has a not-accessible,
            // read-only or derived access bit.
            if (!(access & (ACCESS_INVALID | ACCESS_HIDDEN)) &&
                (access & (ACCESS_NOTACCESS | ACCESS_READONLY | ACCESS_DERIVED)))
                list.labels.push_back(d.label);
        }
        pool_.add(
            {.make = make,
             .onRow = [onRow](NvSNMPRequest& r) { onRow(r); },
             .onEnd = [this, w, listIndex](const NvSNMPError& e) { listEnded(w, listIndex, e); }});
    }
    // Reached with no list queued when the window is volatile or no list has a readable variable;
    // both get the volatile status.
    if (state.listsLeft == 0) {
        window.status = kVolatileOnly;
        windowEnded(w);
    }
}

void SnapshotReader::listEnded(std::size_t w, std::size_t, const NvSNMPError& error) {
    WindowState& state = states_[w];
    // Keeps only the first error among the window's lists.
    if (error.code != 0 && state.failure.code == 0)
        state.failure = error;
    if (--state.listsLeft == 0)
        windowEnded(w);
}

void SnapshotReader::windowEnded(std::size_t w) {
    WindowState& state = states_[w];
    SnapshotWindow& window = snapshot_.windows[w];
    // Unsupported on noSuchName, or when nothing failed yet no table list and no non-(NULL) scalar
    // was read and no status was set; the status check leaves volatile windows as they are.
    if (state.failure.code == kAgentNoSuchName || (state.failure.code == 0 && !state.anyTableList &&
                                                   !state.anyValue && window.status.empty())) {
        window.status = kNotSupported;
        window.lists.clear();
    } else if (state.failure.code != 0) {
        window.status =
            "failed: " + std::to_string(state.failure.code) + " " + state.failure.message;
        window.code = state.failure.code;
        window.message = state.failure.message;
        window.lists.clear();
    }
    ++windowsDone_;
    if (onProgress)
        onProgress();
    if (windowsDone_ == windowCount() && headerReadsLeft_ == 0)
        finish();
}

void SnapshotReader::finish() {
    // Both the header path and the window path can reach here; the flag makes onFinished run only
    // once.
    if (finished_)
        return;
    finished_ = true;
    if (onFinished)
        onFinished();
}

/*
 * Keeps ranges learned from one GETBULK answer, keyed by each range's first OID, so later GETNEXT
 * steps of the walk can be answered locally. `learn` cuts the answer column by column into
 * consecutive ranges and replaces the map only when every column checks out. `answer` finds each
 * requested OID's range with upper_bound and returns that range's stored binding. OIDs are
 * compared as number vectors after `parse`.
 */
#include "core/NvBulkWalk.h"

#include <algorithm>
#include <utility>

namespace tag = nvsnmp::tag;

// Each run of digits is one arc and any other characters separate arcs, so ".1.3..6" gives {1, 3,
// 6}. A string with no digits gives an empty OID.
NvBulkWalk::Oid NvBulkWalk::parse(const std::string& dotted) {
    Oid out;
    std::uint64_t n = 0;
    bool digits = false;
    for (char c : dotted) {
        if (c >= '0' && c <= '9') {
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
            digits = true;
        } else if (digits) {
            out.push_back(n);
            n = 0;
            digits = false;
        }
    }
    if (digits)
        out.push_back(n);
    return out;
}

bool NvBulkWalk::answer(const std::vector<nvsnmp::Vb>& request,
                        std::vector<nvsnmp::Vb>& out) const {
    out.clear();
    out.reserve(request.size());
    for (const nvsnmp::Vb& asked : request) {
        const Oid x = parse(asked.oid);
        // upper_bound and one step back give the last range starting at or before x. With ranges
        // from {1,2} and {1,5}, x = {1,3} lands on {1,2}.
        auto it = known_.upper_bound(x);
        if (it == known_.begin())
            return false;
        --it;
        const Range& r = it->second;
        // An end-of-view range has no upper end: every OID at or past its start gets endOfMibView.
        if (r.endOfView) {
            // As an agent answers it: the OID asked for, and no value.
            nvsnmp::Vb end;
            end.oid = asked.oid;
            end.type = tag::EndOfMibView;
            out.push_back(std::move(end));
        } else if (x < r.end) {
            out.push_back(r.answer);
        } else {
            return false;
        }
    }
    return true;
}

namespace {

// Strictly below `base`: `base` itself is not inside.
bool inside(const NvBulkWalk::Oid& base, const NvBulkWalk::Oid& oid) {
    return oid.size() > base.size() && std::equal(base.begin(), base.end(), oid.begin());
}

} // namespace

bool NvBulkWalk::learn(const std::vector<nvsnmp::Vb>& request,
                       const std::vector<std::string>& bases, const std::vector<nvsnmp::Vb>& answer,
                       int repetitions) {
    const std::size_t columns = request.size();
    // Bindings come row by row, with column c at c, c+columns, and so on. So at least one row is
    // needed and at most `repetitions` rows, with any count below 1 taken as 1.
    if (columns == 0 || bases.size() != columns || answer.size() < columns ||
        answer.size() > columns * static_cast<std::size_t>(std::max(repetitions, 1)))
        return false;
    std::vector<std::pair<Oid, Range>> ranges;
    for (std::size_t c = 0; c < columns; ++c) {
        const Oid base = parse(bases[c]);
        Oid from = parse(request[c].oid);
        // Each answer ends one range and starts the next: for request o and answers a1, a2 the
        // ranges are [o,a1) and [a1,a2).
        for (std::size_t k = c; k < answer.size(); k += columns) {
            const nvsnmp::Vb& vb = answer[k];
            if (vb.type == tag::EndOfMibView) {
                ranges.push_back({from, Range{{}, true, vb}});
                break;
            }
            if (vb.type == tag::NoSuchObject || vb.type == tag::NoSuchInstance)
                return false;
            Oid to = parse(vb.oid);
            if (!(from < to))
                return false;
            ranges.push_back({from, Range{to, false, vb}});
            if (!inside(base, to))
                break; // the column has ended: the rest belongs to no column of the walk
            from = std::move(to);
        }
    }
    // The map changes only after every column passed, so a failed `learn` leaves the earlier
    // knowledge in place. For equal start OIDs, emplace keeps the first.
    known_.clear();
    for (auto& [from, range] : ranges)
        known_.emplace(std::move(from), std::move(range));
    return true;
}

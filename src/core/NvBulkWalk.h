// What the GETBULK answers of one table walk taught about the agent's MIB
// view, so that the walk's GETNEXT steps can be answered without asking
// again. A column's answers a1, a2, ... to a request at o say that nothing
// lies between o and a1, nor between two neighbours: the GETNEXT of any OID
// in [o, a1) is a1, of any in [a1, a2) is a2, and so on. A step is answered
// from here only when every one of its OIDs falls in such a range, so it
// gets exactly what a GETNEXT would have got from the same agent.
#pragma once

#include "core/NvSnmpEngine.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class NvBulkWalk {
public:
    using Oid = std::vector<std::uint64_t>;

    void clear() { known_.clear(); }

    // The GETNEXT answers to every binding of `request`; false (and `out`
    // unspecified) when one of them is not known.
    bool answer(const std::vector<nvsnmp::Vb>& request, std::vector<nvsnmp::Vb>& out) const;

    // Replaces what is known by a GETBULK answer to `request` (no
    // non-repeaters, one binding per column; `bases` the columns). Answers
    // past the first one outside its column are not kept. False, with
    // nothing kept, for an answer that breaks the rules of a walk: not even
    // one binding per column, more than asked for, an OID that does not move
    // forward, or noSuchObject/noSuchInstance.
    bool learn(const std::vector<nvsnmp::Vb>& request, const std::vector<std::string>& bases,
               const std::vector<nvsnmp::Vb>& answer, int repetitions);

    static Oid parse(const std::string& dotted);

private:
    struct Range {
        Oid end;                // the answer's OID; empty for the end of the MIB view
        bool endOfView = false; // nothing follows the range's start
        nvsnmp::Vb answer;
    };
    std::map<Oid, Range> known_; // by the range's first OID
};

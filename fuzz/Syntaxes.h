// Every syntax code a variable may have, and one picked by the fuzzer.
#pragma once

#include "core/NvSNMPVarList.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <iterator>

namespace kxfuzz {

inline constexpr std::uint32_t kSyntaxes[] = {
    SYNTAX_BOOLEAN,    SYNTAX_INTEGER,   SYNTAX_BITSTR,     SYNTAX_OCTETSTR,   SYNTAX_NULL,
    SYNTAX_OBJECTID,   SYNTAX_IPADDRESS, SYNTAX_COUNTER,    SYNTAX_GUAGE,      SYNTAX_TIMETICKS,
    SYNTAX_OPAQUE,     SYNTAX_NSAPADDR,  SYNTAX_COUNTER64,  SYNTAX_UINTEGER,   SYNTAX_DOUBLE,
    SYNTAX_MACADDRESS, SYNTAX_DATETIME,  SYNTAX_BCDATETIME, SYNTAX_DISPLAYSTR, SYNTAX_IPV6ADDRESS,
    SYNTAX_BOOL8,      SYNTAX_INT8,      SYNTAX_UINT8,      SYNTAX_BOOL16,     SYNTAX_INT16,
    SYNTAX_UINT16,
};

// Mostly a known syntax, now and then any code (which must be refused).
inline std::uint32_t pickSyntax(FuzzedDataProvider& in) {
    const auto k = in.ConsumeIntegralInRange<std::size_t>(0, std::size(kSyntaxes));
    return k < std::size(kSyntaxes) ? kSyntaxes[k] : in.ConsumeIntegral<std::uint32_t>();
}

} // namespace kxfuzz

#pragma once

#include <cstdint>

// The session's SNMP version, numbered as the /v switch and the per-device
// files write it.
namespace snmpVersion {
constexpr std::uint8_t V1 = 0;
constexpr std::uint8_t V2c = 1;
constexpr std::uint8_t V3 = 3;
} // namespace snmpVersion

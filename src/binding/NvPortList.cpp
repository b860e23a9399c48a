/*
 * Maps between stack-wide port numbers and unit/port pairs, returning 0 or an empty pair when out
 * of range, and builds comma-separated zero-based bit indexes for one unit or the whole stack.
 */
#include "binding/NvPortList.h"

namespace nvports {

int stackPort(int unit, int port) {
    if (unit < 1 || unit > kStackUnits || port < 1 || port > kPortsPerUnit)
        return 0;
    return (unit - 1) * kPortsPerUnit + port;
}

UnitPort unitPort(int n) {
    if (n < 1 || n > kStackUnits * kPortsPerUnit)
        return {};
    // Inverse of stackPort: number kPortsPerUnit + 1 gives unit 2, port 1.
    return {.unit = (n - 1) / kPortsPerUnit + 1, .port = (n - 1) % kPortsPerUnit + 1};
}

std::string bitList(bool stacked) {
    const int bits = (stacked ? kStackUnits : 1) * kPortsPerUnit;
    std::string list;
    for (int k = 0; k < bits; ++k)
        list += (k ? "," : "") + std::to_string(k);
    return list;
}

} // namespace nvports

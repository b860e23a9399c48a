// Port lists: an octet string in which each of a stack's twelve units owns 8
// octets (64 bits); port p of unit u is bit (u - 1) x 64 + (p - 1), counted
// from the most significant bit of the first octet. The stack-wide port
// number n = (u - 1) x 64 + p is also the port's interface index.
#pragma once

#include <string>

namespace nvports {

inline constexpr int kPortsPerUnit = 64;
inline constexpr int kStackUnits = 12;

struct UnitPort {
    int unit = 0; // 0: no port
    int port = 0;
};

// n from unit and port; 0 when either is out of range.
int stackPort(int unit, int port);
// Unit and port of n; {0, 0} for n < 1 or past the twelfth unit.
UnitPort unitPort(int n);
// The bit-index list a binding takes for a port list's check boxes:
// "0,1,...,767" for a stack, "0,1,...,63" for a stand-alone switch.
std::string bitList(bool stacked);

// Port lists as value texts (hexadecimal digits, two per octet; a shorter
// list reads as clear past its end).
// True when `before` has a port set that `after` has not.
bool losesPorts(const std::string& before, const std::string& after);
// `after` with only the ports it shares with `before`: the list narrowed to
// what it keeps, as long as `after`.
std::string keptPorts(const std::string& before, const std::string& after);
// True when the stack-wide port n is set.
bool hasPort(const std::string& list, int n);
// True when any port is set.
bool anyPort(const std::string& list);

} // namespace nvports

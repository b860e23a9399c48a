// Connects the simulated device to net-snmp's agent: one handler per scalar
// and per table, the set phases, and the transport-level faults.
#pragma once

#include "Mib.h"

namespace kxsim {

// Registers every object of the profile with the agent library. Call after
// init_agent() and before init_master_agent().
void registerObjects(Mib& mib);

// Wraps the listening transport so the faults that act on whole messages
// (delay, drops, silence, tooBig) can work. Call after init_master_agent().
bool installTransportFaults(Mib& mib);

} // namespace kxsim

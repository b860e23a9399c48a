// Connects the simulated device to net-snmp's agent: one handler per scalar
// and per table, the set phases, and the transport-level faults.
#pragma once

#include "Mib.h"

#include <vector>

struct netsnmp_transport_s;
using netsnmp_transport = struct netsnmp_transport_s;

namespace kxsim {

// Registers every object of the stacks' profiles with the agent library,
// each OID once; a request is answered by the stack of the transport it came
// on. Call after init_agent() and before init_master_agent().
void registerObjects(const std::vector<Mib*>& mibs);

// The listening transport that init_master_agent() opened.
netsnmp_transport* mainTransport();

// Ties each listening transport to its stack (the k-th to the k-th) and
// wraps it so the faults that act on whole messages (delay, drops, silence,
// tooBig) can work; the first stack's faults hold for all. Call after
// init_master_agent() and after opening the further transports.
bool installTransportFaults(const std::vector<netsnmp_transport*>& transports);

} // namespace kxsim

// An SMI module text describing a profile's objects, so that tools which need
// MIB definitions (snmptable) can read the simulator's tables by name.
#pragma once

#include "Mib.h"

#include <ostream>

namespace kxsim {

// Module KX-SIM-MIB: tables kxTable<k>, entries kxEntry<k> and columns
// kxT<k>c<n> (k counts tables from 1 in profile order), scalars kxScalar<k>.
// Needs no other module: every OID is written from `iso` down.
void writeMibModule(const Mib& mib, std::ostream& out);

} // namespace kxsim

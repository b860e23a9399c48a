// Whether the agent a connection describes takes it: one read before anything
// is remembered or the main window starts.
#pragma once

#include "core/NvDeviceFile.h"

#include <string>

struct NvProbeResult {
    // False on a time-out, a refused user or pass phrase, or an address that
    // cannot be reached; any answer of the agent, even an error, is true.
    bool reached = false;
    int code = 0;
    std::string message; // the layer's text of `code`; names no secret
};

// A blocking get of sysObjectID.0 with the session `c` describes (the global
// session must have been started).
NvProbeResult probeConnection(const NvConnection& c);

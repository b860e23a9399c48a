// kxctl's snapshot and compare commands, and show over a fleet.
#pragma once

#include "Fleet.h"

#include <cstdint>
#include <string>
#include <vector>

struct SnapshotRunOptions {
    std::int32_t timeout = -1;
    std::int32_t retries = -1;
    std::string deviceLabel; // of the single device
};

// snapshot [-o FILE]: the device's windows into FILE (or stdout).
int runSnapshot(const std::vector<std::string>& args, const SnapshotRunOptions& options);

// compare A B: each a snapshot file or --device (the live device). Exit 0
// when equal, 1 when different, 2 on an error.
int runCompare(const std::vector<std::string>& args, const SnapshotRunOptions& options);

// snapshot -o FOLDER over a fleet: one file per device.
int runFleetSnapshot(const std::vector<std::string>& args, const SnapshotRunOptions& options,
                     const std::vector<FleetDevice>& devices,
                     const std::vector<SessionRecords>& records, int parallel);

// show "Menu > Item" [--csv] [--instance TEXT] over a fleet: the device first
// on every line.
int runFleetShow(const std::vector<std::string>& args, const SnapshotRunOptions& options,
                 const std::vector<FleetDevice>& devices,
                 const std::vector<SessionRecords>& records, int parallel);

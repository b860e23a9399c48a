// A device's configuration as its generic windows show it: every window of
// the catalogue under its menu path, its values in the windows' texts, in a
// stable line-oriented file that diff and version control read well; and the
// comparison of two such snapshots.
#pragma once

#include "catalogue/Catalogue.h"

#include <string>
#include <utility>
#include <vector>

struct SnapshotRow {
    std::string index; // the row's instance, e.g. "1.5"
    std::vector<std::string> values;
};

// One variable list of a window: scalars as label and value, a table as its
// column labels and rows in index order.
struct SnapshotList {
    std::string caption; // page caption, or "list N" when a window has several
    bool table = false;
    std::vector<std::pair<std::string, std::string>> scalars;
    std::vector<std::string> labels;
    std::vector<SnapshotRow> rows;
};

struct SnapshotWindow {
    std::string path;
    // Empty when read; otherwise why there are no values: kNotSupported,
    // kVolatileOnly, or "failed: CODE MESSAGE".
    std::string status;
    int code = 0;        // of a failure
    std::string message; // of a failure, without the code (not in the file)
    std::vector<SnapshotList> lists;
};

struct Snapshot {
    // Device, sysName, sysObjectID, units, time, program: in file order.
    std::vector<std::pair<std::string, std::string>> header;
    std::vector<SnapshotWindow> windows;
};

inline constexpr const char* kNotSupported = "not supported";
inline constexpr const char* kVolatileOnly = "volatile";
// What a value that names a secret is written as.
inline constexpr const char* kMaskedValue = "(masked)";

// Volatile values change by themselves and are left out of snapshots and so
// of comparisons: counters, time-ticks and read-only gauges (measurements),
// what the LEDs show (the LED octets, a port's link state), the clock and the
// engine's time, and every value of a window whose caption names statistics
// or utilization.
bool isVolatileVariable(const NvSNMPVarDesc& d);
bool isVolatileWindow(const CatalogueEntry& entry);
// A readable value that names a key, a password or a community.
bool isSecretVariable(const NvSNMPVarDesc& d);

std::string snapshotText(const Snapshot& s);
// Raises SnapshotFormatError for a text that is not a snapshot.
Snapshot parseSnapshot(const std::string& text);

struct SnapshotFormatError {
    int line;
    std::string text;
};

// The window name of differences in who the device is (sysName,
// sysObjectID, a unit's model); no menu path is a single word.
inline constexpr const char* kHeaderWindow = "Device";

struct SnapshotDifference {
    enum class Kind { Changed, Added, Removed, Status };
    std::string window;
    Kind kind;
    std::string list;  // caption of the list where a window has several
    std::string index; // the row, for table differences
    std::string label; // the field, for a change; the key, for the header
    std::string before, after;
};

std::vector<SnapshotDifference> compareSnapshots(const Snapshot& a, const Snapshot& b);
// One line per difference, grouped under each window's path.
std::string differencesText(const std::vector<SnapshotDifference>& diffs);
const char* kindText(SnapshotDifference::Kind kind);

// Reads a device into a Snapshot: first who the device is (sysName,
// sysObjectID, the stack's units), then every window of the catalogue, the
// reads of different windows side by side through a read pool.
#pragma once

#include "core/NvReadPool.h"
#include "snapshot/Snapshot.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Reads of one device outstanding at once (independent windows' walks).
inline constexpr int kSnapshotReadsAtOnce = 8;

struct SnapshotOptions {
    std::string device;        // the address text for the header
    std::string program;       // the program and its version, for the header
    std::int32_t timeout = -1; // hundredths; -1: the request's default
    std::int32_t retries = -1;
    bool header = true;           // read who the device is first
    bool keepVolatile = false;    // read volatile values too (what a window shows)
    std::string instance = "1.1"; // of one-instance lists: the first port's first medium
    std::vector<const CatalogueEntry*> entries; // empty: every generic command
    // Runs before each request is made (requests copy the session records).
    std::function<void()> installRecords;
};

class SnapshotReader {
public:
    SnapshotReader(NvReadPool& pool, SnapshotOptions options);
    ~SnapshotReader();
    SnapshotReader(const SnapshotReader&) = delete;
    SnapshotReader& operator=(const SnapshotReader&) = delete;

    void start();
    bool finished() const { return finished_; }
    // The device did not answer who it is: nothing else was read.
    bool failed() const { return failure_.code != 0; }
    const NvSNMPError& failure() const { return failure_; }
    const Snapshot& snapshot() const { return snapshot_; }
    int windowsDone() const { return windowsDone_; }
    int windowCount() const { return static_cast<int>(entries_.size()); }

    std::function<void()> onProgress;
    std::function<void()> onFinished;

private:
    struct WindowState;
    void readHeader();
    void readWindows();
    void readWindow(std::size_t w);
    void listEnded(std::size_t w, std::size_t list, const NvSNMPError& error);
    void windowEnded(std::size_t w);
    void finish();
    std::unique_ptr<NvSNMPRequest> makeRequest(const NvSNMPVarDesc* table, std::uint8_t kind,
                                               std::int32_t keyCount) const;

    NvReadPool& pool_;
    SnapshotOptions options_;
    std::vector<const CatalogueEntry*> entries_;
    std::vector<WindowState> states_;
    Snapshot snapshot_;
    NvSNMPError failure_;
    int windowsDone_ = 0;
    int headerReadsLeft_ = 0;
    bool finished_ = false;
};

/*
 * Implements snapshot, compare and fleet-wide snapshot and show on top of SnapshotReader. A
 * single-device read runs one reader on its own read pool and waits until it finishes. Fleet
 * commands give each device its own pool and reader, held in vectors indexed by device so they
 * outlive the start callback while reading continues. Each reader's onFinished turns its result
 * into that device's done call. Fleet show buffers each device's lines and prints them after the
 * run, in hosts-file order, below one shared header.
 */
#include "SnapshotCommands.h"

#include "CatalogueCommands.h"
#include "core/NvErrors.h"
#include "core/NvTableText.h"
#include "snapshot/SnapshotReader.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#ifndef KX_PROGRAM_VERSION
// Used when the build does not define a version, giving "kxctl ?".
#define KX_PROGRAM_VERSION "?"
#endif

namespace {

const char* kProgram = "kxctl " KX_PROGRAM_VERSION;

// kxctl's own code for a device whose snapshot could not be written.
constexpr int kFileNotWritten = 2;

// installRecords is set only when per-device records are given. Otherwise the reader uses whatever
// session records are already installed. The lambda keeps only the pointer, so the records must
// outlive the reader.
SnapshotOptions snapshotOptions(const SnapshotRunOptions& run, const std::string& device,
                                const SessionRecords* records) {
    SnapshotOptions o;
    o.device = device;
    o.program = kProgram;
    o.timeout = run.timeout;
    o.retries = run.retries;
    if (records)
        o.installRecords = [records] { records->install(); };
    return o;
}

// Reads the device of the session records (or of `records`) to the end.
Snapshot readDevice(const SnapshotRunOptions& options) {
    // kSnapshotReadsAtOnce bounds how many reads this one device has in flight.
    NvReadPool pool(kSnapshotReadsAtOnce);
    SnapshotReader reader(pool, snapshotOptions(options, options.deviceLabel, nullptr));
    reader.start();
    while (!reader.finished())
        pool.wait(INT_MAX / 2);
    // From runSnapshot this reaches main, which prints "CODE MESSAGE" and exits 1. runCompare
    // catches it itself and returns 2.
    if (reader.failed())
        throw NvException(reader.failure().message, reader.failure().code);
    return reader.snapshot();
}

// Written beside the target and renamed over it, so that a failed run never
// leaves half a snapshot where the last good one was.
void writeFile(const std::string& path, const std::string& text) {
    // Writing "out.snapshot" goes first to "out.snapshot.part".
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing before the check lets a failed flush of buffered text show in the stream state.
        out.close();
        if (!out)
            throw CatalogueCommandError{"cannot write " + path};
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // On a failed rename the temporary file is removed and the target is left as it was.
        // Errors from the remove are ignored.
        std::filesystem::remove(temporary, ec);
        throw CatalogueCommandError{"cannot write " + path};
    }
}

Snapshot readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CatalogueCommandError{"cannot read " + path};
    std::stringstream text;
    text << in.rdbuf();
    try {
        // A format error becomes "path:LINE: text", for example "a.snapshot:12: text".
        return parseSnapshot(text.str());
    } catch (const SnapshotFormatError& e) {
        throw CatalogueCommandError{path + ":" + std::to_string(e.line) + ": " + e.text};
    }
}

// Every argument must belong to an "-o FILE" pair, and the last pair wins. A trailing "-o" or any
// other word is a usage error. No arguments give an empty name.
std::string outputOption(const std::vector<std::string>& args, const char* command) {
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size())
            output = args[++i];
        else
            throw CatalogueCommandError{std::string(command) + " takes [-o FILE]"};
    }
    return output;
}

// A file name for a device's snapshot: its label with ":" made "_".
std::string fileNameOf(const FleetDevice& d) {
    std::string name = d.label;
    for (char& c : name)
        if (c == ':' || c == '/' || c == '[' || c == ']')
            c = '_';
    return name + ".snapshot";
}

} // namespace

int runSnapshot(const std::vector<std::string>& args, const SnapshotRunOptions& options) {
    const std::string output = outputOption(args, "snapshot");
    const std::string text = snapshotText(readDevice(options));
    // No -o, or "-o -", writes to stdout.
    if (output.empty() || output == "-")
        std::fwrite(text.data(), 1, text.size(), stdout);
    else
        writeFile(output, text);
    return 0;
}

int runCompare(const std::vector<std::string>& args, const SnapshotRunOptions& options) {
    try {
        if (args.size() != 2)
            throw CatalogueCommandError{"compare takes two snapshots: FILE FILE or FILE --device"};
        Snapshot sides[2];
        // Either side, or both, may be the live device. A device side is read afresh each time it
        // appears.
        for (int k = 0; k < 2; ++k)
            sides[k] = args[static_cast<std::size_t>(k)] == "--device"
                           ? readDevice(options)
                           : readFile(args[static_cast<std::size_t>(k)]);
        const auto diffs = compareSnapshots(sides[0], sides[1]);
        const std::string text = differencesText(diffs);
        std::fwrite(text.data(), 1, text.size(), stdout);
        // Errors are reported here and return 2, so they never reach main, where an NvException
        // would give 1.
        return diffs.empty() ? 0 : 1;
    } catch (const CatalogueCommandError& e) {
        std::fprintf(stderr, "kxctl: %s\n", e.text.c_str());
    } catch (const NvException& e) {
        std::fprintf(stderr, "%d %s\n", e.code(), e.message().c_str());
    }
    return 2;
}

int runFleetSnapshot(const std::vector<std::string>& args, const SnapshotRunOptions& options,
                     const std::vector<FleetDevice>& devices,
                     const std::vector<SessionRecords>& records, int parallel) {
    const std::string folder = outputOption(args, "snapshot");
    if (folder.empty())
        throw CatalogueCommandError{"snapshot over --hosts needs -o FOLDER"};
    std::error_code ec;
    // The creation error is ignored. Only is_directory decides, so an existing folder is accepted.
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder))
        throw CatalogueCommandError{"cannot make the folder " + folder};
    // Filled lazily as runFleet starts each device. Everything is freed when this function
    // returns, after every reader has finished.
    std::vector<std::unique_ptr<NvReadPool>> pools(devices.size());
    std::vector<std::unique_ptr<SnapshotReader>> readers(devices.size());
    const bool all = runFleet(devices, parallel, [&](std::size_t i, FleetDone done) {
        pools[i] = std::make_unique<NvReadPool>(kSnapshotReadsAtOnce);
        const SessionRecords* own = &records[i];
        readers[i] = std::make_unique<SnapshotReader>(
            *pools[i], snapshotOptions(options, devices[i].label, own));
        SnapshotReader& reader = *readers[i];
        reader.onFinished = [&, i, done] {
            NvSNMPError result = readers[i]->failure();
            // Only a successful read is written. A write failure becomes kFileNotWritten with the
            // write message, so it is reported and counted as a failed device.
            if (result.code == 0) {
                try {
                    writeFile((std::filesystem::path(folder) / fileNameOf(devices[i])).string(),
                              snapshotText(readers[i]->snapshot()));
                } catch (const CatalogueCommandError& e) {
                    result.code = kFileNotWritten;
                    result.message = e.text;
                }
            }
            done(result);
        };
        reader.start();
    });
    return all ? 0 : 1;
}

int runFleetShow(const std::vector<std::string>& args, const SnapshotRunOptions& options,
                 const std::vector<FleetDevice>& devices,
                 const std::vector<SessionRecords>& records, int parallel) {
    // Bad show arguments throw CatalogueCommandError before any device is contacted.
    const ShowArguments show = parseShowArguments(args);
    std::vector<std::string> outputs(devices.size());
    std::vector<std::unique_ptr<NvReadPool>> pools(devices.size());
    std::vector<std::unique_ptr<SnapshotReader>> readers(devices.size());
    auto record = [&](const std::vector<std::string>& f) {
        return show.csv ? csvRecord(f) : tabRecord(f);
    };
    const bool all = runFleet(devices, parallel, [&](std::size_t i, FleetDone done) {
        pools[i] = std::make_unique<NvReadPool>(kSnapshotReadsAtOnce);
        const SessionRecords* own = &records[i];
        // No header and no device label, because each line carries the device itself. Volatile
        // values are kept, and only the one entry is read, at the chosen instance.
        SnapshotOptions o = snapshotOptions(options, {}, own);
        o.header = false;
        o.keepVolatile = true;
        o.instance = show.instance;
        o.entries = {show.entry};
        readers[i] = std::make_unique<SnapshotReader>(*pools[i], std::move(o));
        readers[i]->onFinished = [&, i, done] {
            // The reader was given the single entry, so its window is the first.
            const SnapshotWindow& w = readers[i]->snapshot().windows.front();
            NvSNMPError result;
            if (!w.status.empty()) {
                // A window with a status was not shown. A zero code is replaced by
                // kAgentNoSuchName and kNotSupported, so the device still counts as failed and
                // contributes no lines.
                result.code = w.code ? w.code : kAgentNoSuchName;
                result.message = w.code ? w.message : std::string(kNotSupported);
                done(result);
                return;
            }
            std::string& out = outputs[i];
            for (const SnapshotList& l : w.lists) {
                // Every line leads with the device label, then the list caption when there is one.
                // A scalar list adds label and value, and a table adds the row's values.
                std::vector<std::string> lead = {devices[i].label};
                if (!l.caption.empty())
                    lead.push_back(l.caption);
                if (!l.table) {
                    for (const auto& [label, value] : l.scalars) {
                        auto f = lead;
                        f.push_back(label);
                        f.push_back(value);
                        out += record(f);
                    }
                    continue;
                }
                for (const SnapshotRow& r : l.rows) {
                    auto f = lead;
                    f.insert(f.end(), r.values.begin(), r.values.end());
                    out += record(f);
                }
            }
            done(result);
        };
        readers[i]->start();
    });
    // One header for the whole fleet, from the window's descriptors.
    const GenericListSpec& first = show.entry->command.lists[0];
    // The header is printed only for a command with exactly one list of a table kind. Its columns
    // are "Device" followed by the shown columns' labels. Because device lines are buffered, it
    // still comes before them.
    if (listCount(show.entry->command) == 1 && isTableKind(first.kind)) {
        NvSNMPVarList list(first.table, first.kind, first.keyCount);
        std::vector<std::string> head = {"Device"};
        for (int i = 0; i < list.count(); ++i)
            if (list.isShownColumn(i))
                head.push_back(list.item(i).label);
        const std::string h = record(head);
        std::fwrite(h.data(), 1, h.size(), stdout);
    }
    // Lines come in hosts-file order whatever order the devices finished in. Failure lines already
    // went to stderr during the run.
    for (const std::string& out : outputs)
        std::fwrite(out.data(), 1, out.size(), stdout);
    return all ? 0 : 1;
}

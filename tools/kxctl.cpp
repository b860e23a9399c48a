// kxctl: the command-line companion. Takes the module's own switches for the
// device and the credentials (/I /R /W /v /t ...) and, like the manager, the
// per-device file <address>.cfg of the registry's folder (or of the working
// folder when it is not there), then one command:
//   get OID[:syntax] ...
//   walk [--keys N] COLUMN[:syntax[:access]] ...
//   set OID:syntax=value ...
//   list                          the menus' generic commands
//   show "Menu > Item" [--csv] [--instance TEXT]   what that window shows
//   snapshot [-o FILE]            every generic window into one file
//   compare A B                   two snapshots (files, or --device: the live one)
// --hosts FILE [--parallel N] runs get, walk, show and snapshot over many
// devices at once, the device first on every line (snapshot: -o FOLDER).
// Options before the command: --timeout (hundredths of a second), --retries,
// --port (the agent's UDP port, for any version; the module's /t counts for
// SNMPv3 only), --state-dir (folder of the engine boots counter file;
// default: the manager's, $XDG_STATE_HOME/crestline or
// ~/.local/state/crestline), --bulk N (walks over SNMPv2c/v3 ask with GETBULK
// for N repetitions at first; 0 or --no-bulk: GETNEXT; default: the
// per-device file's GetBulk, else on). --help prints the usage.
#include "CatalogueCommands.h"
#include "Fleet.h"
#include "SnapshotCommands.h"
#include "core/NvCommandLine.h"
#include "core/NvErrors.h"
#include "core/NvIni.h"
#include "core/NvReadPool.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Syntax 0: take it from the agent's answer.
constexpr std::uint32_t kSyntaxFromAnswer = 0;

std::uint32_t syntaxOfTag(int type) {
    switch (type) {
    case nvsnmp::tag::Integer:
        return SYNTAX_INTEGER;
    case nvsnmp::tag::OctetString:
        return SYNTAX_OCTETSTR;
    case nvsnmp::tag::ObjectId:
        return SYNTAX_OBJECTID;
    case nvsnmp::tag::IpAddress:
        return SYNTAX_IPADDRESS;
    case nvsnmp::tag::Counter32:
        return SYNTAX_COUNTER;
    case nvsnmp::tag::Gauge32:
        return SYNTAX_GUAGE;
    case nvsnmp::tag::TimeTicks:
        return SYNTAX_TIMETICKS;
    case nvsnmp::tag::Opaque:
        return SYNTAX_OPAQUE;
    case nvsnmp::tag::Counter64:
        return SYNTAX_COUNTER64;
    default:
        return SYNTAX_NULL;
    }
}

bool printable(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A request whose variables without a syntax take the one of the answer.
class CliRequest : public NvSNMPRequest {
public:
    // An OCTET STRING of printable characters reads as text, not hex (a
    // walk keeps hex, so that every row of a column has the same form).
    bool printableAsText = false;

    void storeValue(int index, const nvsnmp::Vb& vb) override {
        NvSNMPVar& v = varList.item(index);
        bool fromAnswer = v.syntax == kSyntaxFromAnswer;
        if (fromAnswer)
            v.syntax = printableAsText && vb.type == nvsnmp::tag::OctetString && printable(vb.bytes)
                           ? SYNTAX_DISPLAYSTR
                           : syntaxOfTag(vb.type);
        NvSNMPRequest::storeValue(index, vb);
        if (fromAnswer)
            v.syntax = kSyntaxFromAnswer;
    }
};

struct UsageError {
    std::string text;
};

std::vector<std::string> split(const std::string& s, char sep, size_t maxParts) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (parts.size() + 1 < maxParts) {
        size_t p = s.find(sep, start);
        if (p == std::string::npos)
            break;
        parts.push_back(s.substr(start, p - start));
        start = p + 1;
    }
    parts.push_back(s.substr(start));
    return parts;
}

std::uint32_t syntaxArg(const std::string& name) {
    std::uint32_t s;
    if (!syntaxFromName(name, s))
        throw UsageError{"unknown syntax: " + name};
    return s;
}

int numberArg(const std::string& option, const std::string& text) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || v < 0 || v > 1000000)
        throw UsageError{option + " needs a number"};
    return static_cast<int>(v);
}

// Variables of a list, kept alive for the descriptor table's pointers.
struct Columns {
    std::deque<std::string> texts;
    std::vector<NvSNMPVarDesc> table;

    void add(const std::string& oid, std::uint32_t syntax, std::int32_t access) {
        texts.push_back(oid);
        table.push_back({texts.back().c_str(), texts.back().c_str(), syntax, access});
    }
    NvSNMPVarList list(std::uint8_t kind, int keys) {
        if (table.empty() || table.back().oid)
            table.push_back({nullptr, nullptr, 0, 0});
        return NvSNMPVarList(table.data(), kind, keys);
    }
};

// What get or walk reads, built from the command's arguments.
struct ReadSpec {
    Columns columns;
    std::uint8_t kind = MVT_SV;
    int keys = 0;
    bool printableAsText = false;
};

void prepare(CliRequest& r, ReadSpec& spec) {
    r.varList.assign(spec.columns.list(spec.kind, spec.keys));
    r.printableAsText = spec.printableAsText;
}

// One line of get's or walk's output for the request's current values.
std::string outputOf(const CliRequest& r, const ReadSpec& spec) {
    std::string out;
    for (int i = 0; i < r.varList.count(); ++i) {
        const NvSNMPVar& v = r.varList.item(i);
        if (spec.kind == MVT_FMV)
            out += (i ? "\t" : "") + v.value;
        else
            out += v.oid + " = " + v.value + "\n";
    }
    return spec.kind == MVT_FMV ? out + "\n" : out;
}

ReadSpec getSpec(const std::vector<std::string>& args) {
    if (args.empty())
        throw UsageError{"get needs at least one OID"};
    ReadSpec spec;
    for (const auto& a : args) {
        auto parts = split(a, ':', 2);
        spec.columns.add(parts[0], parts.size() > 1 ? syntaxArg(parts[1]) : kSyntaxFromAnswer,
                         ACCESS_READONLY);
    }
    spec.printableAsText = true;
    return spec;
}

ReadSpec walkSpec(std::vector<std::string> args) {
    int keys = 0;
    if (args.size() >= 2 && args[0] == "--keys") {
        keys = numberArg("--keys", args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty() || static_cast<size_t>(keys) > args.size())
        throw UsageError{"walk needs its columns (at least --keys of them)"};
    ReadSpec spec;
    spec.kind = MVT_FMV;
    spec.keys = keys;
    for (size_t i = 0; i < args.size(); ++i) {
        auto parts = split(args[i], ':', 3);
        bool key = static_cast<int>(i) < keys;
        // An index column needs a syntax to be decoded from the instance.
        std::uint32_t syntax = parts.size() > 1 && !parts[1].empty() ? syntaxArg(parts[1])
                               : key                                 ? SYNTAX_INTEGER
                                                                     : kSyntaxFromAnswer;
        std::int32_t access = ACCESS_READONLY;
        if (parts.size() > 2 && !accessFromName(parts[2], access))
            throw UsageError{"unknown access: " + parts[2]};
        spec.columns.add(parts[0], syntax, access);
    }
    return spec;
}

int runRead(CliRequest& r, ReadSpec spec) {
    prepare(r, spec);
    if (spec.kind != MVT_FMV) {
        r.getStep(true);
        std::fputs(outputOf(r, spec).c_str(), stdout);
        return 0;
    }
    for (bool more = r.getStep(true); more; more = r.getStep(false))
        std::fputs(outputOf(r, spec).c_str(), stdout);
    return 0;
}

// get or walk over a fleet: every line starts with the device.
int runFleetRead(ReadSpec spec, const std::vector<FleetDevice>& devices,
                 const std::vector<SessionRecords>& records, int parallel, std::int32_t timeout,
                 std::int32_t retries) {
    std::vector<std::string> outputs(devices.size());
    std::vector<std::unique_ptr<NvReadPool>> pools(devices.size());
    const bool all = runFleet(devices, parallel, [&](std::size_t i, FleetDone done) {
        pools[i] = std::make_unique<NvReadPool>(1);
        pools[i]->add({.make =
                           [&, i] {
                               records[i].install();
                               auto r = std::make_unique<CliRequest>();
                               if (timeout >= 0)
                                   r->timeout = timeout;
                               if (retries >= 0)
                                   r->retries = retries;
                               prepare(*r, spec);
                               return std::unique_ptr<NvSNMPRequest>(std::move(r));
                           },
                       .onRow =
                           [&, i](NvSNMPRequest& r) {
                               std::string lines = outputOf(static_cast<CliRequest&>(r), spec);
                               std::string& out = outputs[i];
                               for (std::size_t at = 0; at < lines.size();) {
                                   const std::size_t end = lines.find('\n', at);
                                   out += devices[i].label + "\t" + lines.substr(at, end - at + 1);
                                   at = end + 1;
                               }
                           },
                       .onEnd = [done](const NvSNMPError& e) { done(e); }});
    });
    for (const std::string& out : outputs)
        std::fwrite(out.data(), 1, out.size(), stdout);
    return all ? 0 : 1;
}

int runSet(CliRequest& r, const std::vector<std::string>& args) {
    if (args.empty())
        throw UsageError{"set needs at least one OID:syntax=value"};
    Columns c;
    std::vector<std::string> values;
    for (const auto& a : args) {
        size_t eq = a.find('=');
        if (eq == std::string::npos)
            throw UsageError{"set takes OID:syntax=value, not " + a};
        auto parts = split(a.substr(0, eq), ':', 2);
        if (parts.size() < 2)
            throw UsageError{"set needs a syntax: " + a.substr(0, eq)};
        c.add(parts[0], syntaxArg(parts[1]), ACCESS_READWRITE);
        values.push_back(a.substr(eq + 1));
    }
    r.varList.assign(c.list(MVT_SV, 0)); // full instance OIDs
    for (int i = 0; i < r.varList.count(); ++i)
        r.varList.item(i).value = values[static_cast<size_t>(i)];
    r.setValues();
    return 0;
}

void usage(std::FILE* to) {
    std::fputs("usage: kxctl [/I<address> /R<community> /W<community> /v<version> ...]\n"
               "             [--timeout <hundredths>] [--retries <n>] [--port <udp port>]\n"
               "             [--state-dir <folder>] [--bulk <repetitions> | --no-bulk]\n"
               "             get OID[:syntax] ...\n"
               "           | walk [--keys N] COLUMN[:syntax[:access]] ...\n"
               "           | set OID:syntax=value ...\n"
               "           | list\n"
               "           | show \"Menu > Sub > Item\" [--csv] [--instance TEXT]\n"
               "           | snapshot [-o FILE]\n"
               "           | compare FILE FILE | compare FILE --device\n"
               "       many devices: --hosts FILE [--parallel N] before get, walk, show or\n"
               "       snapshot -o FOLDER\n"
               "       kxctl --help\n",
               to);
}

// The folder of the per-device file <address>.cfg: the one the registry
// names, as for the manager; the working folder when the file is not there.
std::string deviceFolder(const std::vector<std::string>& switches) {
    const NvRegistryFile registry = machineRegistry();
    const std::string folder = deviceFolderFromRegistry(
        {.keyExists = [&](const std::string& key) { return registry.keyExists(key); },
         .value = [&](const std::string& key,
                      const std::string& name) { return registry.value(key, name); }});
    // The address the switches end with ("/I" anywhere in an argument).
    std::string address;
    for (const auto& s : switches)
        if (auto at = s.find("/I"); at != std::string::npos)
            address = s.substr(at + kSwitchLength);
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_regular_file(folder + address + ".cfg", ec) ||
        !std::filesystem::is_regular_file(address + ".cfg", ec))
        return folder;
    return {};
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::string> switches;
    size_t i = 0;
    int timeout = -1, retries = -1, port = -1, bulk = -1, parallel = 10;
    std::string stateDir, hostsFile;
    try {
        // Switches and options, in any order, up to the command.
        while (i < args.size() && (args[i].rfind("/", 0) == 0 || args[i].rfind("--", 0) == 0)) {
            if (args[i][0] == '/') {
                switches.push_back(args[i++]);
                continue;
            }
            if (args[i] == "--help") {
                usage(stdout);
                return 0;
            }
            if (args[i] == "--no-bulk") {
                bulk = 0;
                ++i;
                continue;
            }
            if (i + 1 >= args.size())
                throw UsageError{args[i] + " needs a value"};
            if (args[i] == "--timeout")
                timeout = numberArg(args[i], args[i + 1]);
            else if (args[i] == "--retries")
                retries = numberArg(args[i], args[i + 1]);
            else if (args[i] == "--port")
                port = numberArg(args[i], args[i + 1]);
            else if (args[i] == "--bulk")
                bulk = numberArg(args[i], args[i + 1]);
            else if (args[i] == "--state-dir")
                stateDir = args[i + 1];
            else if (args[i] == "--hosts")
                hostsFile = args[i + 1];
            else if (args[i] == "--parallel")
                parallel = std::max(1, numberArg(args[i], args[i + 1]));
            else
                throw UsageError{"unknown option " + args[i]};
            i += 2;
        }
        if (i >= args.size())
            throw UsageError{"no command"};
        std::string command = args[i++];
        std::vector<std::string> rest(args.begin() + static_cast<long>(i), args.end());
        if (command == "list")
            return runCatalogueList(rest);

        startSnmpSession(stateDir.empty() ? userStateFolder() : stateDir);
        if (port > 65535)
            throw UsageError{"--port needs a UDP port"};
        // The records of a device: its own file, then the switches.
        auto parseFor = [&](const std::vector<std::string>& deviceSwitches) {
            NvCommandLine commandLine(deviceFolder(deviceSwitches));
            commandLine.parse(deviceSwitches);
            if (bulk >= 0)
                sessionDevice.bulkRepetitions = std::min(bulk, kMaxBulkRepetitions);
        };
        if (!hostsFile.empty()) {
            const std::vector<FleetDevice> devices = readHostsFile(hostsFile);
            const SessionRecords defaults = SessionRecords::current();
            std::vector<SessionRecords> records;
            for (const FleetDevice& d : devices) {
                defaults.install();
                auto deviceSwitches = switches;
                deviceSwitches.push_back("/I" + d.address);
                parseFor(deviceSwitches);
                sessionDevice.port = d.port;
                records.push_back(SessionRecords::current());
            }
            SnapshotRunOptions options{timeout, retries, {}};
            if (command == "get")
                return runFleetRead(getSpec(rest), devices, records, parallel, timeout, retries);
            if (command == "walk")
                return runFleetRead(walkSpec(rest), devices, records, parallel, timeout, retries);
            if (command == "show")
                return runFleetShow(rest, options, devices, records, parallel);
            if (command == "snapshot")
                return runFleetSnapshot(rest, options, devices, records, parallel);
            throw UsageError{command + " does not take --hosts"};
        }
        parseFor(switches);
        if (port >= 0)
            sessionDevice.port = static_cast<std::uint16_t>(port);

        CliRequest r;
        if (timeout >= 0)
            r.timeout = timeout;
        if (retries >= 0)
            r.retries = retries;
        const std::string label =
            sessionDevice.port == 161
                ? sessionDevice.address
                : sessionDevice.address + ":" + std::to_string(sessionDevice.port);
        if (command == "get")
            return runRead(r, getSpec(rest));
        if (command == "walk")
            return runRead(r, walkSpec(rest));
        if (command == "set")
            return runSet(r, rest);
        if (command == "show")
            return runCatalogueShow(rest, r.timeout, r.retries);
        if (command == "snapshot")
            return runSnapshot(rest, {r.timeout, r.retries, label});
        if (command == "compare")
            return runCompare(rest, {r.timeout, r.retries, label});
        throw UsageError{"unknown command " + command};
    } catch (const CatalogueCommandError& e) {
        std::fprintf(stderr, "kxctl: %s\n", e.text.c_str());
        usage(stderr);
        return 2;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "kxctl: %s\n", e.text.c_str());
        usage(stderr);
        return 2;
    } catch (const NvException& e) {
        // Rows read before the failure come first.
        std::fflush(stdout);
        std::fprintf(stderr, "%d %s\n", e.code(), e.message().c_str());
        return 1;
    } catch (const FleetError& e) {
        std::fprintf(stderr, "kxctl: %s\n", e.text.c_str());
        return 2;
    } catch (const NvConversionError& e) {
        std::fprintf(stderr, "kxctl: %s\n", e.what());
        return 2;
    }
}

/*
 * Fills the shared device, scope and security records from start-up switches and the per-device
 * INI file, and keeps a text copy of each value for module programs. Every argument other than
 * "/I" first re-reads the file named by the current address, then a table-driven search applies at
 * most one switch through applyValue; apply takes ready-made name/value pairs under the same
 * rules. The file gives level and protocols zero-based and applyDeviceFile shifts them by one,
 * while switches carry session numbering as given.
 */
#include "core/NvCommandLine.h"

#include "core/NvIni.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>

// Accepts only an optional sign followed by at least one decimal digit, so "", "-" and " 5" are
// rejected before strtoll runs. ERANGE and the int range check reject the rest: "+42" gives 42,
// while "2147483648" throws.
int toInteger(const std::string& text, const std::string& source) {
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    bool digits = i < text.size();
    for (std::size_t k = i; k < text.size(); ++k)
        digits = digits && text[k] >= '0' && text[k] <= '9';
    if (digits) {
        errno = 0;
        long long v = std::strtoll(text.c_str(), nullptr, 10);
        if (errno == 0 && v >= INT_MIN && v <= INT_MAX)
            return static_cast<int>(v);
    }
    // The value itself may be a pass phrase typed at the wrong switch.
    throw NvConversionError(source + ": not a valid integer value");
}

namespace {

// Finds the switch text anywhere in the argument, not just at its start, and returns everything
// after it: "/v3" and "x/v3" both give "3". The value may be empty.
std::optional<std::string> switchValue(const std::string& arg, const char* sw) {
    auto pos = arg.find(sw);
    if (pos == std::string::npos)
        return std::nullopt;
    return arg.substr(pos + kSwitchLength);
}

// Keeps the low 16 bits, so out-of-range numbers wrap instead of failing: 70000 becomes 4464 and
// -1 becomes 65535.
std::uint16_t toPort(const std::string& text, const std::string& source) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(toInteger(text, source)) & 0xFFFFu);
}

std::uint8_t toVersion(const std::string& text, const std::string& source) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(toInteger(text, source)) & 0xFFu);
}

// The file numbers level and protocols from 0 (not set); the session from 1.
int plusOne(const std::string& text, const std::string& source) {
    // Unsigned addition: "0" gives 1 and "2" gives 3. Only applyDeviceFile uses it; switch values
    // are taken as they are.
    return static_cast<int>(static_cast<unsigned>(toInteger(text, source)) + 1u);
}

std::string switchSource(const char* sw) {
    return std::string("Switch ") + sw;
}

} // namespace

// The ExePath value is used as it stands, so it needs its own trailing separator: "/opt/x/" gives
// "/opt/x/../Conf/MBF/". When MibFile also exists its value replaces that result unchanged, and a
// missing value reads as empty text.
std::string deviceFolderFromRegistry(const NvRegistryReader& registry) {
    using namespace startupKeys;
#ifdef _WIN32
    const std::string sep = "\\";
#else
    const std::string sep = "/";
#endif
    std::string folder;
    if (registry.keyExists(kExePathKey))
        folder = registry.value(kExePathKey, kPathValue).value_or(std::string()) + ".." + sep +
                 "Conf" + sep + "MBF" + sep;
    if (registry.keyExists(kMibFileKey))
        folder = registry.value(kMibFileKey, kPathValue).value_or(std::string());
    return folder;
}

NvCommandLine::NvCommandLine(std::string deviceFolder, NvSNMPDevice& device, NvSNMPScope& scope,
                             NvSNMPSecurity& security)
    : deviceFolder_(std::move(deviceFolder)), device_(device), scope_(scope), security_(security) {}

// True when the passed-on version text is exactly "3" or when the security record's version equals
// V3, which also covers a version set from the file.
bool NvCommandLine::snmpV3() const {
    return passOn_.version == "3" || security_.version == snmpVersion::V3;
}

// The address is appended straight to the folder, so the folder needs its trailing separator;
// before any "/I" the address is empty and the name is the folder plus ".cfg".
std::string NvCommandLine::deviceFileName() const {
    return deviceFolder_ + passOn_.address + ".cfg";
}

void NvCommandLine::parse(const std::vector<std::string>& args) {
    for (const auto& arg : args)
        parseArgument(arg);
}

namespace {

// Switches 4 to 13 count only in an SNMPv3 session.
struct SwitchRule {
    const char* name;
    bool v3Only;
};
// Order matters twice. Within one argument the first name found wins, so "/Rpub/v3" sets the read
// community to "pub/v3". The scan also stops at the first v3-only entry outside an SNMPv3 session,
// which skips every v3 switch only because all v3-only entries follow the others.
constexpr SwitchRule kSwitchRules[] = {
    {"/R", false}, {"/W", false}, {"/v", false}, {"/t", true}, {"/c", true},
    {"/d", true},  {"/m", true},  {"/l", true},  {"/n", true}, {"/A", true},
    {"/P", true},  {"/a", true},  {"/p", true},
};

} // namespace

// The address is handled first and without re-reading the file, since the file's name depends on
// it. An argument with no known switch is dropped, but only after the file has been re-applied.
void NvCommandLine::parseArgument(const std::string& arg) {
    if (auto v = switchValue(arg, "/I")) {
        apply({"/I", *v});
        return;
    }
    // The switches are looked for in their order, the SNMPv3 ones only once
    // the file (applied first) or an earlier argument made the session v3.
    reapplyDeviceFile();
    for (const SwitchRule& rule : kSwitchRules) {
        if (rule.v3Only && !snmpV3())
            return;
        if (auto v = switchValue(arg, rule.name)) {
            applyValue(rule.name, *v);
            return;
        }
    }
}

// Names are compared whole, so the value is never searched for switch texts; an unknown name, or a
// v3-only one outside an SNMPv3 session, is ignored after the file has been re-applied.
void NvCommandLine::apply(const NvSwitch& given) {
    if (given.name == "/I") {
        device_.address = given.value;
        passOn_.address = given.value;
        return;
    }
    reapplyDeviceFile();
    const auto rule = std::find_if(std::begin(kSwitchRules), std::end(kSwitchRules),
                                   [&](const SwitchRule& r) { return given.name == r.name; });
    if (rule == std::end(kSwitchRules) || (rule->v3Only && !snmpV3()))
        return;
    applyValue(given.name, given.value);
}

void NvCommandLine::apply(const std::vector<NvSwitch>& given) {
    for (const NvSwitch& s : given)
        apply(s);
}

void NvCommandLine::reapplyDeviceFile() {
    // Applied again before every other argument, so a switch overrides the
    // file only when it stands in the last argument.
    const std::string file = deviceFileName();
    std::error_code ec;
    // The error_code overload keeps a missing or unreadable path from throwing; the flag is
    // refreshed on each call, so it reflects the last lookup.
    deviceFileFound_ = std::filesystem::is_regular_file(file, ec);
    if (deviceFileFound_)
        applyDeviceFile(file);
}

// Port and security model are passed on normalised ("+0161" becomes "161"); the version is passed
// on as typed. For /c, /A and /P an empty value still clears the record but leaves the passed-on
// text and its flag unchanged; /l, /a and /p do the same for 0.
void NvCommandLine::applyValue(const std::string& name, const std::string& value) {
    const std::string source = switchSource(name.c_str());
    if (name == "/R") {
        security_.readCommunity = value;
        passOn_.readCommunity = value;
    } else if (name == "/W") {
        security_.writeCommunity = value;
        passOn_.writeCommunity = value;
    } else if (name == "/v") {
        security_.version = toVersion(value, source);
        passOn_.version = value;
    } else if (name == "/t") {
        device_.port = toPort(value, source);
        passOn_.port = std::to_string(device_.port);
    } else if (name == "/c") {
        scope_.contextName = value;
        if (!value.empty()) {
            passOn_.contextName = value;
            given_.contextName = true;
        }
    } else if (name == "/d") {
        scope_.contextEngineId = value;
        passOn_.contextEngineId = value;
    } else if (name == "/m") {
        security_.securityModel = toInteger(value, source);
        passOn_.securityModel = std::to_string(security_.securityModel);
    } else if (name == "/l") {
        security_.securityLevel = toInteger(value, source);
        if (security_.securityLevel != 0) {
            passOn_.securityLevel = std::to_string(security_.securityLevel);
            given_.securityLevel = true;
        }
    } else if (name == "/n") {
        security_.securityName = value;
        passOn_.securityName = value;
    } else if (name == "/A") {
        security_.authPassword = value;
        if (!value.empty()) {
            passOn_.authPassword = value;
            given_.authPassword = true;
        }
    } else if (name == "/P") {
        security_.privPassword = value;
        if (!value.empty()) {
            passOn_.privPassword = value;
            given_.privPassword = true;
        }
    } else if (name == "/a") {
        security_.authProtocol = toInteger(value, source);
        if (security_.authProtocol != 0) {
            passOn_.authProtocol = std::to_string(security_.authProtocol);
            given_.authProtocol = true;
        }
    } else if (name == "/p") {
        security_.privProtocol = toInteger(value, source);
        if (security_.privProtocol != 0) {
            passOn_.privProtocol = std::to_string(security_.privProtocol);
            given_.privProtocol = true;
        }
    }
}

// Keys are read in a fixed order. AgentPort, Version and SecurityModel must be integers, or a
// NvConversionError names the key and the file's bare name without its folder. SecurityLevel,
// AuthProtocol and PrivProtocol are skipped only for the exact text "0"; otherwise "1" becomes
// session value 2. ContextEngineID and SecurityName are copied even when empty, while ContextName
// and the pass phrases override only when non-empty.
void NvCommandLine::applyDeviceFile(const std::string& fileName) {
    const NvIni ini(fileName);
    auto read = [&](const char* key) { return ini.readString(kDeviceFileSection, key, ""); };
    const std::string shortName = std::filesystem::path(fileName).filename().string();
    auto source = [&](const char* key) { return "Key " + std::string(key) + " of " + shortName; };

    std::string v = read("AgentPort");
    device_.port = toPort(v, source("AgentPort"));
    passOn_.port = std::to_string(device_.port);

    v = read("Version");
    security_.version = toVersion(v, source("Version"));
    passOn_.version = v;

    v = read("ContextName");
    if (!v.empty()) {
        scope_.contextName = v;
        passOn_.contextName = v;
        given_.contextName = true;
    }

    v = read("ContextEngineID");
    scope_.contextEngineId = v;
    passOn_.contextEngineId = v;

    v = read("SecurityModel");
    security_.securityModel = toInteger(v, source("SecurityModel"));
    passOn_.securityModel = std::to_string(security_.securityModel);

    v = read("SecurityLevel");
    if (v != "0") {
        security_.securityLevel = plusOne(v, source("SecurityLevel"));
        passOn_.securityLevel = std::to_string(security_.securityLevel);
        given_.securityLevel = true;
    }

    v = read("SecurityName");
    security_.securityName = v;
    passOn_.securityName = v;

    v = read("AuthProtocol");
    if (v != "0") {
        security_.authProtocol = plusOne(v, source("AuthProtocol"));
        passOn_.authProtocol = std::to_string(security_.authProtocol);
        given_.authProtocol = true;
    }

    v = read("PrivProtocol");
    if (v != "0") {
        security_.privProtocol = plusOne(v, source("PrivProtocol"));
        passOn_.privProtocol = std::to_string(security_.privProtocol);
        given_.privProtocol = true;
    }

    v = read("AuthPassword");
    if (!v.empty()) {
        security_.authPassword = v;
        passOn_.authPassword = v;
        given_.authPassword = true;
    }

    v = read("PrivPassword");
    if (!v.empty()) {
        security_.privPassword = v;
        passOn_.privPassword = v;
        given_.privPassword = true;
    }

    // Not written by the platform: missing or empty keeps GETBULK walks on.
    v = read("GetBulk");
    // Any given integer is clamped, so -5 gives 0 and a value above kMaxBulkRepetitions gives that
    // maximum.
    device_.bulkRepetitions =
        v.empty() ? kDefaultBulkRepetitions
                  : std::clamp(toInteger(v, source("GetBulk")), 0, kMaxBulkRepetitions);
}

#include "core/NvCommandLine.h"

#include "core/NvIni.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>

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

std::optional<std::string> switchValue(const std::string& arg, const char* sw) {
    auto pos = arg.find(sw);
    if (pos == std::string::npos)
        return std::nullopt;
    return arg.substr(pos + kSwitchLength);
}

std::uint16_t toPort(const std::string& text, const std::string& source) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(toInteger(text, source)) & 0xFFFFu);
}

std::uint8_t toVersion(const std::string& text, const std::string& source) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(toInteger(text, source)) & 0xFFu);
}

// The file numbers level and protocols from 0 (not set); the session from 1.
int plusOne(const std::string& text, const std::string& source) {
    return static_cast<int>(static_cast<unsigned>(toInteger(text, source)) + 1u);
}

std::string switchSource(const char* sw) {
    return std::string("Switch ") + sw;
}

} // namespace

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

bool NvCommandLine::snmpV3() const {
    return passOn_.version == "3" || security_.version == snmpVersion::V3;
}

std::string NvCommandLine::deviceFileName() const {
    return deviceFolder_ + passOn_.address + ".cfg";
}

void NvCommandLine::parse(const std::vector<std::string>& args) {
    for (const auto& arg : args)
        parseArgument(arg);
}

void NvCommandLine::parseArgument(const std::string& arg) {
    if (auto v = switchValue(arg, "/I")) {
        device_.address = *v;
        passOn_.address = *v;
        return;
    }

    // Applied again before every other argument, so a switch overrides the
    // file only when it stands in the last argument.
    const std::string file = deviceFileName();
    std::error_code ec;
    deviceFileFound_ = std::filesystem::is_regular_file(file, ec);
    if (deviceFileFound_)
        applyDeviceFile(file);

    if (auto v = switchValue(arg, "/R")) {
        security_.readCommunity = *v;
        passOn_.readCommunity = *v;
        return;
    }
    if (auto v = switchValue(arg, "/W")) {
        security_.writeCommunity = *v;
        passOn_.writeCommunity = *v;
        return;
    }
    if (auto v = switchValue(arg, "/v")) {
        security_.version = toVersion(*v, switchSource("/v"));
        passOn_.version = *v;
        return;
    }
    if (!snmpV3())
        return;
    if (auto v = switchValue(arg, "/t")) {
        device_.port = toPort(*v, switchSource("/t"));
        passOn_.port = std::to_string(device_.port);
    } else if (auto v = switchValue(arg, "/c")) {
        scope_.contextName = *v;
        if (!v->empty()) {
            passOn_.contextName = *v;
            given_.contextName = true;
        }
    } else if (auto v = switchValue(arg, "/d")) {
        scope_.contextEngineId = *v;
        passOn_.contextEngineId = *v;
    } else if (auto v = switchValue(arg, "/m")) {
        security_.securityModel = toInteger(*v, switchSource("/m"));
        passOn_.securityModel = std::to_string(security_.securityModel);
    } else if (auto v = switchValue(arg, "/l")) {
        security_.securityLevel = toInteger(*v, switchSource("/l"));
        if (security_.securityLevel != 0) {
            passOn_.securityLevel = std::to_string(security_.securityLevel);
            given_.securityLevel = true;
        }
    } else if (auto v = switchValue(arg, "/n")) {
        security_.securityName = *v;
        passOn_.securityName = *v;
    } else if (auto v = switchValue(arg, "/A")) {
        security_.authPassword = *v;
        if (!v->empty()) {
            passOn_.authPassword = *v;
            given_.authPassword = true;
        }
    } else if (auto v = switchValue(arg, "/P")) {
        security_.privPassword = *v;
        if (!v->empty()) {
            passOn_.privPassword = *v;
            given_.privPassword = true;
        }
    } else if (auto v = switchValue(arg, "/a")) {
        security_.authProtocol = toInteger(*v, switchSource("/a"));
        if (security_.authProtocol != 0) {
            passOn_.authProtocol = std::to_string(security_.authProtocol);
            given_.authProtocol = true;
        }
    } else if (auto v = switchValue(arg, "/p")) {
        security_.privProtocol = toInteger(*v, switchSource("/p"));
        if (security_.privProtocol != 0) {
            passOn_.privProtocol = std::to_string(security_.privProtocol);
            given_.privProtocol = true;
        }
    }
}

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
    device_.bulkRepetitions =
        v.empty() ? kDefaultBulkRepetitions
                  : std::clamp(toInteger(v, source("GetBulk")), 0, kMaxBulkRepetitions);
}

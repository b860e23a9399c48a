// The module's command line and the per-device INI file: they fill the
// session records and remember, as text, what was given so that external
// module programs can be started with the same credentials.
#pragma once

#include "core/NvSession.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What start-up was given, as text. All empty at start; the address text is
// also the main window's caption.
struct NvPassOnTexts {
    std::string address;
    std::string readCommunity;
    std::string writeCommunity;
    std::string port;
    std::string version;
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    std::string authProtocol;
    std::string privProtocol;
    std::string contextEngineId;
    std::string securityLevel;
    std::string contextName;
    std::string securityModel;
};

// A switch is a slash and one letter ("/I", "/v"); its value follows at once.
inline constexpr std::size_t kSwitchLength = 2;

// An SNMPv3 switch is passed on to module programs only when its flag is set.
struct NvGivenFlags {
    bool contextName = false;
    bool securityLevel = false;
    bool authProtocol = false;
    bool authPassword = false;
    bool privProtocol = false;
    bool privPassword = false;
};

// A numeric value that is not a decimal integer.
class NvConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decimal integer with an optional sign, in the range of a 32-bit int;
// anything else raises NvConversionError, whose message names `source` (the
// switch or key) and never the text.
int toInteger(const std::string& text, const std::string& source);

// Registry keys that name the folder of the per-device files.
namespace startupKeys {
inline constexpr const char* kExePathKey = "\\SOFTWARE\\Norvane\\Tessera5.1\\ExePath";
inline constexpr const char* kMibFileKey = "\\SOFTWARE\\Norvane\\Tessera5.1\\MibFile";
inline constexpr const char* kPathValue = "Path";
} // namespace startupKeys

// How the registry is read: whether a key exists, and a value of a key
// (nullopt when missing). Keys are written as "\SOFTWARE\...".
struct NvRegistryReader {
    std::function<bool(const std::string& key)> keyExists;
    std::function<std::optional<std::string>(const std::string& key, const std::string& name)>
        value;
};

// The folder of the per-device files: ExePath's "Path" followed by
// "../Conf/MBF/" (with the platform's separator), replaced as a whole by
// MibFile's "Path" when that key exists; empty (the working folder) when
// neither key exists.
std::string deviceFolderFromRegistry(const NvRegistryReader& registry);

// A switch and its value, handed over as they are: no search for switch
// texts in the value, so a value may hold any character ("/n" included).
struct NvSwitch {
    std::string name; // "/I", "/R", ...
    std::string value;
};

class NvCommandLine {
public:
    static constexpr const char* kDeviceFileSection = "Program Information";

    // `deviceFolder` is put before the address text to name the per-device
    // file; the records default to the session's global ones.
    explicit NvCommandLine(std::string deviceFolder, NvSNMPDevice& device = sessionDevice,
                           NvSNMPScope& scope = sessionScope,
                           NvSNMPSecurity& security = sessionSecurity);

    // Takes the arguments (without the program name) in order. Raises
    // NvConversionError for a numeric value that is not an integer.
    void parse(const std::vector<std::string>& args);
    void parseArgument(const std::string& arg);
    // Applies switches given apart from the command line (the connect
    // dialog's session) with the same rules as arguments, in order.
    void apply(const NvSwitch& given);
    void apply(const std::vector<NvSwitch>& given);

    // Applies every key of the per-device file to the records.
    void applyDeviceFile(const std::string& fileName);

    std::string deviceFileName() const;
    const std::string& deviceFolder() const { return deviceFolder_; }

    const NvPassOnTexts& passOn() const { return passOn_; }
    const NvGivenFlags& given() const { return given_; }
    void clearGiven() { given_ = {}; }
    bool deviceFileFound() const { return deviceFileFound_; }

private:
    bool snmpV3() const;
    void reapplyDeviceFile();
    void applyValue(const std::string& name, const std::string& value);

    std::string deviceFolder_;
    NvSNMPDevice& device_;
    NvSNMPScope& scope_;
    NvSNMPSecurity& security_;
    NvPassOnTexts passOn_;
    NvGivenFlags given_;
    bool deviceFileFound_ = false;
};

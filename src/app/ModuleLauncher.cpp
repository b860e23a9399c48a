/*
 * Builds a module program's command line from a view switch and the startup credentials, looks in
 * the registry only to report a status text, and starts the program without waiting. launchModule
 * runs these three steps in order. The program is always started by the name taken from the
 * switch, and the program path the lookup may find is not used.
 */
#include "app/ModuleLauncher.h"

#include "gui/platform/Platform.h"

#include <QStringList>

#include <exception>

// Used in the program path that lookUpPlatform builds.
const char* const kModelFolderName = "KX7180";

std::string ModuleCommand::commandLine() const {
    std::string line = program;
    for (const auto& a : arguments)
        line += " " + a;
    return line;
}

std::string moduleNameOf(const std::string& viewSwitch) {
    auto underscore = viewSwitch.find('_');
    // An underscore inside the first kSwitchLength characters, or none at all, gives an empty
    // name. With the header's "/TMIB_IFTable" the name is the text between the prefix and the "_",
    // "MIB".
    if (underscore == std::string::npos || underscore < kSwitchLength)
        return {};
    return viewSwitch.substr(kSwitchLength, underscore - kSwitchLength);
}

ModuleCommand buildModuleCommand(const std::string& viewSwitch, int version2Flag,
                                 const NvCommandLine& startup, std::uint8_t sessionVersion) {
    const NvPassOnTexts& t = startup.passOn();
    const NvGivenFlags& g = startup.given();
    ModuleCommand c;
    c.program = moduleNameOf(viewSwitch);
    auto& a = c.arguments;
    // These four arguments are always present; the communities pass as given.
    a = {"/I" + t.address, "/R" + t.readCommunity, "/W" + t.writeCommunity, viewSwitch};
    // Only the value 2 adds "/v2".
    if (version2Flag == 2)
        a.push_back("/v2");
    // The SNMPv3 arguments go in either when a device file was found with version "3" or when the
    // session itself is V3.
    if ((startup.deviceFileFound() && t.version == "3") || sessionVersion == snmpVersion::V3) {
        a.insert(a.end(), {"/t" + t.port, "/v" + t.version, "/d" + t.contextEngineId,
                           "/m" + t.securityModel, "/n" + t.securityName});
        // Optional texts need both their given flag and a non-empty value.
        if (g.contextName && !t.contextName.empty())
            a.push_back("/c" + t.contextName);
        if (g.securityLevel && !t.securityLevel.empty())
            a.push_back("/l" + t.securityLevel);
        if (g.authProtocol && !t.authProtocol.empty())
            a.push_back("/a" + t.authProtocol);
        // The passwords need only their given flag, so an empty password still passes a bare "/A"
        // or "/P".
        if (g.authPassword)
            a.push_back("/A" + t.authPassword);
        if (g.privProtocol && !t.privProtocol.empty())
            a.push_back("/p" + t.privProtocol);
        if (g.privPassword)
            a.push_back("/P" + t.privPassword);
    }
    return c;
}

PlatformLookup lookUpPlatform(Platform& platform, const std::string& moduleName) {
    static const char* const kAppPaths[] = {
        "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessera51.exe",
        "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\tessera5.exe",
    };
    static const char* const kOpenViewModules[] = {"EthernetLike", "IFMib", "MIB",
                                                   "Bridge",       "VLan",  "Rmon"};
    PlatformLookup result;
    try {
        // Either App Paths key being present ends the lookup with an empty result: no message.
        for (const char* key : kAppPaths)
            if (platform.registryKeyExists(QString::fromLatin1(key)))
                return result;
        const QString openView = QStringLiteral("\\SOFTWARE\\Hewlett-Packard\\OpenView");
        if (!platform.registryKeyExists(openView)) {
            result.statusMessage = QStringLiteral("No Path!");
            return result;
        }
        const QString ovPath = platform.registryValue(openView, "OV_PATH").value_or(QString());
        if (ovPath.isEmpty()) {
            result.statusMessage = QStringLiteral("OpenView : File Path Error!");
            return result;
        }
        // Only these six module names get a program path.
        for (const char* m : kOpenViewModules)
            if (moduleName == m)
                result.openViewProgram = ovPath + "/norvane_ems/" + kModelFolderName + "/" +
                                         QString::fromStdString(moduleName) + ".EXE";
    } catch (const std::exception&) {
        // The lookup only reports; a registry failure reports nothing.
    }
    return result;
}

void launchModule(const std::string& viewSwitch, int version2Flag, const NvCommandLine& startup,
                  std::uint8_t sessionVersion, const std::function<void(const QString&)>& status) {
    const ModuleCommand c = buildModuleCommand(viewSwitch, version2Flag, startup, sessionVersion);
    const PlatformLookup found = lookUpPlatform(platform(), c.program);
    // The status callback is called only when there is a message and a callback.
    if (!found.statusMessage.isEmpty() && status)
        status(found.statusMessage);
    QStringList args;
    for (const auto& a : c.arguments)
        args << QString::fromLocal8Bit(a);
    // The arguments are converted with the local 8-bit encoding, like the program name.
    platform().startDetached(QString::fromLocal8Bit(c.program), args);
}

// Starts the platform's module programs (standard-MIB views) with a view
// switch and the credentials the manager was started with.
#pragma once

#include "core/NvCommandLine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Platform;

// Set before the main window exists; names the model's folder of the
// platform's module programs.
extern const char* const kModelFolderName;

struct ModuleCommand {
    std::string program;
    std::vector<std::string> arguments;
    // The whole command line as one text, blank-separated, without quoting.
    std::string commandLine() const;
};

// "/TMIB_IFTable" -> "MIB"; empty when the switch has no "_".
std::string moduleNameOf(const std::string& viewSwitch);

// The module program's command line. The module programs take the
// credentials on their command line: this is the one place where the
// communities and pass phrases leave the process.
ModuleCommand buildModuleCommand(const std::string& viewSwitch, int version2Flag,
                                 const NvCommandLine& startup, std::uint8_t sessionVersion);

struct PlatformLookup {
    QString statusMessage;   // for the status bar; empty when there is none
    QString openViewProgram; // where the OpenView install keeps the program, if known
};

// Looks for the management platform in the registry. Reports only: the
// program is started by its bare name whatever is found.
PlatformLookup lookUpPlatform(Platform& platform, const std::string& moduleName);

// Lookup, then start without waiting; a failure to start is ignored.
void launchModule(const std::string& viewSwitch, int version2Flag, const NvCommandLine& startup,
                  std::uint8_t sessionVersion, const std::function<void(const QString&)>& status);

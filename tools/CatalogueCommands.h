// kxctl's catalogue commands: "list" prints the menus' generic commands,
// "show" reads what one command's window would show and prints it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CatalogueCommandError {
    std::string text; // a usage error: exit status 2
};

struct CatalogueEntry;

// The arguments of show: "Menu > Sub > Item" [--csv] [--instance TEXT].
struct ShowArguments {
    const CatalogueEntry* entry = nullptr;
    std::string instance = "1.1"; // one-row lists: the first port's first medium
    bool csv = false;
};
ShowArguments parseShowArguments(const std::vector<std::string>& args);

// list: one line per generic command: menu path, layout, visible or hidden.
int runCatalogueList(const std::vector<std::string>& args);

// show "Menu > Sub > Item" [--csv] [--instance TEXT]: reads the command's
// lists with its own descriptor tables and prints a scalar group as
// label<TAB>value lines and a table as a header line of the shown columns
// and one line per row (tab-separated, or CSV); pages follow one another
// under their titles. Failures are raised as NvException.
int runCatalogueShow(const std::vector<std::string>& args, std::int32_t timeout,
                     std::int32_t retries);

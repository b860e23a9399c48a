/*
 * Joins the per-menu command lists into one catalogue, built on first use, and finds entries by
 * exact path.
 */
#include "app/catalogue/Catalogue.h"

#include <array>
#include <vector>

namespace {

const std::vector<CatalogueEntry>& allEntries() {
    // A function-local static, so globals in other files can search it during their own
    // initialization.
    static const std::vector<CatalogueEntry> all = [] {
        const std::array menus = {
            basicConfigurationCommands(),
            rmonCommands(),
            bridgeCommands(),
            vlanCommands(),
            snmpV3Commands(),
            securityManagementCommands(),
            layer2ManagementCommands(),
            layer3ManagementCommands(),
            singleIpCommands(),
            portPopupCommands(),
        };
        std::vector<CatalogueEntry> v;
        for (const auto& menu : menus)
            v.insert(v.end(), menu.begin(), menu.end());
        return v;
    }();
    return all;
}

} // namespace

std::span<const CatalogueEntry> catalogueEntries() {
    return allEntries();
}

const CatalogueEntry* findCatalogueEntry(std::string_view path) {
    for (const CatalogueEntry& e : allEntries())
        if (path == e.path)
            return &e;
    return nullptr;
}

int listCount(const GenericCommand& command) {
    int n = 0;
    // Counts lists up to the first with a null table; a null lists pointer gives 0.
    while (command.lists && command.lists[n].table)
        ++n;
    return n;
}

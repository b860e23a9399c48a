/*
 * Joins every menu's command table into one list and answers questions about it: lookup by path,
 * list counts, whether a command needs SNMPv2c, a scoped switch of the session version, and a
 * window caption taken from the path.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/MenuTable.h"
#include "core/NvSession.h"

#include <array>
#include <vector>

namespace {

const std::vector<CatalogueEntry>& allEntries() {
    // Built once, on first use, and never changed afterwards, so pointers from findCatalogueEntry
    // and spans from catalogueEntries stay valid. The order follows the menus array, with the port
    // pop-up last.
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
    // A linear, case-sensitive, exact match; with duplicate paths the first one wins. A trailing
    // blank, as in "IGMP Information ", must be given.
    for (const CatalogueEntry& e : allEntries())
        if (path == e.path)
            return &e;
    return nullptr;
}

int listCount(const GenericCommand& command) {
    int n = 0;
    while (command.lists && command.lists[n].table)
        ++n;
    return n;
}

bool talksV2cWhileOpen(const GenericCommand& command) {
    for (const GenericListSpec* list = command.lists; list && list->table; ++list)
        for (const NvSNMPVarDesc* d = list->table; d->oid; ++d)
            if (d->syntax == SYNTAX_COUNTER64)
                return true;
    return false;
}

SessionVersionFor::SessionVersionFor(const GenericCommand& command)
    : saved_(sessionSecurity.version) {
    // Only SNMPv1 is raised. The destructor writes saved_ back in every case, whether or not the
    // version changed.
    if (saved_ == snmpVersion::V1 && talksV2cWhileOpen(command))
        sessionSecurity.version = snmpVersion::V2c;
}

SessionVersionFor::~SessionVersionFor() {
    sessionSecurity.version = saved_;
}

std::string designedCaption(const CatalogueEntry& entry) {
    const std::string_view path = entry.path;
    const std::string_view separator = kMenuPathSeparator;
    const std::size_t at = path.rfind(separator);
    std::string_view caption =
        at == std::string_view::npos ? path : path.substr(at + separator.size());
    const std::size_t first = caption.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // The caption has at least one non-blank here, so find_last_not_of cannot return npos; for
    // example, "IGMP Information " becomes "IGMP Information".
    caption = caption.substr(first, caption.find_last_not_of(' ') - first + 1);
    return std::string(caption);
}

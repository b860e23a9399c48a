// The menus' generic commands as static data, one source file per menu: per
// command its menu path, whether the running program shows it, its extra
// step, and the description its window is built from. Commands are generated
// from these records; none has a handler of its own. Free of Qt Widgets, so
// that the command-line tool reads the same tables.
#pragma once

#include "core/GenericCommand.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Row status values written to add and to delete a row.
inline constexpr const char* kRowStatusCreate = "createAndGo";
inline constexpr const char* kRowStatusDestroy = "destroy";

// Extra steps of a few commands around their window.
enum class CommandExtra : std::uint8_t {
    None,
    Dot1xMenuState,       // the 802.1X menu state is evaluated again after closing
    RmonMenuStateOnClose, // the RMON menu state is evaluated again on close
};

struct CatalogueEntry {
    const char* path; // menu captions joined by " > "; pop-up items under "PortInfoPopupMenu"
    bool hidden;      // not reachable from the menus of the running program
    CommandExtra extra;
    GenericCommand command;
};

// Every generic command in menu order, the port pop-up's last.
std::span<const CatalogueEntry> catalogueEntries();

// A command by its menu path; nullptr when there is none.
const CatalogueEntry* findCatalogueEntry(std::string_view path);

// Number of lists of a command (its list table ends with a null table).
int listCount(const GenericCommand& command);

// An SNMPv1 session talks SNMPv2c while the window is open when its lists
// hold a 64-bit counter, which SNMPv1 cannot carry.
bool talksV2cWhileOpen(const GenericCommand& command);

// Switches an SNMPv1 session to SNMPv2c for its life where the command talks
// SNMPv2c, and restores the version. Requests copy the session records when
// they are made, so the window's requests take it.
class SessionVersionFor {
public:
    explicit SessionVersionFor(const GenericCommand& command);
    ~SessionVersionFor();
    SessionVersionFor(const SessionVersionFor&) = delete;
    SessionVersionFor& operator=(const SessionVersionFor&) = delete;

private:
    std::uint8_t saved_;
};

// The caption of a command's window when it has no title: its menu caption
// without surrounding blanks.
std::string designedCaption(const CatalogueEntry& entry);

// The menus' parts of the catalogue.
std::span<const CatalogueEntry> basicConfigurationCommands();
std::span<const CatalogueEntry> rmonCommands();
std::span<const CatalogueEntry> bridgeCommands();
std::span<const CatalogueEntry> vlanCommands();
std::span<const CatalogueEntry> snmpV3Commands();
std::span<const CatalogueEntry> securityManagementCommands();
std::span<const CatalogueEntry> layer2ManagementCommands();
std::span<const CatalogueEntry> layer3ManagementCommands();
std::span<const CatalogueEntry> singleIpCommands();
std::span<const CatalogueEntry> portPopupCommands();

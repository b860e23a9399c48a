// The generic commands of the menus as static data: per command its variable
// lists (descriptor table, list kind, index count, row status, field
// formats), its window title and its size adjustment. The windows are built
// from these records; no command has a handler of its own. Free of Qt, so
// that the command-line tool reads the same tables.
#pragma once

#include "snmp/NvSNMPVarList.h"

#include <cstdint>
#include <span>
#include <string_view>

// A field format of one variable, by its index in the list.
struct NvFieldFormatEntry {
    int index;
    const char* format;
};

// One variable list of a command: the whole window, or one page of it.
struct GenericPage {
    const char* title; // page title; nullptr when the command has one list
    const NvSNMPVarDesc* table;
    std::uint8_t kind; // SVT_SV, MVT_SV, MVT_FMV or MVT_UMV
    std::int32_t keyCount;
    // Index of the RowStatus variable when rows can be added ("createAndGo")
    // and deleted ("destroy"); -1 when rows can only be read and edited.
    int rowStatus;
    std::span<const NvFieldFormatEntry> formats;
};

// Row status values written to add and to delete a row.
constexpr const char* kRowStatusCreate = "createAndGo";
constexpr const char* kRowStatusDestroy = "destroy";

// One size step applied after the layout. A scaled amount is multiplied by
// the screen's scale factor and truncated towards zero.
struct SizeStep {
    enum Mode : std::uint8_t { Keep, Set, Add };
    Mode mode = Keep;
    int amount = 0;
    bool scaled = false;

    // The new size given the current one and the scale factor.
    int apply(int current, double scaleFactor) const;
};

struct GenericLayout {
    SizeStep width;
    SizeStep height;
    SizeStep valueColumn; // width of the edit fields
    bool hideEditButton = false;
};

// Extra steps of a few commands around their window.
enum class CommandExtra : std::uint8_t {
    None,
    SessionV2c,           // an SNMPv1 session talks SNMPv2c while the window is open
    Dot1xMenuState,       // the 802.1X menu state is evaluated again after closing
    RmonMenuStateOnClose, // the RMON menu state is evaluated again on close
};

struct GenericCommand {
    const char* path;  // menu captions joined by " > "
    const char* title; // ends in ": "; nullptr keeps the window's designed caption
    bool hidden;       // not reachable from the menus of the running program
    bool paged;        // each list is a page with a title
    std::span<const GenericPage> pages;
    GenericLayout layout;
    CommandExtra extra;
};

// Every generic command in menu order, the port pop-up's last.
std::span<const GenericCommand> genericCommands();

// A command by its menu path; nullptr when there is none.
const GenericCommand* findGenericCommand(std::string_view path);

// The menus' parts of the catalogue, one source file each.
std::span<const GenericCommand> basicConfigurationCommands();
std::span<const GenericCommand> rmonCommands();
std::span<const GenericCommand> bridgeCommands();
std::span<const GenericCommand> vlanCommands();
std::span<const GenericCommand> snmpV3Commands();
std::span<const GenericCommand> securityManagementCommands();
std::span<const GenericCommand> layer2ManagementCommands();
std::span<const GenericCommand> layer3ManagementCommands();
std::span<const GenericCommand> singleIpCommands();
std::span<const GenericCommand> portPopupCommands();

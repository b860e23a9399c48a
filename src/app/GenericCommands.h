// The menus' generic commands, generated from the catalogue's records: each
// menu item of a generic command runs its record's window, with the record's
// extra step around it.
#pragma once

#include "catalogue/Catalogue.h"
#include "gui/panels/GenericWindow.h"

#include <functional>

class MenuCatalogue;

// What the extra steps of a few commands evaluate again (the main window's
// menu states); empty functions are skipped.
struct GenericCommandHooks {
    std::function<void()> rmonMenuState;  // after "RMON Control" closes
    std::function<void()> dot1xMenuState; // after "802.1X" > "Configuration" closes
};

// Runs one command: builds its window, shows it modally and frees it, with
// the entry's extra step. `options.instance` addresses one-row lists.
void runCatalogueCommand(const CatalogueEntry& entry, const GenericCommandHooks& hooks,
                         const GenericRunOptions& options = {});

// Attaches every command of the main menu to its item. The port pop-up's
// commands are the port pop-up's own: they address the port they were
// opened on.
void attachGenericCommands(MenuCatalogue& menus, const GenericCommandHooks& hooks);

// Generic menu commands that show the three kinds of generic window: a scalar
// editor, a table with rows added and deleted, and pages.
#pragma once

#include "panels/GenericCommand.h"

class MenuCatalogue;

extern const GenericCommand cmdDeviceInformation;
extern const GenericCommand cmdTargetAddressTable;
extern const GenericCommand cmdRip2;

// Attaches them to their menu items.
void attachTellingCommands(MenuCatalogue& menus);

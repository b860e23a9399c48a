/*
 * Binds three global command references to catalogue entries, looked up by exact path while
 * globals are initialized.
 */
#include "app/TellingCommands.h"

#include "catalogue/Catalogue.h"
#include "core/NvErrors.h"

namespace {

const GenericCommand& command(const char* path) {
    const CatalogueEntry* e = findCatalogueEntry(path);
    // A path with no entry throws NvException here, before any window can use the reference.
    if (!e)
        throw NvException(std::string("no generic command at ") + path, -1);
    return e->command;
}

} // namespace

const GenericCommand& cmdDeviceInformation =
    command("Basic Configuration > Device Management > Device Information");
const GenericCommand& cmdTargetAddressTable =
    command("SNMP V3 > SNMP Target MIB > Target Address Table");
const GenericCommand& cmdRip2 = command("Layer 3 Management > RIP2 (RFC1724)");

// The commands that show the three kinds of generic window (a scalar
// editor, a table whose rows are added and deleted, pages), taken from the
// catalogue.
#pragma once

#include "core/GenericCommand.h"

extern const GenericCommand& cmdDeviceInformation;
extern const GenericCommand& cmdTargetAddressTable;
extern const GenericCommand& cmdRip2;

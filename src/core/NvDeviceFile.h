// The per-device file as the connect dialog writes it, and the switches that
// start the session it describes. Secrets never go into the file: they reach
// the session in-process, as switches that are never parsed from text.
#pragma once

#include "core/NvCommandLine.h"
#include "core/NvSession.h"

#include <string>
#include <vector>

// A session as the operator describes it.
struct NvConnection {
    std::string address;
    NvSNMPDevice device; // the port; the address is above
    NvSNMPScope scope;
    NvSNMPSecurity security;
};

// An address that may name a device and its file: host names, IPv4 and IPv6
// texts, nothing that could reach another folder.
bool isDeviceAddress(const std::string& address);

// What is wrong with `c` for the file, or "" when nothing: the address, and
// control characters in the texts the file keeps. Never names a secret.
std::string connectionProblem(const NvConnection& c);

// The file's text for `c` from its present text (empty for a new file): the
// keys of "Program Information" replaced or added in place, other keys and
// sections kept, and the pass phrase keys removed, since a pass phrase left
// there would be read again over the one the switches give.
std::string deviceFileText(const std::string& present, const NvConnection& c);

// Writes `folder` + address + ".cfg" (the folder is created when missing) by
// replacing it whole; false with `error` set when it cannot be written.
bool writeDeviceFile(const std::string& folder, const NvConnection& c, std::string* error);

// The device's file read as start-up reads it (NvConversionError for a
// number that is not one). Communities are not in the file and stay empty.
NvConnection readDeviceFile(const std::string& folder, const std::string& address);

// The addresses of the per-device files in `folder` (empty: the working
// folder), sorted.
std::vector<std::string> knownDevices(const std::string& folder);

// The switches that start the session `c` describes, for
// NvCommandLine::apply: the address first (the file is looked for by it),
// then the version and the rest. An empty secret gives no switch, so the
// session's default stands.
std::vector<NvSwitch> connectionSwitches(const NvConnection& c);

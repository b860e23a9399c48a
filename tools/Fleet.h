// kxctl across many devices: the hosts file, each device's session records,
// and a run that reads a bounded number of devices at once and reports each
// device that fails without stopping the others.
#pragma once

#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FleetDevice {
    std::string address;
    std::uint16_t port = 161;
    std::string label; // the address, with ":port" when not 161
};

// One device a line: "address" or "address:port" ("[v6]:port"); "#" starts a
// comment. Raises FleetError for an unreadable file or a bad line.
std::vector<FleetDevice> readHostsFile(const std::string& path);

struct FleetError {
    std::string text;
};

// The records of one device; installed before its requests are made.
struct SessionRecords {
    NvSNMPDevice device;
    NvSNMPScope scope;
    NvSNMPSecurity security;

    static SessionRecords current();
    void install() const;
};

// Runs `start` for every device, at most `parallel` devices at once; a
// device is over when its `done` has been called. Progress goes to stderr
// when it is a terminal, failures to stderr as "DEVICE: CODE MESSAGE".
// Returns whether every device succeeded.
using FleetDone = std::function<void(const NvSNMPError& error)>;
bool runFleet(const std::vector<FleetDevice>& devices, int parallel,
              const std::function<void(std::size_t device, FleetDone done)>& start);

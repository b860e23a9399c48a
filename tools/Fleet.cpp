/*
 * Parses a hosts file into devices with printable labels, saves and restores the three global
 * session records so each device can be read with its own settings, and runs work over many
 * devices with bounded concurrency on the shared event processor. runFleet passes each device
 * index and a completion callback to the caller's start function. Each completion frees a slot and
 * starts the next waiting device, so at most `parallel` are in flight. The run returns only once
 * every device has reported.
 */
#include "Fleet.h"

#include <climits>
#include <cstdio>
#include <fstream>
#include <unistd.h>

// Line numbers count from 1 for error messages. Text after '#' is dropped and spaces, tabs and CR
// are trimmed, so blank and comment-only lines are skipped.
std::vector<FleetDevice> readHostsFile(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw FleetError{"cannot read the hosts file " + path};
    std::vector<FleetDevice> devices;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            continue;
        line = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        FleetDevice d;
        std::string port;
        if (line.front() == '[') { // [v6 address]:port
            const auto close = line.find(']');
            if (close == std::string::npos)
                throw FleetError{path + ":" + std::to_string(number) + ": no ]"};
            d.address = line.substr(1, close - 1);
            if (close + 1 < line.size()) {
                if (line[close + 1] != ':')
                    throw FleetError{path + ":" + std::to_string(number) + ": bad address"};
                port = line.substr(close + 2);
            }
        } else if (line.find(':') == line.rfind(':') && line.find(':') != std::string::npos) {
            d.address = line.substr(0, line.find(':'));
            port = line.substr(line.find(':') + 1);
        } else {
            d.address = line; // a name, IPv4, or IPv6 without a port
        }
        if (!port.empty()) {
            char* end = nullptr;
            const long p = std::strtol(port.c_str(), &end, 10);
            // strtol must consume the whole port text, so "16a", "0" and "70000" are all rejected.
            // "[::1]:" leaves the port empty and keeps 161.
            if (*end || p < 1 || p > 65535)
                throw FleetError{path + ":" + std::to_string(number) + ": bad port " + port};
            d.port = static_cast<std::uint16_t>(p);
        }
        if (d.address.empty() || d.address.find_first_of(" \t") != std::string::npos)
            throw FleetError{path + ":" + std::to_string(number) + ": bad address"};
        const bool v6 = d.address.find(':') != std::string::npos;
        d.label = d.port == 161 ? d.address
                  : v6          ? "[" + d.address + "]:" + std::to_string(d.port)
                                : d.address + ":" + std::to_string(d.port);
        devices.push_back(std::move(d));
    }
    return devices;
}

// Copies the globals, so a later install() restores exactly this set and later requests use it.
SessionRecords SessionRecords::current() {
    return {sessionDevice, sessionScope, sessionSecurity};
}

void SessionRecords::install() const {
    sessionDevice = device;
    sessionScope = scope;
    sessionSecurity = security;
}

bool runFleet(const std::vector<FleetDevice>& devices, int parallel,
              const std::function<void(std::size_t device, FleetDone done)>& start) {
    // The progress counter and line clearing are used only when stderr is a terminal.
    const bool progress = ::isatty(STDERR_FILENO) == 1;
    std::size_t next = 0, over = 0, failed = 0;
    int running = 0;
    bool starting = false;
    // If start calls done synchronously, done calls fill again while this loop is running. The
    // guard returns early, and the outer loop picks up the freed slot because running was already
    // decremented.
    std::function<void()> fill = [&] {
        // A device that ends inside its own start must not recurse here.
        if (starting)
            return;
        starting = true;
        while (running < parallel && next < devices.size()) {
            const std::size_t i = next++;
            ++running;
            // Shared per device so the callback can be copied. A second call of the same done is
            // ignored and does not count the device twice.
            auto ended = std::make_shared<bool>(false);
            start(i, [&, i, ended](const NvSNMPError& error) {
                if (*ended)
                    return;
                *ended = true;
                --running;
                ++over;
                if (error.code != 0) {
                    ++failed;
                    // "\r\033[K" clears the progress line first, so the failure line is not
                    // appended to it.
                    std::fprintf(stderr, "%s%s: %d %s\n", progress ? "\r\033[K" : "",
                                 devices[i].label.c_str(), error.code, error.message.c_str());
                }
                if (progress)
                    std::fprintf(stderr, "\r%zu/%zu devices", over, devices.size());
                fill();
            });
        }
        starting = false;
    };
    fill();
    // Waits repeatedly until every device is over. With no devices the loop never runs.
    while (over < devices.size())
        eventProcessor.waitUntil([&] { return over == devices.size(); }, INT_MAX / 2);
    if (progress)
        std::fputs("\r\033[K", stderr);
    // An empty hosts list counts as success.
    return failed == 0;
}

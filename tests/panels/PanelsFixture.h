// Common set-up of the generic-window tests: a session pointed at an agent,
// a recording platform, and small helpers to wait, read the agent and drive
// modal dialogs.
#pragma once

#include "EventWait.h"
#include "KxSimAgent.h"
#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kxtest {

// Runs `drive` once a modal window is up (a dialog's exec), from a timer
// event, so that the window's own posted messages keep flowing while it waits.
inline void whenModal(std::function<void()> drive) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, drive = std::move(drive)] {
        if (!QApplication::activeModalWidget())
            return;
        poll->stop();
        drive();
        poll->deleteLater();
    });
    poll->start();
}

// Points the session records at an agent on 127.0.0.1 (SNMPv2c).
inline void useAgent(int port, const std::string& read = "tansel",
                     const std::string& write = "grovent") {
    sessionDevice = {};
    sessionScope = {};
    sessionSecurity = {};
    sessionDevice.address = "127.0.0.1";
    sessionDevice.port = static_cast<std::uint16_t>(port);
    sessionSecurity.version = 1;
    sessionSecurity.readCommunity = read;
    sessionSecurity.writeCommunity = write;
}

// The value of one instance as net-snmp's snmpget prints it (-Oqv).
inline std::string agentValue(const KxSimAgent& sim, const std::string& oid) {
    std::string out;
    sim.tool("snmpget", {"-v2c", "-c", "tansel", "-Oqv"}, {oid}, &out);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    // The tools may note their state folder on a line of its own first.
    const auto lastLine = out.rfind('\n');
    return lastLine == std::string::npos ? out : out.substr(lastLine + 1);
}

inline std::string walkText(const KxSimAgent& sim, const std::string& oid) {
    std::string out;
    sim.tool("snmpwalk", {"-v2c", "-c", "tansel", "-On"}, {oid}, &out);
    return out;
}

} // namespace kxtest

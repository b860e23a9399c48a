// Test support for windows: running the event loop until something is done.
#pragma once

#include "gui/binding/NvSNMPRequest2Controls.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace kxtest {

// Processes events until `done` holds or `ms` have passed; returns `done()`.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Waits (bounded) until the binding has no request under way, then lets the
// events its last answer posted run; true when it is idle.
inline bool settle(const NvSNMPRequest2Controls& binding, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (binding.busy && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    return !binding.busy;
}

} // namespace kxtest

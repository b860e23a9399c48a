// The port trunk, mirror and security window tests: the stack the windows
// are opened on.
#pragma once

#include "FeatureFixture.h"

namespace kxtest {

class PortsFixture : public FeatureFixture {
protected:
    // kx-sim's mixed stack (units 1 KX-7180 and 2 KX-7140 among others), as
    // discovery hands it to a window.
    FeatureContext stackContext() {
        restartSim({}, "stack-mixed");
        FeatureContext ctx = context();
        ctx.stacked = true;
        ctx.units = {{.id = "1", .model = "KX-7180"},
                     {.id = "2", .model = "KX-7140"},
                     {.id = "3", .model = "KX-5140E"},
                     {.id = "4", .model = "NOT_EXIST"},
                     {.id = "5", .model = "KX-7110F"}};
        return ctx;
    }
};

} // namespace kxtest

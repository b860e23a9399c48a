// Helpers of the port trunk, mirror and security window tests: port lists as
// the agent prints them, the ticked boxes of a selector, and the stacks the
// windows are opened on.
#pragma once

#include "FeatureFixture.h"

#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace kxtest {

class PortsFixture : public FeatureFixture {
protected:
    // A port list of `octets` octets with the stack-wide ports `ports` set, as
    // upper-case hex digits.
    static std::string listHex(int octets, const std::set<int>& ports) {
        std::vector<int> bytes(static_cast<std::size_t>(octets), 0);
        for (int n : ports)
            bytes[static_cast<std::size_t>(n - 1) / 8] |= 0x80 >> ((n - 1) % 8);
        std::string out;
        char buf[3];
        for (int b : bytes) {
            std::snprintf(buf, sizeof buf, "%02X", b);
            out += buf;
        }
        return out;
    }
    // The ticked boxes of a selector, as stack-wide port numbers.
    static std::set<int> ticked(const TStackingPortUitForm* selector) {
        std::set<int> out;
        for (int k = 0; k < selector->checkBoxes.size(); ++k)
            if (selector->checkBoxes[k]->isChecked())
                out.insert(k + 1);
        return out;
    }
    static void tick(TStackingPortUitForm* selector, const std::set<int>& ports, bool on = true) {
        for (int n : ports)
            selector->checkBoxes[n - 1]->setChecked(on);
    }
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

// What the multicast and forwarding window tests share: the window's context
// for a kx-sim profile (a stack of units or one stand-alone switch), the
// ticked boxes of a port selector in box order, and the text of a window's
// message area.
#pragma once

#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace kxtest {

// A profile the windows are opened on, and the length of its port lists.
struct Stack {
    const char* profile;
    bool stacked;
    int octets;
};
inline constexpr Stack kStacks[] = {{"stack-mixed", true, 96}, {"standalone", false, 8}};

class MulticastFixture : public FeatureFixture {
protected:
    // kx-sim with `profile` (and faults), and the context a main window
    // discovering it would give.
    FeatureContext openOn(const Stack& stack, std::vector<std::string> faults = {}) {
        restartSim(std::move(faults), stack.profile);
        FeatureContext ctx = context();
        ctx.stacked = stack.stacked;
        if (stack.stacked)
            ctx.units = {{.id = "1", .model = "KX-7180"},
                         {.id = "2", .model = "KX-7140"},
                         {.id = "3", .model = "KX-5140E"},
                         {.id = "5", .model = "KX-7110F"}};
        else
            ctx.units = {{.id = "1", .model = "KX-7180"}};
        return ctx;
    }

    // The ticked boxes of a selector, in box order (port n is box n - 1).
    static std::vector<int> tickedBoxes(const TStackingPortUitForm& selector) {
        std::vector<int> out;
        for (int n : ticked(&selector))
            out.push_back(n - 1);
        return out;
    }

    static QString messages(const TListFeatureForm& form) {
        if (form.Memo1)
            return form.Memo1->toPlainText();
        return form.StatusBar1->currentMessage();
    }
};

} // namespace kxtest

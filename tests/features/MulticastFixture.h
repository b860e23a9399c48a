// What the multicast and forwarding window tests share: the window's context
// for a kx-sim profile (a stack of units or one stand-alone switch), the
// ticked boxes of a port selector, and the text of a window's message area.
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

    static std::vector<int> ticked(const TStackingPortUitForm& selector) {
        std::vector<int> out;
        for (int k = 0; k < selector.checkBoxes.size(); ++k)
            if (selector.checkBoxes[k]->isChecked())
                out.push_back(k);
        return out;
    }

    // Selects the first row whose cells hold the texts (by variable).
    static void select(TListFeatureForm& form, const std::vector<std::pair<int, QString>>& cells) {
        const int row = form.table().findRow(cells);
        ASSERT_GE(row, 0) << cells.front().second.toStdString();
        form.ListView1->clearSelection();
        form.ListView1->topLevelItem(row)->setSelected(true);
    }

    static QString messages(const TListFeatureForm& form) {
        if (form.Memo1)
            return form.Memo1->toPlainText();
        return form.StatusBar1->currentMessage();
    }

    // An empty port list of `octets` with the stack-wide ports `ports` set,
    // as hex digits.
    static std::string portHex(int octets, const std::vector<int>& ports) {
        std::vector<unsigned> bytes(octets, 0);
        for (int n : ports)
            if ((n - 1) / 8 < octets)
                bytes[(n - 1) / 8] |= 0x80u >> ((n - 1) % 8);
        std::string hex;
        for (unsigned b : bytes) {
            const char* digits = "0123456789ABCDEF";
            hex += digits[b >> 4];
            hex += digits[b & 15];
        }
        return hex;
    }
};

} // namespace kxtest

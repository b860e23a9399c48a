// Test support for port selectors: which of a selector's boxes show, as
// stack-wide bit indexes (port n of the stack is box n - 1).
#pragma once

#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>

#include <vector>

namespace kxtest {

// The boxes a selector shows.
inline std::vector<int> shownBoxes(const TStackingPortUitForm& selector) {
    std::vector<int> shown;
    for (int k = 0; k < selector.checkBoxes.size(); ++k)
        if (!selector.checkBoxes[k]->isHidden())
            shown.push_back(k);
    return shown;
}

// The indexes first to last.
inline std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int k = first; k <= last; ++k)
        out.push_back(k);
    return out;
}

} // namespace kxtest

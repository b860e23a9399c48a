// Port selectors bound to port-list variables. Each selector is filled from
// the stack the window was opened on: on a stack a page per unit 1 to 12, the
// tabs and the boxes of the units present shown (as many boxes as the unit's
// model has ports); stand-alone one page without a tab. Its boxes are bound to
// the variable's bits 0-767 on a stack, 0-63 stand-alone, so the boxes of
// absent units and ports stay hidden and keep their bits.
#pragma once

#include <QString>

#include <vector>

class NvSNMPRequest2Edits;
class QTabWidget;
class QWidget;
class TStackingPortUitForm;
struct FeatureContext;

class TPortListEditor {
public:
    explicit TPortListEditor(const FeatureContext& context);

    // A selector for `variable` of `binding`, made in `parent` (the caller
    // places it). `wholeStack`: the stack's 768 bits whatever the mode (the
    // forwarding windows). `variable` -1: a selector bound to nothing.
    TStackingPortUitForm* add(QWidget* parent, NvSNMPRequest2Edits& binding, int variable,
                              bool wholeStack = false);

    // A page control `PageControl1` in `parent` with one tab per port list,
    // each holding the selector of its variable (as add).
    struct Page {
        QString caption;
        int variable;
    };
    QTabWidget* addPages(QWidget* parent, NvSNMPRequest2Edits& binding,
                         const std::vector<Page>& pages, bool wholeStack = false);

    const std::vector<TStackingPortUitForm*>& selectors() const { return selectors_; }
    // Unticks every box of every selector.
    void clearAll();

private:
    void fill(TStackingPortUitForm& selector, bool wholeStack) const;

    const FeatureContext& context_;
    std::vector<TStackingPortUitForm*> selectors_;
};

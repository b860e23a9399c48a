/*
 * Builds port selector forms, fills their unit pages from the session's stack state and binds
 * their check boxes to one port-list variable each. add makes and binds a single selector,
 * addPages wraps one selector per variable in tabs, and clearAll unticks every selector made so
 * far. The editor holds a reference to the context, so it must not outlive the FeatureContext it
 * was made from.
 */
#include "gui/features/common/PortListEditor.h"

#include "core/NvPortList.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/FeatureForm.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int kBoxesPerRow = 12;
// A stand-alone switch whose model discovery did not tell.
constexpr const char* kStandaloneModel = "KX-7180";
} // namespace

TPortListEditor::TPortListEditor(const FeatureContext& context) : context_(context) {}

TStackingPortUitForm* TPortListEditor::add(QWidget* parent, NvSNMPRequest2Edits& binding,
                                           int variable, bool wholeStack) {
    auto* selector = new TStackingPortUitForm(parent);
    // Qt::Widget turns the form into a child widget, so it can sit inside a page or a layout.
    selector->setWindowFlags(Qt::Widget);
    fill(*selector, wholeStack);
    // All bits are bound whenever the boxes can reach beyond unit 1: on a stack, or for a
    // whole-stack selector.
    const bool allBits = context_.stacked || wholeStack;
    if (variable >= 0)
        binding.bindCheckBoxList(
            variable, nvports::bitList(allBits),
            std::vector<QCheckBox*>(selector->checkBoxes.begin(), selector->checkBoxes.end()));
    selectors_.push_back(selector);
    return selector;
}

QTabWidget* TPortListEditor::addPages(QWidget* parent, NvSNMPRequest2Edits& binding,
                                      const std::vector<Page>& pages, bool wholeStack) {
    auto* control = designed<QTabWidget>("PageControl1", parent);
    for (const Page& page : pages) {
        auto* sheet = new QWidget(control);
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(add(sheet, binding, page.variable, wholeStack));
        control->addTab(sheet, page.caption);
    }
    return control;
}

void TPortListEditor::fill(TStackingPortUitForm& selector, bool wholeStack) const {
    selector.setStacked(context_.stacked);
    // Unit u's boxes start at port (u - 1) * kPortsPerUnit + 1, so unit 1 starts at 1 and unit 2
    // starts right after the last port of unit 1.
    const int pages = context_.stacked || wholeStack ? nvports::kStackUnits : 1;
    for (int u = 1; u <= pages; ++u)
        selector.addUnitPage(QStringLiteral("Unit%1").arg(u), (u - 1) * nvports::kPortsPerUnit + 1,
                             nvports::kPortsPerUnit, kBoxesPerRow, false);
    if (context_.stacked) {
        for (const StackUnit& unit : context_.units)
            selector.showUnit(unit.id, unit.model, 0, TStackingPortUitForm::portCount(unit.model));
        return;
    }
    // Stand-alone: unit 1, with the ports of its own model when discovery
    // read it.
    const QString model = context_.units.empty() ? QString::fromLatin1(kStandaloneModel)
                                                 : context_.units.front().model;
    selector.showUnit(QStringLiteral("1"), model, 1, TStackingPortUitForm::portCount(model));
}

void TPortListEditor::clearAll() {
    for (TStackingPortUitForm* selector : selectors_)
        selector->clearAll();
}

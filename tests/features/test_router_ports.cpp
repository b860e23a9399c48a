// The IGMP and MLD snooping router-port windows against kx-sim, on a stack
// and on a stand-alone switch: a chosen VLAN's three lists on their tabs, the
// static and forbidden lists written back exactly as ticked (units other
// than the first too) with the agent's list length, a read that leaves no
// port ticked, and a refused write that leaves the window usable.
#include "MulticastFixture.h"

#include "gui/features/common/TableController.h"
#include "gui/features/multicast/TIGMPRouterPortsForm.h"
#include "gui/features/multicast/TMLD_SnoopingRouterPortsForm.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Var = TRouterPortsForm::Var;

struct Window {
    const char* name;
    std::string table; // entry OID
    std::function<std::unique_ptr<TRouterPortsForm>(const FeatureContext&)> open;
    bool memo;
    // VLAN 10's lists in the profile, as stack-wide port numbers.
    std::vector<int> staticPorts, dynamicPorts, forbiddenPorts;
};

const Window kWindows[] = {
    {"IGMP",
     "1.3.6.1.4.1.99321.11.70.5.2.11.6.1",
     [](const FeatureContext& c) { return std::make_unique<TIGMPRouterPortsForm>(c); },
     true,
     {3, 7},
     {3},
     {4}},
    {"MLD",
     "1.3.6.1.4.1.99321.12.34.3.4.1",
     [](const FeatureContext& c) { return std::make_unique<TMLD_SnoopingRouterPortsForm>(c); },
     false,
     {5, 9},
     {5},
     {6}},
};

// The boxes of stack-wide ports, in box order.
std::vector<int> boxes(std::vector<int> ports) {
    std::sort(ports.begin(), ports.end());
    for (int& n : ports)
        --n;
    return ports;
}

class RouterPorts : public kxtest::MulticastFixture {};

} // namespace

TEST_F(RouterPorts, AChosenVlansListsAreWrittenBackAsTicked) {
    for (const Window& w : kWindows) {
        for (const kxtest::Stack& s : kxtest::kStacks) {
            SCOPED_TRACE(std::string(w.name) + " on " + s.profile);
            auto form = w.open(openOn(s));
            ASSERT_TRUE(settle(form->binding()));
            EXPECT_EQ(form->Memo1 != nullptr, w.memo);
            ASSERT_EQ(form->ListView1->topLevelItemCount(), walkCount(w.table + ".2"))
                << messages(*form).toStdString();
            ASSERT_EQ(form->PageControl1->count(), 3);
            EXPECT_EQ(form->PageControl1->tabText(0), "Static Ports");
            EXPECT_EQ(form->PageControl1->tabText(1), "Dynamic Ports");
            EXPECT_EQ(form->PageControl1->tabText(2), "Forbidden Ports");
            EXPECT_FALSE(form->SetButton->isEnabled());

            select(*form, {{Var::VlanId, "10"}});
            EXPECT_EQ(form->stVlanID->text(), "10");
            EXPECT_TRUE(form->SetButton->isEnabled());
            const auto& sel = form->ports().selectors();
            EXPECT_EQ(tickedBoxes(*sel[0]), boxes(w.staticPorts));
            EXPECT_EQ(tickedBoxes(*sel[1]), boxes(w.dynamicPorts));
            EXPECT_EQ(tickedBoxes(*sel[2]), boxes(w.forbiddenPorts));

            // Static: the first port out, port 8 of unit 1 in and, on the
            // stack, port 3 of unit 2; forbidden: port 10 of unit 1 added.
            sel[0]->checkBoxes[w.staticPorts[0] - 1]->setChecked(false);
            sel[0]->checkBoxes[7]->setChecked(true);
            std::vector<int> staticPorts = {w.staticPorts[1], 8};
            if (s.stacked) {
                sel[0]->checkBoxes[66]->setChecked(true);
                staticPorts.push_back(67);
            }
            sel[2]->checkBoxes[9]->setChecked(true);
            std::vector<int> forbidden = w.forbiddenPorts;
            forbidden.push_back(10);
            form->SetButton->click();
            EXPECT_EQ(agentHex(w.table + ".2.10"), listHex(s.octets, staticPorts));
            EXPECT_EQ(agentHex(w.table + ".4.10"), listHex(s.octets, forbidden));
            // The learnt list is the agent's own.
            EXPECT_EQ(agentHex(w.table + ".3.10"), listHex(s.octets, w.dynamicPorts));

            // Written and read again: nothing chosen, nothing ticked.
            ASSERT_TRUE(settle(form->binding()));
            EXPECT_FALSE(form->SetButton->isEnabled());
            EXPECT_TRUE(form->stVlanID->text().isEmpty());
            for (const auto* selector : sel)
                EXPECT_EQ(tickedBoxes(*selector), std::vector<int>{});

            // Read back: unit 2's port too.
            select(*form, {{Var::VlanId, "10"}});
            EXPECT_EQ(tickedBoxes(*sel[0]), boxes(staticPorts));
            EXPECT_EQ(tickedBoxes(*sel[2]), boxes(forbidden));
        }
    }
}

TEST_F(RouterPorts, AReadOrAClickBesideTheRowsUnticksEveryPort) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        auto form = w.open(openOn(kxtest::kStacks[0]));
        ASSERT_TRUE(settle(form->binding()));
        const auto& sel = form->ports().selectors();

        select(*form, {{Var::VlanId, "10"}});
        ASSERT_FALSE(tickedBoxes(*sel[0]).empty());
        form->ListView1->clearSelection();
        EXPECT_EQ(tickedBoxes(*sel[0]), std::vector<int>{});
        EXPECT_TRUE(form->stVlanID->text().isEmpty());
        EXPECT_FALSE(form->SetButton->isEnabled());

        select(*form, {{Var::VlanId, "10"}});
        form->GetButton->click();
        ASSERT_TRUE(settle(form->binding()));
        for (const auto* selector : sel)
            EXPECT_EQ(tickedBoxes(*selector), std::vector<int>{});
        EXPECT_EQ(form->ListView1->topLevelItemCount(), 2);
    }
}

TEST_F(RouterPorts, ARefusedWriteLeavesTheWindowUsable) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        auto form = w.open(openOn(kxtest::kStacks[1], {"--fail-set", w.table + "=commitFailed"}));
        ASSERT_TRUE(settle(form->binding()));
        const std::string before = agentHex(w.table + ".2.10");
        select(*form, {{Var::VlanId, "10"}});
        form->ports().selectors()[0]->checkBoxes[20]->setChecked(true);
        form->SetButton->click();
        EXPECT_TRUE(messages(*form).contains("Commit Failed!")) << messages(*form).toStdString();
        EXPECT_EQ(agentHex(w.table + ".2.10"), before);
        // The choice stays for another try, and the table reads again.
        EXPECT_TRUE(form->SetButton->isEnabled());
        EXPECT_TRUE(form->ports().selectors()[0]->checkBoxes[20]->isChecked());
        form->GetButton->click();
        ASSERT_TRUE(settle(form->binding()));
        EXPECT_EQ(form->ListView1->topLevelItemCount(), 2);
    }
}

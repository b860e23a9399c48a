// Port selectors bound to port lists: filled from the stack the window was
// opened on, and written back so that the agent's list holds exactly what
// was ticked, on units other than the first too.
#include "FeatureFixture.h"
#include "PortBoxes.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/PortListEditor.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

using kxtest::FeatureFixture;
using kxtest::range;
using kxtest::shownBoxes;

namespace {

const char* const kEgress = "1.3.6.1.2.1.17.7.1.4.3.1.2";

const NvSNMPVarDesc kVlanStatic[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYNTAX_UINTEGER, ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {kEgress, "Egress Ports", SYNTAX_OCTETSTR, ACCESS_READWRITE},
    {nullptr, nullptr, 0, 0},
};

} // namespace

class PortListEditor : public FeatureFixture {};

TEST_F(PortListEditor, FillsTheSelectorFromTheStack) {
    QWidget window;
    NvSNMPRequest2Edits binding(&window);
    binding.request.varList.assign(NvSNMPVarList(kVlanStatic, MVT_UMV, 1));

    // Two units of a stack: their pages and ports, the other tabs hidden.
    FeatureContext stack = context();
    stack.stacked = true;
    stack.units = {{.id = "1", .model = "KX-7180"}, {.id = "2", .model = "KX-7140"}};
    TPortListEditor onStack(stack);
    TStackingPortUitForm* selector = onStack.add(&window, binding, 2);
    ASSERT_EQ(selector->pages.size(), 12);
    EXPECT_EQ(selector->UnitPageControl->tabText(0), "Unit1 KX-7180");
    EXPECT_EQ(selector->UnitPageControl->tabText(1), "Unit2 KX-7140");
    for (int page = 0; page < 12; ++page)
        EXPECT_EQ(selector->UnitPageControl->isTabVisible(page), page < 2) << page;
    std::vector<int> expected = range(0, 49);
    for (int k : range(64, 90))
        expected.push_back(k);
    EXPECT_EQ(shownBoxes(*selector), expected);

    // Stand-alone: one page without a tab, the ports of the switch's model,
    // or of a KX-7180 when discovery did not tell it.
    const struct {
        std::vector<StackUnit> units;
        int ports;
    } alone[] = {{{{.id = "1", .model = "KX-7110F"}}, 12}, {{}, 50}};
    for (const auto& c : alone) {
        FeatureContext standalone = context();
        standalone.units = c.units;
        TPortListEditor editor(standalone);
        TStackingPortUitForm* one = editor.add(&window, binding, 2);
        ASSERT_EQ(one->pages.size(), 1);
        EXPECT_TRUE(one->UnitPageControl->tabBar()->isHidden());
        EXPECT_EQ(shownBoxes(*one), range(0, c.ports - 1));
    }
}

TEST_F(PortListEditor, TickedPortsOnEveryUnitReachTheAgent) {
    struct Case {
        const char* profile;
        bool stacked;
        int octets;
    };
    const Case cases[] = {{"stack-mixed", true, 96}, {"standalone", false, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        restartSim({}, c.profile);
        QWidget window;
        QTreeWidget list(&window);
        NvSNMPRequest2Edits binding(&window);
        binding.request.varList.assign(NvSNMPVarList(kVlanStatic, MVT_UMV, 1));
        binding.attachListView(&list, false);
        FeatureContext ctx = context();
        ctx.stacked = c.stacked;
        ctx.units = {{.id = "1", .model = "KX-7180"}};
        if (c.stacked)
            ctx.units.push_back({.id = "2", .model = "KX-7140"});
        TPortListEditor editor(ctx);
        TStackingPortUitForm* selector = editor.add(&window, binding, 2);
        binding.asynchronous = false;
        binding.get();
        ASSERT_EQ(list.topLevelItemCount(), walkCount("1.3.6.1.2.1.17.7.1.4.3.1.5"));
        // VLAN 10: ports 1-4 of unit 1.
        list.setCurrentItem(list.topLevelItem(1));
        std::vector<int> ticked;
        for (int k = 0; k < selector->checkBoxes.size(); ++k)
            if (selector->checkBoxes[k]->isChecked())
                ticked.push_back(k);
        EXPECT_EQ(ticked, range(0, 3));

        // Port 2 of unit 1 out; on a stack ports 3 to 5 of unit 2 in.
        selector->checkBoxes[1]->setChecked(false);
        std::string expected = "B0" + std::string(c.octets * 2 - 2, '0');
        if (c.stacked) {
            for (int k : {66, 67, 68})
                selector->checkBoxes[k]->setChecked(true);
            expected.replace(16, 2, "38"); // bits 66-68 in octet 8
        }
        binding.set(false, true);
        EXPECT_EQ(agentHex(std::string(kEgress) + ".10"), expected);
    }
}

// A stand-alone switch answers 8 octets where the forwarding windows bind the
// stack's 768 bits: the list shows, and a write keeps the agent's length.
TEST_F(PortListEditor, AShortListUnderTheWholeStackKeepsItsLength) {
    QWidget window;
    QTreeWidget list(&window);
    NvSNMPRequest2Edits binding(&window);
    binding.request.varList.assign(NvSNMPVarList(kVlanStatic, MVT_UMV, 1));
    binding.attachListView(&list, false);
    const FeatureContext ctx = context();
    TPortListEditor editor(ctx);
    TStackingPortUitForm* selector = editor.add(&window, binding, 2, true);
    ASSERT_EQ(selector->checkBoxes.size(), 768);
    binding.asynchronous = false;
    ASSERT_NO_THROW(binding.get());
    list.setCurrentItem(list.topLevelItem(1));
    EXPECT_TRUE(selector->checkBoxes[3]->isChecked());
    selector->checkBoxes[4]->setChecked(true);
    binding.set(false, true);
    EXPECT_EQ(agentHex(std::string(kEgress) + ".10"), "F800000000000000");
}

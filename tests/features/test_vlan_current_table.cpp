// The current VLAN window against kx-sim: the VLANs the bridge runs, read
// only, and the selected VLAN's egress and untagged ports on the selectors,
// on units other than the first too.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/vlan/TVLanCurrentTableForm.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <set>

namespace {

const std::string kCurrent = "1.3.6.1.2.1.17.7.1.4.2.1";

class VlanCurrentTable : public kxtest::FeatureFixture {};

} // namespace

TEST_F(VlanCurrentTable, ShowsTheSelectedVlansPortsReadOnly) {
    restartSim({}, "stack-mixed");
    FeatureContext ctx = context();
    ctx.stacked = true;
    ctx.units = {{.id = "1", .model = "KX-7180"}, {.id = "2", .model = "KX-7140"}};
    TVLanCurrentTableForm form(ctx);
    EXPECT_EQ(form.windowTitle(), "VLAN Current Table");
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_TRUE(settle(*form.scalarBinding()));
    const int rows = walkCount(kCurrent + ".3");
    ASSERT_EQ(form.ListView1->topLevelItemCount(), rows) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), QString::number(rows));
    EXPECT_EQ(form.ST_VLANNumDeletes->text(),
              QString::fromStdString(agentValue("1.3.6.1.2.1.17.7.1.4.1.0")));
    EXPECT_TRUE(form.SetButton->isHidden());
    ASSERT_EQ(form.PageControl1->count(), 2);
    EXPECT_EQ(form.PageControl1->tabText(0), "Egress Port");
    EXPECT_EQ(form.PageControl1->tabText(1), "Untagged Port");

    // VLAN 1 runs on every port the agent has (48 on unit 1, 24 on unit 2):
    // unit 2's ports are ticked too.
    const int vlan1 = form.table().findRow({{TVLanCurrentTableForm::VlanIndex, "1"}});
    ASSERT_GE(vlan1, 0);
    form.ListView1->topLevelItem(vlan1)->setSelected(true);
    EXPECT_EQ(form.ST_VLANIndex->text(), "1");
    const std::set<int> egress = ticked(form.EgressSelector);
    for (int n : {1, 48, 65, 88})
        EXPECT_EQ(egress.count(n), 1u) << n;
    for (int n : {49, 64, 89})
        EXPECT_EQ(egress.count(n), 0u) << n;

    form.ListView1->clearSelection();
    const int vlan10 = form.table().findRow({{TVLanCurrentTableForm::VlanIndex, "10"}});
    ASSERT_GE(vlan10, 0);
    form.ListView1->topLevelItem(vlan10)->setSelected(true);
    EXPECT_EQ(form.ST_VLANIndex->text(), "10");
    EXPECT_EQ(ticked(form.EgressSelector), (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(ticked(form.UntaggedSelector), (std::set<int>{1, 2}));

    // Clicking beside the rows unticks both selectors and empties the index.
    form.ListView1->clearSelection();
    EXPECT_TRUE(ticked(form.EgressSelector).empty());
    EXPECT_TRUE(ticked(form.UntaggedSelector).empty());
    EXPECT_TRUE(form.ST_VLANIndex->text().isEmpty());

    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows);
}

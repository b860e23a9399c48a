// The MLD snooping group window against kx-sim: read only, the selected
// group's VLAN, addresses, report count and member ports (units other than
// the first on a stack), and a click beside the rows emptying them.
#include "MulticastFixture.h"

#include "gui/features/common/TableController.h"
#include "gui/features/multicast/TMLD_SnoopingGroupForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const std::string kGroups = "1.3.6.1.4.1.99321.12.34.3.3.1";

class MldGroup : public kxtest::MulticastFixture {};

} // namespace

TEST_F(MldGroup, TheSelectedGroupShowsWithItsPorts) {
    for (const kxtest::Stack& s : kxtest::kStacks) {
        SCOPED_TRACE(s.profile);
        TMLD_SnoopingGroupForm form(openOn(s));
        EXPECT_EQ(form.windowTitle(), "MLD Snooping Group  Information");
        ASSERT_TRUE(settle(form.binding()));
        ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kGroups + ".5"))
            << form.StatusBar1->currentMessage().toStdString();
        EXPECT_TRUE(form.StatusBar1->currentMessage().startsWith("Get: "));

        select(form, {{TMLD_SnoopingGroupForm::VlanId, "10"}});
        EXPECT_EQ(form.stVID->text(), "10");
        EXPECT_EQ(form.edtIPAddress->text(), "FF0E0000000000000000000000000101");
        EXPECT_EQ(form.edtMACAddress->text(), "333300000101");
        EXPECT_EQ(form.edtReportCount->text(), "17");
        EXPECT_EQ(tickedBoxes(*form.PortMap), (std::vector<int>{2, 11}));
        for (const QLineEdit* e : {form.edtIPAddress, form.edtMACAddress, form.edtReportCount})
            EXPECT_TRUE(e->isReadOnly());

        form.ListView1->clearSelection();
        EXPECT_TRUE(form.stVID->text().isEmpty());
        EXPECT_TRUE(form.edtIPAddress->text().isEmpty());
        EXPECT_TRUE(form.edtMACAddress->text().isEmpty());
        EXPECT_TRUE(form.edtReportCount->text().isEmpty());
        EXPECT_EQ(tickedBoxes(*form.PortMap), std::vector<int>{});
    }
}

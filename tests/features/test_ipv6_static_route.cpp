// The IPv6 static route window against kx-sim: a synchronous read at
// creation, the dialog's checks in their order (the IPv6 mask rule among
// them), adding a route and a default route, deleting by status "invalid",
// and a refused write. Writes are read back from the agent with snmpget.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TIpv6StaticRouteForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Entry OID of the IPv6 route table: the tests add a column (.4 reads back the metric, .5 the
// column walked to count rows and read back after each add or delete) and then the row instance
// built by instance().
const std::string kRoute = "1.3.6.1.4.1.99321.12.26.3.1.1";
// Destination of the one route the agent lists at start; selecting that row must copy it into the
// dialog's DesEdit.
const QString kListedDes = "20010DB8000100000000000000000000";
// 32 '0' characters; the Add Default dialog fills its destination and mask with this text and
// disables both fields.
const QString kZeros(32, '0');
// Sixteen F digits, then sixteen zeros, so 64 one-bits followed by 64 zero-bits; it is the listed
// route's mask and the mask of most cases here.
const QString kMask64 = "FFFFFFFFFFFFFFFF0000000000000000";
// Next hop used wherever a case needs a valid one; a case fails on it only when it equals the
// destination.
const QString kHop = "FE800000000000000000000000000002";

class Ipv6StaticRoute : public kxtest::FeatureFixture {
protected:
    // Only sets the four line edits; the tests then click SetButton so that the dialog's checks
    // run on this text.
    static void fill(TIpv6StaticRouteEditForm& d, const QString& des, const QString& mask,
                     const QString& hop, const QString& metric) {
        d.DesEdit->setText(des);
        d.MaskEdit->setText(mask);
        d.NextHopEdit->setText(hop);
        d.MetricEdit->setText(metric);
    }
    // The row instance is the destination, mask and next hop passed through hexSubIds, in that
    // order. Passing the upper-case strings lets the test check that lower-case typing writes the
    // same row.
    static std::string instance(const QString& des, const QString& mask, const QString& hop) {
        return hexSubIds(des.toStdString()) + hexSubIds(mask.toStdString()) +
               hexSubIds(hop.toStdString());
    }
};

} // namespace

// The form reads in its constructor: the binding is neither asynchronous nor busy, so the list is
// already full without any settle call.
TEST_F(Ipv6StaticRoute, ReadsTheRoutesBeforeTheWindowShows) {
    TIpv6StaticRouteForm form(context());
    EXPECT_FALSE(form.binding().asynchronous);
    EXPECT_FALSE(form.binding().busy);
    // Memo1's text is printed on failure because it holds what the read reported.
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 1) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), "1");
    EXPECT_EQ(form.btnDefaultRoute->text(), "Add Default");
    // Delete stays disabled until a row is selected; the selection also loads that row into the
    // shared dialog, as the next checks show.
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    form.ListView1->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    EXPECT_EQ(form.dialog()->DesEdit->text(), kListedDes);
    EXPECT_EQ(form.dialog()->MaskEdit->text(), kMask64);
}

// Cases run in the dialog's check order, and each is built so that exactly one earlier check
// passes and the next one fails. For the mask, "…FFF9…" fails because 9 is binary 1001, a one
// after a zero; "…FFC8…" fails on 1000 after 1100; "…FE…" and "…FC0…" pass because their one-bits
// stay contiguous.
TEST_F(Ipv6StaticRoute, DialogChecksInTheirOrderWriteNothing) {
    TIpv6StaticRouteForm form(context());
    const QString des = "20010DB8000200000000000000000000";
    struct Case {
        QString des, mask, hop, metric, message;
    } cases[] = {
        {"", kMask64, kHop, "", "Please Set Destination Address"},
        {des.left(31), kMask64, kHop, "", "Please input a valid IPv6 address"},
        {des.left(31) + "G", kMask64, kHop, "", "Please input a valid IPv6 address"},
        {des, "", kHop, "", "Please Set Mask"},
        {des, "FFFFFFFFFFFFFFFF000000000000000", kHop, "", "Please input a valid Mask"},
        {des, "FFFFFFFFFFFFFFF90000000000000000", kHop, "", "Please input a valid Mask"},
        {des, "FFFFFFFFFFFFFFC80000000000000000", kHop, "", "Please input a valid Mask"},
        {des, "FFFF0000FFFF00000000000000000000", kHop, "", "Please input a valid Mask"},
        // Valid masks, either case: the next check speaks.
        {des, "fffffffffffffffe0000000000000000", "", "", "Please Set Next Hop Address"},
        {des, "FFFFFFFFFFFFFFFFC000000000000000", "", "", "Please Set Next Hop Address"},
        {des, kMask64, kHop.left(30), "", "Please input a valid IPv6 address"},
        {des, kMask64, des.toLower(), "", "Duplicate IP address, Please input a valid Next Hop"},
        {des, kMask64, kHop, "0", "Metric should between 1-65535"},
        {des, kMask64, kHop, "65536", "Metric should between 1-65535"},
    };
    // A new Add dialog for each case, so text from one case does not carry over to the next.
    for (const Case& c : cases) {
        // Cleared so each case is judged only on the messages it produced.
        platform_.messages.clear();
        auto& d = openDialog(form, TIpv6StaticRouteEditForm::Mode::Add);
        fill(d, c.des, c.mask, c.hop, c.metric);
        expectRefused(d, d.SetButton, c.message,
                      c.des.toStdString() + " " + c.mask.toStdString() + " " + c.hop.toStdString());
    }
    // Add Default skips the destination and mask checks.
    platform_.messages.clear();
    // With the destination already zeros, a next hop of zeros trips the duplicate check, which
    // shows that this mode skips the destination and mask checks but not the next-hop ones.
    auto& d = openDialog(form, TIpv6StaticRouteEditForm::Mode::AddDefault);
    d.NextHopEdit->setText(kZeros);
    d.SetButton->click();
    EXPECT_EQ(platform_.messages,
              QStringList{"Duplicate IP address, Please input a valid Next Hop"});
    d.hide();
    // The status column still walks to the one listed row, so none of the refused cases wrote
    // anything.
    EXPECT_EQ(walkCount(kRoute + ".5"), 1) << "nothing was written";
}

TEST_F(Ipv6StaticRoute, AddsARouteAndADefaultRouteThenDeletesByInvalid) {
    TIpv6StaticRouteForm form(context());

    // In Add mode the status is fixed at "valid" and its combo is disabled, so a new route cannot
    // be created with any other status.
    auto& d = openDialog(form, TIpv6StaticRouteEditForm::Mode::Add);
    EXPECT_EQ(d.StatusComboBox->currentText(), "valid");
    EXPECT_FALSE(d.StatusComboBox->isEnabled());
    const QString des = "20010DB8000200000000000000000000";
    const QString mask = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0";
    // Lower-case hex and an empty Metric: the written row must still match the upper-case
    // instance, and the metric must come from the agent.
    fill(d, des.toLower(), mask.toLower(), kHop.toLower(), "");
    d.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_FALSE(d.isVisible());
    // Lower-case digits make the same instance; an empty Metric is not sent.
    const std::string row = instance(des, mask, kHop);
    EXPECT_EQ(agentValue(kRoute + ".5" + row), "3");
    EXPECT_EQ(agentValue(kRoute + ".4" + row), "1") << "the agent's default";
    // The count label follows the list: 1 before the add, 2 after it.
    EXPECT_EQ(form.StaticText1->text(), "2");

    // The Add Default dialog sets zeros in destination and mask itself; only the next hop and the
    // metric are typed.
    auto& dd = openDialog(form, TIpv6StaticRouteEditForm::Mode::AddDefault);
    EXPECT_EQ(dd.DesEdit->text(), kZeros);
    EXPECT_EQ(dd.MaskEdit->text(), kZeros);
    EXPECT_FALSE(dd.DesEdit->isEnabled());
    EXPECT_FALSE(dd.MaskEdit->isEnabled());
    dd.NextHopEdit->setText(kHop);
    dd.MetricEdit->setText("7");
    dd.SetButton->click();
    EXPECT_FALSE(dd.isVisible());
    const std::string def = instance(kZeros, kZeros, kHop);
    // A typed metric is sent, unlike the empty one in the first add.
    EXPECT_EQ(agentValue(kRoute + ".4" + def), "7");
    EXPECT_EQ(agentValue(kRoute + ".5" + def), "3");
    EXPECT_EQ(form.StaticText1->text(), "3");

    platform_.messages.clear();
    // The button is enabled by hand with nothing selected: the click itself must refuse and ask
    // for a selection.
    form.DeleteButton->setEnabled(true);
    form.DeleteButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Choose the item first."});
    // The default route is found by its zero destination, so the test does not depend on the
    // list's row order.
    const int at = form.table().findRow({{TIpv6StaticRouteForm::Destination, kZeros}});
    ASSERT_GE(at, 0);
    form.ListView1->topLevelItem(at)->setSelected(true);
    form.dialog()->MetricEdit->setText("0"); // refused by the agent if it were sent
    form.DeleteButton->click();
    // Deleting sets the row's status to "invalid", and the agent then drops the row completely.
    EXPECT_EQ(agentValue(kRoute + ".5" + def), "No Such Instance")
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), "2");
    // After the delete no row is selected, so Delete goes back to disabled.
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

TEST_F(Ipv6StaticRoute, ARefusedWriteKeepsTheDialogAndRestoresTheAccessWords) {
    // The simulator answers every write to the status column with commitFailed, so the add's only
    // write is refused.
    restartSim({"--fail-set", kRoute + ".5=commitFailed"});
    TIpv6StaticRouteForm form(context());
    // Captured before the write so the test can show that the failed Set leaves the binding's
    // access words as they were.
    const std::vector<int> before = accessWords(form.binding());
    auto& d = openDialog(form, TIpv6StaticRouteEditForm::Mode::Add);
    const QString des = "20010DB8000300000000000000000000";
    fill(d, des, kMask64, kHop, "");
    d.SetButton->click();
    // A refused write keeps the dialog open with the typed text, so the user can correct it and
    // retry.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.DesEdit->text(), des);
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(agentValue(kRoute + ".5" + instance(des, kMask64, kHop)), "No Such Instance");
    d.hide();
    // After the failure the window can still read; the list still holds the one original route.
    form.GetButton->click();
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 1) << "the window still reads";
}

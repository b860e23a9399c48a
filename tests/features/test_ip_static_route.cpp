// The IP static route window against kx-sim: the list read at creation, the
// dialog's checks in their order, adding a route and the default route,
// deleting by status "invalid", and a refused write. What a write did is read
// back from the agent with net-snmp's snmpget, not from the window.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TIpStaticRouteForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Route table entry; the index is destination, mask and a last number that is 1 for a primary
// route and 2 for a backup one, as in ".10.30.0.1.255.255.0.0.1".
const std::string kRoute = "1.3.6.1.4.1.99321.11.70.5.3.2.5.1";

class IpStaticRoute : public kxtest::FeatureFixture {
protected:
    // Fills the four text fields of the dialog; an empty metric is left out of the write.
    static void fill(TIpStaticRouteEditForm& d, const QString& des, const QString& mask,
                     const QString& hop, const QString& metric) {
        d.DesEdit->setText(des);
        d.MaskEdit->setText(mask);
        d.NextHopEdit->setText(hop);
        d.MetricEdit->setText(metric);
    }
};

} // namespace

TEST_F(IpStaticRoute, ListsTheRoutesAtOnceAndOffersTheDefaultRouteWhileNoneIsListed) {
    TIpStaticRouteForm form(context());
    EXPECT_EQ(form.windowTitle(), "IP Static Route: 127.0.0.1");
    // The default route button waits for the first read to end.
    EXPECT_FALSE(form.btnDefaultRoute->isEnabled()) << "until the first read ends";
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2) << form.Memo1->toPlainText().toStdString();
    // StaticText1 shows the listed route count.
    EXPECT_EQ(form.StaticText1->text(), "2");
    EXPECT_TRUE(form.btnDefaultRoute->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());
    // Routes are added and deleted, never edited, so Edit is hidden.
    EXPECT_TRUE(form.EditButton->isHidden());
    form.ListView1->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(form.DeleteButton->isEnabled());
    EXPECT_EQ(form.dialog()->DesEdit->text(), "10.20.0.0") << "the row goes into the dialog";

    // context(true) asks for a larger layout, which widens the form by 1.25 times its designed
    // width.
    TIpStaticRouteForm large(context(true));
    EXPECT_EQ(large.width(), static_cast<int>(TIpStaticRouteForm::kDesignedWidth * 1.25));
    ASSERT_TRUE(settle(large.binding()));
}

// Each case keeps earlier fields valid, so exactly one check fires, in the order the dialog runs
// them.
TEST_F(IpStaticRoute, DialogChecksInTheirOrderWriteNothing) {
    TIpStaticRouteForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    struct Case {
        QString des, mask, hop, metric, message;
    } cases[] = {
        {"", "255.0.0.0", "10.1.1.9", "", "Destination Ip should be Set!"},
        {"255.255.255.255", "255.0.0.0", "10.1.1.9", "",
         "Destination ip can not be 255.255.255.255"},
        {"10.00.0.1", "255.0.0.0", "10.1.1.9", "", "Please input a valid ip"},
        {"192.168.100.1001", "255.0.0.0", "10.1.1.9", "", "Please input a valid ip"},
        {"10.30.0.0", "", "10.1.1.9", "", "Mask should be Set"},
        {"10.30.0.0", "255.255.255.128", "10.1.1.9", "", "Please input a valid mask"},
        {"10.30.0.0", "0.0.0.0", "10.1.1.9", "", "Please input a valid mask"},
        {"10.30.0.0", "255.255.0.0", "", "", "Next Hop should be Set"},
        {"10.30.0.0", "255.255.0.0", "0.0.0.0", "", "Next Hop can not be 0.0.0.0"},
        {"10.30.0.0", "255.255.0.0", "127.0.0.01", "", "Next Hop can not be itself"},
        {"10.30.0.0", "255.255.0.0", "10.1.1", "", "Please input a valid ip"},
        {"10.30.0.0", "255.255.0.0", "10.1.1.9", "0", "Metric should between 1-65535"},
        {"10.30.0.0", "255.255.0.0", "10.1.1.9", "65536", "Metric should between 1-65535"},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        auto& d = openDialog(form, TIpStaticRouteEditForm::Mode::Add);
        fill(d, c.des, c.mask, c.hop, c.metric);
        expectRefused(d, d.SetButton, c.message, c.des.toStdString());
    }
    EXPECT_EQ(walkCount(kRoute + ".6"), 2) << "nothing was written";

    // Destination 0.0.0.0 asks; both answers write nothing.
    for (bool ok : {false, true}) {
        platform_.confirmAnswers = {ok};
        auto& d = openDialog(form, TIpStaticRouteEditForm::Mode::Add);
        fill(d, "0.0.0.0", "0.0.0.0", "10.1.1.9", "");
        d.SetButton->click();
        EXPECT_EQ(platform_.confirmations.size(), ok ? 2 : 1);
        EXPECT_EQ(d.isVisible(), !ok) << "OK closes the dialog, Cancel keeps it";
        d.hide();
    }
    EXPECT_EQ(walkCount(kRoute + ".6"), 2);
}

TEST_F(IpStaticRoute, AddsRoutesInCanonicalFormAndTheDefaultRouteThenDeletesIt) {
    TIpStaticRouteForm form(context());
    ASSERT_TRUE(settle(form.binding()));

    // In Add mode the status is fixed to "valid" and cannot be changed.
    auto& d = openDialog(form, TIpStaticRouteEditForm::Mode::Add);
    EXPECT_EQ(d.StatusComboBox->currentText(), "valid");
    EXPECT_FALSE(d.StatusComboBox->isEnabled());
    fill(d, "10.30.0.01", "255.255.0.0", "10.1.1.009", "");
    d.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_FALSE(d.isVisible());
    // Metric was left empty and not sent: the agent's default stays.
    const std::string row = ".10.30.0.1.255.255.0.0.1";
    EXPECT_EQ(agentValue(kRoute + ".4" + row), "10.1.1.9");
    EXPECT_EQ(agentValue(kRoute + ".5" + row), "1");
    EXPECT_EQ(agentValue(kRoute + ".6" + row), "3");
    ASSERT_TRUE(settle(form.binding()));
    // Two routes from the simulator plus the one just added.
    EXPECT_EQ(form.StaticText1->text(), "3");

    auto& dd = openDialog(form, TIpStaticRouteEditForm::Mode::AddDefaultRoute);
    EXPECT_EQ(dd.DesEdit->text(), "0.0.0.0");
    EXPECT_FALSE(dd.DesEdit->isEnabled());
    EXPECT_EQ(dd.BakeupComboBox->currentText(), "primary");
    dd.NextHopEdit->setText("10.1.1.254");
    dd.MetricEdit->setText("5");
    dd.SetButton->click();
    EXPECT_FALSE(dd.isVisible());
    const std::string def = ".0.0.0.0.0.0.0.0.1";
    EXPECT_EQ(agentValue(kRoute + ".5" + def), "5");
    ASSERT_TRUE(settle(form.binding()));
    // Once a default route is listed, the button is disabled.
    EXPECT_FALSE(form.btnDefaultRoute->isEnabled()) << "a default route is listed";

    // Delete: only the keys and the status go out.
    platform_.messages.clear();
    // Enabled by hand so the click reaches the handler with no selection.
    form.DeleteButton->setEnabled(true);
    form.DeleteButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Choose the item first."});
    const int at = form.table().findRow({{TIpStaticRouteForm::Destination, "0.0.0.0"}});
    ASSERT_GE(at, 0);
    form.ListView1->topLevelItem(at)->setSelected(true);
    form.dialog()->NextHopEdit->setText("not an address"); // would fail if it were sent
    form.DeleteButton->click();
    // Deleting writes status "invalid", and the agent drops the row.
    EXPECT_EQ(agentValue(kRoute + ".6" + def), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_TRUE(form.btnDefaultRoute->isEnabled());
    // Back to three routes: the two listed at start and 10.30.0.0.
    EXPECT_EQ(form.StaticText1->text(), "3");
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

// A window freed while its list is still read (its handler reads the list's
// rows) tells nobody: the read ends with the window.
TEST_F(IpStaticRoute, FreedWhileItsListIsReadTellsNobody) {
    // A slow simulator keeps the read running; firstRowWhileReading returns once a row arrives
    // mid-read.
    restartSlowSim();
    auto form = std::make_unique<TIpStaticRouteForm>(context());
    ASSERT_TRUE(firstRowWhileReading(*form));
    // Destroying the form while the read is running must post no message.
    form.reset();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
}

// Adding a route that is listed asks first; No, Esc or closing the box
// leaves the route on the device as it was.
TEST_F(IpStaticRoute, AddingAListedRouteAsksBeforeReplacingIt) {
    TIpStaticRouteForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const std::string row = kRoute + ".4.10.20.0.0.255.255.0.0.1";
    using Reply = kxtest::RecordingPlatform::Reply;
    // No and Escape both keep the route as it was and leave the dialog open; reject closes it
    // before the next pass.
    for (Reply reply : {Reply::No, Reply::Escape}) {
        auto& d = openDialog(form, TIpStaticRouteEditForm::Mode::Add);
        fill(d, "10.20.0.0", "255.255.0.0", "10.1.1.5", "");
        platform_.replies = {reply};
        // Cleared each pass so only this click's one question is compared.
        platform_.confirmations.clear();
        d.SetButton->click();
        EXPECT_EQ(platform_.confirmations,
                  QStringList{"The route 10.20.0.0 / 255.255.0.0 (primary) already exists. "
                              "Replace it?"});
        EXPECT_EQ(agentValue(row), "10.1.1.254");
        EXPECT_TRUE(d.isVisible()) << "kept for another try";
        d.reject();
    }
    auto& d = openDialog(form, TIpStaticRouteEditForm::Mode::Add);
    fill(d, "10.20.0.0", "255.255.0.0", "10.1.1.5", "");
    // Yes replaces the route's next hop and closes the dialog.
    platform_.replies = {Reply::Yes};
    d.SetButton->click();
    EXPECT_EQ(agentValue(row), "10.1.1.5");
    EXPECT_FALSE(d.isVisible());

    // The same destination as a backup route is another route: no question.
    ASSERT_TRUE(settle(form.binding()));
    platform_.confirmations.clear();
    auto& b = openDialog(form, TIpStaticRouteEditForm::Mode::Add);
    fill(b, "10.20.0.0", "255.255.0.0", "10.1.1.6", "");
    // A backup route has index ending in 2, a different row, so no question is asked.
    b.BakeupComboBox->setCurrentIndex(b.BakeupComboBox->findText("backup"));
    b.SetButton->click();
    EXPECT_TRUE(platform_.confirmations.isEmpty());
    EXPECT_EQ(agentValue(kRoute + ".4.10.20.0.0.255.255.0.0.2"), "10.1.1.6");
}

// A write during the read would end the read's busy state, and the read
// after it would start a second walk on the same request.
TEST_F(IpStaticRoute, NoWriteWhileTheListIsRead) {
    restartSlowSim();
    TIpStaticRouteForm form(context());
    ASSERT_TRUE(firstRowWhileReading(form));
    auto& d = openDialog(form, TIpStaticRouteEditForm::Mode::Add);
    fill(d, "10.30.0.0", "255.255.0.0", "10.1.1.9", "");
    d.SetButton->click();
    // While the read runs the write is refused with "Get data not complete" and the dialog stays
    // open.
    EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
    EXPECT_TRUE(d.isVisible());
    d.hide();
    // Once the read ends, the route was never written and the list matches the agent's rows.
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentValue(kRoute + ".6.10.30.0.0.255.255.0.0.1"), "No Such Instance");
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kRoute + ".6"));
}

TEST_F(IpStaticRoute, ARefusedWriteKeepsTheDialogAndRestoresTheAccessWords) {
    // Every set that includes column 4, the next hop, is refused.
    restartSim({"--fail-set", kRoute + ".4=commitFailed"});
    TIpStaticRouteForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const std::vector<int> before = accessWords(form.binding());
    auto& d = openDialog(form, TIpStaticRouteEditForm::Mode::Add);
    fill(d, "10.40.0.0", "255.255.0.0", "10.1.1.9", "");
    d.SetButton->click();
    // The failed dialog stays open with the values typed, so the user can try again.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.DesEdit->text(), "10.40.0.0");
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    // The access words are back to the snapshot after the refusal.
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(agentValue(kRoute + ".6.10.40.0.0.255.255.0.0.1"), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    // The next read still lists the two original routes.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 2) << "the window still reads";
}

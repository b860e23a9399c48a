// The OSPF host table window against kx-sim: Edit from a double-click with
// the keys and the status locked, the checked fields (only ticked fields are
// written), the checks of each mode in their order, adding by "createAndGo",
// deleting by "destroy", and a refused write. Writes are read back from the
// agent with snmpget.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/THostTableForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Entry OID of the host table. Column .3 is read back as the metric, .4 as the area and .5 as the
// status, each followed by an address-and-TOS instance.
const std::string kHost = "1.3.6.1.4.1.99321.11.70.5.3.6.1";
const std::string kListed = ".10.1.1.77.0";

class HostTable : public kxtest::FeatureFixture {};

} // namespace

TEST_F(HostTable, ADoubleClickEditsTheRowWithItsKeysAndStatusLocked) {
    THostTableForm form(context());
    EXPECT_EQ(form.windowTitle(), "Host Table");
    // Retitled before the double-click, so the check below shows that the dialog's caption is the
    // current title plus " (Edit)".
    form.setWindowTitle("Host Table: 127.0.0.1");
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 1) << form.Memo1->toPlainText().toStdString();
    // Nothing is selected after the read, so both row buttons start disabled.
    EXPECT_FALSE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());

    // The form must be shown and exposed for visualItemRect to give a real point and for the mouse
    // events to land.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTreeWidgetItem* item = form.ListView1->topLevelItem(0);
    const QPoint at = form.ListView1->visualItemRect(item).center();
    ASSERT_FALSE(at.isNull());
    // The defaults are the opposite of what is expected, so a dialog that never appears fails the
    // checks.
    struct Seen {
        QString caption, address, tos, metric, status;
        bool addressEnabled = true, tosEnabled = true, statusEnabled = true;
    } seen;
    // The zero timer fires inside the modal dialog's event loop. It records the dialog's fields
    // and closes it so that the double-click call returns. When no modal dialog is active, seen
    // keeps its defaults.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<THostTableEditForm*>(QApplication::activeModalWidget());
        if (!d)
            return;
        seen = {d->windowTitle(),
                d->IPAddressEdit->text(),
                d->TOSEdit->text(),
                d->MetricEdit->text(),
                d->StatusComboBox->currentText(),
                d->IPAddressEdit->isEnabled(),
                d->TOSEdit->isEnabled(),
                d->StatusComboBox->isEnabled()};
        d->CloseButton->click();
    });
    int doubleClicks = 0;
    // Counts the view's double-click signals, to show that the click pair yields exactly one.
    QObject::connect(form.ListView1, &QTreeWidget::itemDoubleClicked, [&] { ++doubleClicks; });
    // A widget's double click is a click followed by the double-click event.
    QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form.ListView1->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(seen.caption, "Host Table: 127.0.0.1 (Edit)");
    EXPECT_EQ(seen.address, "10.1.1.77");
    EXPECT_EQ(seen.tos, "0");
    EXPECT_EQ(seen.metric, "10");
    EXPECT_EQ(seen.status, "active");
    EXPECT_FALSE(seen.addressEnabled);
    EXPECT_FALSE(seen.tosEnabled);
    EXPECT_FALSE(seen.statusEnabled);
    EXPECT_FALSE(form.EditButton->isEnabled()) << "the dialog's return clears the selection";
}

TEST_F(HostTable, DialogChecksOfEachModeInTheirOrderWriteNothing) {
    THostTableForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    using Mode = THostTableEditForm::Mode;
    // metric and area say which check boxes are ticked; message is the one warning expected.
    struct Case {
        Mode mode;
        QString address;
        bool metric, area; // ticked
        QString metricText, areaText, message;
    } cases[] = {
        {Mode::Add, "", true, false, "", "", "IP Address can't be empty"},
        {Mode::Add, "10.1.1.80", true, false, "", "",
         "you have choosed the Metric,it can't be empty"},
        {Mode::Add, "10.1.1.80", false, true, "", "",
         "you have choosed the AreaID,it can't be empty"},
        {Mode::Add, "10.1.1", false, false, "", "", "Please input a valid IP"},
        {Mode::Add, "10.01.1.256", false, false, "", "", "Please input a valid IP"},
        {Mode::Add, "0.0.0.0", false, false, "", "", "you can't input this ip address"},
        {Mode::Add, "255.255.255.255", false, false, "", "", "you can't input this ip address"},
        {Mode::Add, "127.0.0.5", false, false, "", "", "you can't input ip address like 127.*.*.*"},
        {Mode::Add, "10.1.1.80", true, true, "5", "0.0.0", "Please input a valid ip"},
        {Mode::Edit, "", true, false, "", "", "you have choosed the Metric, it can't be empty"},
        {Mode::Edit, "", false, true, "", "", "you have choosed the AreaID,it can't be empty"},
        {Mode::Edit, "", false, true, "", "1.2.3.400", "Please input a valid ip"},
    };
    for (const Case& c : cases) {
        platform_.messages.clear();
        // Edit works on a selected row and locks its address, so only the Add cases set the
        // address.
        if (c.mode == Mode::Edit)
            form.ListView1->topLevelItem(0)->setSelected(true);
        auto& d = openDialog(form, c.mode);
        if (c.mode == Mode::Add)
            d.IPAddressEdit->setText(c.address);
        d.MetricEdit->setText(c.metricText);
        d.AreaIDEdit->setText(c.areaText);
        d.MetricCheckBox->setChecked(c.metric);
        d.AreaIDCheckBox->setChecked(c.area);
        expectRefused(d, d.SetCheckedButton, c.message);
    }
    // The TOS is half of the new row's instance.
    for (const char* tos : {"", "31", "x"}) {
        SCOPED_TRACE(tos);
        platform_.messages.clear();
        auto& d = openDialog(form, Mode::Add);
        d.IPAddressEdit->setText("10.1.1.80");
        d.TOSEdit->setText(tos);
        d.MetricCheckBox->setChecked(false);
        d.AreaIDCheckBox->setChecked(false);
        // "31" is one above the accepted 0 to 30, and the empty and non-numeric texts get the same
        // warning.
        expectRefused(d, d.SetCheckedButton, "TOS should be between 0 and 30");
    }
    // No write while the list is being read.
    platform_.messages.clear();
    // Starts a read so the binding is busy when the dialog's Set is pressed.
    form.GetButton->click();
    ASSERT_TRUE(form.binding().busy);
    auto& d = openDialog(form, Mode::Add);
    d.IPAddressEdit->setText("10.1.1.80");
    d.SetCheckedButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Get data not completed, please wait"});
    d.hide();
    ASSERT_TRUE(settle(form.binding()));
    // The status column still walks to one row, so the refused Add wrote nothing.
    EXPECT_EQ(walkCount(kHost + ".5"), 1) << "nothing was written";
}

TEST_F(HostTable, WritesOnlyTheTickedFieldsAddsByCreateAndGoDeletesByDestroy) {
    THostTableForm form(context());
    ASSERT_TRUE(settle(form.binding()));

    auto& d = openDialog(form, THostTableEditForm::Mode::Add);
    // An Add dialog starts with the status createAndGo and ticked, and TOS 0.
    EXPECT_EQ(d.StatusComboBox->currentText(), "createAndGo");
    EXPECT_TRUE(d.StatusCheckBox->isChecked());
    EXPECT_EQ(d.TOSEdit->text(), "0");
    d.ClearCheckedButton->click();
    EXPECT_FALSE(d.StatusCheckBox->isChecked());
    d.CheckAllButton->click();
    EXPECT_TRUE(d.MetricCheckBox->isChecked());
    EXPECT_TRUE(d.AreaIDCheckBox->isChecked());
    EXPECT_TRUE(d.StatusCheckBox->isChecked());
    // Area is unticked, so its text "not sent" never reaches the agent, which keeps its default.
    d.AreaIDCheckBox->setChecked(false);
    d.IPAddressEdit->setText("10.1.1.080");
    d.TOSEdit->setText("2");
    d.MetricEdit->setText("20");
    d.AreaIDEdit->setText("not sent");
    d.SetCheckedButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_FALSE(d.isVisible());
    const std::string row = ".10.1.1.80.2";
    // The status reads 1, active in the standard row status, after the createAndGo write.
    EXPECT_EQ(agentValue(kHost + ".5" + row), "1") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kHost + ".3" + row), "20");
    EXPECT_EQ(agentValue(kHost + ".4" + row), "0.0.0.0") << "the agent's default";
    ASSERT_TRUE(settle(form.binding()));
    // The re-read lists two rows, the preloaded one and the new one.
    EXPECT_EQ(form.StaticText1->text(), "2");

    // Edit: CheckAll leaves the locked status out.
    const int at = form.table().findRow({{THostTableForm::IpAddress, "10.1.1.80"}});
    ASSERT_GE(at, 0);
    form.ListView1->topLevelItem(at)->setSelected(true);
    auto& e = openDialog(form, THostTableEditForm::Mode::Edit);
    EXPECT_FALSE(e.MetricCheckBox->isChecked()) << "every showing starts unticked";
    e.CheckAllButton->click();
    // In Edit the status is locked, so CheckAll leaves its box clear.
    EXPECT_FALSE(e.StatusCheckBox->isChecked());
    e.MetricCheckBox->setChecked(false);
    e.MetricEdit->setText("99");
    // Written with the leading zero and read back as 0.0.0.1.
    e.AreaIDEdit->setText("0.0.0.01");
    e.SetCheckedButton->click();
    EXPECT_FALSE(e.isVisible()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kHost + ".4" + row), "0.0.0.1");
    EXPECT_EQ(agentValue(kHost + ".3" + row), "20") << "unticked, not written";
    EXPECT_EQ(agentValue(kHost + ".5" + row), "1");
    ASSERT_TRUE(settle(form.binding()));

    // Delete sends the keys and "destroy" only.
    const int again = form.table().findRow({{THostTableForm::IpAddress, "10.1.1.80"}});
    ASSERT_GE(again, 0);
    form.ListView1->topLevelItem(again)->setSelected(true);
    // The dialog the form keeps gets a metric the agent would refuse, so a Delete that sent it
    // would fail.
    form.dialog()->MetricEdit->setText("0"); // refused by the agent if it were sent
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kHost + ".5" + row), "No Such Instance")
        << form.Memo1->toPlainText().toStdString();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.StaticText1->text(), "1");
    // After the re-read no row is selected, so Delete is disabled again.
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

TEST_F(HostTable, ARefusedWriteKeepsTheDialogAndRestoresTheAccessWords) {
    restartSim({"--fail-set", kHost + ".3=commitFailed"});
    THostTableForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // Snapshot of the binding's access words, compared after the refused write.
    const std::vector<int> before = accessWords(form.binding());
    form.ListView1->topLevelItem(0)->setSelected(true);
    auto& d = openDialog(form, THostTableEditForm::Mode::Edit);
    d.MetricCheckBox->setChecked(true);
    d.MetricEdit->setText("30");
    d.SetCheckedButton->click();
    // The refused write keeps the dialog open with the typed metric, and the listed row's metric
    // stays 10.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.MetricEdit->text(), "30");
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(agentValue(kHost + ".3" + kListed), "10");
    d.hide();
    ASSERT_TRUE(settle(form.binding()));
    // The binding can still complete a read after the refusal.
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 1) << "the window still reads";
}

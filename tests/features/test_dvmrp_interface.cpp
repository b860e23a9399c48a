// The DVMRP interface window against kx-sim: the interfaces listed at once,
// Edit from the button or a double-click, the dialog's refusals, a write that
// leaves empty fields and the counters out, and a refused write. What a
// write did is read back with snmpget.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TDvmrpInterfaceForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Row entry of the interface table, its instance being the interface index; the tests read column
// 2 as the address, 3 as metric, 4 as probe, 5 as timeout, and 7 as the value the read-only
// counter field shows.
const std::string kTable = "1.3.6.1.4.1.99321.11.70.5.3.12.1";

class DvmrpInterface : public kxtest::FeatureFixture {
protected:
    // Selects by interface index and returns the item so a test can find its rectangle on screen.
    static QTreeWidgetItem* selectInterface(TDvmrpInterfaceForm& form, int index) {
        return select(form, {{TDvmrpInterfaceForm::InterfaceIndex, QString::number(index)}});
    }
};

} // namespace

TEST_F(DvmrpInterface, ListsTheInterfacesAndEditsOneFromADoubleClick) {
    TDvmrpInterfaceForm form(context());
    EXPECT_EQ(form.windowTitle(), "DVMRP Interface");
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 2) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), "2");
    EXPECT_FALSE(form.EditButton->isEnabled());

    // visualItemRect and the mouse events need the list laid out and the window exposed.
    form.show(); // a double-click needs the row on screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTreeWidgetItem* item = selectInterface(form, 2);
    EXPECT_TRUE(form.EditButton->isEnabled());
    QString caption;
    bool indexEnabled = true, countersReadOnly = false;
    QString badPackets;
    // The double-click opens the edit dialog modally and blocks until it closes; this zero-delay
    // timer runs inside that modal loop, reads the dialog, fills it and clicks Set. reject()
    // closes it if Set kept it open, so the test never hangs.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TDvrmpInterfaceEditForm*>(QApplication::activeModalWidget());
        if (!d)
            return;
        caption = d->windowTitle();
        indexEnabled = d->IndexEdit->isEnabled();
        countersReadOnly = d->BadPacketsEdit->isReadOnly() && d->BadRoutesEdit->isReadOnly();
        badPackets = d->BadPacketsEdit->text();
        d->MetricEdit->setText("5");
        d->ProbeEdit->setText("20");
        // Cleared to show that an empty field is left out of the write: the timeout keeps the
        // agent's 35.
        d->TimeoutEdit->clear(); // left as the device has it
        // Typed into a read-only counter field; the agent still has 3 afterwards, so counters are
        // not written.
        d->BadPacketsEdit->setText("99");
        d->SetButton->click();
        if (d->isVisible())
            d->reject();
    });
    const QRect cell = form.ListView1->visualItemRect(item);
    // As a person does it: a click, then the double-click event.
    QTest::mouseClick(form.ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(form.ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(caption, "DVRMP Interface Edit: 127.0.0.1");
    EXPECT_FALSE(indexEnabled);
    EXPECT_TRUE(countersReadOnly);
    EXPECT_EQ(badPackets, "3");
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentValue(kTable + ".3.2"), "5") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kTable + ".4.2"), "20");
    EXPECT_EQ(agentValue(kTable + ".5.2"), "35") << "an empty field is not sent";
    EXPECT_EQ(agentValue(kTable + ".2.2"), "10.2.1.1");
    EXPECT_EQ(agentValue(kTable + ".7.2"), "3");
    EXPECT_EQ(agentValue(kTable + ".3.1"), "1") << "the other interface is untouched";
    EXPECT_FALSE(form.EditButton->isEnabled()) << "the selection is cleared";
    ASSERT_TRUE(settle(form.binding()));
    // The row is looked up by its index after the re-read rather than by its position.
    const int row = form.table().findRow({{TDvmrpInterfaceForm::InterfaceIndex, "2"}});
    EXPECT_EQ(form.table().cell(row, TDvmrpInterfaceForm::Metric), "5") << "read again";
}

TEST_F(DvmrpInterface, AnEmptyMetricAndARunningReadWriteNothing) {
    TDvmrpInterfaceForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    selectInterface(form, 1);
    // Shown without exec so the test goes on while the dialog is open.
    TDvrmpInterfaceEditForm& d = *form.dialog();
    d.show();
    d.MetricEdit->clear();
    d.ProbeEdit->setText("11");
    d.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Metric can not be null"});
    EXPECT_TRUE(d.isVisible());

    platform_.messages.clear();
    d.MetricEdit->setText("2");
    // Get starts a new read; a Set while it runs is refused with one message.
    form.GetButton->click();
    ASSERT_TRUE(form.binding().busy) << "the read runs";
    d.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
    EXPECT_TRUE(d.isVisible());
    d.hide();
    ASSERT_TRUE(settle(form.binding()));
    // Neither the metric nor the probe from the refused attempts reached the agent.
    EXPECT_EQ(agentValue(kTable + ".3.1"), "1");
    EXPECT_EQ(agentValue(kTable + ".4.1"), "10");
}

TEST_F(DvmrpInterface, ARefusedWriteKeepsTheDialogAndRestoresTheAccessWords) {
    // The simulator refuses sets on the metric column with commitFailed.
    restartSim({"--fail-set", kTable + ".3=commitFailed"});
    TDvmrpInterfaceForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    // Taken before the refused write so it can be compared after it.
    const std::vector<int> before = accessWords(form.binding());
    selectInterface(form, 1);
    TDvrmpInterfaceEditForm& d = *form.dialog();
    d.show();
    d.MetricEdit->setText("7");
    // Probe left empty, so only the metric is in the write.
    d.ProbeEdit->clear();
    d.SetButton->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.MetricEdit->text(), "7");
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    // The refusal leaves the binding's access words as they were before the write.
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(agentValue(kTable + ".3.1"), "1");
    d.hide();
    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 2) << "the window still reads";
}

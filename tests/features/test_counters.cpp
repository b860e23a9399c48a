// The polled counter windows against kx-sim: a chosen port's counters shown
// at once and kept current while the agent's counters move, polling that
// stops after one message when the agent falls silent or a poll comes back
// empty (the window answering meanwhile), the interval box, and the pause
// window's admin mode written.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/counters/Tdot3ControlForm.h"
#include "gui/features/counters/Tdot3PauseForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using kxtest::waitFor;

namespace {

const std::string kPause = "1.3.6.1.2.1.10.7.10.1";
const std::string kStatsIndex = "1.3.6.1.2.1.10.7.2.1.1";

class Counters : public kxtest::FeatureFixture {
protected:
    // Selects the row of port `port` (1 is linked and busy on the
    // stand-alone switch).
    static void choosePort(TCounterForm& form, const QString& port) {
        for (int row = 0; row < form.ListView1->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = form.ListView1->topLevelItem(row);
            if (item->text(form.portBinding().columnOf(0)) == port) {
                form.ListView1->clearSelection();
                item->setSelected(true);
                return;
            }
        }
        ADD_FAILURE() << "no port " << port.toStdString();
    }
    static QString value(const TCounterForm& form, int row) {
        return form.ListView2->topLevelItem(row)->text(1);
    }
};

} // namespace

TEST_F(Counters, PauseCountersFollowTheAgentWithinOnePollInterval) {
    Tdot3PauseForm form(context());
    EXPECT_EQ(form.windowTitle(), "dot3PauseForm");
    ASSERT_TRUE(settle(form.portBinding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kStatsIndex))
        << form.Memo1->toPlainText().toStdString();
    EXPECT_FALSE(form.btnSet->isEnabled());
    EXPECT_EQ(form.cbxInterval->currentText(), "none");
    EXPECT_FALSE(form.Timer1->isActive());

    choosePort(form, "1");
    ASSERT_TRUE(settle(form.counterBinding()));
    EXPECT_EQ(form.cbxInterval->currentText(), "5s") << form.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.Timer1->interval(), 5000);
    EXPECT_TRUE(form.btnSet->isEnabled());
    EXPECT_EQ(form.cbxAdminMode->currentText().toStdString(), "enabledXmitAndRcv");
    const qulonglong in = value(form, 0).toULongLong(), out = value(form, 1).toULongLong();
    ASSERT_GT(in, 0u) << value(form, 0).toStdString();
    ASSERT_GT(out, 0u) << value(form, 1).toStdString();

    // The agent's counters move; the next poll, two seconds on, shows it.
    form.cbxInterval->setCurrentIndex(1);
    emit form.cbxInterval->activated(1);
    EXPECT_EQ(form.Timer1->interval(), 2000);
    ASSERT_TRUE(waitFor([&] { return value(form, 0).toULongLong() > in; }, 2500))
        << value(form, 0).toStdString();
    ASSERT_TRUE(settle(form.counterBinding()));
    const qulonglong agentIn = std::stoull(agentValue(kPause + ".3.1"));
    const qulonglong agentOut = std::stoull(agentValue(kPause + ".4.1"));
    EXPECT_LE(value(form, 0).toULongLong(), agentIn);
    EXPECT_GT(value(form, 1).toULongLong(), out);
    EXPECT_LE(value(form, 1).toULongLong(), agentOut);
    EXPECT_EQ(form.Memo1->toPlainText().count("\n"), 0) << "polls add no line";

    // "none" stops polling; the last values stay.
    const QString shown = value(form, 0);
    form.cbxInterval->setCurrentIndex(0);
    emit form.cbxInterval->activated(0);
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(value(form, 0), shown);
}

TEST_F(Counters, ASilentAgentStopsPollingWithOneMessage) {
    Tdot3PauseForm form(context());
    ASSERT_TRUE(settle(form.portBinding()));
    choosePort(form, "1");
    ASSERT_TRUE(settle(form.counterBinding()));
    const int linesBefore = form.Memo1->blockCount();
    form.cbxInterval->setCurrentIndex(1);
    emit form.cbxInterval->activated(1);

    sim_.reset(); // the agent is gone: every poll times out
    // While a poll waits for its time-out the window goes on answering.
    ASSERT_TRUE(waitFor([&] { return form.counterBinding().busy; }, 3000));
    bool answered = false;
    QTimer::singleShot(50, [&] { answered = true; });
    ASSERT_TRUE(waitFor([&] { return answered; }, 500));
    EXPECT_TRUE(form.counterBinding().busy) << "answered during the poll";

    ASSERT_TRUE(waitFor([&] { return !form.Timer1->isActive(); }, 10000));
    EXPECT_EQ(form.cbxInterval->currentText(), "none");
    // Several intervals later: still the one message.
    waitFor([] { return false; }, 4500);
    EXPECT_EQ(form.Memo1->blockCount(), linesBefore + 1) << form.Memo1->toPlainText().toStdString();
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_TRUE(value(form, 0).isEmpty());
    EXPECT_FALSE(form.btnSet->isEnabled());
}

TEST_F(Counters, APortWithoutCountersEndsPollingAsNotCompleted) {
    Tdot3PauseForm form(context());
    ASSERT_TRUE(settle(form.portBinding()));
    // A listed port the pause table has no row for.
    auto* missing = new QTreeWidgetItem(*form.ListView1->topLevelItem(0));
    missing->setText(form.portBinding().columnOf(0), "999");
    form.ListView1->addTopLevelItem(missing);
    choosePort(form, "999");
    ASSERT_TRUE(settle(form.counterBinding()));
    EXPECT_TRUE(form.Memo1->toPlainText().endsWith("Get data not completed!"))
        << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.cbxInterval->currentText(), "none");
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_TRUE(value(form, 0).isEmpty());
}

TEST_F(Counters, PauseSetWritesTheAdminModeAndRefreshResets) {
    Tdot3PauseForm form(context());
    ASSERT_TRUE(settle(form.portBinding()));
    // Without a chosen port Set does nothing.
    form.btnSetClick();
    EXPECT_EQ(agentValue(kPause + ".1.2"), "4");

    choosePort(form, "2");
    ASSERT_TRUE(settle(form.counterBinding()));
    EXPECT_FALSE(value(form, 0).isEmpty());
    form.cbxAdminMode->setCurrentIndex(form.cbxAdminMode->findText("enabledRcv"));
    form.btnSet->click();
    EXPECT_EQ(agentValue(kPause + ".1.2"), "3");
    EXPECT_EQ(agentValue(kPause + ".1.1"), "4") << "only the chosen port";
    EXPECT_TRUE(value(form, 0).isEmpty());
    EXPECT_TRUE(value(form, 1).isEmpty());
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_FALSE(form.btnSet->isEnabled());
    ASSERT_TRUE(settle(form.portBinding()));

    // Refresh: the choice goes, polling stops.
    choosePort(form, "2");
    ASSERT_TRUE(settle(form.counterBinding()));
    ASSERT_TRUE(form.Timer1->isActive());
    form.btnGet->click();
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(form.cbxInterval->currentText(), "none");
    EXPECT_TRUE(value(form, 0).isEmpty());
    form.btnGet->click(); // ignored while the read runs
    ASSERT_TRUE(settle(form.portBinding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kStatsIndex));
}

TEST_F(Counters, PauseSetRefusedLeavesTheWindowUsable) {
    restartSim({"--fail-set", kPause + ".1=commitFailed"});
    Tdot3PauseForm form(context());
    ASSERT_TRUE(settle(form.portBinding()));
    choosePort(form, "2");
    ASSERT_TRUE(settle(form.counterBinding()));
    form.cbxAdminMode->setCurrentIndex(form.cbxAdminMode->findText("disabled"));
    form.btnSet->click();
    EXPECT_EQ(agentValue(kPause + ".1.2"), "4");
    EXPECT_TRUE(form.Memo1->toPlainText().contains("Commit Failed!"))
        << form.Memo1->toPlainText().toStdString();
    EXPECT_FALSE(form.Timer1->isActive());
    form.btnGet->click();
    ASSERT_TRUE(settle(form.portBinding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kStatsIndex));
}

TEST_F(Counters, ControlWindowShowsThePauseFunctionAndTheOpcodeCounter) {
    Tdot3ControlForm form(context());
    EXPECT_EQ(form.windowTitle(), "dot3 Control Table");
    ASSERT_TRUE(settle(form.portBinding()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kStatsIndex));
    // The agent reports BITS { pause(0) } with pause set (the first octet's
    // high bit): the one box shown, CheckBox1, is the pause bit's.
    ASSERT_EQ(agentHex("1.3.6.1.2.1.10.7.9.1.1.1"), "80");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(form.CheckBoxes[i]->isHidden(), i != Tdot3ControlForm::kPauseBit) << i;
    QCheckBox* pause = form.CheckBoxes[Tdot3ControlForm::kPauseBit];
    EXPECT_TRUE(pause->isEnabled());
    EXPECT_EQ(pause->text(), "pause");

    choosePort(form, "1");
    ASSERT_TRUE(settle(form.counterBinding()));
    EXPECT_TRUE(pause->isChecked());
    EXPECT_EQ(value(form, 0).toStdString(), agentValue("1.3.6.1.2.1.10.7.9.1.2.1"));
    EXPECT_EQ(form.ListView2->topLevelItem(0)->text(0), "Recived Unknown Opcodes");
    EXPECT_EQ(form.cbxInterval->currentText(), "5s");

    // A click beside the rows: reset.
    form.ListView1->clearSelection();
    EXPECT_FALSE(pause->isChecked());
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_TRUE(value(form, 0).isEmpty());
}

// Another port chosen while a slow poll for the first is out: the first
// poll's answer is dropped, the new port's counters follow, and polling goes
// on for it.
TEST_F(Counters, APortChosenDuringASlowPollShowsOnlyItsOwnCounters) {
    restartSim({"--delay", "700"});
    Tdot3PauseForm form(context());
    ASSERT_TRUE(settle(form.portBinding()));
    const qulonglong before = std::stoull(agentValue(kPause + ".3.2"));
    choosePort(form, "1");
    ASSERT_TRUE(form.counterBinding().busy);
    choosePort(form, "2");
    ASSERT_TRUE(waitFor([&] { return !value(form, 0).isEmpty(); }, 10000));
    ASSERT_TRUE(settle(form.counterBinding()));
    const qulonglong after = std::stoull(agentValue(kPause + ".3.2"));
    // Port 1 is linked and busy, port 2 is not: their counters tell them apart.
    ASSERT_GT(std::stoull(agentValue(kPause + ".3.1")), after);
    EXPECT_GE(value(form, 0).toULongLong(), before) << value(form, 0).toStdString();
    EXPECT_LE(value(form, 0).toULongLong(), after) << value(form, 0).toStdString();
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_EQ(form.cbxInterval->currentText(), "5s");
    EXPECT_EQ(form.Memo1->toPlainText().count("\n"), 0) << form.Memo1->toPlainText().toStdString();
}

// A poll that fails while it is sent (here: an address that is none) stops
// polling with one message, as a poll that times out does.
TEST_F(Counters, APollThatCannotBeSentStopsPollingWithOneMessage) {
    Tdot3PauseForm form(context());
    ASSERT_TRUE(settle(form.portBinding()));
    choosePort(form, "1");
    ASSERT_TRUE(settle(form.counterBinding()));
    const int linesBefore = form.Memo1->blockCount();
    form.counterBinding().request.address = "not an address";
    form.cbxInterval->setCurrentIndex(1);
    emit form.cbxInterval->activated(1);
    ASSERT_TRUE(waitFor([&] { return !form.Timer1->isActive(); }, 5000));
    waitFor([] { return false; }, 4500); // two more intervals
    EXPECT_EQ(form.Memo1->blockCount(), linesBefore + 1) << form.Memo1->toPlainText().toStdString();
    EXPECT_FALSE(form.Timer1->isActive());
    EXPECT_EQ(form.cbxInterval->currentText(), "none");
}

// The other feature windows against kx-sim: summer time (every check before
// any write, dates as the bytes of their values), equipment and probe
// information (what was read, a restart only when confirmed), the 802.1X
// statistics tables, layer-2 control and the CIDR route table. What a write
// did is read back from the agent with net-snmp's tools.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/misc/StatisticsTableForm.h"
#include "gui/features/misc/TEquipmentBasicInfoForm.h"
#include "gui/features/misc/TExpandIPForm.h"
#include "gui/features/misc/TLayer2ControlForm.h"
#include "gui/features/misc/TProbeBasicInformationForm.h"
#include "gui/features/misc/TSummerTimeForm.h"
#include "gui/panels/SNMPPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

#include <array>

namespace {

const std::string kSummer = "1.3.6.1.4.1.99321.12.10.12";
// Layer-2 control scalars: the tests watch .4.0 (the RMON row), .2.0, and .14.1.0 and .14.2.0 (the
// Telnet state and port).
const std::string kLayer2 = "1.3.6.1.4.1.99321.11.70.5.2.1.2";
// The reset control that the probe window writes.
const std::string kReset = "1.3.6.1.2.1.16.19.5";

// Fixture with no additions, shared by the tests for the smaller windows.
class OtherWindows : public kxtest::FeatureFixture {};

// --- Summer time ------------------------------------------------------------------

class SummerTime : public OtherWindows {
protected:
    using Form = TSummerTimeForm;
    // As an operator ticks a row (the editor follows clicks).
    static void tick(Form& form, int row) {
        // A click toggles the box, so it is clicked only when the box is unticked; ticking twice
        // must not untick the row.
        if (!form.rowBox(row)->isChecked())
            form.rowBox(row)->click();
    }
    // Picks combo items by their text (an unknown text makes findText return -1, which clears the
    // combo), types hour and minute, and then ticks the row so it is written.
    static void setRepeat(Form& form, int row, const char* month, const char* week,
                          const char* weekday, const char* hour, const char* minute) {
        Form::DateRow& d = form.dateRow(row);
        d.month->setCurrentIndex(d.month->findText(month));
        d.week->setCurrentIndex(d.week->findText(week));
        d.weekday->setCurrentIndex(d.weekday->findText(weekday));
        d.hour->setText(hour);
        d.minute->setText(minute);
        tick(form, row);
    }
    // The annual row has a typed day in place of the week and weekday combos.
    static void setAnnual(Form& form, int row, const char* day, const char* month, const char* hour,
                          const char* minute) {
        Form::DateRow& d = form.dateRow(row);
        d.day->setText(day);
        d.month->setCurrentIndex(d.month->findText(month));
        d.hour->setText(hour);
        d.minute->setText(minute);
        tick(form, row);
    }
    // The memo and the Set button both sit on the form's shared editor.
    static QString memo(Form& form) { return form.editor()->messages->memo->toPlainText(); }
    static void set(Form& form) { form.editor()->buttons->setCheckedButton->click(); }
};

} // namespace

// The values come from the read in the constructor; status "repeating" shows only the repeating
// rows.
TEST_F(SummerTime, ShowsTheDateRowsOfTheStatusRead) {
    Form form(context());
    EXPECT_EQ(form.windowTitle(), "Summer Time: 127.0.0.1");
    EXPECT_EQ(form.statusCombo()->currentText(), "repeating") << memo(form).toStdString();
    EXPECT_EQ(form.offsetEdit()->text(), "60");
    Form::DateRow& start = form.dateRow(Form::RepeatStart);
    EXPECT_TRUE(start.panel->isVisibleTo(&form));
    EXPECT_FALSE(form.dateRow(Form::AnnualStart).panel->isVisibleTo(&form));
    EXPECT_EQ(start.month->currentText(), "Apr");
    EXPECT_EQ(start.week->currentText(), "1st");
    EXPECT_EQ(start.weekday->currentText(), "Sun");
    EXPECT_EQ(start.hour->text(), "2");
    EXPECT_EQ(form.dateRow(Form::RepeatEnd).week->currentText(), "last");
    // A row's controls are seven widgets, the first being its panel.
    EXPECT_EQ(start.controls.size(), 7);
    EXPECT_EQ(start.controls.first(), start.panel);

    // Another status shows its rows; the hidden rows' boxes are unticked.
    tick(form, Form::RepeatStart);
    // Choosing "disable" hides all four date rows and unticks their boxes, including the
    // RepeatStart box ticked just before.
    form.statusCombo()->setCurrentIndex(form.statusCombo()->findText("disable"));
    for (int row = Form::RepeatStart; row <= Form::AnnualEnd; ++row) {
        EXPECT_FALSE(form.dateRow(row).panel->isVisibleTo(&form)) << row;
        EXPECT_FALSE(form.rowBox(row)->isChecked()) << row;
    }
    // Choosing "annual" shows the annual rows again.
    form.statusCombo()->setCurrentIndex(form.statusCombo()->findText("annual"));
    EXPECT_TRUE(form.dateRow(Form::AnnualEnd).panel->isVisibleTo(&form));
}

TEST_F(SummerTime, SecondSundayOfMarchAtTwoReadsBackAsWritten) {
    Form form(context());
    setRepeat(form, Form::RepeatStart, "Mar", "2nd", "Sun", "2", "0");
    setRepeat(form, Form::RepeatEnd, "Oct", "last", "Sun", "3", "0");
    set(form);
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    // Week comes first (02 for 2nd, FF for last), the month fourth (03 for March, 0A for October),
    // then the hour and the minute.
    EXPECT_EQ(agentHex(kSummer + ".3.0"), "020001030200") << memo(form).toStdString();
    EXPECT_EQ(agentHex(kSummer + ".4.0"), "FF00010A0300");

    // Annual dates, after the status.
    form.statusCombo()->setCurrentIndex(form.statusCombo()->findText("annual"));
    // The status is written only when its row is ticked; after the Set, .1.0 reads 2.
    tick(form, Form::Status);
    setAnnual(form, Form::AnnualStart, "28", "Feb", "23", "59");
    setAnnual(form, Form::AnnualEnd, "30", "Nov", "0", "0");
    set(form);
    EXPECT_EQ(agentValue(kSummer + ".1.0"), "2") << memo(form).toStdString();
    // The annual row is day, month, hour, minute: 28 → 1C, Feb → 02, 23 → 17, 59 → 3B.
    EXPECT_EQ(agentHex(kSummer + ".5.0"), "1C02173B");
    EXPECT_EQ(agentHex(kSummer + ".6.0"), "1E0B0000");
}

// Each case uses a new form, ticks the status row, and must end with exactly one message while
// status 1 and offset 60 stay on the agent, proving that no check runs after a write.
TEST_F(SummerTime, EveryCheckRunsBeforeAnyWrite) {
    struct Case {
        const char* status;
        const char* offset; // nullptr: the offset row unticked
        std::array<const char*, 4> start, end;
        QString message;
    } cases[] = {
        {"annual", nullptr, {"31", "Apr", "2", "0"}, {}, "Time error."},
        {"annual", nullptr, {"29", "Feb", "2", "0"}, {}, "Time error."},
        {"annual", nullptr, {"0", "Mar", "2", "0"}, {}, "Time error."},
        {"annual", nullptr, {"1", "Mar", "24", "0"}, {}, "Time error."},
        {"annual",
         nullptr,
         {"1", "Oct", "2", "0"},
         {"25", "Oct", "3", "0"},
         "From month and To month should not be the same."},
        {"repeating",
         nullptr,
         {"Mar", "2nd", "Sun", "2"},
         {"Mar", "last", "Sun", "3"},
         "From month and To month should not be the same."},
        // An incomplete ticked row used to be found only after the status
        // had been written.
        {"annual", "", {}, {}, "Some items are empty!"},
    };
    // The date cases cover a day past the month's end (31 Apr, and 29 Feb when 28 Feb is
    // accepted), day 0 and hour 24; then equal start and end months for both kinds; then a ticked
    // offset left empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        platform_.messages.clear();
        Form form(context());
        form.statusCombo()->setCurrentIndex(form.statusCombo()->findText(c.status));
        tick(form, Form::Status);
        // A non-null offset, even "", ticks the offset row; the last case relies on this to reach
        // "Some items are empty!".
        if (c.offset) {
            form.offsetEdit()->setText(c.offset);
            tick(form, Form::Offset);
        }
        const bool repeat = QString(c.status) == "repeating";
        // The status picks which pair of rows the start and end values go into.
        const std::pair<int, const std::array<const char*, 4>*> rows[] = {
            {repeat ? Form::RepeatStart : Form::AnnualStart, &c.start},
            {repeat ? Form::RepeatEnd : Form::AnnualEnd, &c.end}};
        for (const auto& [row, v] : rows) {
            // A case with a null first value leaves that row alone and unticked.
            if (!(*v)[0])
                continue;
            // For repeating rows the four values are month, week, weekday and hour, and the minute
            // is "0"; for annual rows they are day, month, hour and minute.
            if (repeat)
                setRepeat(form, row, (*v)[0], (*v)[1], (*v)[2], (*v)[3], "0");
            else
                setAnnual(form, row, (*v)[0], (*v)[1], (*v)[2], (*v)[3]);
        }
        set(form);
        EXPECT_EQ(platform_.messages, QStringList{c.message});
        EXPECT_EQ(agentValue(kSummer + ".1.0"), "1") << "the status is not written";
        EXPECT_EQ(agentValue(kSummer + ".2.0"), "60");
    }
}

TEST_F(SummerTime, ARefusedDateWriteIsShownAndTheWindowStaysUsable) {
    // Only writes to the repeating-start scalar are refused.
    restartSim({"--fail-set", kSummer + ".3=commitFailed"});
    Form form(context());
    setRepeat(form, Form::RepeatStart, "Mar", "2nd", "Sun", "2", "0");
    set(form);
    EXPECT_NE(memo(form).indexOf("Commit Failed!"), -1) << memo(form).toStdString();
    // The agent still holds the date read at start (1st Sun of Apr at 2); the refresh then brings
    // "Apr" back over the edited "Mar".
    EXPECT_EQ(agentHex(kSummer + ".3.0"), "010001040200");
    form.editor()->buttons->refreshButton->click();
    EXPECT_EQ(form.dateRow(Form::RepeatStart).month->currentText(), "Apr") << "read again";
}

// --- Equipment and probe -----------------------------------------------------------

TEST_F(OtherWindows, EquipmentShowsWhatWasReadAndLetsTheMainWindowLookAgain) {
    // Counts the calls to the context's unitInfoMenuState hook; closing the form must call it
    // once.
    int looked = 0;
    FeatureContext c = context();
    c.unitInfoMenuState = [&looked] { ++looked; };
    {
        // The read fills Edit1 with the agent's value; this window is read only, so its combo is
        // disabled and Set is hidden.
        TEquipmentBasicInfoForm form(c);
        EXPECT_EQ(form.Edit1->text().toStdString(), agentValue("1.3.6.1.4.1.99321.12.11.1.1.0"));
        EXPECT_EQ(form.ComboBox1->currentText(), "disabled");
        EXPECT_FALSE(form.ComboBox1->isEnabled());
        EXPECT_FALSE(form.SetButton->isVisibleTo(&form));
        form.show();
        form.close();
        EXPECT_EQ(looked, 1);
    }
    // The stack-mixed profile makes the same combo read "enabled".
    restartSim({}, "stack-mixed");
    TEquipmentBasicInfoForm stack(context());
    EXPECT_EQ(stack.ComboBox1->currentText(), "enabled");
}

// The hex string is read as a bit string whose first byte's high bit is bit 0, and the names of
// the set bits are listed in order. "F3" is 11110011, so bits 0–3, 6 and 7 are set; an empty
// string names none.
TEST(ProbeCapabilities, NamesTheBitsSet) {
    EXPECT_EQ(probeCapabilityNames("F3"),
              "etherStats,historyControl,etherHistory,alarm,matrix,filter");
    EXPECT_EQ(probeCapabilityNames("F0400020"),
              "etherStats,historyControl,etherHistory,alarm,event,probeConfig");
    EXPECT_EQ(probeCapabilityNames(""), "");
}

TEST_F(OtherWindows, ProbeShowsWhatWasReadAndRestartsOnlyWhenConfirmed) {
    // A write of the reset control is refused, so that it shows.
    restartSim({"--fail-set", kReset + "=commitFailed"});
    TProbeBasicInformationForm form(context());
    EXPECT_EQ(form.stCap->text(), "etherStats,historyControl,etherHistory,alarm,matrix,filter");
    EXPECT_EQ(form.stSoftware->text(), "Build 4.02.017");
    EXPECT_EQ(form.stHardware->text(), "0B2");
    EXPECT_EQ(form.cbxReset->currentText(), "running");

    // For each restart kind, Cancel must ask once and write nothing; OK must ask and write, and
    // the refused write then shows in the status bar.
    for (const char* reset : {"warmBoot", "coldBoot"}) {
        SCOPED_TRACE(reset);
        platform_.confirmations.clear();
        // Cleared so a "Commit Failed!" seen below can only come from this round.
        form.StatusBar1->clearMessage();
        form.cbxReset->setCurrentIndex(form.cbxReset->findText(reset));
        platform_.confirmAnswers = {false};
        form.SetButton->click();
        EXPECT_EQ(platform_.confirmations.size(), 1);
        EXPECT_EQ(form.StatusBar1->currentMessage().indexOf("Commit Failed!"), -1)
            << "Cancel writes nothing";
        platform_.confirmAnswers = {true};
        form.SetButton->click();
        EXPECT_NE(form.StatusBar1->currentMessage().indexOf("Commit Failed!"), -1)
            << form.StatusBar1->currentMessage().toStdString();
    }
    platform_.confirmations.clear();
    // Choosing "running" is not a restart, so Set must ask no question.
    form.cbxReset->setCurrentIndex(form.cbxReset->findText("running"));
    form.SetButton->click();
    EXPECT_TRUE(platform_.confirmations.isEmpty()) << "no restart, no question";
}

// --- 802.1X statistics --------------------------------------------------------------

TEST_F(OtherWindows, StatisticsTablesListThePortsAndShowAFailedRefresh) {
    // Each statistics table lists the agent's three ports; the checks pin the diagnostics column
    // count and header and the last column's value.
    TDiagnosticsInformationForm diagnostics(context());
    ASSERT_EQ(diagnostics.ListView1->topLevelItemCount(), 3)
        << diagnostics.Memo1->toPlainText().toStdString();
    EXPECT_EQ(diagnostics.ListView1->columnCount(), 20);
    EXPECT_EQ(diagnostics.ListView1->headerItem()->text(2), "Enters Connecting");
    EXPECT_EQ(diagnostics.table().cell(0, 19), "2") << "Backend Auth Fails";

    TMacStatisticTableForm eapol(context());
    ASSERT_EQ(eapol.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(eapol.ListView1->columnCount(), 14);
    EXPECT_EQ(eapol.table().cell(1, 2), "36");

    // The agent gone: each window says why its Refresh failed.
    sim_.reset();
    // With the simulator gone, each Refresh must append an explanation to the memo and leave Get
    // enabled for another try.
    for (TStatisticsTableForm* form :
         std::initializer_list<TStatisticsTableForm*>{&diagnostics, &eapol}) {
        const QString before = form->Memo1->toPlainText();
        form->GetButton->click();
        EXPECT_GT(form->Memo1->toPlainText().size(), before.size())
            << form->Memo1->toPlainText().toStdString();
        EXPECT_TRUE(form->GetButton->isEnabled());
    }
}

// --- Layer-2 control --------------------------------------------------------------

TEST_F(OtherWindows, Layer2ControlWritesOnlyTheTickedRowsAndFollowsTheServerStates) {
    // Counts calls to the rmonMenuState hook; the close below must call it once.
    int looked = 0;
    FeatureContext c = context();
    c.rmonMenuState = [&looked] { ++looked; };
    TLayer2ControlForm form(c);
    EXPECT_EQ(form.RmonComBo->currentText(), "enabled") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.WebPortEdit->text(), "80");
    // Telnet is disabled on the device, so its port field and tick box are disabled, and the PoE
    // combo is hidden.
    EXPECT_TRUE(form.CheckBox7->isEnabled());
    // Telnet is disabled on the device: its port is empty and cannot be ticked.
    EXPECT_TRUE(form.TelPortEdit->text().isEmpty());
    EXPECT_FALSE(form.TelPortEdit->isEnabled());
    EXPECT_FALSE(form.CheckBox9->isEnabled());
    EXPECT_FALSE(form.cbxPOE->isVisibleTo(&form));

    // Check All ticks only the enabled boxes, so CheckBox9 stays unticked; Clear unticks them all.
    form.CheckAllButton->click();
    EXPECT_TRUE(form.CheckBox7->isChecked());
    EXPECT_FALSE(form.CheckBox9->isChecked());
    form.ClearButton->click();
    EXPECT_FALSE(form.CheckBox1->isChecked());

    // Only "RMON State" ticked: nothing else is written.
    form.IGMPComBo->setCurrentIndex(form.IGMPComBo->findText("enabled"));
    // IGMP is changed but its box is not ticked. Only RMON is written, and the read after the
    // write puts IGMP back to "disabled".
    form.RmonComBo->setCurrentIndex(form.RmonComBo->findText("disabled"));
    form.CheckBox3->setChecked(true);
    form.SetButton->click();
    EXPECT_EQ(agentValue(kLayer2 + ".4.0"), "2") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kLayer2 + ".2.0"), "2");
    EXPECT_EQ(form.IGMPComBo->currentText(), "disabled") << "read again after the write";

    // A ticked empty field stops the write.
    platform_.messages.clear();
    // The RMON box is still ticked and RMON is set to "enabled", but the empty VLAN field stops
    // the whole Set, so .4.0 keeps its earlier value.
    form.CheckBox5->setChecked(true);
    form.VlanEdit->clear();
    form.RmonComBo->setCurrentIndex(form.RmonComBo->findText("enabled"));
    form.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Some Checked fields are empty."});
    EXPECT_EQ(agentValue(kLayer2 + ".4.0"), "2");

    // Telnet enabled and its port written in the same Set.
    form.ClearButton->click();
    // Choosing "enabled" enables the port box at once, so the state and the port can be written in
    // one Set.
    form.TelStateComBo->setCurrentIndex(form.TelStateComBo->findText("enabled"));
    EXPECT_TRUE(form.CheckBox9->isEnabled());
    form.CheckBox8->setChecked(true);
    form.CheckBox9->setChecked(true);
    form.TelPortEdit->setText("2323");
    form.SetButton->click();
    EXPECT_EQ(agentValue(kLayer2 + ".14.1.0"), "3") << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(agentValue(kLayer2 + ".14.2.0"), "2323");

    form.show();
    // Closing the shown form is what calls the hook, so the count goes to exactly one.
    form.CloseButton->click();
    EXPECT_EQ(looked, 1) << "the RMON menu state is evaluated again";
}

TEST_F(OtherWindows, Layer2ControlRefusedWriteIsShownInTheMemo) {
    // Only writes to the RMON scalar are refused.
    restartSim({"--fail-set", kLayer2 + ".4=commitFailed"});
    TLayer2ControlForm form(context());
    form.RmonComBo->setCurrentIndex(form.RmonComBo->findText("disabled"));
    form.CheckBox3->setChecked(true);
    form.SetButton->click();
    EXPECT_NE(form.Memo1->toPlainText().indexOf("Commit Failed!"), -1)
        << form.Memo1->toPlainText().toStdString();
    // The agent keeps its value, and the window reads again, so the combo returns to the device's
    // "enabled".
    EXPECT_EQ(agentValue(kLayer2 + ".4.0"), "3");
    EXPECT_EQ(form.RmonComBo->currentText(), "enabled") << "the device's state read back";
}

// --- CIDR routes -----------------------------------------------------------------

TEST_F(OtherWindows, RoutingTableIsReadOnlyAndShowsTheSelectedRouteKeys) {
    // Two bindings, the routes and the interfaces, must both settle; the window hides Add Default
    // and Delete because it is read only.
    TExpandIPForm form(context());
    EXPECT_EQ(form.windowTitle(), "Routing Table");
    ASSERT_TRUE(settle(form.binding()));
    ASSERT_TRUE(settle(form.interfaces()));
    ASSERT_EQ(form.ListView1->topLevelItemCount(), 3);
    EXPECT_EQ(form.StaticText1->text(), "3");
    EXPECT_EQ(form.ListView2->topLevelItemCount(), 3);
    EXPECT_FALSE(form.AddDefaultButton->isVisibleTo(&form));
    EXPECT_FALSE(form.DeleteButton->isVisibleTo(&form));
    // Selects the row by its first column's text, then shows that route's mask and next hop in the
    // edits.
    const int row = form.table().findRow({{0, "10.20.0.0"}});
    ASSERT_GE(row, 0);
    form.ListView1->topLevelItem(row)->setSelected(true);
    EXPECT_EQ(form.NetMaskEdit->text(), "255.255.0.0");
    EXPECT_EQ(form.NextHopEdit->text(), "10.1.1.254");
    // Get empties the edits, and once the read settles the same three routes are listed again.
    form.GetButton->click();
    EXPECT_TRUE(form.IPEdit->text().isEmpty());
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), 3);
}

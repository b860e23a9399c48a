// The time range window against kx-sim: the fields under the list and what a
// selection does to them, the checks of Add and Edit (an impossible time is
// refused like a missing one), adding by createAndGo, editing without the
// status, deleting by destroy, and a refused write. What a write did is read
// back with snmpget.
#include "FeatureFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/tables/TTimeRangeForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Base OID of the time range table. Each cell is this, then a column (.2 days, .3 start, .4 end,
// .5 status), then instanceOf(name); rows are counted by walking column .5.
const std::string kTable = "1.3.6.1.4.1.99321.12.50.3.1.1";

// The instance of a name: its length, then its characters.
std::string instanceOf(const std::string& name) {
    // The length comes first, then one number per byte. For example, "lab" gives ".3.108.97.98".
    // Looping over unsigned char keeps bytes above 127 as 128 to 255 rather than negative numbers.
    std::string out = "." + std::to_string(name.size());
    for (unsigned char c : name)
        out += "." + std::to_string(c);
    return out;
}

class TimeRange : public kxtest::FeatureFixture {
protected:
    // The agent's day map as hex digits (snmpget -Ox).
    std::string agentDays(const std::string& name) const {
        // Column .2 of the named row, read as hex digits so the day bits can be compared as
        // strings such as "F8".
        return agentHex(kTable + ".2" + instanceOf(name));
    }
    static void select(TTimeRangeForm& form, const QString& name) {
        // Selects the list row whose Name column equals name.
        FeatureFixture::select(form, {{TTimeRangeForm::Name, name}});
    }
    static void fill(TTimeRangeForm& form, const QString& name, std::vector<QCheckBox*> days,
                     const QString& start, const QString& end) {
        form.NameEdit->setText(name);
        // Every checkbox in the form is unticked first, None included. Afterwards exactly the
        // boxes in days are ticked, and an empty days leaves none ticked.
        for (QCheckBox* box : form.findChildren<QCheckBox*>())
            box->setChecked(false);
        for (QCheckBox* box : days)
            box->setChecked(true);
        form.StartTimeEdit->setText(start);
        form.EndTimeEdit->setText(end);
    }
};

} // namespace

TEST_F(TimeRange, ASelectedRowFillsTheFieldsAndLocksItsNameAndStatus) {
    TTimeRangeForm form(context());
    EXPECT_EQ(form.windowTitle(), "Time Range Form");
    ASSERT_TRUE(settle(form.binding()));
    // The expected row count comes from the agent, not from the form, so the list must show every
    // row the agent holds.
    const int rows = walkCount(kTable + ".5");
    ASSERT_EQ(form.ListView1->topLevelItemCount(), rows) << form.StatusPanel->text().toStdString();
    EXPECT_TRUE(form.StatusPanel->text().startsWith("Get: ")) << "the status bar panel";
    // None is hidden, but it can still be ticked from code. The Add cases below tick it alone and
    // expect it to count as no weekday.
    EXPECT_TRUE(form.NoneCheckBox->isHidden());
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_FALSE(form.EditButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());

    select(form, "office");
    EXPECT_EQ(form.NameEdit->text(), "office");
    // 0xF8: bits 0 to 4, Monday to Friday.
    for (QCheckBox* box : {form.MondayCheckBox, form.TuesdayCheckBox, form.WednesdayCheckBox,
                           form.ThursdayCheckBox, form.FridayCheckBox})
        EXPECT_TRUE(box->isChecked()) << box->text().toStdString();
    for (QCheckBox* box : {form.SaturdayCheckBox, form.SundayCheckBox, form.NoneCheckBox})
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
    EXPECT_EQ(form.StartTimeEdit->text(), "08:00:00");
    EXPECT_EQ(form.EndTimeEdit->text(), "18:00:00");
    EXPECT_EQ(form.StatusComboBox->currentText(), "active");
    EXPECT_FALSE(form.AddButton->isEnabled());
    // Name and status are locked while a row is selected, so an Edit can change neither.
    EXPECT_FALSE(form.NameEdit->isEnabled());
    EXPECT_FALSE(form.StatusComboBox->isEnabled());
    EXPECT_TRUE(form.EditButton->isEnabled());
    EXPECT_TRUE(form.DeleteButton->isEnabled());

    // Clearing the selection empties every field, sets the status to no index (-1), unlocks name
    // and status, and gives Add back.
    form.ListView1->clearSelection();
    EXPECT_TRUE(form.NameEdit->text().isEmpty());
    EXPECT_FALSE(form.MondayCheckBox->isChecked());
    EXPECT_TRUE(form.StartTimeEdit->text().isEmpty());
    EXPECT_EQ(form.StatusComboBox->currentIndex(), -1);
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_TRUE(form.NameEdit->isEnabled());
    EXPECT_TRUE(form.StatusComboBox->isEnabled());
    EXPECT_FALSE(form.EditButton->isEnabled());

    // A new read empties the list and with it the selection.
    select(form, "office");
    // Get clears the selection as soon as it is clicked, before the read finishes. That is why
    // these checks come before settle.
    form.GetButton->click();
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_TRUE(form.NameEdit->text().isEmpty());
    ASSERT_TRUE(settle(form.binding()));
}

TEST_F(TimeRange, AddAndEditRefuseMissingOrImpossibleValues) {
    TTimeRangeForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const int rows = walkCount(kTable + ".5");
    QCheckBox* mon = form.MondayCheckBox;
    const std::vector<QCheckBox*> none;
    // Each case breaks one field and expects that field's message alone. 24:00:00 is past the last
    // hour, 8:00:00 lacks a digit, 08:00 lacks seconds, 12:60:00 has minute 60 and 12:00:0a has a
    // letter.
    struct Case {
        QString name;
        std::vector<QCheckBox*> days;
        QString start, end, message;
    } cases[] = {
        {"", {mon}, "08:00:00", "12:00:00", "Please input the time range name"},
        {"lab", none, "08:00:00", "12:00:00", "Please select the weekdays"},
        {"lab", {form.NoneCheckBox}, "08:00:00", "12:00:00", "Please select the weekdays"},
        {"lab", {mon}, "", "12:00:00", "Please select the daily start time"},
        {"lab", {mon}, "24:00:00", "12:00:00", "Please select the daily start time"},
        {"lab", {mon}, "8:00:00", "12:00:00", "Please select the daily start time"},
        {"lab", {mon}, "08:00", "12:00:00", "Please select the daily start time"},
        {"lab", {mon}, "08:00:00", "", "Please select the daily end time"},
        {"lab", {mon}, "08:00:00", "12:60:00", "Please select the daily end time"},
        {"lab", {mon}, "08:00:00", "12:00:0a", "Please select the daily end time"},
    };
    for (const Case& c : cases) {
        // Messages are cleared for each case, so each click must raise exactly one message.
        platform_.messages.clear();
        fill(form, c.name, c.days, c.start, c.end);
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{c.message})
            << c.name.toStdString() << " " << c.start.toStdString() << " " << c.end.toStdString();
        // A refusal leaves the typed text as it was; the start time is checked because some cases
        // make it invalid.
        EXPECT_EQ(form.StartTimeEdit->text(), c.start) << "what was typed stays";
    }
    EXPECT_EQ(walkCount(kTable + ".5"), rows) << "nothing was added";

    // Edit runs the same checks on a selected row: first with no day ticked, then with hour 99.
    select(form, "office");
    for (QCheckBox* box : form.findChildren<QCheckBox*>())
        box->setChecked(false);
    platform_.messages.clear();
    form.EditButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Please select the weekdays"});
    form.MondayCheckBox->setChecked(true);
    form.EndTimeEdit->setText("99:00:00");
    platform_.messages.clear();
    form.EditButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Please select the daily end time"});
    // "office" still holds F8 (Monday to Friday), so neither refused Edit reached the agent.
    EXPECT_EQ(agentDays("office"), "F8") << "nothing was written";
}

TEST_F(TimeRange, AddsEditsAndDeletesRows) {
    TTimeRangeForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const int rows = walkCount(kTable + ".5");

    // Monday and Sunday: bits 0 and 6.
    fill(form, "lab", {form.MondayCheckBox, form.SundayCheckBox}, "09:30:00", "17:00:00");
    // Monday is bit 0, worth 0x80, and Sunday is bit 6, worth 0x02, so the agent should hold 0x82.
    form.AddButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentDays("lab"), "82") << form.StatusPanel->text().toStdString();
    EXPECT_EQ(agentValue(kTable + ".3" + instanceOf("lab")), "09:30:00");
    EXPECT_EQ(agentValue(kTable + ".4" + instanceOf("lab")), "17:00:00");
    // Status reads back as 1 after the add, which the test takes as created and active.
    EXPECT_EQ(agentValue(kTable + ".5" + instanceOf("lab")), "1") << "created and active";
    EXPECT_TRUE(form.NameEdit->text().isEmpty()) << "the fields are cleared for the next row";
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows + 1);
    // StaticText1 shows the row count, which is one more after the add.
    EXPECT_EQ(form.StaticText1->text(), QString::number(rows + 1));

    select(form, "office");
    // Friday is bit 4, worth 0x08, so F8 becomes F0. Start time and status must stay as they were.
    form.FridayCheckBox->setChecked(false);
    form.EndTimeEdit->setText("17:30:00");
    form.EditButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("|").toStdString();
    EXPECT_EQ(agentDays("office"), "F0") << form.StatusPanel->text().toStdString();
    EXPECT_EQ(agentValue(kTable + ".4" + instanceOf("office")), "17:30:00");
    EXPECT_EQ(agentValue(kTable + ".3" + instanceOf("office")), "08:00:00");
    EXPECT_EQ(agentValue(kTable + ".5" + instanceOf("office")), "1");
    // A successful Edit leaves no row selected, so Edit turns off again.
    EXPECT_FALSE(form.EditButton->isEnabled());
    ASSERT_TRUE(settle(form.binding()));

    // Delete sends the name and destroy, nothing else.
    select(form, "lab");
    // An invalid start time must not block Delete, because Delete sends only the name and destroy
    // and checks no time field.
    form.StartTimeEdit->setText("not a time");
    form.DeleteButton->click();
    // The status cell is gone, so the row no longer exists.
    EXPECT_EQ(agentValue(kTable + ".5" + instanceOf("lab")), "No Such Instance");
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows);
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

TEST_F(TimeRange, ARefusedAddKeepsTheFieldsAndEditLeavesTheStatusOut) {
    // Every write that touches the status is refused: Add is, Edit is not.
    restartSim({"--fail-set", kTable + ".5=commitFailed"});
    // The simulator refuses any write to column .5, the status.
    TTimeRangeForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const int rows = walkCount(kTable + ".5");
    // Whatever accessWords reports for the binding must be the same after the refused Add and
    // after the Edit.
    const std::vector<int> before = accessWords(form.binding());
    fill(form, "night", {form.TuesdayCheckBox}, "22:00:00", "23:59:59");
    // Add writes the status, so the whole write is refused and Commit Failed! appears in the
    // status panel.
    form.AddButton->click();
    EXPECT_NE(form.StatusPanel->text().indexOf("Commit Failed!"), -1)
        << form.StatusPanel->text().toStdString();
    // After the refused write the typed name, day and start time stay, so the user can try again.
    EXPECT_EQ(form.NameEdit->text(), "night");
    EXPECT_TRUE(form.TuesdayCheckBox->isChecked());
    EXPECT_EQ(form.StartTimeEdit->text(), "22:00:00");
    EXPECT_EQ(accessWords(form.binding()), before);
    EXPECT_EQ(walkCount(kTable + ".5"), rows);

    // A failed write does not block later reads.
    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows) << "the window still reads";
    select(form, "office");
    // Saturday is bit 5, worth 0x04, so F8 becomes FC. This write goes through only because Edit
    // leaves the status out.
    form.SaturdayCheckBox->setChecked(true);
    form.EditButton->click();
    EXPECT_EQ(agentDays("office"), "FC") << form.StatusPanel->text().toStdString();
    EXPECT_EQ(accessWords(form.binding()), before);
    ASSERT_TRUE(settle(form.binding()));
}

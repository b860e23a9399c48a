// The port trunk window against kx-sim: the trunk list with master ports
// split into unit and port, a trunk added on unit 2 of a stack reading back
// from the agent as its stack-wide master and member bits, the state the
// operator chose, the checks in their order, members counted over the whole
// stack, Set, Delete and a refused write.
#include "PortsFixture.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/TableController.h"
#include "gui/features/ports/TPortTrunkForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

const std::string kTrunk = "1.3.6.1.4.1.99321.11.70.5.2.9.3.1";

class PortTrunk : public kxtest::PortsFixture {
protected:
    static void select(TPortTrunkForm& form, const QString& index) {
        FeatureFixture::select(form, {{TPortTrunkForm::Index, index}});
    }
    // The fields of a new trunk: index, name, master unit and port, type.
    static void fill(TPortTrunkForm& form, const QString& index, const QString& unit,
                     const QString& port, const QString& type = QStringLiteral("static")) {
        form.ED_Index->setText(index);
        form.ED_Name->setText(QStringLiteral("lab"));
        form.UnitEdit->setText(unit);
        form.PortEdit->setText(port);
        form.Combo_Type->setCurrentIndex(form.Combo_Type->findText(type));
    }
    std::string status(const TPortTrunkForm& form) const {
        return form.StatusPanel->text().toStdString();
    }
};

} // namespace

TEST_F(PortTrunk, ListsTheTrunksAndSplitsTheMasterPort) {
    TPortTrunkForm form(context());
    EXPECT_EQ(form.windowTitle(), "Port Trunk Table :127.0.0.1");
    ASSERT_EQ(form.ListView1->topLevelItemCount(), walkCount(kTrunk + ".3")) << status(form);
    ASSERT_EQ(form.PageControl1->count(), 2);
    EXPECT_EQ(form.PageControl1->tabText(0), "Member Ports");
    EXPECT_EQ(form.PageControl1->tabText(1), "Active Ports");
    EXPECT_FALSE(form.ActiveSelector->isEnabled());
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_FALSE(form.SetButton->isEnabled());

    // Trunk 2: master 13, members 13-15, lacp, disabled.
    EXPECT_FALSE(drawnGrey(form.ED_Index));
    select(form, "2");
    EXPECT_TRUE(form.ED_Index->isReadOnly());
    EXPECT_TRUE(drawnGrey(form.ED_Index));
    EXPECT_EQ(form.ED_Name->text(), "servers");
    EXPECT_EQ(form.UnitEdit->text(), "1");
    EXPECT_EQ(form.PortEdit->text(), "13");
    EXPECT_EQ(form.ST_FloodingPort->text(), "13");
    EXPECT_EQ(form.Combo_Type->currentText(), "lacp");
    EXPECT_EQ(form.ComboBox1->currentText(), "disable");
    EXPECT_EQ(ticked(form.MemberSelector), (std::set<int>{13, 14, 15}));
    EXPECT_FALSE(form.AddButton->isEnabled());
    EXPECT_TRUE(form.SetButton->isEnabled());
    EXPECT_TRUE(form.DeleteButton->isEnabled());

    select(form, "1");
    EXPECT_EQ(form.ComboBox1->currentText(), "enable");
    EXPECT_EQ(ticked(form.ActiveSelector), (std::set<int>{9, 10}));
    // Trunk 2's row has no active ports (a hole): none shows, not trunk 1's.
    select(form, "2");
    EXPECT_TRUE(ticked(form.ActiveSelector).empty());
    EXPECT_EQ(ticked(form.MemberSelector), (std::set<int>{13, 14, 15}));

    // Clicking beside the rows clears the fields.
    form.ListView1->clearSelection();
    EXPECT_FALSE(form.ED_Index->isReadOnly());
    EXPECT_FALSE(drawnGrey(form.ED_Index));
    EXPECT_TRUE(form.ED_Index->text().isEmpty());
    EXPECT_TRUE(form.PortEdit->text().isEmpty());
    EXPECT_TRUE(form.ST_FloodingPort->text().isEmpty());
    EXPECT_TRUE(ticked(form.MemberSelector).empty());
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_FALSE(form.DeleteButton->isEnabled());
}

TEST_F(PortTrunk, UnitAndPortTakeDigitsOnly) {
    TPortTrunkForm form(context());
    form.PortEdit->clear();
    QTest::keyClicks(form.PortEdit, QStringLiteral("1a2-"));
    EXPECT_EQ(form.PortEdit->text(), "12");
    EXPECT_EQ(platform_.beeps, 2);
    QTest::keyClick(form.PortEdit, Qt::Key_Backspace);
    EXPECT_EQ(form.PortEdit->text(), "1");
}

// A trunk on unit 2 is written with unit 2's stack-wide numbers: master 67,
// members 67-69 (bits 66-68), and ends in the state the operator chose.
TEST_F(PortTrunk, AnAddedTrunkOnUnitTwoReadsBackFromTheAgent) {
    for (const char* state : {"enable", "disable"}) {
        SCOPED_TRACE(state);
        TPortTrunkForm form(stackContext());
        const int rows = form.ListView1->topLevelItemCount();
        fill(form, "3", "2", "3");
        form.ComboBox1->setCurrentIndex(form.ComboBox1->findText(state));
        tick(form.MemberSelector, {67, 68, 69});
        form.AddButton->click();
        EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
        EXPECT_EQ(agentValue(kTrunk + ".3.3"), "67") << status(form);
        EXPECT_EQ(agentHex(kTrunk + ".4.3"), listHex(96, {67, 68, 69}));
        EXPECT_EQ(agentValue(kTrunk + ".6.3"), "2");
        EXPECT_EQ(agentValue(kTrunk + ".7.3"), std::string(state) == "enable" ? "1" : "2");
        EXPECT_EQ(agentValue(kTrunk + ".2.3"), "lab");
        EXPECT_EQ(form.ListView1->topLevelItemCount(), rows + 1);
    }
}

// Each check refuses with its message, in order, and writes nothing.
TEST_F(PortTrunk, AddChecksRefuseInOrder) {
    struct Case {
        const char* what;
        std::function<void(TPortTrunkForm&)> prepare;
        const char* message;
    };
    auto base = [](const QString& unit, const QString& port, std::set<int> members) {
        return [=](TPortTrunkForm& f) {
            fill(f, "5", unit, port);
            tick(f.MemberSelector, members);
        };
    };
    const Case cases[] = {
        {"no index", [](TPortTrunkForm& f) { f.ED_Index->clear(); },
         "The index should not be empty."},
        {"index listed",
         [&](TPortTrunkForm& f) {
             base("1", "30", {30, 31})(f);
             f.ED_Index->setText("1");
         },
         "The Index must be different!"},
        {"no unit",
         [&](TPortTrunkForm& f) {
             base("1", "30", {30, 31})(f);
             f.UnitEdit->clear();
         },
         "The Unit should not be empty."},
        {"no port", base("1", "", {30, 31}), "The Port should not be empty."},
        {"port 0", base("1", "0", {30, 31}), "set valid master port"},
        {"absent unit", base("4", "3", {195, 196}), "set valid master port"},
        {"unit past the stack", base("13", "3", {30, 31}), "set valid master port"},
        {"port past the model", base("2", "28", {91, 92}), "set valid master port"},
        {"no type",
         [&](TPortTrunkForm& f) {
             base("1", "30", {30, 31})(f);
             f.Combo_Type->setCurrentIndex(-1);
         },
         "Please choose trunk type."},
        {"master of trunk 1", base("1", "9", {9, 11}), "The master port must be different!"},
        {"master not ticked", base("1", "30", {31, 32}), "Master port must be checked."},
        {"one member", base("2", "3", {67}), "You must choose at least two members!"},
    };
    TPortTrunkForm form(stackContext());
    const int rows = walkCount(kTrunk + ".3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.ListView1->clearSelection();
        form.MemberSelector->clearAll();
        form.UnitEdit->setText("1");
        form.Combo_Type->setCurrentIndex(0);
        c.prepare(form);
        platform_.messages.clear();
        form.AddButton->click();
        EXPECT_EQ(platform_.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(walkCount(kTrunk + ".3"), rows);
    }
}

// Members are counted over the whole stack: five on unit 1 and four on
// unit 2 are nine, and the ninth box is unticked.
TEST_F(PortTrunk, MoreThanEightMembersOverTheStackAreRefused) {
    TPortTrunkForm form(stackContext());
    fill(form, "6", "1", "30");
    tick(form.MemberSelector, {30, 31, 32, 33, 34, 65, 66, 67, 68});
    form.AddButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"The trunk member can't over eight!"});
    EXPECT_EQ(ticked(form.MemberSelector), (std::set<int>{30, 31, 32, 33, 34, 65, 66, 67}));
    EXPECT_EQ(agentValue(kTrunk + ".7.6"), "No Such Instance");

    // Eight of them, across two units, make a trunk.
    platform_.messages.clear();
    form.AddButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    EXPECT_EQ(agentHex(kTrunk + ".4.6"), listHex(96, {30, 31, 32, 33, 34, 65, 66, 67}))
        << status(form);
}

TEST_F(PortTrunk, SetWritesTheSelectedTrunkAndDeleteRemovesIt) {
    TPortTrunkForm form(stackContext());
    select(form, "2");
    // Move the master to unit 2, port 10 with members 74-75 and enable it.
    form.UnitEdit->setText("2");
    form.PortEdit->setText("10");
    form.MemberSelector->clearAll();
    tick(form.MemberSelector, {74, 75});
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("enable"));
    form.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    EXPECT_EQ(agentValue(kTrunk + ".3.2"), "74") << status(form);
    EXPECT_EQ(agentHex(kTrunk + ".4.2"), listHex(96, {74, 75}));
    EXPECT_EQ(agentValue(kTrunk + ".7.2"), "1");
    EXPECT_TRUE(form.ED_Index->text().isEmpty());
    EXPECT_FALSE(form.SetButton->isEnabled());

    // Set without a trunk in the index field.
    form.SetButton->setEnabled(true);
    form.SetButton->click();
    EXPECT_EQ(platform_.messages, QStringList{"Please select trunk group."});

    select(form, "2");
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kTrunk + ".7.2"), "No Such Instance") << status(form);
    EXPECT_EQ(agentValue(kTrunk + ".7.1"), "1");
    EXPECT_EQ(form.ListView1->topLevelItemCount(), walkCount(kTrunk + ".3"));
    EXPECT_EQ(
        accessWords(form.binding()),
        (std::vector<int>{ACCESS_READONLY, ACCESS_READWRITE, ACCESS_READWRITE, ACCESS_READWRITE,
                          ACCESS_READONLY, ACCESS_READWRITE, ACCESS_READWRITE, ACCESS_READONLY}));
}

// Trunk 4's state is left out by the agent: the state box shows nothing, and
// Set writes the operator's change without making up a state.
TEST_F(PortTrunk, AStateNeitherEnabledNorDisabledIsShownEmptyAndNotWritten) {
    TPortTrunkForm form(context());
    select(form, "4");
    EXPECT_EQ(form.ComboBox1->currentIndex(), -1) << form.ComboBox1->currentText().toStdString();
    tick(form.MemberSelector, {42});
    form.SetButton->click();
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
    EXPECT_EQ(agentHex(kTrunk + ".4.4"), listHex(8, {40, 41, 42})) << status(form);
    EXPECT_EQ(agentValue(kTrunk + ".7.4"), "No Such Instance");

    // Once chosen, the state is written.
    select(form, "4");
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("disable"));
    form.SetButton->click();
    EXPECT_EQ(agentValue(kTrunk + ".7.4"), "2") << status(form);
}

TEST_F(PortTrunk, ARefusedWriteLeavesTheWindowUsableAndTheDeviceUnchanged) {
    restartSim({"--fail-set", kTrunk + ".3=commitFailed"});
    TPortTrunkForm form(context());
    const int rows = form.ListView1->topLevelItemCount();
    fill(form, "7", "1", "20");
    tick(form.MemberSelector, {20, 21});
    form.AddButton->click();
    EXPECT_FALSE(form.StatusPanel->text().isEmpty());
    EXPECT_EQ(agentValue(kTrunk + ".7.7"), "No Such Instance");
    EXPECT_TRUE(ticked(form.MemberSelector).empty());
    EXPECT_TRUE(form.AddButton->isEnabled());
    EXPECT_FALSE(form.SetButton->isEnabled());

    // Delete is not refused: the window still writes.
    select(form, "2");
    form.DeleteButton->click();
    EXPECT_EQ(agentValue(kTrunk + ".7.2"), "No Such Instance") << status(form);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows - 1);
}

// The row is made with createAndGo and the state the operator chose goes in
// a write of its own: refused, the trunk exists but is not in that state,
// and the window says so and lists it.
TEST_F(PortTrunk, ATrunkCreatedWhoseStateIsRefusedIsListedAndSaysSo) {
    restartSim({"--fail-set", kTrunk + ".7=commitFailed@1"}); // enabling is refused
    TPortTrunkForm form(context());
    const int rows = form.ListView1->topLevelItemCount();
    fill(form, "7", "1", "20");
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("enable"));
    tick(form.MemberSelector, {20, 21});
    form.AddButton->click();
    EXPECT_EQ(agentValue(kTrunk + ".3.7"), "20") << "the trunk was created";
    EXPECT_TRUE(status(form).starts_with("Trunk 7 was created but is not enabled: "))
        << status(form);
    EXPECT_EQ(form.ListView1->topLevelItemCount(), rows + 1);
}

// The spanning tree and bridge windows against kx-sim: the STP control
// window's checks in their order with the device unchanged after a refusal,
// what each version sends, the progress window only after a version change
// the device took on a running spanning tree; the algorithm window's
// confirmation and progress; the MSTP port dialog with and without the admin
// hello time; the read-only 802.1P and port capability windows.
#include "FeatureFixture.h"
#include "ModalWatch.h"

#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/ProgressForm.h"
#include "gui/features/common/TableController.h"
#include "gui/features/stp/TMSTPPortStateForm.h"
#include "gui/features/stp/TPBridgeConfigForm.h"
#include "gui/features/stp/TPortCapabilities8021dForm.h"
#include "gui/features/stp/TSTP_Info.h"
#include "gui/features/stp/TSpanningTreeAlgorithmForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>

using kxtest::ModalWatch;

namespace {

const std::string kAlgorithm = "1.3.6.1.4.1.99321.11.70.5.2.1.2.1.0";
const std::string kStp = "1.3.6.1.4.1.99321.12.15.1.";
const std::string kVersion = kStp + "2.0", kMaxAge = kStp + "3.0", kHello = kStp + "4.0",
                  kDelay = kStp + "5.0", kMaxHops = kStp + "6.0", kLbdRecover = kStp + "10.0";
const std::string kMstpPorts = "1.3.6.1.4.1.99321.12.15.2.4.1";

class Stp : public kxtest::FeatureFixture {
protected:
    // A context whose main window knows the STP version `version`.
    FeatureContext stpContext(const QString& version) {
        mainVersion_.setText(version);
        FeatureContext c = context();
        c.stpVersion = &mainVersion_;
        return c;
    }
    // The timers on the agent: Max Age, Hello Time, Forward Delay, Max Hops,
    // LBD recover time.
    std::vector<std::string> agentTimers() const {
        return {agentValue(kMaxAge), agentValue(kHello), agentValue(kDelay), agentValue(kMaxHops),
                agentValue(kLbdRecover)};
    }
    static void choose(QComboBox* combo, const QString& text) {
        combo->setCurrentIndex(combo->findText(text));
        emit combo->activated(combo->currentIndex());
    }
    static void fill(TSTP_Info& form, const QString& age, const QString& hello,
                     const QString& delay, const QString& hops, const QString& recover) {
        form.ET_AgingTime->setText(age);
        form.ET_HelloTime->setText(hello);
        form.ET_ForwardDelay->setText(delay);
        form.ET_Priority->setText(hops);
        form.ET_LBDRecover->setText(recover);
    }

    QLabel mainVersion_;
};

} // namespace

// The caption ends with the address the context connects to, and every timer edit starts from the
// agent's value.
TEST_F(Stp, ControlWindowShowsTheDeviceAndDisablesHelloTimeUnderMstp) {
    TSTP_Info form(stpContext("rstp"));
    EXPECT_EQ(form.windowTitle(), "Spanning Tree Control : 127.0.0.1");
    EXPECT_EQ(form.Combo_STPVersion->currentText(), "rstp");
    EXPECT_EQ(form.ET_AgingTime->text().toStdString(), agentValue(kMaxAge));
    EXPECT_EQ(form.ET_HelloTime->text().toStdString(), agentValue(kHello));
    EXPECT_EQ(form.ET_ForwardDelay->text().toStdString(), agentValue(kDelay));
    EXPECT_EQ(form.ET_Priority->text().toStdString(), agentValue(kMaxHops));
    EXPECT_EQ(form.ET_LBDRecover->text().toStdString(), agentValue(kLbdRecover));
    EXPECT_EQ(form.Combo_BPDU->currentText(), "enabled");
    EXPECT_EQ(form.ST_STPState->text(), "enabled");
    EXPECT_TRUE(form.ET_HelloTime->isEnabled());

    // Choosing mstp both disables and empties the hello time, so a write under MSTP has no hello
    // time to send.
    choose(form.Combo_STPVersion, "mstp");
    EXPECT_FALSE(form.ET_HelloTime->isEnabled());
    EXPECT_TRUE(form.ET_HelloTime->text().isEmpty());
    // Leaving mstp enables the edit and fills it again with 200, the hello time the write test
    // shows the simulator starting with.
    choose(form.Combo_STPVersion, "stp");
    EXPECT_TRUE(form.ET_HelloTime->isEnabled());
    EXPECT_EQ(form.ET_HelloTime->text(), "200");

    // The main window's version, not the device's, decides at opening.
    TSTP_Info mstp(stpContext("mstp"));
    EXPECT_FALSE(mstp.ET_HelloTime->isEnabled());
    EXPECT_TRUE(mstp.ET_HelloTime->text().isEmpty());

    // It keeps its designed size on large fonts.
    FeatureContext large = stpContext("rstp");
    // With large fonts the window must still keep the designed width and height constants.
    large.largeFonts = true;
    TSTP_Info kept(large);
    EXPECT_EQ(kept.size(), QSize(TSTP_Info::kDesignedWidth, TSTP_Info::kDesignedHeight));
}

TEST_F(Stp, ControlWindowChecksInOrderAndSendsNothingWhenOneFails) {
    // Each case opens a fresh rstp window, picks a version and fills the fields. txHold defaults
    // to a valid 3, and only the TX Hold case empties it.
    struct Case {
        const char* name;
        const char* version;
        QString age, hello, delay, hops, recover;
        QString message;
        QString txHold = "3";
    };
    // Worked order: with Max Age 2000 and Forward Delay 1000, 2 x 1000 - 200 = 1800 < 2000 gives
    // Data Error even with Max Hops 99, so that relation is checked before the Max Hops range.
    // With Forward Delay 1500, 2800 holds. The stp case fails because 2 x 250 + 200 = 700 > 600.
    // Under mstp an empty hello time is not flagged, as "Max Hops 0" shows.
    const Case cases[] = {
        {"Max Hops empty", "rstp", "2000", "200", "1500", "", "60", "Don't Leave Empty Fileds !"},
        {"recover time empty", "mstp", "2000", "", "1500", "20", "", "Don't Leave Empty Fileds !"},
        {"Max Age over 2 x Forward Delay - 200", "rstp", "2000", "200", "1000", "20", "60",
         "Data Error !"},
        {"relation before Max Hops", "rstp", "2000", "200", "1000", "99", "60", "Data Error !"},
        {"TX Hold Count empty", "rstp", "1800", "200", "1000", "20", "60",
         "Don't Leave Empty Fileds !", ""},
        {"Max Hops over 20", "rstp", "1800", "200", "1000", "21", "60",
         "Please enter a number between 1 and 20!"},
        {"Max Hops 0", "mstp", "1800", "", "1000", "0", "60",
         "Please enter a number between 1 and 20!"},
        {"recover time 59", "rstp", "1800", "200", "1000", "20", "59",
         "LBD recover time value is wrong!"},
        {"recover time 1000001", "rstp", "1800", "200", "1000", "20", "1000001",
         "LBD recover time value is wrong!"},
        {"hello time empty under rstp", "rstp", "1800", "", "1000", "20", "60",
         "Don't Leave Empty Fileds !"},
        {"Max Age under 2 x Hello Time + 200", "stp", "600", "250", "1000", "20", "60",
         "Data Error !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The snapshot is taken before the window opens, so anything it sent on opening or on Set
        // would show up as a difference.
        const auto before = agentTimers();
        TSTP_Info form(stpContext("rstp"));
        choose(form.Combo_STPVersion, c.version);
        fill(form, c.age, c.hello, c.delay, c.hops, c.recover);
        form.ED_TxHoldCount->setText(c.txHold);
        // Only this click's message boxes are compared.
        platform_.messages.clear();
        form.BT_Set->click();
        EXPECT_EQ(form.StatusPanel1->text(), c.message);
        // Only the LBD recover failures also raise a message box, giving the allowed range that 59
        // and 1000001 fall outside.
        const bool recover = c.message.startsWith("LBD");
        EXPECT_EQ(platform_.messages,
                  recover
                      ? QStringList{"LBD recover time should be equal to 0 or between 60-1000000"}
                      : QStringList{});
        // A refusal writes nothing: the timers, version 1 and the main window's rstp all stay.
        EXPECT_EQ(agentTimers(), before);
        EXPECT_EQ(agentValue(kVersion), "1");
        EXPECT_EQ(mainVersion_.text(), "rstp");
    }
}

TEST_F(Stp, ControlWindowWritesWhatEachVersionSends) {
    // The device refuses a write of the algorithm's state, and in the second
    // case one of the hello time: neither may be sent.
    struct Case {
        const char* name;
        const char* version;
        // refused lists the objects the simulator fails on write. agentHello and agentVersion are
        // what the agent should hold afterwards.
        std::vector<std::string> refused;
        QString age, hello, delay, recover;
        std::string agentHello, agentVersion;
    };
    // Both rstp cases sit on a limit: 2 x 1000 - 200 = 1800 equals Max Age 1800, and 2 x 200 + 200
    // = 600 equals Max Age 600. Recover times 0 and 60 are the two lower bounds. The mstp case
    // keeps the starting hello of 200 and writes version 2.
    const Case cases[] = {
        {"rstp with the limits", "rstp", {kAlgorithm}, "1800", "300", "1000", "0", "300", "1"},
        {"rstp at the hello limit", "rstp", {kAlgorithm}, "600", "200", "1000", "60", "200", "1"},
        {"mstp leaves the hello time",
         "mstp",
         {kAlgorithm, kHello},
         "1800",
         "",
         "1000",
         "0",
         "200",
         "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args;
        for (const std::string& oid : c.refused)
            args.insert(args.end(), {"--fail-set", oid.substr(0, oid.size() - 2)});
        // Every case starts from the simulator's initial values with only its own refusals.
        restartSim(args);
        TSTP_Info form(stpContext(c.version));
        choose(form.Combo_STPVersion, c.version);
        fill(form, c.age, c.hello, c.delay, "12", c.recover);
        form.BT_Set->click();
        // The status panel text is printed if the write did not land.
        EXPECT_EQ(agentValue(kMaxAge), c.age.toStdString())
            << form.StatusPanel1->text().toStdString();
        EXPECT_EQ(agentValue(kDelay), c.delay.toStdString());
        EXPECT_EQ(agentValue(kMaxHops), "12");
        EXPECT_EQ(agentValue(kLbdRecover), c.recover.toStdString());
        EXPECT_EQ(agentValue(kHello), c.agentHello);
        EXPECT_EQ(agentValue(kVersion), c.agentVersion);
        // The state keeps the simulator's starting 3, since every write of it is refused.
        EXPECT_EQ(agentValue(kAlgorithm), "3");
    }
}

TEST_F(Stp, ControlWindowProgressAndVersionTextFollowOnlyATakenWrite) {
    struct Case {
        const char* name;
        // algorithm is written to the agent before the window opens. progress says whether the
        // progress window should appear, and mainAfter gives the label text afterwards.
        std::vector<std::string> args;
        const char* algorithm; // the spanning tree's state on the agent
        bool progress;
        QString mainAfter;
    };
    // Only a version change taken on a running tree (3) shows progress. On a stopped tree (2) the
    // version still changes without it. A write refused at Max Age (column 3) changes neither the
    // agent nor the label.
    const Case cases[] = {
        {"taken on a running tree", {}, "3", true, "stp"},
        {"taken on a stopped tree", {}, "2", false, "stp"},
        {"refused", {"--fail-set", kStp + "3=commitFailed"}, "3", false, "rstp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restartSim(c.args);
        agentSet({kAlgorithm, "i", c.algorithm});
        TSTP_Info form(stpContext("rstp"));
        QString title, prompt;
        // The callback runs when a TProgressForm2 appears, records its caption and prompt, and
        // closes it so the click can return. shown tells whether it appeared at all.
        ModalWatch<TProgressForm2> progress([&](TProgressForm2* p) {
            title = p->windowTitle();
            prompt = p->LB_Prompt->text();
            p->close();
        });
        choose(form.Combo_STPVersion, "stp");
        fill(form, "1800", "200", "1000", "20", "60");
        form.BT_Set->click();
        EXPECT_EQ(progress.shown, c.progress);
        if (c.progress) {
            EXPECT_EQ(title, "Set STP Progress");
            EXPECT_EQ(prompt, "Change STP Version is doing...");
        }
        EXPECT_EQ(mainVersion_.text(), c.mainAfter);
        // The agent's version moves to stp's 0 only when the label does; otherwise it keeps rstp's
        // 1.
        EXPECT_EQ(agentValue(kVersion), c.mainAfter == "stp" ? "0" : "1");
        if (c.mainAfter == "rstp") {
            EXPECT_TRUE(form.StatusPanel1->text().contains("Commit Failed!"))
                << form.StatusPanel1->text().toStdString();
        }
    }
}

TEST_F(Stp, TheDeviceRefusesWhatTheWindowCannotCheck) {
    // Under MSTP the window leaves the hello time alone and does not check
    // Max Age against it; the device does, and keeps every timer.
    agentSet({kMaxAge, "i", "2600", kHello, "i", "1000"});
    const auto before = agentTimers();
    TSTP_Info form(stpContext("mstp"));
    choose(form.Combo_STPVersion, "mstp");
    fill(form, "2000", "", "1500", "20", "60");
    form.BT_Set->click();
    EXPECT_TRUE(form.StatusPanel1->text().contains("Inconsistent Value!"))
        << form.StatusPanel1->text().toStdString();
    EXPECT_EQ(agentTimers(), before);
    // The refused write leaves the main window's version alone too.
    EXPECT_EQ(mainVersion_.text(), "mstp");
}

TEST_F(Stp, AlgorithmWindowAsksBeforeEnablingAndShowsProgress) {
    TSpanningTreeAlgorithmForm form(context());
    EXPECT_EQ(form.windowTitle(), "Spanning Tree Algorithm");
    // settle waits for the window's read to finish before its combo is checked.
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ComboBox1->currentText(), "enabled");

    // Disabling writes 2 at once and asks nothing.
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("disabled"));
    form.btnSet->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(agentValue(kAlgorithm), "2");
    EXPECT_EQ(platform_.confirmations, QStringList{});

    const QString question = "To enable STP may take a long time. Do you want to go on?";
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("enabled"));
    // The one queued answer declines. Nothing is written, and the window reads the state again,
    // which shows disabled.
    platform_.confirmAnswers = {false};
    form.btnSet->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(platform_.confirmations, QStringList{question});
    EXPECT_EQ(agentValue(kAlgorithm), "2");
    EXPECT_EQ(form.ComboBox1->currentText(), "disabled") << "read again";

    QString title, prompt, stateWhenShown;
    // The agent is read inside the callback, so stateWhenShown tells whether the write came before
    // the progress window.
    ModalWatch<TProgressForm> progress([&](TProgressForm* p) {
        title = p->windowTitle();
        prompt = p->LB_Prompt->text();
        stateWhenShown = QString::fromStdString(agentValue(kAlgorithm));
        p->close();
    });
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("enabled"));
    form.btnSet->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_TRUE(progress.shown);
    EXPECT_EQ(title, "Enable STP Progress");
    EXPECT_EQ(prompt, "Enable STP is doing...");
    EXPECT_EQ(stateWhenShown, "3") << "written before the progress window";
    EXPECT_EQ(form.ComboBox1->currentText(), "enabled");
}

TEST_F(Stp, AlgorithmWindowShowsNoProgressAfterARefusal) {
    // Every write of the state fails with commitFailed, whether it disables or enables.
    restartSim({"--fail-set", kAlgorithm.substr(0, kAlgorithm.size() - 2) + "=commitFailed"});
    TSpanningTreeAlgorithmForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    ModalWatch<TProgressForm> progress([](TProgressForm* p) { p->close(); });
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("disabled"));
    form.btnSet->click();
    // The refusal is already in the status panel when the click returns, without a settle.
    EXPECT_TRUE(form.StatusPanel1->text().contains("Commit Failed!"))
        << form.StatusPanel1->text().toStdString();
    form.ComboBox1->setCurrentIndex(form.ComboBox1->findText("enabled"));
    form.btnSet->click();
    ASSERT_TRUE(settle(form.binding()));
    // A refused enable shows no progress window, and the agent keeps its 3.
    EXPECT_FALSE(progress.shown);
    EXPECT_TRUE(form.StatusPanel1->text().contains("Commit Failed!"))
        << form.StatusPanel1->text().toStdString();
    EXPECT_EQ(agentValue(kAlgorithm), "3");
    // Get reads the unchanged state back into the combo.
    form.btnGet->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.ComboBox1->currentText(), "enabled");
}

TEST_F(Stp, MstpPortDialogSendsTheAdminHelloTimeUnderMstpOnly) {
    struct Case {
        // version is written to kVersion before the window opens. helloAfter is the admin hello
        // time that port 3 should then hold.
        const char* version;
        std::string helloAfter;
    };
    // Only mstp (2) sends the 500 typed in the dialog; rstp (1) and stp (0) leave 200.
    const Case cases[] = {{"1", "200"}, {"0", "200"}, {"2", "500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        restartSim({});
        agentSet({kVersion, "i", c.version});
        TMSTPPortStateForm form(context());
        EXPECT_EQ(form.windowTitle(), "MSTP Port State");
        ASSERT_TRUE(settle(form.binding()));
        // Every port in the agent's table must be listed; memMsg is printed if not.
        ASSERT_EQ(form.lvMSTPPortState->topLevelItemCount(), walkCount(kMstpPorts + ".1"))
            << form.memMsg->toPlainText().toStdString();
        const int row = form.table().findRow({{TMSTPPortStateForm::Port, "3"}});
        ASSERT_GE(row, 0);
        // Selecting the row is what enables Edit.
        form.lvMSTPPortState->topLevelItem(row)->setSelected(true);
        ASSERT_TRUE(form.EditButton->isEnabled());

        // The reference is taken before Edit so its visibility can be checked once the modal run
        // ends.
        TMSTPPortStateEditForm& d = *form.dialog();
        QString caption;
        std::vector<bool> fixedEnabled;
        // While the dialog is modal, the callback records the caption and whether the four
        // operational fields are enabled, edits the admin fields for port 3, and presses Set.
        ModalWatch<TMSTPPortStateEditForm> dialog([&](TMSTPPortStateEditForm* w) {
            caption = w->windowTitle();
            for (QWidget* f : std::initializer_list<QWidget*>{w->edtPortIndex, w->edtOperHelloTime,
                                                              w->cbxOperEdgePort, w->cbxOperP2P})
                fixedEnabled.push_back(f->isEnabled());
            EXPECT_EQ(w->edtPortIndex->text(), "3");
            w->edtAdminHelloTime->setText("500");
            w->edtExtPathCost->setText("4000");
            w->cbxAdminEdgePort->setCurrentIndex(w->cbxAdminEdgePort->findText("true"));
            w->SetButton->click();
        });
        form.EditButton->click();
        EXPECT_EQ(caption, "Port State Information(Edit): 127.0.0.1");
        EXPECT_EQ(fixedEnabled, std::vector<bool>(4, false));
        // A taken write closes the dialog, and its return leaves Edit disabled.
        EXPECT_FALSE(d.isVisible()) << form.memMsg->toPlainText().toStdString();
        EXPECT_FALSE(form.EditButton->isEnabled());
        // Path cost 4000 in column 5 and admin edge true, stored as 1 in column 7, are sent under
        // every version.
        EXPECT_EQ(agentValue(kMstpPorts + ".5.3"), "4000");
        EXPECT_EQ(agentValue(kMstpPorts + ".7.3"), "1");
        EXPECT_EQ(agentValue(kMstpPorts + ".3.3"), c.helloAfter);
        // This lets the window's read finish before the next case restarts the simulator.
        ASSERT_TRUE(settle(form.binding()));
    }
}

TEST_F(Stp, MstpPortDialogStaysOpenAfterARefusal) {
    // Only the path cost column is refused.
    restartSim({"--fail-set", kMstpPorts + ".5=wrongValue"});
    TMSTPPortStateForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const int row = form.table().findRow({{TMSTPPortStateForm::Port, "2"}});
    ASSERT_GE(row, 0);
    form.lvMSTPPortState->topLevelItem(row)->setSelected(true);
    bool stillOpen = false;
    // Set is pressed inside the modal run, and the dialog must still be visible after it; reject
    // then closes it.
    ModalWatch<TMSTPPortStateEditForm> dialog([&](TMSTPPortStateEditForm* w) {
        w->edtExtPathCost->setText("4000");
        w->SetButton->click();
        stillOpen = w->isVisible();
        w->reject();
    });
    form.EditButton->click();
    EXPECT_TRUE(stillOpen);
    // Port 2's path cost keeps the simulator's 20000.
    EXPECT_EQ(agentValue(kMstpPorts + ".5.2"), "20000");
    EXPECT_TRUE(form.memMsg->toPlainText().contains("Wrong Value!"))
        << form.memMsg->toPlainText().toStdString();
    // Get reads the whole table again after the refusal.
    form.GetButton->click();
    ASSERT_TRUE(settle(form.binding()));
    EXPECT_EQ(form.lvMSTPPortState->topLevelItemCount(), walkCount(kMstpPorts + ".1"));
}

TEST_F(Stp, BridgeConfigShowsTheCapabilitiesReadOnly) {
    TPBridgeConfigForm form(context());
    EXPECT_EQ(form.windowTitle(), "802.1P Basic Configure");
    // The window has two bindings, capability and traffic class, and both must finish.
    ASSERT_TRUE(settle(form.capabilityBinding()));
    ASSERT_TRUE(settle(form.trafficClassBinding()));
    EXPECT_EQ(form.ST_DeviceCapabilities->text().toStdString(),
              agentHex("1.3.6.1.2.1.17.6.1.1.1.0"));
    // The window is read only: the traffic class combo is disabled and Set is hidden.
    EXPECT_EQ(form.cbxTrafficClasses->currentText(), "true");
    EXPECT_FALSE(form.cbxTrafficClasses->isEnabled());
    EXPECT_TRUE(form.btnSet->isHidden());

    // As a TruthValue, 2 is false, so after Get the combo shows false.
    agentSet({"1.3.6.1.2.1.17.6.1.1.2.0", "i", "2"});
    form.btnGet->click();
    ASSERT_TRUE(settle(form.capabilityBinding()));
    ASSERT_TRUE(settle(form.trafficClassBinding()));
    EXPECT_EQ(form.cbxTrafficClasses->currentText(), "false");
}

TEST_F(Stp, PortCapabilitiesListEveryBridgePort) {
    TPortCapabilities8021dForm form(context());
    EXPECT_EQ(form.windowTitle(), "Port Capability Form");
    ASSERT_TRUE(settle(form.binding()));
    // Rows are counted by walking this port column on the agent, and StaticText1 must show the
    // same count.
    const int rows = walkCount("1.3.6.1.2.1.17.1.4.1.1");
    ASSERT_EQ(form.ListView1->topLevelItemCount(), rows) << form.Memo1->toPlainText().toStdString();
    EXPECT_EQ(form.StaticText1->text(), QString::number(rows));
    const int row = form.table().findRow({{TPortCapabilities8021dForm::PortNumber, "3"}});
    ASSERT_GE(row, 0);
    // Port 3's capability cell is that port's agent value in hex.
    EXPECT_EQ(form.table().cell(row, TPortCapabilities8021dForm::Capabilities).toStdString(),
              agentHex("1.3.6.1.2.1.17.6.1.1.4.1.1.3"));
}

TEST_F(Stp, PortCapabilitiesRefreshReadsAgainAfterAFailedRead) {
    // With --too-big the read fails and logs at least one "Get: " line in Memo1.
    restartSim({"--too-big", "1"});
    TPortCapabilities8021dForm form(context());
    ASSERT_TRUE(settle(form.binding()));
    const int failures = form.Memo1->toPlainText().count("Get: ");
    ASSERT_GE(failures, 1) << form.Memo1->toPlainText().toStdString();
    // A failed read still leaves the window ready.
    EXPECT_TRUE(form.ready());
    form.GetButton->click();
    // Get starts a new read at once, so ready drops.
    EXPECT_FALSE(form.ready());
    form.GetButton->click(); // ignored while the read runs
    ASSERT_TRUE(settle(form.binding()));
    // There is exactly one more failure, so the second click started no read.
    EXPECT_EQ(form.Memo1->toPlainText().count("Get: "), failures + 1)
        << form.Memo1->toPlainText().toStdString();
    EXPECT_TRUE(form.ready());
}

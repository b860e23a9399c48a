// The Double VLAN state window against kx-sim: read at once, Refresh, Set
// with the confirmation answered both ways and the progress window, and the
// hidden menu command that opens it.
#include "EventWait.h"
#include "KxSimAgent.h"
#include "RecordingPlatform.h"
#include "app/DVStateForm.h"
#include "app/MainForm.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/features/common/ProgressForm.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace {

// The state object whose instance ".0" the tests read and write directly with the net-snmp tools,
// bypassing the form.
const char* const kStateOid = "1.3.6.1.4.1.99321.12.28.1.1";
// The exact question the form must put to the recording platform before each Set; compared whole
// against what the platform recorded.
const QString kQuestion = "Config Double VLAN need to reset system config, Are you sure?";

// Each test gets a fresh kx-sim agent, a session keeping its state in a temporary directory, and
// the session device pointed at that agent.
class DVStateFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetMessageTables();
        kxtest::KxSimOptions options;
        options.profile = "standalone";
        sim_ = std::make_unique<kxtest::KxSimAgent>(options);
        startSnmpSession(state_.path().string());
        // This runs after the agent starts because it needs the agent's port.
        pointAtSim();
    }
    // Tests call this again whenever the agent is replaced, since a new agent listens on a new
    // port. The security settings are reset to defaults with version 1 each time.
    void pointAtSim() {
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(sim_->port());
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
    }
    // True once the form's binding has no request left in flight; tests assert on it before
    // reading any control.
    static bool settle(TDVStateForm& form) { return kxtest::settle(form.binding()); }
    // The device's state value, read with net-snmp's snmpget.
    std::string deviceState() const {
        std::string out;
        sim_->tool("snmpget", {"-v2c", "-c", "tansel", "-Oqv"}, {std::string(kStateOid) + ".0"},
                   &out);
        // The value is the last line; the tool may say other things first.
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
            out.pop_back();
        // With no newline left, find_last_of returns npos, and npos + 1 wraps to 0, so the whole
        // string is kept. With "note\n2" only "2" is kept.
        return out.substr(out.find_last_of('\n') + 1);
    }

    kxtest::TempDir state_{"kx-dvstate"};
    std::unique_ptr<kxtest::KxSimAgent> sim_;
    kxtest::RecordingPlatform platform_;
};

} // namespace

TEST_F(DVStateFormTest, ReadsAtOnceAndRefreshes) {
    TDVStateForm form(nullptr, "127.0.0.1", false);
    EXPECT_EQ(form.windowTitle(), "Double VLAN Configuration: 127.0.0.1");
    EXPECT_EQ(form.btnGet->text(), "Refresh");
    EXPECT_EQ(form.btnSet->text(), "Set");
    ASSERT_EQ(form.cbxState->count(), 3);
    // Busy right after construction shows the constructor started its read without waiting for it.
    EXPECT_TRUE(form.binding().busy); // asynchronous
    ASSERT_TRUE(settle(form));
    // Per the sets below, the values 1, 2 and 3 show as other, disabled and enabled.
    EXPECT_EQ(form.cbxState->currentText(), "disabled");
    EXPECT_TRUE(form.StatusBar1->currentMessage().startsWith("Get: (NvSNMP++) Ok!. Receive at "))
        << form.StatusBar1->currentMessage().toStdString();

    std::string out;
    // This write plays another manager's part. The form shows it only after Refresh.
    sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {std::string(kStateOid) + ".0", "i", "3"},
               &out);
    form.btnGet->click();
    ASSERT_TRUE(settle(form));
    EXPECT_EQ(form.cbxState->currentText(), "enabled");
    // The outcome line is shown whole.
    EXPECT_LE(form.StatusBar1->fontMetrics().horizontalAdvance(form.StatusBar1->currentMessage()),
              form.StatusBar1->width());

    // A device in state other shows it.
    sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {std::string(kStateOid) + ".0", "i", "1"},
               &out);
    form.btnGet->click();
    ASSERT_TRUE(settle(form));
    EXPECT_EQ(form.cbxState->currentText(), "other");

    // The third argument asks for the large layout, which scales the designed width by 1.25; a
    // designed width of 400 would give 500.
    TDVStateForm large(nullptr, "127.0.0.1", true);
    EXPECT_EQ(large.width(), static_cast<int>(TDVStateForm::kDesignedWidth * 1.25));
    // Settling here keeps the second form's asynchronous read from outliving the test.
    ASSERT_TRUE(settle(large));
}

TEST_F(DVStateFormTest, SetAsksFirstAndShowsTheProgressWindow) {
    TDVStateForm form(nullptr, "127.0.0.1", false);
    ASSERT_TRUE(settle(form));
    form.cbxState->setCurrentIndex(form.cbxState->findText("enabled"));

    // The first confirmation is answered No, so this Set must stop before any request goes out.
    platform_.confirmAnswers = {false};
    form.btnSet->click();
    EXPECT_EQ(platform_.confirmations, QStringList{kQuestion});
    EXPECT_FALSE(form.binding().busy);
    EXPECT_EQ(deviceState(), "2"); // Cancel writes nothing

    QString title, prompt;
    // The click below blocks inside the progress window's modal loop, and this zero-delay timer
    // fires inside it. It records the window and shortens the timer interval so the progress
    // window finishes quickly.
    QTimer::singleShot(0, [&] {
        if (auto* progress = qobject_cast<TProgressForm2*>(QApplication::activeModalWidget())) {
            title = progress->windowTitle();
            prompt = progress->LB_Prompt->text();
            EXPECT_EQ(progress->parentWidget(), &form);
            progress->ProgressTimer->setInterval(1);
        }
    });
    form.btnSet->click();
    // Both clicks asked the question, the cancelled one included.
    EXPECT_EQ(platform_.confirmations.size(), 2);
    EXPECT_EQ(title, "Set Double VLAN State");
    EXPECT_EQ(prompt, "Change Double VLAN State is doing...");
    ASSERT_TRUE(settle(form));
    EXPECT_EQ(deviceState(), "3");
    EXPECT_TRUE(form.StatusBar1->currentMessage().startsWith("Set: (NvSNMP++) Ok!"))
        << form.StatusBar1->currentMessage().toStdString();
}

TEST_F(DVStateFormTest, FailuresGoToTheStatusBar) {
    // The session device and the form both get an address that cannot be reached. The first read
    // fails at once, so nothing stays busy and the status panel holds the message for -509.
    sessionDevice.address = "no address";
    TDVStateForm form(nullptr, "no address", false);
    EXPECT_FALSE(form.binding().busy);
    EXPECT_EQ(form.statusPanel->text().toStdString(), messageForCode(-509));
}

TEST_F(DVStateFormTest, OpenedByItsHiddenMenuCommand) {
    TMainForm main({"/I127.0.0.1"});
    // This is repointed after the main form is built, so the form the command opens reads from
    // this test's agent.
    pointAtSim();
    // The command is looked up by name; hasCommand shows the menus know it even though it is
    // hidden.
    QAction* command = main.menus().find("GlobalState1");
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(main.menus().hasCommand(command));
    QString seen;
    QTimer::singleShot(0, [&] {
        if (auto* form = qobject_cast<TDVStateForm*>(QApplication::activeModalWidget())) {
            seen = form->windowTitle();
            // Rejecting the dialog ends its modal loop, so trigger() returns.
            form->reject();
        }
    });
    command->trigger();
    EXPECT_EQ(seen, "Double VLAN Configuration: 127.0.0.1");
    EXPECT_EQ(main.lastWindowTitle(), seen);
}

// A device without the state object: nothing was read, so a Set has nothing
// to write. No SET goes out, the status says so and no progress window opens.
TEST_F(DVStateFormTest, NothingReadNothingWritten) {
    // This profile has no state object, so the form's read fills nothing in.
    kxtest::KxSimOptions options;
    options.profile = KX_SOURCE_DIR "/tests/binding/binding.kxsim";
    sim_ = std::make_unique<kxtest::KxSimAgent>(options);
    pointAtSim();
    TDVStateForm form(nullptr, "127.0.0.1", false);
    ASSERT_TRUE(settle(form));
    ASSERT_EQ(form.cbxState->currentIndex(), -1);

    // Reads the agent's count of SET requests received, so the test can tell whether a SET reached
    // it.
    auto setRequests = [&] {
        std::string out;
        sim_->tool("snmpget", {"-v2c", "-c", "tansel", "-Oqv"}, {"1.3.6.1.2.1.11.17.0"}, &out);
        // Starting the search at size() - 2 skips the trailing newline. After "x\n7\n", the
        // substring is "7\n", and stol ignores the trailing newline.
        return std::stol(out.substr(out.find_last_of('\n', out.size() - 2) + 1));
    };
    const long sets = setRequests();
    bool progressShown = false;
    // If a progress window wrongly opens, this timer rejects it so the click returns, and the flag
    // fails the test.
    QTimer::singleShot(0, [&] {
        if (auto* progress = qobject_cast<TProgressForm2*>(QApplication::activeModalWidget())) {
            progressShown = true;
            progress->reject();
        }
    });
    platform_.confirmAnswers = {true};
    form.btnSet->click();
    EXPECT_FALSE(progressShown);
    EXPECT_EQ(form.statusPanel->text().toStdString(), messageForCode(kNothingToWrite));
    // An unchanged count proves no SET went out.
    EXPECT_EQ(setRequests(), sets);
}

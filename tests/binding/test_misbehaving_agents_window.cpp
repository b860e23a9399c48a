// A window's table walk against agents that misbehave: the memo gets the
// coded message, the rows read stay in the list, the binding is idle again,
// and the same window then reads a sound agent.
#include "BadAgent.h"
#include "KxSimAgent.h"
#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <csignal>
#include <functional>
#include <memory>

namespace {

const char* const kEntry = "1.3.6.1.4.1.99321.99.1.1.1"; // stack-12: 1,000 rows

const NvSNMPVarDesc* entryColumns() {
    static const std::string cols[] = {std::string(kEntry) + ".1", std::string(kEntry) + ".8"};
    static const NvSNMPVarDesc table[] = {
        {cols[0].c_str(), "Index", SYNTAX_INTEGER, ACCESS_READONLY},
        {cols[1].c_str(), "Name", SYNTAX_DISPLAYSTR, ACCESS_READONLY},
        {nullptr, nullptr, 0, 0},
    };
    return table;
}

// Pumps the Qt event loop until the binding clears busy or 20 seconds pass, calling meanwhile
// after each wait so a test can act while the walk runs; it returns true only if the binding went
// idle.
bool settle(const NvSNMPRequest2Controls& binding, const std::function<void()>& meanwhile = {}) {
    QElapsedTimer clock;
    clock.start();
    while (binding.busy && clock.elapsed() < 20000) {
        // Each wait lasts at most 20 ms, so the busy check and the callback run that often even
        // when no events arrive.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        if (meanwhile)
            meanwhile();
    }
    // One more pass delivers events still queued when busy cleared, before the test reads the memo
    // and the view.
    QCoreApplication::processEvents();
    return !binding.busy;
}

TEST(MisbehavingAgentsWindow, FailuresAreToldAndTheWindowReadsOnAfterwards) {
    kxtest::TempDir state("kx-binding");
    kxtest::RecordingPlatform platform;
    // The session is started in the temporary directory before the message tables are reset and
    // the device and security settings are made.
    startSnmpSession(state.path().string());
    resetMessageTables();
    sessionDevice.address = "127.0.0.1";
    sessionSecurity = NvSNMPSecurity{};
    sessionSecurity.version = 1;

    kxtest::KxSimOptions sound;
    sound.profile = "stack-12";
    kxtest::KxSimAgent good(sound);
    // A copy of the sound options, so the bad walk uses the same profile with the extra arguments
    // added.
    kxtest::KxSimOptions badWalk = sound;
    badWalk.args = {"--bad-walk", kEntry};

    // Each case names the misbehaviour, picks the BadAgent mode or, when scripted is null,
    // kx-sim's bad walk, and gives the message code expected in the memo and the rows expected to
    // stay in the view.
    const struct {
        const char* what;
        const char* scripted; // the scripted agent's mode; nullptr: kx-sim's bad walk
        int code;
        int rowsKept;
    } cases[] = {
        {"answers out of order", nullptr, kWalkOutOfOrder, 1},
        {"wrong request IDs", "wrong-id", -405, 0},
        {"garbage", "garbage", -405, 0},
        {"error index out of range", "error-index", -105, 0},
        {"empty variable list", "empty-list", kAnswerMismatch, 0},
        {"one binding more than asked for", "extra-binding", kAnswerMismatch, 0},
    };

    QWidget window;
    auto* view = new QTreeWidget(&window);
    auto* memo = new QPlainTextEdit(&window);
    NvSNMPRequest2Edits binding(&window);
    binding.request.varList.assign(NvSNMPVarList(entryColumns(), MVT_FMV, 1));
    binding.request.varList.name = "Entries";
    binding.request.timeout = 20;
    binding.attachListView(view);
    binding.setStatusTarget(memo);
    // Reads only the memo's last line, which holds the outcome of the latest get.
    auto lastLine = [&] { return memo->toPlainText().split('\n').last(); };

    // Each round reads a bad agent and then the sound one with the same binding and view, so
    // recovery is checked after every kind of failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<kxtest::KxSimAgent> sim;
        std::unique_ptr<kxtest::BadAgent> scripted;
        if (c.scripted)
            scripted = std::make_unique<kxtest::BadAgent>(c.scripted);
        else
            sim = std::make_unique<kxtest::KxSimAgent>(badWalk);
        // Only one of the two agents was made; the port comes from that one while the other
        // pointer stays null.
        binding.request.port = static_cast<std::uint16_t>(sim ? sim->port() : scripted->port());
        binding.get();
        // ASSERT stops this case if the binding is still busy after the 20-second limit, instead
        // of checking a walk that has not finished.
        ASSERT_TRUE(settle(binding));
        EXPECT_TRUE(lastLine().startsWith("Get: " + QString::fromStdString(messageForCode(c.code))))
            << lastLine().toStdString();
        EXPECT_EQ(view->topLevelItemCount(), c.rowsKept);

        binding.request.port = static_cast<std::uint16_t>(good.port());
        binding.get();
        ASSERT_TRUE(settle(binding));
        EXPECT_TRUE(lastLine().startsWith("Get: (NvSNMP++) Ok!")) << lastLine().toStdString();
        // All 1,000 rows after a failure round show that the rows the failure left in the view are
        // replaced, not added to.
        EXPECT_EQ(view->topLevelItemCount(), 1000);
    }

    // The agent killed during the walk: the rows read so far stay listed.
    {
        kxtest::KxSimOptions slow = sound;
        // The delay slows the agent so the kill lands partway through the walk.
        slow.args = {"--delay", "5"};
        kxtest::KxSimAgent doomed(slow);
        binding.request.port = static_cast<std::uint16_t>(doomed.port());
        binding.get();
        bool killed = false;
        // The callback kills the agent once the binding counts 10 rows; the killed flag keeps it
        // to a single kill.
        ASSERT_TRUE(settle(binding, [&] {
            if (!killed && binding.rowCount >= 10) {
                ::kill(doomed.pid(), SIGKILL);
                killed = true;
            }
        }));
        EXPECT_TRUE(killed);
        // The killed agent must give the same code as the wrong-ID and garbage cases.
        EXPECT_TRUE(lastLine().startsWith("Get: " + QString::fromStdString(messageForCode(-405))))
            << lastLine().toStdString();
        EXPECT_GE(view->topLevelItemCount(), 10);
        EXPECT_LT(view->topLevelItemCount(), 1000);
        // The last row's second column must read "entry N", N being the row count, so the rows
        // kept are the first ones in order with none skipped.
        EXPECT_EQ(view->topLevelItem(view->topLevelItemCount() - 1)->text(1),
                  QString("entry %1").arg(view->topLevelItemCount()));
    }
    // The platform recorder caught nothing: every failure was told only in the memo.
    EXPECT_TRUE(platform.messages.isEmpty());
    EXPECT_TRUE(platform.errors.isEmpty());
}

} // namespace

// File > "Save Snapshot…" and "Compare with Snapshot…" against kx-sim: the
// file questions answered by the recording platform, the agent changed with
// net-snmp's snmpset between save and compare.
#include "KxSimAgent.h"
#include "ModalWatch.h"
#include "ShellFixture.h"
#include "app/MainForm.h"
#include "app/SnapshotDifferencesForm.h"
#include "app/SnapshotReadForm.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Scalar the tests write with snmpset between save and compare. In the first test, the value 3
// appears in the saved text as "enabled" and the value 2 appears in the comparison as "disabled".
constexpr const char* kRmonState = "1.3.6.1.4.1.99321.11.70.5.2.1.2.4.0";

// Each test owns one simulated agent on the stack-12 profile and one main form that talks to it.
// form_ is declared after sim_, so at the end of a test the form is destroyed first, while the
// agent still runs.
class SnapshotWindows : public ShellTest {
protected:
    // The agent must start before the device file is written, because its port is known only then.
    // The file must exist before TMainForm is built, since the form looks for it while it is
    // constructed. simArgs go onto the agent's command line, as "--delay 50" does in the Stop
    // test.
    void start(std::vector<std::string> simArgs = {}) {
        sim_ = std::make_unique<kxtest::KxSimAgent>(
            kxtest::KxSimOptions{.profile = "stack-12", .users = {}, .args = std::move(simArgs)});
        writeDeviceFileFor(sim_->port());
        // /I gives the address, /R the read community and /W the write community. These are the
        // same communities the agent's own tests read and write with.
        form_ = std::make_unique<TMainForm>(QStringList{"/I127.0.0.1", "/Rtansel", "/Wgrovent"});
    }
    // Writes the scalar over v2c with the write community. A failed ASSERT returns only from this
    // helper, and the tool's output is printed with the failure.
    void setRmonState(const char* value) {
        std::string out;
        ASSERT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {kRmonState, "i", value}, &out),
                  0)
            << out;
    }
    // A missing or unreadable file reads as an empty string. The content checks then fail instead
    // of the test stopping on an error.
    static QString readText(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    std::unique_ptr<kxtest::KxSimAgent> sim_;
    std::unique_ptr<TMainForm> form_;
};

// Trace: 3 is set and saved, which writes "RMON State\tenabled" under its window heading. Then 2
// is set and compared, which gives exactly one row, changed from enabled to disabled.
TEST_F(SnapshotWindows, AChangeBetweenSaveAndCompareIsTheOneDifference) {
    start();
    setRmonState("3");
    const QString saved = dir() + "/lab.snapshot";
    // The recording platform answers the save question with this path. It also records the name it
    // was offered, which is the address followed by ".snapshot".
    platform_.saveAnswer = saved;
    ASSERT_TRUE(form_->openMenuCommand("File > Save Snapshot\u2026"));
    EXPECT_EQ(platform_.saveAsked, QStringList{"127.0.0.1.snapshot"});
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("; ").toStdString();
    const QString text = readText(saved);
    EXPECT_TRUE(text.startsWith("# crestline snapshot 1\n")) << text.left(80).toStdString();
    EXPECT_TRUE(text.contains("\n[RMON > RMON Control]\nRMON State\tenabled\n"));

    setRmonState("2");
    platform_.openAnswer = saved;
    const QString csv = dir() + "/differences.csv";
    QStringList rows, copied;
    QString summary, title;
    // Runs while the differences window is modal. It reads the title, the summary and every row,
    // then exports, copies and closes. saveAnswer is switched to the CSV path first because Export
    // asks the platform where to save. Close ends the modal loop so openMenuCommand can return.
    kxtest::ModalWatch<TSnapshotDifferencesForm> watch([&](TSnapshotDifferencesForm* w) {
        title = w->windowTitle();
        summary = w->StaticText1->text();
        for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < w->ListView1->columnCount(); ++c)
                cells << w->ListView1->topLevelItem(i)->text(c);
            // Each row is its six cells joined with '|': window, item, row, change, before and
            // after. The row cell is empty for this scalar.
            rows << cells.join('|');
        }
        platform_.saveAnswer = csv;
        w->btnExport->click();
        w->btnCopy->click();
        // The whole clipboard text is split into lines, and the difference is expected on the
        // second line.
        copied = QApplication::clipboard()->text().split('\n');
        w->CloseButton->click();
    });
    ASSERT_TRUE(form_->openMenuCommand("File > Compare with Snapshot\u2026"));
    ASSERT_TRUE(watch.shown);
    // openAsked records the title of each open question.
    EXPECT_EQ(platform_.openAsked, QStringList{"Compare with Snapshot"});
    EXPECT_EQ(title, "Snapshot Differences: 127.0.0.1");
    EXPECT_EQ(summary, "1 difference from lab.snapshot");
    const QString row = "RMON > RMON Control|RMON State||changed|enabled|disabled";
    EXPECT_EQ(rows, QStringList{row});
    // The export writes a header line and one line per difference, with comma-separated cells and
    // each line ended by CR LF.
    EXPECT_EQ(readText(csv), "Window,Item,Row,Change,Before,After\r\n"
                             "RMON > RMON Control,RMON State,,changed,enabled,disabled\r\n");
    // With no row selected, Copy takes them all.
    EXPECT_EQ(copied.value(1), QString(row).replace('|', '\t'));
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join("; ").toStdString();
}

// Stop must leave no file, no window and no save question behind, and it must free the session so
// the next read can run to the end.
TEST_F(SnapshotWindows, StopLeavesNoFileAndNoWindow) {
    // Answers held back 50 ms: the read is far from over when Stop comes.
    start({"--delay", "50"});
    const QString saved = dir() + "/stopped.snapshot";
    platform_.saveAnswer = saved;
    int windowsAtStop = -1, total = 0;
    // Clicks Stop as soon as the read window appears. The bar's value and maximum are taken first
    // so the read can be shown to be unfinished. The Stop button must turn itself off at once.
    kxtest::ModalWatch<TSnapshotReadForm> watch([&](TSnapshotReadForm* w) {
        EXPECT_EQ(w->windowTitle(), "Save Snapshot: 127.0.0.1");
        windowsAtStop = w->ProgressBar->value();
        total = w->ProgressBar->maximum();
        w->btnStop->click();
        EXPECT_FALSE(w->btnStop->isEnabled());
    });
    // A window that never closes after Stop is closed here and fails.
    bool stuck = false;
    // Single-shot guard of 20 seconds. If a read window is still modal when it fires, it records
    // whether that window took the Stop and then rejects it, so openMenuCommand returns and the
    // test ends instead of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (auto* w = qobject_cast<TSnapshotReadForm*>(QApplication::activeModalWidget())) {
            stuck = w->stopped();
            w->done(QDialog::Rejected);
        }
    });
    guard.start(20000);
    ASSERT_TRUE(form_->openMenuCommand("File > Save Snapshot\u2026"));
    ASSERT_TRUE(watch.shown);
    EXPECT_FALSE(stuck);
    // A value below the maximum shows the read had not finished when Stop came.
    EXPECT_LT(windowsAtStop, total);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(platform_.saveAsked.isEmpty());
    EXPECT_FALSE(QFile::exists(saved));
    EXPECT_TRUE(platform_.messages.isEmpty());
    // The session is free again: a second save reads to the end.
    ASSERT_TRUE(form_->openMenuCommand("File > Save Snapshot\u2026"));
    EXPECT_TRUE(QFile::exists(saved));
}

TEST_F(SnapshotWindows, ASilentDeviceIsToldAndNothingAsked) {
    start();
    // Destroying the agent closes its port, so the read gets no answer and ends in a timeout
    // message.
    sim_.reset(); // nobody answers on the port now
    platform_.saveAnswer = dir() + "/none.snapshot";
    ASSERT_TRUE(form_->openMenuCommand("File > Save Snapshot\u2026"));
    ASSERT_EQ(platform_.messages.size(), 1);
    EXPECT_TRUE(platform_.messages[0].contains("timed out")) << platform_.messages[0].toStdString();
    EXPECT_TRUE(platform_.saveAsked.isEmpty());

    // A file that is no snapshot is refused before the device is read.
    platform_.openAnswer = QString::fromStdString(write("junk.snapshot", "hello\n"));
    ASSERT_TRUE(form_->openMenuCommand("File > Compare with Snapshot\u2026"));
    // The count is 2 because the timeout message from the first half is still in the list.
    ASSERT_EQ(platform_.messages.size(), 2);
    EXPECT_TRUE(platform_.messages[1].contains("is not a snapshot"))
        << platform_.messages[1].toStdString();
}

} // namespace

/*
 * Checks the About box and how the menu opens it, the two progress windows, the Help command and
 * the dedicated-window command. Windows opened modally are handled by single-shot timer callbacks
 * that run inside their modal loop and close them, so the triggering call can return. The
 * fixture's recording platform answers help-file requests from helpAnswers in order and records
 * each file in helpOpened.
 */
#include "ShellFixture.h"
#include "app/AboutForm.h"
#include "app/MainForm.h"
#include "gui/features/common/ProgressForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using UtilityWindows = ShellTest;

// Of the eight model pictures only Image7180 is shown. F3 alone, with Shift only, or with Shift,
// Alt and Control leaves the short version text. Only Shift+Alt+F3 shows the long one. A click on
// OK hides the box with Accepted.
TEST_F(UtilityWindows, AboutBox) {
    TAboutForm about;
    about.show();
    EXPECT_EQ(about.windowTitle(), "About KX-7180 Module");
    EXPECT_EQ(about.AboutLabel->text(), "Norvane KX-7180 Management Module");
    for (const char* icon : {"Image7140", "Image7140F", "Image7180", "Image7110F", "Image5150",
                             "Image5140", "Image5180", "Image5140E"}) {
        auto* w = about.findChild<QWidget*>(icon);
        ASSERT_NE(w, nullptr) << icon;
        EXPECT_EQ(w->isVisible(), QString(icon) == "Image7180") << icon;
    }
    const QString shortText = "Release Version 1.00(Build 2006/09/28)";
    EXPECT_EQ(about.VersionLabel->text(), shortText);
    QTest::keyClick(about.BT_Ok, Qt::Key_F3);
    QTest::keyClick(about.BT_Ok, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(about.BT_Ok, Qt::Key_F3,
                    Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(about.VersionLabel->text(), shortText);
    QTest::keyClick(about.BT_Ok, Qt::Key_F3, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(about.VersionLabel->text(), "Release Version 1.00R13(Build 2006/09/28)");
    QTest::mouseClick(about.BT_Ok, Qt::LeftButton);
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

// The callback runs inside the modal loop that the menu command starts. Afterwards no TAboutForm
// child remains under the form.
TEST_F(UtilityWindows, AboutFromTheMenuIsModal) {
    TMainForm form({"/I10.1.1.1"});
    QString seen;
    QTimer::singleShot(0, [&] {
        if (auto* about = qobject_cast<TAboutForm*>(QApplication::activeModalWidget())) {
            seen = about->windowTitle();
            about->BT_Ok->click();
        }
    });
    form.menus().find("Help > About")->trigger();
    EXPECT_EQ(seen, "About KX-7180 Module");
    EXPECT_EQ(form.findChild<TAboutForm*>(), nullptr); // freed on close
}

// Both classes start their one-second timer on creation. The interval is cut to 1 ms so the test
// does not take 30 seconds. exec returns after 31 ticks: 30 advance the bar to 30 of 76, and the
// 31st stops the timer and closes the window.
TEST_F(UtilityWindows, ProgressWindowsCloseAfterThirtyTicks) {
    QWidget caller;
    caller.resize(400, 300);
    caller.show();
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind);
        std::unique_ptr<TProgressForm> p(kind == 0 ? new TProgressForm(&caller)
                                                   : new TProgressForm2(&caller));
        EXPECT_EQ(p->windowTitle(), "Progress");
        EXPECT_EQ(p->ProgressBar->maximum(), 76);
        EXPECT_TRUE(p->ProgressTimer->isActive()); // creation starts it
        EXPECT_EQ(p->ProgressTimer->interval(), 1000);
        // Only the interval changes. The tick count at which the window closes stays the same.
        p->ProgressTimer->setInterval(1);
        int ticks = 0;
        QObject::connect(p->ProgressTimer, &QTimer::timeout, [&] { ++ticks; });
        p->LB_Prompt->setText("Working...");
        p->exec();
        EXPECT_EQ(ticks, 31); // 30 steps, then the tick that closes
        EXPECT_EQ(p->ProgressBar->value(), 30);
        EXPECT_FALSE(p->ProgressTimer->isActive());
        EXPECT_FALSE(p->isVisible());
    }
}

// Help tries the .hlp file beside the program first and the user guide second. It shows a status
// text only when both fail. Each case gives the platform's answer to each file in the order asked.
TEST_F(UtilityWindows, HelpOpensTheFileBesideTheProgramElseTheGuide) {
    TMainForm form({"/I10.1.1.1"});
    QAction* help = form.menus().find("Help > Help");
    const QString hlp = QCoreApplication::applicationDirPath() + "/KX-7180dr1.hlp";
    // Run from the build tree, the guide is the source tree's.
    const QString guide = userGuideIndex();
    ASSERT_TRUE(guide.endsWith("/docs/guide/index.html")) << guide.toStdString();
    ASSERT_TRUE(QFile::exists(guide));

    struct Case {
        const char* what;
        QList<bool> answers; // of the platform, to each file asked for
        QStringList opened;
        QString status;
    };
    const Case cases[] = {
        {"the help file opens", {true}, {hlp}, ""},
        {"the help file is missing or does not open", {false, true}, {hlp, guide}, ""},
        {"neither opens", {false, false}, {hlp, guide}, "Cannot open the help file KX-7180dr1.hlp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared per case so only this case's requests are compared.
        platform_.helpOpened.clear();
        platform_.helpAnswers = c.answers;
        form.showStatus("");
        help->trigger();
        EXPECT_EQ(platform_.helpOpened, c.opened);
        EXPECT_EQ(form.statusText(), c.status);
    }
}

// Attaches a command that opens a QDialog through runDedicated. The dialog must be modal with the
// prefix plus the address as its title. The form remembers that title, and no modal window remains
// afterwards.
TEST_F(UtilityWindows, DedicatedWindowCommand) {
    TMainForm form({"/I10.1.1.1"});
    QString seen;
    bool modal = false;
    form.menus().attach("Layer 2 Management > Port Management > Port Trunk Table",
                        [&] { form.runDedicated<QDialog>("Port Trunk: "); });
    QTimer::singleShot(0, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen = d->windowTitle();
            modal = d->isModal();
            d->accept();
        }
    });
    form.menus().find("Layer 2 Management > Port Management > Port Trunk Table")->trigger();
    EXPECT_EQ(seen, "Port Trunk: 10.1.1.1");
    EXPECT_TRUE(modal);
    EXPECT_EQ(form.lastWindowTitle(), "Port Trunk: 10.1.1.1");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

#include "ShellFixture.h"
#include "app/AboutForm.h"
#include "app/MainForm.h"
#include "features/common/ProgressForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using UtilityWindows = ShellTest;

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

TEST_F(UtilityWindows, HelpOpensTheFileBesideTheProgram) {
    TMainForm form({"/I10.1.1.1"});
    form.showStatus("");
    QAction* help = form.menus().find("Help > Help");
    help->trigger();
    EXPECT_EQ(platform_.helpOpened,
              QStringList{QCoreApplication::applicationDirPath() + "/KX-7180dr1.hlp"});
    EXPECT_EQ(form.statusText(), "");

    platform_.helpResult = false;
    help->trigger();
    EXPECT_EQ(form.statusText(), "Cannot open the help file KX-7180dr1.hlp");
}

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
    EXPECT_EQ(form.lastWindowTitle, "Port Trunk: 10.1.1.1");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

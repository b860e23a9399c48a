/*
 * Checks how TMainForm reads its command-line switches and the registry: the caption, the SNMP
 * version, the folders and the per-device file. Other tests cover the boot counter, the screen
 * scaling, the desktop platform's registry file and message boxes, and the run loop from
 * runManager. The tests share the fixture's recording platform, which collects messages and
 * errors, and the global sessionSecurity and sessionDevice. mainForm() and form1() return the live
 * windows. setPlatform(nullptr) switches to the desktop platform, and each test that does so
 * restores &platform_ before it ends.
 */
#include "ShellFixture.h"
#include "app/Application.h"
#include "app/Form1.h"
#include "app/MainForm.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <optional>

using Startup = ShellTest;

// With no switches the form only reports, marks itself terminating and keeps an empty caption.
// runManager still returns 0.
TEST_F(Startup, NoParameterInput) {
    TMainForm form({});
    EXPECT_EQ(platform_.messages, QStringList{"No parameter input"});
    EXPECT_TRUE(form.terminating());
    EXPECT_EQ(form.windowTitle(), "");

    // The whole entry: the message, then the loop ends at once.
    platform_.messages.clear();
    EXPECT_EQ(runManager({}), 0);
    EXPECT_EQ(platform_.messages, QStringList{"No parameter input"});
    EXPECT_TRUE(platform_.errors.isEmpty());
}

// "/vthree" is not an integer, so start-up fails. The failure reaches the error box instead of the
// process, and neither window is left registered.
TEST_F(Startup, FailureEscapingStartUpGoesToTheErrorBox) {
    EXPECT_EQ(runManager({"/I10.1.1.1", "/vthree"}), 0);
    EXPECT_EQ(platform_.errors, QStringList{"Switch /v: not a valid integer value"});
    EXPECT_EQ(mainForm(), nullptr);
    EXPECT_EQ(form1(), nullptr);
}

// Without /v the version stays 0. The VACM1 item is enabled only for version 3. The last case has
// no /I, so the caption is empty.
TEST_F(Startup, SessionCaptionAndSnmpV3Menu) {
    const struct {
        QStringList args;
        const char* caption;
        int version;
        bool v3Menu;
    } cases[] = {
        {{"/I10.1.1.1", "/Rpub", "/Wpriv"}, "10.1.1.1", 0, false},
        {{"/I10.1.1.2", "/v1"}, "10.1.1.2", 1, false},
        {{"/I10.1.1.3", "/v3", "/nuser"}, "10.1.1.3", 3, true},
        {{"/Rpub"}, "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Reset per case so each case's version comes only from its own switches.
        sessionSecurity = {};
        TMainForm form(c.args);
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(form.addressText(), c.caption);
        EXPECT_EQ(sessionSecurity.version, c.version);
        EXPECT_EQ(form.menus().find("VACM1")->isEnabled(), c.v3Menu);
        EXPECT_FALSE(form.terminating());
    }
    // Set by the last case's /Rpub, since each case starts from empty settings.
    EXPECT_EQ(sessionSecurity.readCommunity, "pub");
}

// Checks the widget names and the hidden state the form has before its first activation. It also
// checks the fixed size: 800 wide and 151 high below the menu bar. The list of eight model names
// is compared in order.
TEST_F(Startup, DesignAndState) {
    TMainForm form({"/I10.1.1.1"});
    EXPECT_EQ(mainForm(), &form);
    EXPECT_EQ(form.menuBar()->objectName(), "MainMenu1");
    for (const char* name : {"UnitListView", "PortInfoListView"}) {
        auto* v = form.findChild<QTreeWidget*>(name);
        ASSERT_NE(v, nullptr) << name;
        EXPECT_TRUE(v->isHidden()) << name;
    }
    for (const char* name : {"ST_StackMode", "ST_RmonState", "ST_STPVersion", "ST_8021xStatus"}) {
        auto* l = form.findChild<QLabel*>(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_TRUE(l->isHidden()) << name;
    }
    ASSERT_NE(form.findChild<QScrollArea*>("ScrollBox1"), nullptr);
    ASSERT_NE(form.findChild<QStatusBar*>("StatusBar"), nullptr);
    form.showStatus("hello");
    EXPECT_EQ(form.statusText(), "hello");
    EXPECT_EQ(form.width(), 800);
    EXPECT_EQ(form.minimumSize(), form.maximumSize()); // not sizeable
    EXPECT_EQ(form.height() - form.menuBar()->sizeHint().height(), 151);
    EXPECT_EQ(form.modelNames(),
              (std::array<QString, 8>{"KX-7140", "KX-7140F", "KX-7180", "KX-5140", "KX-5150",
                                      "KX-5180", "KX-5140E", "KX-7110F"}));
    EXPECT_TRUE(form.firstActivation());
    EXPECT_FALSE(form.activated());
    EXPECT_TRUE(form.portButtons().isEmpty());
    EXPECT_TRUE(form.panels().isEmpty());
}

// The engine boots counter lies in the per-user state folder, never in the
// working folder (the fixture's temporary folder here).
TEST_F(Startup, BootCounterLiesInTheUserStateFolder) {
    // The state folder is taken from XDG_STATE_HOME, so pointing it into the fixture's folder
    // keeps the counter out of the user's own folder. The saved value is put back afterwards.
    const QByteArray stateHome = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(dir_.string() + "/state"));
    // Each pass builds and destroys one form, so two passes leave the counter at 2.
    for (int start = 0; start < 2; ++start)
        TMainForm form({"/I10.1.1.1"});
    qputenv("XDG_STATE_HOME", stateHome);
    std::ifstream in(dir_ / "state" / "crestline" / kBootCounterFileName);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "NvSNMP_PP_Application 2");
    EXPECT_FALSE(std::filesystem::exists(dir_ / kBootCounterFileName));
}

// Among these cases only 96 dpi and a value a hair above it keep normal fonts and factor 1.0. 120,
// 144 and 72 all give large fonts and 1.25.
TEST(ScreenScaling, FromLogicalDpi) {
    const struct {
        double dpi;
        bool large;
        double factor;
    } cases[] = {{96, false, 1.0},
                 {96.0001, false, 1.0},
                 {120, true, 1.25},
                 {144, true, 1.25},
                 {72, true, 1.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        const ScreenScaling s = screenScalingFor(c.dpi);
        EXPECT_EQ(s.largeFonts, c.large);
        EXPECT_EQ(s.scaleFactor, c.factor);
    }
}

// One help-path key is set for every case, and each case adds its own platform and MIB-file keys.
// The folder part of the help path gives helpFolder, and the message file is read from its errmsg
// subfolder. The device file is found only in the MIB-file case. There it sets port 1161 and
// version 3, which enables VACM1. Otherwise the port stays 161.
TEST_F(Startup, HelpFolderAndDeviceFolderFromTheRegistry) {
    // The help path's last 12 characters are the help file's name; the
    // message files lie in the folder before it.
    write("help/errmsg/common.err", "Fine from file!\n");
    // "KX7180dr.hlp" is exactly 12 characters, so dropping them leaves dir/help/.
    const std::string helpPath = dir_.string() + "/help/KX7180dr.hlp";
    const std::string conf = dir_.string() + "/conf/";
    write("conf/10.1.1.1.cfg", "[Program Information]\nAgentPort=1161\nVersion=3\n"
                               "SecurityModel=3\nSecurityLevel=0\nAuthProtocol=0\n"
                               "PrivProtocol=0\nSecurityName=admin\n");

    const struct {
        const char* what;
        std::string registry;
        QString deviceFolder;
    } cases[] = {
        {"no keys", "", ""},
        {"platform folder",
         "[SOFTWARE\\Norvane\\Tessera5.1\\ExePath]\nPath=" + dir_.string() + "/bin/\n",
         dir() + "/bin/../Conf/MBF/"},
        {"MIB file folder replaces it",
         "[SOFTWARE\\Norvane\\Tessera5.1\\ExePath]\nPath=/elsewhere/\n"
         "[\\software\\norvane\\tessera5.1\\mibfile]\npath=" +
             conf + "\n",
         QString::fromStdString(conf)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The message tables, device and security are reset per case so nothing carries over from
        // the case before.
        resetMessageTables();
        sessionDevice = {};
        sessionSecurity = {};
        platform_.setRegistry(QString::fromStdString(
            "[SOFTWARE\\Norvane\\Modules\\HelpPath]\n1.3.6.1.4.1.99321.11.70.5=" + helpPath + "\n" +
            c.registry));
        TMainForm form({"/I10.1.1.1", "/Rr"});
        EXPECT_EQ(form.helpFolder(), dir() + "/help/");
        EXPECT_EQ(messageText(MessageTable::Common, 0), "Fine from file!");
        EXPECT_EQ(form.deviceFolder(), c.deviceFolder);
        const bool found = c.deviceFolder == QString::fromStdString(conf);
        EXPECT_EQ(form.startup().deviceFileFound(), found);
        EXPECT_EQ(sessionDevice.port, found ? 1161 : 161);
        EXPECT_EQ(form.menus().find("VACM1")->isEnabled(), found);
    }
}

// An empty path, a path of exactly 12 characters and a shorter one all leave no folder part, so
// helpFolder is empty.
TEST_F(Startup, ShortHelpPathGivesTheWorkingFolder) {
    for (const char* path : {"", "KX7180dr.hlp", "x.hlp"}) {
        SCOPED_TRACE(path);
        platform_.setRegistry(QString("[SOFTWARE\\Norvane\\Modules\\HelpPath]\n"
                                      "1.3.6.1.4.1.99321.11.70.5=") +
                              path + "\n");
        TMainForm form({"/I10.1.1.1"});
        EXPECT_EQ(form.helpFolder(), "");
    }
}

// Building a TForm1 registers it as form1(). It starts hidden with both ready flags set.
TEST_F(Startup, AuxiliaryWindow) {
    TForm1 aux;
    EXPECT_EQ(form1(), &aux);
    EXPECT_EQ(aux.windowTitle(), "Form1");
    EXPECT_TRUE(aux.requestReady);
    EXPECT_TRUE(aux.setReady);
    EXPECT_FALSE(aux.isVisible());
}

// CRESTLINE_REGISTRY names the INI file the desktop platform reads. Key names match with or
// without the leading backslash and regardless of case, and so do value names. Values are trimmed
// of surrounding spaces. An empty value reads as "" while an absent one is nullopt. The saved
// variable is restored only if it was set.
TEST_F(Startup, DesktopRegistryIsTheFileNamedByTheEnvironment) {
    const QByteArray saved = qgetenv("CRESTLINE_REGISTRY");
    setPlatform(nullptr); // the desktop platform
    const std::string file =
        write("registry.ini", "[SOFTWARE\\Norvane\\Tessera5.1\\ExePath]\nPath = /opt/t/ \n"
                              "[\\SOFTWARE\\Hewlett-Packard\\OpenView]\nOV_PATH=\n");
    qputenv("CRESTLINE_REGISTRY", QByteArray::fromStdString(file));
    EXPECT_EQ(registryFileName(), QString::fromStdString(file));
    EXPECT_TRUE(platform().registryKeyExists("\\SOFTWARE\\Norvane\\Tessera5.1\\ExePath"));
    EXPECT_TRUE(platform().registryKeyExists("\\software\\hewlett-packard\\openview"));
    EXPECT_FALSE(platform().registryKeyExists("\\SOFTWARE\\Norvane\\Tessera5.1\\MibFile"));
    EXPECT_EQ(platform().registryValue("\\SOFTWARE\\Norvane\\Tessera5.1\\ExePath", "path"),
              std::optional<QString>("/opt/t/"));
    EXPECT_EQ(platform().registryValue("\\SOFTWARE\\Hewlett-Packard\\OpenView", "OV_PATH"),
              std::optional<QString>(""));
    EXPECT_EQ(platform().registryValue("\\SOFTWARE\\Hewlett-Packard\\OpenView", "Other"),
              std::nullopt);

    // A missing file reads as missing keys.
    qputenv("CRESTLINE_REGISTRY", QByteArray::fromStdString(dir_.string() + "/none.ini"));
    EXPECT_FALSE(platform().registryKeyExists("\\SOFTWARE\\Norvane\\Tessera5.1\\ExePath"));
    qunsetenv("CRESTLINE_REGISTRY");
    // With the variable unset, the fixed path under /etc is used.
    EXPECT_EQ(registryFileName(), "/etc/crestline/registry.ini");

    if (!saved.isNull())
        qputenv("CRESTLINE_REGISTRY", saved);
    setPlatform(&platform_);
}

// The exception leaves a timer callback during processEvents. It must be reported through the
// platform's error list and not end the test process.
TEST_F(Startup, FailureEscapingAnEventHandlerGoesToTheErrorBox) {
    QTimer::singleShot(0, [] { throw std::runtime_error("handler failed"); });
    QCoreApplication::processEvents();
    EXPECT_EQ(platform_.errors, QStringList{"handler failed"});
}

// The timer fires once runManager's event loop runs. The main window is visible and Form1 hidden.
// Closing the main window ends the loop with 0, and both globals are cleared afterwards.
TEST_F(Startup, ClosingTheMainWindowEndsTheProcessCleanly) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(mainForm(), nullptr);
        ASSERT_NE(form1(), nullptr);
        shown = mainForm()->isVisible();
        EXPECT_FALSE(form1()->isVisible());
        mainForm()->close();
    });
    EXPECT_EQ(runManager({"/I127.0.0.1"}), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(mainForm(), nullptr);
    EXPECT_EQ(form1(), nullptr);
    EXPECT_TRUE(platform_.errors.isEmpty());
}

// The X11 platform appends the application's display name to every caption;
// the program sets none, so captions are exactly what the windows set. Its
// message boxes keep their title.
TEST_F(Startup, CaptionsAreWhatTheWindowsSetAndMessageBoxesKeepTheirTitle) {
    // With the display name equal to the application name, the platform adds nothing extra to
    // captions.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());

    setPlatform(nullptr); // the desktop platform
    QString title;
    // The box is modal, so this callback runs inside platform().message's own loop and accepts the
    // box to let the call return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        box->accept();
    });
    platform().message(nullptr, "Some text");
    setPlatform(&platform_);
    EXPECT_EQ(title, "KX-7180");
}

// A Yes/No question left by Esc, by closing it or by Enter gives the answer
// its caller named safe (the one that writes nothing); the buttons give
// their own answers.
TEST_F(Startup, AYesNoQuestionDismissedGivesTheSafeAnswer) {
    // Each way of leaving the box runs twice: once with true and once with false as the default
    // answer passed to askYesNo. Esc, closing and Enter must return that default, while Yes and No
    // return their own answers: ten runs in all.
    struct Case {
        const char* how;
        std::function<void(QMessageBox*)> answer;
        std::optional<bool> result; // nullopt: the safe answer
    };
    const Case cases[] = {
        {"Esc", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, std::nullopt},
        {"close", [](QMessageBox* box) { box->close(); }, std::nullopt},
        {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, std::nullopt},
        {"Yes", [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, true},
        {"No", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, false},
    };
    setPlatform(nullptr); // the desktop platform
    for (const Case& c : cases) {
        for (bool safe : {true, false}) {
            SCOPED_TRACE(std::string(c.how) + (safe ? " safe Yes" : " safe No"));
            bool shown = false;
            // Runs inside askYesNo's modal loop. If no box is active, shown stays false and the
            // case fails.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                shown = true;
                c.answer(box);
            });
            const bool answer = platform().askYesNo(nullptr, "Go on?", safe);
            EXPECT_TRUE(shown);
            EXPECT_EQ(answer, c.result.value_or(safe));
        }
    }
    setPlatform(&platform_);
}

// Stack discovery, the model views, their LEDs and the port pop-up, against
// kx-sim; the stack port selector.
#include <QTreeWidget>

#include "KxSimAgent.h"
#include "PortBoxes.h"
#include "RecordingPlatform.h"
#include "app/MainForm.h"
#include "app/PortPopup.h"
#include "app/WaitingForm.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/frontpanel/TPanelView.h"
#include "gui/frontpanel/TStackingPortUitForm.h"
#include "gui/panels/ConfigForm.h"

#include <gtest/gtest.h>

#include <csignal>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using kxtest::range;
using kxtest::shownBoxes;

constexpr NvColour kBlack = 0x000000, kGreen = 0x00FF00, kRed = 0x0000FF, kBlue = 0xFF0000;

Qt::ScrollBarPolicy ScrollBox1Policy(TMainForm& form) {
    return form.ScrollBox1->verticalScrollBarPolicy();
}

// The waiting window while discovery runs.
TWaitingForm* waitingWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* waiting = qobject_cast<TWaitingForm*>(w); waiting && waiting->isVisible())
            return waiting;
    return nullptr;
}

class FrontPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        sessionDevice = {};
        sessionScope = {};
        sessionSecurity = {};
        resetMessageTables();
    }
    void TearDown() override {
        form_.reset();
        sessionDevice = {};
        sessionScope = {};
        sessionSecurity = {};
    }

    // The main window on a stack, after its first activation.
    TMainForm& discover(int port) {
        makeForm(port);
        QTimer::singleShot(0, [this] {
            if (QWidget* w = waitingWindow())
                waitingCaption_ = w->windowTitle();
        });
        form_->formActivate();
        return *form_;
    }
    // The agent's port comes from the per-device file.
    void makeForm(int port) {
        const auto conf = dir_.path() / "conf";
        std::filesystem::create_directories(conf);
        std::ofstream(conf / "127.0.0.1.cfg")
            << "[Program Information]\nAgentPort=" << port
            << "\nVersion=1\nContextName=\nContextEngineID=\nSecurityModel=2\n"
               "SecurityLevel=0\nSecurityName=\nAuthProtocol=0\nPrivProtocol=0\n"
               "AuthPassword=\nPrivPassword=\n";
        platform_.setRegistry("[SOFTWARE\\Norvane\\Tessera5.1\\MibFile]\nPath=" +
                              QString::fromStdString(conf.string()) + "/\n");
        form_ =
            std::make_unique<TMainForm>(QStringList{"/I127.0.0.1", "/Rtansel", "/Wgrovent", "/v1"});
    }

    std::vector<TPanelView*> views() const {
        std::vector<TPanelView*> out;
        for (QWidget* w : form_->panels())
            out.push_back(qobject_cast<TPanelView*>(w));
        return out;
    }

    static QString hint(TPanelView* view, int n) {
        return view->findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(n))->toolTip();
    }

    // Waits until every view's LEDs have taken an answer.
    static bool waitForLeds(const std::vector<TPanelView*>& views, int ms = 8000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            bool all = true;
            for (TPanelView* v : views)
                all = all && v->ledBinding() && v->ledBinding()->rowCount > 0;
            if (all)
                return true;
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        return false;
    }

    // The decoded colour of the i-th LED in a host panel (a blinking LED's
    // shape may be in its dark phase).
    static NvColour ledColour(TPanelView* view, const char* host, int i = 0) {
        auto* panel = view->findChild<QFrame*>(QString::fromLatin1(host));
        const TLedShape* shape = panel->findChildren<TLedShape*>().at(i);
        for (const NvLedEntry& e : view->ledBinding()->board().leds)
            if (e.shape == shape)
                return e.colour;
        return 0xDEAD;
    }
    static bool hostsLed(TPanelView* view, const QString& host) {
        return !view->findChild<QFrame*>(host)->findChildren<TLedShape*>().isEmpty();
    }
    static bool isBlack(TPanelView* view, const QString& host) {
        auto* panel = view->findChild<QFrame*>(host);
        return panel->autoFillBackground() && panel->palette().color(QPalette::Window) == Qt::black;
    }

    kxtest::RecordingPlatform platform_;
    kxtest::TempDir dir_{"kx-frontpanel"};
    std::unique_ptr<TMainForm> form_;
    QString waitingCaption_;
};

TEST_F(FrontPanelTest, StandAloneDeviceGetsOneKX7180View) {
    kxtest::KxSimAgent sim({"standalone", {}, {}});
    TMainForm& form = discover(sim.port());
    EXPECT_EQ(waitingCaption_, "Initializing Panel");
    EXPECT_EQ(form.stackModeText(), "disabled");
    ASSERT_EQ(views().size(), 1u);
    TPanelView* v = views()[0];
    EXPECT_EQ(v->objectName(), "TPanelKX7180Form");
    EXPECT_EQ(form.unitCount(), 0);
    EXPECT_EQ(v->y(), 0);
    EXPECT_EQ(form.portButtons().size(), 52);
    EXPECT_EQ(hint(v, 1), "1.1");
    EXPECT_EQ(hint(v, 48), "48.1");
    EXPECT_EQ(hint(v, 49), "45.2");
    EXPECT_EQ(hint(v, 52), "48.2");

    // The scalar LED variable at instance 0, read as hexadecimal octets.
    const NvSNMPVarList& leds = v->ledBinding()->request.varList;
    EXPECT_EQ(leds.item(0).oid, "1.3.6.1.4.1.99321.11.70.5.2.1.1.6");
    EXPECT_EQ(leds.item(0).syntax, SYNTAX_OCTETSTR);
    EXPECT_EQ(leds.instance, "0");

    // Fiber link on combo port 47 only.
    EXPECT_EQ(v->comboFlags, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(hostsLed(v, "Combo3Panel"));
    EXPECT_TRUE(isBlack(v, "Port47Panel"));
    EXPECT_TRUE(hostsLed(v, "Port45Panel"));
    EXPECT_TRUE(isBlack(v, "Combo1Panel"));

    ASSERT_TRUE(waitForLeds(views()));
    EXPECT_EQ(ledColour(v, "PowerLedPanel"), kGreen);
    EXPECT_EQ(ledColour(v, "ConsoleLedPanel"), kBlue);
    EXPECT_EQ(ledColour(v, "RPSPanel"), kRed) << "the failing redundant power supply";
    EXPECT_EQ(ledColour(v, "LedPanel1", 1), kGreen) << "port 2 has link at 1000 Mbit/s";
    EXPECT_EQ(ledColour(v, "LedPanel1", 6), kBlack) << "port 7 has no link";
    EXPECT_EQ(ScrollBox1Policy(form), Qt::ScrollBarAlwaysOff);
}

TEST_F(FrontPanelTest, MixedStackShowsPresentUnitsInTableOrder) {
    kxtest::KxSimAgent sim({"stack-mixed", {}, {}});
    TMainForm& form = discover(sim.port());
    EXPECT_EQ(form.stackModeText(), "enabled");
    std::vector<QString> names;
    for (TPanelView* v : views())
        names.push_back(v->objectName() + "/" + QString::number(v->unitId));
    EXPECT_EQ(names, (std::vector<QString>{"TPanelKX7180Form/1", "TPanelKX7140Form/2",
                                           "TPanelKX5140EForm/3", "TPanelKX7110FForm/5"}));
    // The empty slot is skipped, the unknown model counted but not shown.
    EXPECT_EQ(form.unitCount(), 5);
    int top = 0;
    for (TPanelView* v : views()) {
        EXPECT_EQ(v->y(), top);
        top += v->height() + 1;
        EXPECT_EQ(v->ledBinding()->request.varList.item(0).oid,
                  "1.3.6.1.4.1.99321.12.11.1.9.4.1.5");
        // kx-sim's unit rows are at instance unit ID, as SMI has them.
        EXPECT_EQ(v->ledBinding()->request.varList.instance, std::to_string(v->unitId));
    }

    // KX-7140, unit 2, fiber link on port 21.
    TPanelView* kx7140 = views()[1];
    EXPECT_TRUE(kx7140->comboFlags[0]);
    EXPECT_TRUE(hostsLed(kx7140, "Combo1Panel"));
    EXPECT_TRUE(isBlack(kx7140, "Port21Panel"));
    EXPECT_EQ(hint(kx7140, 20), "84.1");
    EXPECT_EQ(hint(kx7140, 21), "85.2");
    EXPECT_EQ(hint(kx7140, 25), "85.1");
    EXPECT_EQ(hint(kx7140, 28), "88.1");
    // KX-7110F: the port panels host the fiber side.
    TPanelView* kx7110 = views()[3];
    // (Port 9's fiber link flaps and is down in the first seconds.)
    EXPECT_TRUE(hostsLed(kx7110, "Port10Panel"));
    EXPECT_TRUE(isBlack(kx7110, "Combo2Panel"));
    EXPECT_TRUE(hostsLed(kx7110, "Combo3Panel"));
    EXPECT_TRUE(isBlack(kx7110, "Port11Panel"));
    EXPECT_EQ(hint(kx7110, 9), "265.2");
    EXPECT_EQ(hint(kx7110, 13), "265.1");

    ASSERT_TRUE(waitForLeds(views()));
    // KX-5140E: octets 3 and 4 are its link and PoE LEDs (split index 5).
    TPanelView* kx5140e = views()[2];
    EXPECT_EQ(kx5140e->ledBinding()->board().splitIndex, 5);
    EXPECT_EQ(ledColour(kx5140e, "LinkLedPanel"), kGreen);
    EXPECT_EQ(ledColour(kx5140e, "POELedPanel"), kGreen);
    EXPECT_EQ(ledColour(kx5140e, "RPSPanel"), kRed);
    EXPECT_EQ(ledColour(kx5140e, "LedPanel1", 1), 0x4080FFu) << "port 2 at 100 Mbit/s: orange";
    // Unit 1 has busy ports 1 and 2: one of them blinks after every poll.
    bool blinking = false;
    for (const NvLedEntry& e : views()[0]->ledBinding()->board().leds)
        blinking = blinking || e.blinking;
    EXPECT_TRUE(blinking);

    // The main window, as the operator sees it.
    form.show();
    QApplication::processEvents();
    const QString dir = QStringLiteral(KX_BINARY_DIR "/test-artifacts");
    QDir().mkpath(dir);
    EXPECT_TRUE(form.grab().save(dir + "/main-window-stack-mixed.png"));
}

// Each unit's LEDs come from its own row of the unit table, wherever the
// agent keeps the rows: at instance unit ID (as SMI has it) or at ID - 1.
TEST_F(FrontPanelTest, EachUnitLightsItsOwnLedsInBothRowLayouts) {
    struct Layout {
        const char* profile;
        int rowOffset; // row instance = unit ID - rowOffset
    };
    // Ports of stack-mixed with and without link (none of them flaps): a unit
    // that read another unit's row, or none, fails one of them.
    struct Port {
        int view;
        const char* host;
        int led;
        bool lit;
    };
    const Port ports[] = {
        {0, "LedPanel1", 14, true}, {0, "LedPanel1", 9, false},  // unit 1: 15 up, 10 down
        {1, "LedPanel1", 9, true},  {1, "LedPanel1", 4, false},  // unit 2: 10 up, 5 down
        {2, "LedPanel1", 5, true},  {2, "LedPanel1", 4, false},  // unit 3: 6 up, 5 down
        {3, "Port1Panel", 0, true}, {3, "Port5Panel", 0, false}, // unit 5: 1 up, 5 down
    };
    for (const Layout& layout : {Layout{"stack-mixed", 0}, Layout{"stack-mixed-slot-rows", 1}}) {
        SCOPED_TRACE(layout.profile);
        kxtest::KxSimAgent sim({layout.profile, {}, {}});
        discover(sim.port());
        ASSERT_EQ(views().size(), 4u);
        ASSERT_TRUE(waitForLeds(views()));
        for (TPanelView* v : views()) {
            const std::string row = v->ledBinding()->request.varList.instance;
            EXPECT_EQ(row, std::to_string(v->unitId - layout.rowOffset));
            // The agent's own word: that row is the unit's.
            std::string out;
            sim.tool("snmpget", {"-v2c", "-c", "tansel"},
                     {"1.3.6.1.4.1.99321.12.11.1.9.4.1.1." + row}, &out);
            EXPECT_NE(out.find("INTEGER: " + std::to_string(v->unitId)), std::string::npos) << out;
            EXPECT_EQ(ledColour(v, "PowerLedPanel"), kGreen) << "unit " << v->unitId;
        }
        for (const Port& p : ports) {
            const NvColour colour = ledColour(views()[static_cast<size_t>(p.view)], p.host, p.led);
            EXPECT_EQ(colour != kBlack, p.lit)
                << "view " << p.view << " " << p.host << " " << p.led;
        }
        form_.reset();
    }
}

// An agent whose unit table never ends: discovery stops reading it at more
// rows than a stack can have, says so, and goes on.
TEST_F(FrontPanelTest, EndlessUnitTableStopsAtTheBound) {
    kxtest::KxSimAgent sim(
        {"stack-mixed", {}, {"--endless-walk", "1.3.6.1.4.1.99321.12.11.1.9.4.1"}});
    TMainForm& form = discover(sim.port());
    EXPECT_EQ(form.UnitListView->topLevelItemCount(), 64);
    EXPECT_EQ(form.statusText(), "Unit table has more than 64 rows; discovery read the first 64");
    // The rows past the stack repeat its last unit, a model without a view.
    EXPECT_EQ(views().size(), 4u);
    EXPECT_EQ(form.unitCount(), 63);
    EXPECT_EQ(form.stackModeText(), "enabled");
}

TEST_F(FrontPanelTest, FiveOrMoreUnitsSwitchToScrollingLayout) {
    kxtest::KxSimAgent sim({"stack-12", {}, {}});
    TMainForm& form = discover(sim.port());
    ASSERT_EQ(views().size(), 12u);
    EXPECT_EQ(form.unitCount(), 12);
    EXPECT_EQ(form.y(), 20);
    EXPECT_EQ(form.height(), 500);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.ScrollBox1->height(), 430);
    EXPECT_GT(form.ScrollBox1->verticalScrollBar()->maximum(), 0) << "the twelve units scroll";

    // Unit 3, a KX-7180 with fiber link on combo port 47.
    TPanelView* unit3 = views()[2];
    EXPECT_EQ(unit3->unitId, 3);
    EXPECT_EQ(hint(unit3, 1), "129.1");
    EXPECT_EQ(hint(unit3, 48), "176.1");
    EXPECT_EQ(hint(unit3, 49), "173.2");
    EXPECT_EQ(unit3->comboFlags, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(hostsLed(unit3, "Combo3Panel"));
    EXPECT_EQ(views()[10]->objectName(), "TPanelKX5180Form");
    EXPECT_EQ(form.portButtons().size(), 10 * 52 + 52 + 28);
}

TEST_F(FrontPanelTest, UnreachableAgentStillGivesOneViewWithDarkLeds) {
    const int port = kxtest::freeUdpPort(); // nothing answers there
    makeForm(port);
    defaultTimeout = 20; // discovery's own reads give up sooner
    form_->formActivate();
    ASSERT_EQ(views().size(), 1u);
    TPanelView* v = views()[0];
    EXPECT_EQ(v->objectName(), "TPanelKX7180Form");
    EXPECT_EQ(form_->stackModeText(), "");
    EXPECT_EQ(v->comboFlags, (std::array<bool, 4>{}));
    EXPECT_TRUE(hostsLed(v, "Port45Panel")) << "combo LEDs stay on the copper side";
    // The LED poll fails too: every LED goes to its off colour and the time-out
    // reaches the status bar.
    QElapsedTimer t;
    t.start();
    const QString timeout = QString::fromStdString(mapResult(-5).message);
    while (t.elapsed() < 10000 && !form_->statusText().contains("Led Status"))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(form_->statusText().contains(timeout)) << form_->statusText().toStdString();
    EXPECT_TRUE(form_->statusText().contains(" Led Status"));
    for (const NvLedEntry& e : v->ledBinding()->board().leds) {
        EXPECT_EQ(e.colour, kBlack);
        EXPECT_EQ(e.shape->brushColour(), kBlack);
    }
}

// While discovery waits for an agent that does not answer, also inside its
// synchronous reads, the event loop turns: timers run (the waiting window's
// bar moves) and windows repaint.
TEST_F(FrontPanelTest, EventLoopTurnsWhileDiscoveryWaits) {
    makeForm(kxtest::freeUdpPort()); // nothing answers there
    defaultTimeout = 20;             // discovery's own reads give up sooner
    struct Seen {
        QElapsedTimer clock;
        qint64 last = 0, worstGap = 0;
        QList<int> bar;
    } seen;
    QTimer probe;
    probe.setInterval(10);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = seen.clock.elapsed();
        seen.worstGap = std::max(seen.worstGap, now - seen.last);
        seen.last = now;
        if (TWaitingForm* w = waitingWindow())
            if (seen.bar.isEmpty() || seen.bar.last() != w->ProgressBar1->value())
                seen.bar.append(w->ProgressBar1->value());
    });
    seen.clock.start();
    probe.start();
    form_->formActivate();
    probe.stop();
    const qint64 took = seen.clock.elapsed();
    ASSERT_GT(took, 5000) << "several requests timed out";
    // No request held the loop for its time-out.
    EXPECT_LT(seen.worstGap, 500) << "discovery took " << took << " ms";
    // The bar advanced once a second all along.
    EXPECT_GE(seen.bar.size(), took / 1000) << "discovery took " << took << " ms";
}

// A close asked for during discovery is carried out once the request under
// way has ended, not after the whole discovery.
TEST_F(FrontPanelTest, CloseDuringDiscoveryEndsItAfterTheRunningRequest) {
    makeForm(kxtest::freeUdpPort());
    defaultTimeout = 50; // a request gives up after one second
    form_->show();
    QElapsedTimer sinceClose;
    QTimer::singleShot(1500, [&] {
        sinceClose.start();
        form_->close();
    });
    QElapsedTimer t;
    t.start();
    form_->formActivate();
    while (form_->isVisible() && t.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(sinceClose.isValid());
    EXPECT_FALSE(form_->isVisible());
    EXPECT_LT(sinceClose.elapsed(), 1500) << "discovery went on after the close";
    EXPECT_TRUE(form_->panels().isEmpty());
}

// Closing after the agent fell silent waits for the LED reads under way
// together, not for one unit after another while the others keep polling.
TEST_F(FrontPanelTest, ClosingOnASilentAgentWaitsForTheReadsUnderWayTogether) {
    kxtest::KxSimAgent sim({"stack-12", {}, {}});
    TMainForm& form = discover(sim.port());
    ASSERT_EQ(views().size(), 12u);
    ASSERT_EQ(::kill(sim.pid(), SIGSTOP), 0);
    QElapsedTimer t;
    t.start();
    auto allPolling = [&] {
        for (TPanelView* v : views())
            if (!v->ledBinding() || !v->ledBinding()->busy)
                return false;
        return true;
    };
    while (!allPolling() && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(allPolling());
    t.restart();
    form.close();
    const qint64 took = t.elapsed();
    ::kill(sim.pid(), SIGCONT);
    EXPECT_TRUE(form.panels().isEmpty());
    // About one LED read's time-out (2 x 3 s), not one for each of twelve units.
    EXPECT_LT(took, 9000);
}

TEST_F(FrontPanelTest, RefreshRebuildsViewsAndOnePortStaysSelected) {
    kxtest::KxSimAgent sim({"stack-mixed", {}, {}});
    TMainForm& form = discover(sim.port());
    const QList<QWidget*> before = form.panels();

    platform_.confirmAnswers = {false};
    form.menus().find("RefreshPanel2")->trigger();
    EXPECT_EQ(platform_.confirmations,
              QStringList{"Refresh panel may take a long time. Are you sure?"});
    EXPECT_EQ(form.panels(), before) << "Cancel changes nothing";

    platform_.confirmAnswers = {true};
    QString caption;
    int maximum = 0, step = 0;
    bool waitingStayed = false, portPressed = true;
    QTimer::singleShot(0, [&] {
        if (TWaitingForm* w = waitingWindow()) {
            caption = w->windowTitle();
            maximum = w->ProgressBar1->maximum();
            step = w->Timer1->interval();
            const auto flags = w->windowFlags();
            EXPECT_TRUE(flags & Qt::WindowTitleHint);
            EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                  Qt::WindowCloseButtonHint))
                << "a title bar without border icons";
            // The operator is kept out while the panels are rebuilt.
            QTest::keyClick(w, Qt::Key_Escape);
            waitingStayed = w->isVisible();
            QToolButton* port = before[0]->findChild<QToolButton*>("SpeedButton3");
            QTest::mouseClick(port, Qt::LeftButton);
            portPressed = port->isChecked();
        }
    });
    form.menus().find("RefreshPanel2")->trigger();
    EXPECT_EQ(caption, "Refreshing panel");
    EXPECT_EQ(maximum, 600);
    EXPECT_EQ(step, 1000);
    EXPECT_TRUE(waitingStayed);
    EXPECT_FALSE(portPressed);
    ASSERT_EQ(views().size(), 4u);
    EXPECT_EQ(form.portButtons().size(), 52 + 28 + 28 + 16);

    auto button = [&](int view, int n) {
        return views()[static_cast<size_t>(view)]->findChild<QToolButton*>(
            QStringLiteral("SpeedButton%1").arg(n));
    };
    button(0, 3)->click();
    EXPECT_TRUE(button(0, 3)->isChecked());
    button(3, 5)->click();
    EXPECT_TRUE(button(3, 5)->isChecked());
    int pressed = 0;
    for (QAbstractButton* b : form.portButtons())
        pressed += b->isChecked() ? 1 : 0;
    EXPECT_EQ(pressed, 1);
    // More than four units: each refresh widens the window again.
    EXPECT_EQ(form.height(), 500);
}

// Closing the main window while discovery holds its bindings waits for
// discovery to end, then closes; nothing is left of the views.
TEST_F(FrontPanelTest, CloseDuringDiscoveryClosesAfterIt) {
    kxtest::KxSimAgent sim({"stack-mixed", {}, {"--delay", "40"}});
    makeForm(sim.port());
    form_->show();
    bool closeAskedDuringDiscovery = false;
    QTimer::singleShot(0, [&] {
        if (waitingWindow()) {
            closeAskedDuringDiscovery = true;
            EXPECT_FALSE(form_->close()) << "refused while discovery runs";
        }
    });
    form_->formActivate();
    ASSERT_TRUE(closeAskedDuringDiscovery);
    QElapsedTimer t;
    t.start();
    while (form_->isVisible() && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(form_->panels().isEmpty());
    EXPECT_TRUE(form_->portButtons().isEmpty());
    // A later activation does not start discovery on the closed window.
    form_->allowActivation();
    form_->formActivate();
    EXPECT_TRUE(form_->panels().isEmpty());
}

TEST_F(FrontPanelTest, PortPopupOpensTheRowOfTheButtonsPort) {
    kxtest::KxSimAgent sim({"stack-mixed", {}, {}});
    TMainForm& form = discover(sim.port());
    QToolButton* unit1Port3 = views()[0]->findChild<QToolButton*>("SpeedButton3");
    unit1Port3->click();
    // The fiber side of combo port 21 on unit 2.
    QToolButton* fiber = views()[1]->findChild<QToolButton*>("SpeedButton21");
    ASSERT_EQ(fiber->toolTip(), "85.2");
    EXPECT_EQ(fiber->contextMenuPolicy(), Qt::CustomContextMenu);

    struct Seen {
        QString caption;
        std::vector<std::string> oids;
        QString value;
    };
    auto run = [&](const char* item) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            QElapsedTimer t;
            t.start();
            auto* w = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
            while (w && t.elapsed() < 5000 && w->bindings[0]->request.varList.item(0).value.empty())
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!w)
                return;
            seen.caption = w->windowTitle();
            NvSNMPVarList& list = w->bindings[0]->request.varList;
            for (int i = 0; i < list.count(); ++i)
                seen.oids.push_back(list.item(i).currentOid);
            seen.value = QString::fromStdString(list.item(0).value);
            w->close();
        });
        form.openPortPopup(fiber, QPoint(0, 0));
        form.PortInfoPopupMenu->hide();
        form.menus().find(item)->trigger();
        return seen;
    };

    Seen info = run("PortInformation2");
    EXPECT_EQ(info.caption, "Port Information Table : 127.0.0.1 / Port 85");
    EXPECT_EQ(form.lastWindowTitle(), "Port Information Table");
    EXPECT_EQ(info.oids, (std::vector<std::string>{"1.3.6.1.4.1.99321.11.70.5.2.3.1.1.3.85.2",
                                                   "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.4.85.2",
                                                   "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.5.85.2",
                                                   "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.6.85.2",
                                                   "1.3.6.1.4.1.99321.11.70.5.2.3.1.1.7.85.2"}));
    EXPECT_EQ(info.value, "2") << "unit ID of the port";
    // The pop-up's port is pressed, the one pressed before released.
    EXPECT_TRUE(fiber->isChecked());
    EXPECT_FALSE(unit1Port3->isChecked());

    Seen config = run("PortConfiguration1");
    EXPECT_EQ(config.caption, "Port Configuration : 127.0.0.1 / Port 85");
    ASSERT_EQ(config.oids.size(), 6u);
    EXPECT_EQ(config.oids[0], "1.3.6.1.4.1.99321.11.70.5.2.3.2.1.3.85.2");
    EXPECT_EQ(config.oids[5], "1.3.6.1.4.1.99321.11.70.5.2.3.2.1.8.85.2");
}

TEST(PortPopupCaption, CopperAndFiberSidesOnly) {
    const QString a = "10.1.1.1";
    EXPECT_EQ(portWindowCaption(PortCommand::Information, a, "65.1"),
              "Port Information Table : 10.1.1.1 / Port 65");
    EXPECT_EQ(portWindowCaption(PortCommand::Configuration, a, "47.2"),
              "Port Configuration : 10.1.1.1 / Port 47");
    EXPECT_EQ(portWindowCaption(PortCommand::Information, a, "47.3"), "");
    EXPECT_EQ(portWindowCaption(PortCommand::Information, a, "47"), "");
}

// A host that only tells the stack mode.
struct ModeHost : NvPanelHost {
    QString mode;
    QList<QAbstractButton*> buttons;
    QString stackModeText() const override { return mode; }
    QLabel* statusPanel() const override { return nullptr; }
    QList<QAbstractButton*>& portButtonList() override { return buttons; }
};

TEST(StackingPortSelector, TwoUnitStackShowsItsPortsInBitOrder) {
    ModeHost host;
    host.mode = "enabled";
    TStackingPortUitForm f(nullptr, &host);
    for (int u = 1; u <= 12; ++u)
        f.addUnitPage(QStringLiteral("Unit%1").arg(u), (u - 1) * 64 + 1, 64, 12, false);
    ASSERT_EQ(f.checkBoxes.size(), 12 * 64);
    f.showUnit("1", "KX-7180", 1, TStackingPortUitForm::portCount("KX-7180"));
    f.showUnit("2", "KX-7140", 65, TStackingPortUitForm::portCount("KX-7140"));
    std::vector<int> expected = range(0, 49);
    for (int k : range(64, 90))
        expected.push_back(k);
    EXPECT_EQ(shownBoxes(f), expected);
    QTabWidget* tabs = f.UnitPageControl;
    EXPECT_EQ(tabs->tabText(0), "Unit1 KX-7180");
    EXPECT_EQ(tabs->tabText(1), "Unit2 KX-7140");
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabVisible(1));
    for (int i = 2; i < 12; ++i)
        EXPECT_FALSE(tabs->isTabVisible(i)) << i;
    EXPECT_EQ(f.checkBoxes[64]->text(), "1");
    f.checkBoxes[3]->setChecked(true);
    f.checkBoxes[70]->setChecked(true);
    f.clearAll();
    EXPECT_FALSE(f.checkBoxes[3]->isChecked());
    EXPECT_FALSE(f.checkBoxes[70]->isChecked());
}

TEST(StackingPortSelector, StandAloneDeviceHasOnePageWithoutTab) {
    ModeHost host;
    host.mode = "disabled";
    TStackingPortUitForm f(nullptr, &host);
    f.addUnitPage("Unit1", 1, 64, 12, false);
    f.showUnit("1", "KX-7180", 1, TStackingPortUitForm::portCount("KX-7180"));
    EXPECT_EQ(shownBoxes(f), range(0, 49));
    EXPECT_TRUE(f.UnitPageControl->tabBar()->isHidden());
    EXPECT_EQ(f.UnitPageControl->currentIndex(), 0);
    EXPECT_EQ(f.UnitPageControl->tabText(0), "Unit1 KX-7180");
}

TEST(StackingPortSelector, RowsOfTwelveOrTenWithDeviceInfo) {
    const auto rowOf = [](const TStackingPortUitForm& f, int k) {
        return f.checkBoxes[k]->y() / f.checkBoxes[0]->height();
    };
    {
        TStackingPortUitForm f(nullptr, nullptr);
        f.addUnitPage("Unit1", 1, 64, 12, false);
        EXPECT_EQ(rowOf(f, 11), 0);
        EXPECT_EQ(rowOf(f, 12), 1);
        EXPECT_EQ(f.checkBoxes[12]->x(), f.checkBoxes[0]->x());
    }
    const QString saved = QDir::currentPath();
    const auto dir = std::filesystem::temp_directory_path() / "kx-selector-deviceinfo";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "DeviceInfo.ini") << "[Device]\n";
    QDir::setCurrent(QString::fromStdString(dir.string()));
    {
        TStackingPortUitForm f(nullptr, nullptr);
        f.addUnitPage("Unit1", 1, 64, 12, false);
        EXPECT_EQ(rowOf(f, 9), 0);
        EXPECT_EQ(rowOf(f, 10), 1);
    }
    QDir::setCurrent(saved);
    std::filesystem::remove_all(dir);
}

TEST(StackingPortSelector, PortCountByModel) {
    struct Case {
        const char* model;
        int ports;
    };
    // KX-5140, KX-5150 and KX-5180 count the ports of their views.
    const Case cases[] = {{"KX-5140E", 26}, {"kx-7140f", 27}, {"KX-7140", 27}, {"KX-7180", 50},
                          {"KX-7110F", 12}, {"KX-5140", 24},  {"KX-5150", 24}, {"KX-5180", 48},
                          {"KX-9300", 0},   {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TStackingPortUitForm::portCount(c.model), c.ports) << c.model;
}

} // namespace

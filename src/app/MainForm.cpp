/*
 * The main window's behaviour: construction reads the screen scaling, the registry's help path and
 * device folder and the command line, then builds the menus and the hidden controls and attaches
 * every menu command. On first activation, or on Refresh Panel, stack discovery runs inside a
 * waiting window. It builds one front-panel view per recognised unit, stacks the views vertically
 * and wires their port buttons. The flags discovering_, closeRequested_, activated_ and
 * terminating_ coordinate a close with discovery: a close asked for while discovery runs is
 * deferred and repeated once discovery ends. gMainForm holds the window for mainForm().
 */
#include "app/MainForm.h"

#include "app/AboutForm.h"
#include "app/DVStateForm.h"
#include "app/FindCommandForm.h"
#include "app/GenericCommands.h"
#include "app/ModuleLauncher.h"
#include "app/PortPopup.h"
#include "app/SnapshotFileCommands.h"
#include "app/WaitingForm.h"
#include "core/NvErrors.h"
#include "core/NvIni.h"
#include "core/NvSession.h"
#include "gui/features/FeatureCommands.h"
#include "gui/frontpanel/TPanelView.h"
#include "gui/platform/Platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include <cmath>
#include <exception>

namespace {

// Set before construct() runs, so code reached during construction already finds the window
// through mainForm(); reset when construction throws and in the destructor.
TMainForm* gMainForm = nullptr;

// Client sizes are below the menu bar; kStartWidth also bounds the width fitMenuBar shrinks the
// menu bar into.
constexpr int kClientWidth = 782;
constexpr int kClientHeight = 151;
constexpr int kStartWidth = 800;
constexpr int kStatusPanelWidth = 50;
// The help path's last characters are the help file's name.
constexpr int kHelpFileNameLength = 12;
// Period handed to each view's LED binding when it starts polling.
constexpr int kPollPeriod = 300;
// Used only by scrollingLayout, once more than four units were assembled.
constexpr int kScrollTop = 20, kScrollHeight = 500, kScrollBoxHeight = 430, kScrollExtra = 20;
// Without a window manager no activation comes; discovery then starts this
// long after the first show.
constexpr int kActivationGraceMs = 500;

// The platform's native separator, used to join the help file's path.
QString sep() {
    return QString(QDir::separator());
}

} // namespace

// Candidates are tried in order: the installed data folder first, then the build-time source tree
// when KX_GUIDE_SOURCE_DIR is defined; the first file that exists wins.
QString userGuideIndex() {
    QStringList candidates;
    const std::string data = installedDataFolder();
    if (!data.empty())
        candidates << QFile::decodeName(QByteArray::fromStdString(data)) + "/guide/index.html";
#ifdef KX_GUIDE_SOURCE_DIR
    candidates << QStringLiteral(KX_GUIDE_SOURCE_DIR "/index.html");
#endif
    for (const QString& file : candidates)
        if (QFile::exists(file))
            return file;
    return {};
}

// The DPI is rounded first, so 96.4 still counts as 96 and keeps factor 1.0; any other value, such
// as 120 or 144, gives large fonts and the same 1.25, not a proportional factor.
ScreenScaling screenScalingFor(double logicalDpi) {
    if (std::lround(logicalDpi) == 96)
        return {false, 1.0};
    return {true, 1.25};
}

TMainForm* mainForm() {
    return gMainForm;
}

TMainForm::TMainForm(const QStringList& arguments, const std::vector<NvSwitch>& given,
                     QWidget* parent)
    : QMainWindow(parent) {
    gMainForm = this;
    // On any exception the global is reset before rethrowing, so mainForm() never hands out a
    // window whose construction failed.
    try {
        construct(arguments, given);
    } catch (...) {
        gMainForm = nullptr;
        throw;
    }
}

void TMainForm::construct(const QStringList& allArguments, const std::vector<NvSwitch>& given) {
    // "--open" and its path are removed first, so a command line holding only "--open X" still
    // counts as having no parameters.
    const QStringList arguments = takeOpenOption(allArguments);
    // A1: the design; pass-on texts and model names start empty.
    buildDesign();
    // A command line with an empty device folder is in place before the folder is known; it is
    // replaced once readDeviceFolder has run.
    startup_ = std::make_unique<NvCommandLine>(std::string());

    // A2
    const QScreen* s = screen();
    // Without a screen yet, 96 dpi is assumed, which means no scaling.
    const ScreenScaling scaling = screenScalingFor(s ? s->logicalDotsPerInch() : 96.0);
    largeFonts_ = scaling.largeFonts;
    scaleFactor_ = scaling.scaleFactor;

    // A3
    setClientSize(kStartWidth, kClientHeight);

    // A4: the engine boots counter file lies in the per-user state folder,
    // never in the working folder.
    startSnmpSession(userStateFolder());

    // A5
    sessionSecurity.version = snmpVersion::V1;

    // A6 to A8
    readHelpPathAndProfile();
    // Drops the last 12 characters, the help file's name: a 30-character path leaves its first 18
    // characters, and a path of 12 characters or fewer leaves an empty folder.
    helpFolder_ = helpPath_.size() > kHelpFileNameLength
                      ? helpPath_.left(helpPath_.size() - kHelpFileNameLength)
                      : QString();
    loadMessageFiles(helpFolder_.toStdString());

    // A9, A10
    readDeviceFolder();
    // The final command line, now with the device folder; its "given" flags are cleared before the
    // switches are applied and the arguments parsed.
    startup_ = std::make_unique<NvCommandLine>(deviceFolder_.toStdString());
    startup_->clearGiven();

    // A11
    if (arguments.isEmpty() && given.empty()) {
        // terminating_ keeps formActivate from starting discovery, and quit is queued, so it is
        // handled once the application's event loop runs.
        platform().message(this, QStringLiteral("No parameter input"));
        terminating_ = true;
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    } else {
        std::vector<std::string> args;
        for (const QString& a : arguments)
            args.push_back(a.toLocal8Bit().toStdString());
        // In-process switches are applied first, then the parsed arguments.
        startup_->apply(given);
        startup_->parse(args);
    }

    // A12
    if (QAction* v3 = menus_.find(QStringLiteral("VACM1")))
        v3->setEnabled(sessionSecurity.version == snmpVersion::V3);

    // Needs the hidden lists, labels and status panel that buildDesign created.
    formCreate();
}

// The panel host and the global are cleared only while they still point at this window.
TMainForm::~TMainForm() {
    if (currentPanelHost() == this)
        setCurrentPanelHost(nullptr);
    if (gMainForm == this)
        gMainForm = nullptr;
}

void TMainForm::buildDesign() {
    setObjectName(QStringLiteral("MainForm"));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    // fitMenuBar runs after the build, so the size hint it measures covers every top menu.
    menus_.build(menuBar(), kMainMenuItems);
    fitMenuBar();

    // Both scroll bars start off; scrollingLayout turns the vertical one on when many units are
    // shown.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    ScrollBox1->setWidget(content);
    ScrollBox1->setWidgetResizable(true);
    setCentralWidget(ScrollBox1);

    // The lists and labels live hidden inside the scroll content; discovery fills them through the
    // Window it is given in formCreate.
    auto hiddenList = [content](const char* name) {
        auto* v = new QTreeWidget(content);
        v->setObjectName(QString::fromLatin1(name));
        v->setRootIsDecorated(false);
        v->hide();
        return v;
    };
    UnitListView = hiddenList("UnitListView");
    PortInfoListView = hiddenList("PortInfoListView");
    auto hiddenLabel = [content](const char* name, bool framed) {
        auto* l = new QLabel(content);
        l->setObjectName(QString::fromLatin1(name));
        if (framed)
            l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->hide();
        return l;
    };
    ST_StackMode = hiddenLabel("ST_StackMode", false);
    ST_RmonState = hiddenLabel("ST_RmonState", true);
    ST_STPVersion = hiddenLabel("ST_STPVersion", true);
    ST_8021xStatus = hiddenLabel("ST_8021xStatus", true);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    statusPanel_ = new QLabel(StatusBar);
    statusPanel_->setObjectName(QStringLiteral("StatusBarPanel0"));
    statusPanel_->setMinimumWidth(kStatusPanelWidth);
    // The only panel is also the last one, which reaches to the bar's end.
    StatusBar->addWidget(statusPanel_, 1);
    setStatusBar(StatusBar);

    // The pop-up's items go into the same catalogue, so they are found and attached by name like
    // the main menu's.
    PortInfoPopupMenu = new QMenu(this);
    PortInfoPopupMenu->setObjectName(QStringLiteral("PortInfoPopupMenu"));
    menus_.build(PortInfoPopupMenu, kPortPopupItems);

    attachShellCommands();

    // The designed client size, then the window is centred on the screen's available area.
    setClientSize(kClientWidth, kClientHeight);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void TMainForm::fitMenuBar() {
    // A menu bar does not wrap: with a wide screen font, a smaller one keeps
    // all ten menus (and "Help") in the designed width.
    QFont f = menuBar()->font();
    // Shrinks by 0.5 point per step until the bar fits 800 pixels or the size reaches 7: from 9
    // points at most four steps. A pixel-sized font reports -1 points, and the loop then does not
    // run.
    while (menuBar()->sizeHint().width() > kStartWidth && f.pointSizeF() > 7.0) {
        f.setPointSizeF(f.pointSizeF() - 0.5);
        menuBar()->setFont(f);
    }
}

// Order matters: attachFeatureCommands skips items that already have a command, so it runs last,
// after the module, help, generic and global-state commands.
void TMainForm::attachShellCommands() {
    for (QAction* a : menus_.actions()) {
        const MenuItemSpec* row = menus_.itemRow(a);
        if (row->kind == MenuKind::Module) {
            const QString viewSwitch = QString::fromLatin1(row->target);
            menus_.attach(a->objectName(), [this, viewSwitch] { launchModule(viewSwitch, 0); });
        }
    }
    menus_.attach(QStringLiteral("Help > Help"), [this] { helpCommand(); });
    menus_.attach(QStringLiteral("Help > About"), [this] { aboutCommand(); });
    // Some 250 commands in ten menus: a search finds one by caption or path.
    QAction* help = menus_.find(QStringLiteral("Help1"));
    if (help && help->menu()) {
        auto* find = new QAction(QStringLiteral("Find a Command…"), this);
        find->setObjectName(QStringLiteral("FindCommand1"));
        // ApplicationShortcut makes Ctrl+K work while any window of the application is active, not
        // only this one.
        find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        find->setShortcutContext(Qt::ApplicationShortcut);
        connect(find, &QAction::triggered, this, [this] { runGuarded([this] { findCommand(); }); });
        // Placed above "About"; when that item is not found the pointer is null and Qt appends the
        // action at the menu's end.
        help->menu()->insertAction(menus_.find(QStringLiteral("Help > About")), find);
    }
    addFileMenu();
    attachGenericCommands(menus_, genericCommandHooks());
    menus_.attach(QStringLiteral("GlobalState1"), [this] {
        // The global-state window is built with the current address and font choice and freed when
        // the command returns.
        TDVStateForm form(this, addressText(), largeFonts());
        noteWindowOpened(form.windowTitle());
        form.exec();
    });
    attachFeatureCommands();
}

void TMainForm::addFileMenu() {
    auto* file = new QMenu(QStringLiteral("File"), menuBar());
    file->setObjectName(QStringLiteral("File1"));
    const auto add = [this, file](const char* caption, const char* name,
                                  void (*command)(QWidget*, const QString&), const char* title) {
        // Each item notes its title plus address as the last window title, then runs the snapshot
        // command inside runGuarded.
        QAction* a = file->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, command, title] {
            runGuarded([this, command, title] {
                noteWindowOpened(QString::fromLatin1(title) + addressText());
                command(this, addressText());
            });
        });
    };
    add("Save Snapshot\u2026", "SaveSnapshot1", saveSnapshotCommand, kSaveSnapshotTitle);
    add("Compare with Snapshot\u2026", "CompareWithSnapshot1", compareWithSnapshotCommand,
        kCompareSnapshotTitle);
    const QList<QAction*> tops = menuBar()->actions();
    // File goes before the first top menu, or is appended when the bar has none.
    menuBar()->insertMenu(tops.isEmpty() ? nullptr : tops.constFirst(), file);
}

void TMainForm::attachFeatureCommands() {
    for (QAction* a : menus_.actions()) {
        const MenuItemSpec* row = menus_.itemRow(a);
        // Only dedicated items without a command yet; one with no feature command stays inert and
        // says so in its status tip.
        if (row->kind != MenuKind::Dedicated || menus_.hasCommand(a))
            continue;
        if (const FeatureCommand* command = findFeatureCommand(row->target)) {
            menus_.attach(a->objectName(), [this, command] {
                // A feature command without a title leaves the last window title unchanged.
                if (command->title)
                    noteWindowOpened(QString::fromUtf8(command->title) + addressText());
                runFeatureCommand(*command, featureContext());
            });
        } else {
            a->setStatusTip(QStringLiteral("Not available in this version"));
        }
    }
}

void TMainForm::readHelpPathAndProfile() {
    using namespace startupKeys;
    try {
        // The key is opened creating it if missing, so a missing key is an
        // empty one: the model's menu profile applies either way.
        helpPath_ = platform()
                        .registryValue(QString::fromLatin1(kHelpPathKey),
                                       QString::fromLatin1(kHelpPathValue))
                        .value_or(QString());
        applyMenuProfile();
    } catch (const std::exception&) {
        helpPath_.clear();
    }
}

void TMainForm::applyMenuProfile() {
    // The lists are null-terminated. The "shown" list is applied after the "hidden" one, so a path
    // on both ends up visible.
    const QString layer3 = QStringLiteral("Layer 3 Management") + kMenuPathSeparator;
    for (const char* const* item = kLayer3ProfileItems; *item; ++item)
        if (QAction* a = menus_.find(layer3 + QString::fromUtf8(*item)))
            a->setVisible(true);
    for (const char* const* path = kProfileHiddenPaths; *path; ++path)
        if (QAction* a = menus_.find(QString::fromUtf8(*path)))
            a->setVisible(false);
    for (const char* const* path = kProfileShownPaths; *path; ++path)
        if (QAction* a = menus_.find(QString::fromUtf8(*path)))
            a->setVisible(true);
}

void TMainForm::readDeviceFolder() {
    deviceFolder_ = deviceFolderFromPlatform();
}

// Adapts the platform's QString registry calls to the std::string callbacks
// deviceFolderFromRegistry takes; an absent value becomes std::nullopt.
QString deviceFolderFromPlatform() {
    Platform& p = platform();
    return QString::fromStdString(deviceFolderFromRegistry(
        {.keyExists =
             [&p](const std::string& key) {
                 return p.registryKeyExists(QString::fromStdString(key));
             },
         .value = [&p](const std::string& key,
                       const std::string& name) -> std::optional<std::string> {
             auto v = p.registryValue(QString::fromStdString(key), QString::fromStdString(name));
             return v ? std::optional(v->toStdString()) : std::nullopt;
         }}));
}

void TMainForm::formCreate() {
    // Discovery writes into the hidden controls and the status panel. It asks the window, through
    // the callbacks, whether a close was requested.
    discovery_ = std::make_unique<StackDiscovery>(StackDiscovery::Window{
        .owner = this,
        .unitList = UnitListView,
        .portList = PortInfoListView,
        .stackMode = ST_StackMode,
        .rmonState = ST_RmonState,
        .stpVersion = ST_STPVersion,
        .dot1xStatus = ST_8021xStatus,
        .statusPanel = statusPanel_,
        .menus = &menus_,
        .showStatus = [this](const QString& text) { showStatus(text); },
        .closeAskedFor = [this] { return closeAskedForDuringDiscovery(); },
        .closeRequested = [this] { return closeRequested_; },
    });
    // Resets the per-discovery state; an exception only reaches the status bar, so the window
    // still opens.
    try {
        firstActivation_ = true;
        activated_ = false;
        setWindowTitle(addressText());
        portButtons_.clear();
        panels_.clear();
        // A unit whose model is not one of these eight gets no view.
        modelNames_ = {"KX-7140", "KX-7140F", "KX-7180",  "KX-5140",
                       "KX-5150", "KX-5180",  "KX-5140E", "KX-7110F"};
        setCurrentPanelHost(this);
        attachFrontPanelCommands();
    } catch (const std::exception& e) {
        showStatus(QString::fromLocal8Bit(e.what()));
    }
}

GenericCommandHooks TMainForm::genericCommandHooks() {
    return {
        .rmonMenuState = [this] { rmonMenuState(); },
        .dot1xMenuState = [this] { dot1xMenuState(); },
        .context = [this] { return panelContext(); },
        .windowOpened = [this](const QString& caption) { noteWindowOpened(caption); },
    };
}

// Example: {"-a", "--open", "Help > About", "x"} returns {"-a", "x"} with openPath_ "Help >
// About". A trailing "--open" sets openGiven_ with an empty path, and a repeated option keeps the
// last path.
QStringList TMainForm::takeOpenOption(const QStringList& arguments) {
    static const QString kOption = QStringLiteral("--open");
    QStringList rest;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == kOption) {
            openGiven_ = true;
            openPath_ = i + 1 < arguments.size() ? arguments[++i] : QString();
        } else if (a.startsWith(kOption + QLatin1Char('='))) {
            openGiven_ = true;
            openPath_ = a.mid(kOption.size() + 1);
        } else {
            rest << a;
        }
    }
    return rest;
}

bool TMainForm::openMenuCommand(const QString& path) {
    // Blanks around the separators are the writer's choice, and some
    // captions end in a blank ("802.1Q VLAN "): paths compare part by part,
    // each without its outer blanks.
    const auto normalized = [](const QString& text) {
        // Example: "Help>About " and "Help > About" both become "Help", kMenuPathSeparator,
        // "About".
        QStringList parts = text.split(QLatin1Char('>'));
        for (QString& part : parts)
            part = part.trimmed();
        return parts.join(QString::fromUtf8(kMenuPathSeparator));
    };
    const QString normal = normalized(path);
    QAction* action = nullptr;
    // Catalogue items are searched first; the first match wins.
    for (QAction* a : menus_.actions())
        if (normalized(menus_.path(a)) == normal) {
            action = a;
            break;
        }
    // Items the program adds to the designed menus (File, Find a Command).
    const std::function<QAction*(const QList<QAction*>&, const QString&)> added =
        [&](const QList<QAction*>& items, const QString& above) -> QAction* {
        for (QAction* a : items) {
            if (a->isSeparator())
                continue;
            const QString path = above.isEmpty()
                                     ? a->text()
                                     : above + QString::fromUtf8(kMenuPathSeparator) + a->text();
            if (a->menu()) {
                if (QAction* found = added(a->menu()->actions(), path))
                    return found;
            } else if (!menus_.itemRow(a) && normalized(path) == normal) {
                return a;
            }
        }
        return nullptr;
    };
    if (!action)
        action = added(menuBar()->actions(), {});
    // Only a path names a command here, and only one that is no sub-menu.
    if (!action || action->menu() || action->isSeparator()) {
        showStatus(QStringLiteral("No menu command \"%1\"").arg(path));
        return false;
    }
    // A hidden item runs: the forwarding and payload windows have no other
    // way in, and the device's access rights, not the menu, guard it. Qt
    // keeps an action it hides disabled: a hidden one is there when it has
    // its command.
    const bool available =
        (action->isVisible() ? action->isEnabled() : menus_.hasCommand(action)) &&
        menus_.menusAboveEnabled(action);
    if (!available) {
        showStatus(QStringLiteral("The menu command \"%1\" is not available").arg(path));
        return false;
    }
    // trigger runs the attached command at once, before true is returned.
    action->trigger();
    return true;
}

void TMainForm::showStatus(const QString& text) {
    statusPanel_->setText(text);
}

QString TMainForm::statusText() const {
    return statusPanel_->text();
}

void TMainForm::setClientSize(int width, int height) {
    // The menu bar's height is added on top of the requested client height; the status bar is not,
    // so callers add it themselves.
    setFixedSize(width, menuBar()->sizeHint().height() + height);
}

void TMainForm::launchModule(const QString& viewSwitch, int version2Flag) {
    ::launchModule(viewSwitch.toStdString(), version2Flag, *startup_, sessionSecurity.version,
                   [this](const QString& text) { showStatus(text); });
}

void TMainForm::helpCommand() {
    // The Windows help file beside the program is tried first; openHelp's result decides whether
    // the guide is tried.
    const QString file = QCoreApplication::applicationDirPath() + sep() + kHelpFileName;
    if (platform().openHelp(file))
        return;
    // A Windows help file, which nothing may open here: the user guide then.
    const QString guide = userGuideIndex();
    if (guide.isEmpty() || !platform().openHelp(guide))
        showStatus(QStringLiteral("Cannot open the help file ") + kHelpFileName);
}

void TMainForm::findCommand() {
    QAction* chosen = nullptr;
    {
        TFindCommandForm form(menus_, this);
        form.exec();
        // The form is destroyed at the end of this block, before the chosen command runs, so its
        // window never opens over the search dialog.
        chosen = form.chosen();
    }
    if (chosen)
        chosen->trigger();
}

void TMainForm::aboutCommand() {
    TAboutForm about(this);
    about.exec();
}

QString TMainForm::stackModeText() const {
    return ST_StackMode->text();
}

FeatureContext TMainForm::featureContext() {
    FeatureContext context{.addressText = addressText(), .largeFonts = largeFonts_, .owner = this};
    context.stacked = stackModeText() == QLatin1String("enabled");
    context.stpVersion = ST_STPVersion;
    context.readStpVersion = [this] { discovery_->readStpVersion(); };
    context.rmonMenuState = [this] { rmonMenuState(); };
    context.unitInfoMenuState = [this] { unitInfoMenuState(); };
    // During discovery the unit list is not read again; the units present so far are used.
    if (!discovering_)
        discovery_->readUnitsIfEmpty();
    for (const StackDiscovery::Unit& unit : discovery_->presentUnits())
        context.units.push_back({.id = unit.id, .model = unit.model});
    return context;
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Only the first show counts. A zero-delay check covers a window already active; the 500 ms
    // timer covers no activation at all. formActivate's guard makes whichever comes second a
    // no-op.
    QTimer::singleShot(0, this, [this] {
        if (isActiveWindow())
            formActivate();
    });
    // A bare X server (no window manager) never activates the window.
    QTimer::singleShot(kActivationGraceMs, this, &TMainForm::formActivate);
}

bool TMainForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !activated_)
        QTimer::singleShot(0, this, &TMainForm::formActivate);
    return QMainWindow::event(event);
}

void TMainForm::formActivate() {
    if (activated_ || terminating_)
        return;
    unitCount_ = 0;
    // Set before discovery, so activations arriving while the waiting window processes events
    // return at once.
    activated_ = true;
    discover(QStringLiteral("Initializing Panel"));
    // The command asked for on the command line runs once the stack is known,
    // from the event loop as a click on its item would.
    if (openGiven_ && !closeRequested_)
        QTimer::singleShot(0, this, [this] { openMenuCommand(openPath_); });
}

void TMainForm::refreshPanelClick() {
    if (!platform().confirm(this,
                            QStringLiteral("Refresh panel may take a long time. Are you sure?")))
        return;
    // A refresh frees the existing views before reassembling.
    firstActivation_ = false;
    discover(QString());
}

void TMainForm::discover(const QString& caption) {
    discovering_ = true;
    {
        TWaitingForm waiting(this, [this] { runDiscovery(); });
        if (!caption.isEmpty())
            waiting.setWindowTitle(caption);
        waiting.run();
    }
    // Cleared before the close check, so the queued close passes closeEvent's discovery test.
    discovering_ = false;
    if (closeRequested_) {
        // The window was asked to close while discovery held its bindings.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    // Five or more assembled units switch to the scrolling layout.
    if (unitCount_ > 4)
        scrollingLayout();
}

void TMainForm::scrollingLayout() {
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Example: a window 782 wide becomes 802 wide and 500 high at y 20, and the scroll box 430
    // high.
    move(x(), kScrollTop);
    const int width = this->width() + kScrollExtra;
    setFixedSize(width, kScrollHeight);
    // The scroll box fills the client width, which has grown by the same 20.
    ScrollBox1->setFixedHeight(kScrollBoxHeight);
}

bool TMainForm::closeAskedForDuringDiscovery() {
    // A window manager's close request counts as user input and waited
    // behind the request under way; the waiting window drops the rest of
    // the input.
    QCoreApplication::processEvents();
    return closeRequested_;
}

void TMainForm::runDiscovery() {
    // A close asked for meanwhile ends discovery once the request under way
    // has ended.
    discovery_->readStack();
    if (closeAskedForDuringDiscovery())
        return;
    if (!firstActivation_)
        freeViews();
    assemble();
    if (closeAskedForDuringDiscovery())
        return;
    wirePortPopup();
    wirePortSelection();
    rmonMenuState();
    if (closeAskedForDuringDiscovery())
        return;
    dot1xMenuState();
    if (closeAskedForDuringDiscovery())
        return;
    unitInfoMenuState();
    // Said last, so that the reads after the walks do not cover it.
    if (!discovery_->walkLimitMessage().isEmpty())
        showStatus(discovery_->walkLimitMessage());
}

void TMainForm::freeViews() {
    // Every view stops polling before any view is closed or deleted.
    for (QWidget* view : panels_)
        if (auto* v = qobject_cast<TPanelView*>(view))
            v->stopPolling();
    for (QWidget* view : panels_) {
        if (auto* v = qobject_cast<TPanelView*>(view))
            v->closeView();
        delete view;
    }
    panels_.clear();
    portButtons_.clear();
    popupButton_ = nullptr;
}

void TMainForm::assemble() {
    unitCount_ = 0;
    lastPlaced_ = nullptr;
    // Without a stack a single view is built from fixed values and unitCount_ stays 0.
    if (!discovery_->stacked()) {
        buildUnitView({QStringLiteral("1"), QStringLiteral("KX-7180"), "0"});
        return;
    }
    try {
        // Each present unit is counted, also one whose model makes no view.
        for (const StackDiscovery::Unit& unit : discovery_->presentUnits()) {
            if (closeAskedForDuringDiscovery())
                break;
            ++unitCount_;
            buildUnitView(unit);
        }
    } catch (const std::exception& e) {
        showStatus(QString::fromLocal8Bit(e.what()));
    }
    // Also called later in runDiscovery; the wired property keeps a button from being connected
    // twice.
    wirePortPopup();
}

void TMainForm::buildUnitView(const StackDiscovery::Unit& unit) {
    // Only the eight model names make a view; another model is counted but
    // not shown.
    if (std::find(modelNames_.begin(), modelNames_.end(), unit.model) == modelNames_.end())
        return;
    TPanelView* view = createPanelView(unit.model, ScrollBox1->widget(), this);
    if (!view)
        return;
    // The trimmed id is read as a number; text that is not a number gives 0.
    view->unitId = unit.id.trimmed().toInt();
    view->unitRow = unit.row;
    view->setupLeds();
    view->setupPortButtons();
    if (NvSNMPRequest2Leds* leds = view->ledBinding()) {
        // A polling failure is reported on the binding's status instead of stopping assembly.
        try {
            leds->startPolling(kPollPeriod);
        } catch (const NvException& e) {
            leds->showStatus(e.message());
        }
    }
    placeView(view);
}

void TMainForm::placeView(TPanelView* view) {
    QWidget* content = ScrollBox1->widget();
    view->setParent(content);
    // Views stack downward with a 1-pixel gap. The first view sets the client width to its width
    // plus 3; later views only widen it.
    const int width = view->width() + 3;
    int top = 0;
    int clientWidth = this->width();
    if (lastPlaced_) {
        top = lastPlaced_->y() + lastPlaced_->height() + 1;
        clientWidth = std::max(clientWidth, width);
    } else {
        clientWidth = width;
    }
    view->move(0, top);
    lastPlaced_ = view;
    // Example: the second view at top 101, 100 high, a 20-pixel status bar, one earlier panel: 101
    // + 100 + 20 + 1 + 3 = 225.
    const int clientHeight = top + view->height() + StatusBar->sizeHint().height() +
                             static_cast<int>(panels_.size()) + 3;
    setClientSize(clientWidth, clientHeight);
    content->setMinimumSize(std::max(content->minimumWidth(), view->width()), top + view->height());
    if (!discovery_->stacked())
        ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->show();
    // A window still narrower than the view is widened to the view plus 4.
    if (this->width() < view->width())
        setFixedWidth(view->width() + 4);
    panels_.append(view);
}

void TMainForm::wirePortPopup() {
    for (QAbstractButton* b : portButtons_) {
        // Marked buttons are skipped, so repeated wiring after a refresh adds no second
        // connection.
        if (b->property("kxPopupWired").toBool())
            continue;
        b->setProperty("kxPopupWired", true);
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(b, &QWidget::customContextMenuRequested, this,
                [this, b](const QPoint& pos) { openPortPopup(b, b->mapToGlobal(pos)); });
    }
}

void TMainForm::wirePortSelection() {
    for (QAbstractButton* b : portButtons_) {
        if (b->property("kxSelectionWired").toBool())
            continue;
        b->setProperty("kxSelectionWired", true);
        connect(b, &QAbstractButton::clicked, this, [this, b] { portButtonClicked(b); });
    }
}

void TMainForm::portButtonClicked(QAbstractButton* button) {
    // At most one port is selected in the whole stack.
    for (QAbstractButton* other : portButtons_)
        if (other != button)
            other->setChecked(false);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The bindings are in use during discovery; the close is recorded, ignored here and repeated
    // by discover once it ends.
    if (discovering_) {
        // Discovery is using the bindings freed below; close once it is over.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    if (discovery_)
        discovery_->stop();
    freeViews();
    // A first activation still queued must not start discovery on a closed window.
    terminating_ = true;
    QMainWindow::closeEvent(event);
}

void TMainForm::attachFrontPanelCommands() {
    for (const char* name : {"RefreshPanel1", "RefreshPanel2"})
        menus_.attach(QString::fromLatin1(name), [this] { refreshPanelClick(); });
    menus_.attach(QStringLiteral("PortInformation2"),
                  [this] { runPortCommand(static_cast<int>(PortCommand::Information)); });
    menus_.attach(QStringLiteral("PortConfiguration1"),
                  [this] { runPortCommand(static_cast<int>(PortCommand::Configuration)); });
}

void TMainForm::openPortPopup(QAbstractButton* button, const QPoint& globalPos) {
    // Remembered for the pop-up's commands; freeViews resets it when the buttons go away.
    popupButton_ = button;
    PortInfoPopupMenu->popup(globalPos);
}

void TMainForm::portInformationClick() {
    runPortCommand(static_cast<int>(PortCommand::Information));
}

void TMainForm::portConfigurationClick() {
    runPortCommand(static_cast<int>(PortCommand::Configuration));
}

void TMainForm::runPortCommand(int command) {
    QAbstractButton* button = popupButton_;
    // Without a remembered button, as after a refresh, the command does nothing.
    if (!button)
        return;
    const auto which = static_cast<PortCommand>(command);
    // The port stays marked while its window is open.
    for (QAbstractButton* b : portButtons_)
        b->setChecked(false);
    button->setChecked(true);
    noteWindowOpened(portCommandTitle(which));
    const QString hint = button->toolTip();
    GenericRunOptions options;
    // The port button's tool tip addresses the row the window shows.
    options.instance = hint.toStdString();
    // Empty for a medium that is neither copper nor fiber: the designed caption.
    options.designedCaption = portWindowCaption(which, addressText(), hint);
    try {
        runCatalogueCommand(portCommand(which), genericCommandHooks(), options);
    } catch (const NvException& e) {
        showStatus(QString::fromLocal8Bit(e.what()));
    }
}

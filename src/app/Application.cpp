/*
 * Answers the command line before any window opens, sets up the application object and runs the
 * manager's windows. answerProgramOptions only decides whether to print help or the version,
 * reject an unknown option, or let start-up go on. It leaves the module's slash switches and Qt's
 * own options alone. KxApplication turns exceptions thrown by event handlers into error boxes.
 * runManager can first ask for the connection in a dialog, then creates the windows and enters the
 * event loop.
 */
#include "app/Application.h"

#include "app/ConnectForm.h"
#include "app/Form1.h"
#include "app/MainForm.h"
#include "gui/panels/ListViewMenu.h"
#include "gui/platform/Platform.h"

#include <QFile>
#include <QIcon>

#include <exception>
#include <memory>

namespace {

#ifndef KX_VERSION
// Used when the build defines no version; string literal concatenation puts it into the --version
// line.
#define KX_VERSION "unknown"
#endif

constexpr const char* kUsage =
    "Usage: crestline /I<address> [/R<community>] [/W<community>] [/v<version>]\n"
    "                 [/t<port> /n<user> /l<level> /a<protocol> /A<pass phrase>\n"
    "                  /p<protocol> /P<pass phrase> /c<context> /d<engine ID> /m<model>]\n"
    "                 [--open \"Menu > Sub > Item\"]\n"
    "       crestline --connect [--open \"Menu > Sub > Item\"]\n"
    "       crestline --help | --version\n"
    "\n"
    "Manage a stack of Crestline Ethernet switches over SNMPv1, v2c or v3.\n"
    "\n"
    "  --connect   ask for the device and its credentials in a dialog\n"
    "  --open PATH run a menu command once the stack is read\n"
    "  --help      print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Switches given on the command line (/R /W /A /P among them) are visible to\n"
    "every user of this computer in the process list; --connect keeps them out.\n"
    "See crestline(1) and the user guide in /usr/share/crestline/guide.\n";

// Options Qt takes itself, with and without a value (either dash form).
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "display",
                                               "geometry",
                                               "title",
                                               "name",
                                               "style",
                                               "stylesheet",
                                               "session",
                                               "qmljsdebugger"};
// Qt flags that take no value, so the following argument is not skipped.
constexpr const char* kQtOptions[] = {"reverse",     "nograb", "dograb", "sync",
                                      "widgetcount", "visual", "cmap",   "testability"};

// A linear scan; the array size is deduced, so each table can be passed as it is.
template <std::size_t N> bool among(const QString& name, const char* const (&names)[N]) {
    for (const char* n : names)
        if (name == QLatin1String(n))
            return true;
    return false;
}

} // namespace

std::optional<int> answerProgramOptions(const QStringList& arguments, std::FILE* out,
                                        std::FILE* err) {
    // Only the first unknown option is kept, but scanning goes on, so a later --help or --version
    // still wins: "-x --help" prints the help and gives 0.
    std::optional<QString> unknown;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, out);
            return 0;
        }
        if (a == QLatin1String("--version")) {
            std::fputs("crestline " KX_VERSION "\n", out);
            return 0;
        }
        // The module's switches ("/I...") and values are no options.
        if (!a.startsWith(QLatin1Char('-')) || a.size() < 2 || unknown)
            continue;
        if (a == QLatin1String("--open")) {
            // The next argument is the path and is skipped, even when it starts with a dash.
            ++i; // its value may be anything
            continue;
        }
        // --open=PATH carries its value in the same argument.
        if (a == QLatin1String(kConnectOption) || a.startsWith(QLatin1String("--open=")))
            continue;
        // Strips one or two dashes and anything from '=' on: "--style=fusion" gives "style",
        // "-geometry" gives "geometry".
        const QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section('=', 0, 0);
        if (among(name, kQtOptionsWithValue)) {
            // Without "=", the value is the next argument, so that argument is skipped.
            if (!a.contains(QLatin1Char('=')))
                ++i;
            continue;
        }
        if (!among(name, kQtOptions))
            unknown = a.section('=', 0, 0);
    }
    if (!unknown)
        return std::nullopt;
    std::fprintf(err, "crestline: unknown option %s\nTry 'crestline --help'.\n",
                 unknown->toLocal8Bit().constData());
    return 2;
}

KxApplication::KxApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Ties the windows to the desktop entry (Wayland's app_id, docks).
    setDesktopFileName(QStringLiteral("com.crestline.Manager"));
    // Not the application's display name: the X11 platform appends that to
    // every caption, and captions are exactly what the windows set.
    setMessageBoxTitle(QString::fromLatin1(kMessageBoxTitle));
    installListViewMenus(*this);
    // The program's resource (not in test programs), drawn by the SVG plugin
    // when that is installed; without it no icon.
    const QString icon = QStringLiteral(":/crestline/crestline.svg");
    // Without the resource the windows keep the platform's default icon.
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
}

bool KxApplication::notify(QObject* receiver, QEvent* event) {
    try {
        // Exceptions raised by any handler reached through Qt's dispatch end up here.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        platform().errorBox(nullptr, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        platform().errorBox(nullptr, QStringLiteral("Unknown failure"));
    }
    // Returns false (not handled) after a failure, and the event loop keeps running.
    return false;
}

int runManager(const QStringList& givenArguments) {
    try {
        QStringList arguments = givenArguments;
        // The dialog's session is handed over in-process, never as command
        // line text (secrets stay out of the process list and may hold any
        // character); the other options (--open) still apply.
        std::vector<NvSwitch> chosen;
        // removeAll strips every copy of the option, so the main form's arguments never contain
        // it. Cancel in the dialog ends the program with 0 before any window is made.
        if (arguments.removeAll(QString::fromLatin1(kConnectOption)) > 0) {
            auto asked = TConnectForm::ask(deviceFolderFromPlatform());
            if (!asked)
                return 0;
            chosen = std::move(*asked);
        }
        // chosen is empty unless the dialog supplied the switches.
        auto main = std::make_unique<TMainForm>(arguments, chosen);
        auto aux = std::make_unique<TForm1>();
        // A main form that reports it is terminating is not shown, but the event loop is still
        // entered.
        if (!main->terminating())
            main->show();
        QApplication::exec();
    } catch (const std::exception& e) {
        platform().errorBox(nullptr, QString::fromLocal8Bit(e.what()));
    }
    // Always 0, after a normal end, a Cancel or a failure alike.
    return 0;
}

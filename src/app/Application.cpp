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

KxApplication::KxApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Not the application's display name: the X11 platform appends that to
    // every caption, and captions are exactly what the windows set.
    setMessageBoxTitle(QString::fromLatin1(kMessageBoxTitle));
    installListViewMenus(*this);
    // The program's resource (not in test programs), drawn by the SVG plugin
    // when that is installed; without it no icon.
    const QString icon = QStringLiteral(":/crestline/crestline.svg");
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
}

bool KxApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        platform().errorBox(nullptr, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        platform().errorBox(nullptr, QStringLiteral("Unknown failure"));
    }
    return false;
}

int runManager(const QStringList& givenArguments) {
    try {
        QStringList arguments = givenArguments;
        // The dialog's session is handed over in-process, never as command
        // line text (secrets stay out of the process list and may hold any
        // character); the other options (--open) still apply.
        std::vector<NvSwitch> chosen;
        if (arguments.removeAll(QString::fromLatin1(kConnectOption)) > 0) {
            auto asked = TConnectForm::ask(deviceFolderFromPlatform());
            if (!asked)
                return 0;
            chosen = std::move(*asked);
        }
        auto main = std::make_unique<TMainForm>(arguments, chosen);
        auto aux = std::make_unique<TForm1>();
        if (!main->terminating())
            main->show();
        QApplication::exec();
    } catch (const std::exception& e) {
        platform().errorBox(nullptr, QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

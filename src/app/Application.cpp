#include "app/Application.h"

#include "app/Form1.h"
#include "app/MainForm.h"
#include "panels/ListViewMenu.h"
#include "platform/Platform.h"

#include <exception>
#include <memory>

KxApplication::KxApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Not the application's display name: the X11 platform appends that to
    // every caption, and captions are exactly what the windows set.
    setMessageBoxTitle(QString::fromLatin1(kMessageBoxTitle));
    installListViewMenus(*this);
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

int runManager(const QStringList& arguments) {
    try {
        auto main = std::make_unique<TMainForm>(arguments);
        auto aux = std::make_unique<TForm1>();
        if (!main->terminating())
            main->show();
        QApplication::exec();
    } catch (const std::exception& e) {
        platform().errorBox(nullptr, QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

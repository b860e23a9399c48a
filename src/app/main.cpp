#include "app/Application.h"

int main(int argc, char** argv) {
    KxApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("KX-7180"));
    return runManager(QApplication::arguments().mid(1));
}

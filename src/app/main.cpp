#include "app/Application.h"

#include <QStringList>

int main(int argc, char** argv) {
    // Answered before the application object exists: no display is needed
    // and nothing is sent.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto code = answerProgramOptions(arguments, stdout, stderr))
        return *code;
    KxApplication app(argc, argv);
    return runManager(QApplication::arguments().mid(1));
}

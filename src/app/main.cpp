#include "app/Application.h"

int main(int argc, char** argv) {
    KxApplication app(argc, argv);
    return runManager(QApplication::arguments().mid(1));
}

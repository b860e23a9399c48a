// Process entry: the application object and the start-up sequence.
#pragma once

#include <QApplication>
#include <QStringList>

// The title of the program's message boxes.
inline constexpr const char* kMessageBoxTitle = "KX-7180";

// Shows a failure that escapes an event handler in the platform's error box
// instead of ending the process.
class KxApplication : public QApplication {
public:
    KxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Creates the main window and the auxiliary window, runs the message loop.
// A failure escaping start-up is shown in the error box; the result is 0.
int runManager(const QStringList& arguments);

// Process entry: the application object and the start-up sequence.
#pragma once

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <optional>

// The title of the program's message boxes.
inline constexpr const char* kMessageBoxTitle = "KX-7180";

// Shows a failure that escapes an event handler in the platform's error box
// instead of ending the process.
class KxApplication : public QApplication {
public:
    KxApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Asks for the device and its credentials in the connect dialog first.
inline constexpr const char* kConnectOption = "--connect";

// The options the program answers itself, before any window or network:
// --help and --version print and give 0; an option neither the program nor
// Qt knows gives 2 after naming it on `err`. nullopt: go on and start.
std::optional<int> answerProgramOptions(const QStringList& arguments, std::FILE* out,
                                        std::FILE* err);

// Creates the main window and the auxiliary window, runs the message loop.
// A failure escaping start-up is shown in the error box; the result is 0.
// With kConnectOption the session comes from the connect dialog (Cancel:
// nothing starts).
int runManager(const QStringList& arguments);

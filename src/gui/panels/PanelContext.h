// What generic windows and their panels take from the session's main window,
// handed to them by the command that builds them: the panels never reach up
// into the shell.
#pragma once

#include <QString>

class QWidget;

struct PanelContext {
    // Ends the captions of generic windows and of their pages' row dialogs.
    QString addressText;
    // Generic windows scale their chosen sizes by it.
    double scaleFactor = 1.0;
    // Owns generic windows and is what they are centred on; nullptr: the screen.
    QWidget* owner = nullptr;
};

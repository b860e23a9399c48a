// Builds and runs the window of a generic command record.
#pragma once

#include "core/GenericCommand.h"
#include "gui/panels/PanelContext.h"

#include <functional>
#include <memory>
#include <string>

class TConfigForm;

// The run-time options of one use of a command.
struct GenericRunOptions {
    // Appended to every OID of MVT_SV lists (the row a one-instance window
    // shows, e.g. a port's interface index); empty for all others.
    std::string instance;
    // The session's address text, the scale factor and the owning window.
    PanelContext context;
    // The caption of a command without a title (its menu caption); empty
    // keeps the window's own.
    QString designedCaption;
};

// Builds the window of a command without showing it: caption, bindings with
// their lists, panels or pages, field formats, size adjustments. Building
// errors are raised as NvException.
std::unique_ptr<TConfigForm> buildGenericWindow(const GenericCommand& command,
                                                const GenericRunOptions& options = {});

// What a menu command does: builds the window, shows it modally and frees
// it (which stops and frees its bindings). `afterBuild` (may be empty) runs
// between building and showing, for commands with extra steps.
void runGenericCommand(const GenericCommand& command, const GenericRunOptions& options = {},
                       const std::function<void(TConfigForm&)>& afterBuild = {});

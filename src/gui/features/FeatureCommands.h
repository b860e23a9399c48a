// The dedicated commands: which window class a menu item opens, with which
// caption, made by which factory. Menu items whose class has no row here
// stay disabled.
#pragma once

#include "gui/features/common/FeatureForm.h"

#include <memory>
#include <string_view>

struct FeatureCommand {
    const char* className; // the menu table's target
    // Caption title, followed by the address text; nullptr keeps the
    // window's designed caption.
    const char* title;
    std::unique_ptr<TFeatureForm> (*create)(const FeatureContext& context);
    // A step of the command before the window is made, or null.
    void (*before)(const FeatureContext& context) = nullptr;
};

// The row of a window class, or null when that window is not built.
const FeatureCommand* findFeatureCommand(std::string_view className);

// Creates the window, sets its caption, shows it modally and frees it.
void runFeatureCommand(const FeatureCommand& command, const FeatureContext& context);

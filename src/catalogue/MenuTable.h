// The main window's menus as static data: one row per item in menu order,
// the nesting given by the depth. Commands are attached to the items at run
// time by item name or menu path.
#pragma once

enum class MenuKind {
    None,      // a sub-menu, a separator, or an item without any command
    Generic,   // a configuration window built from variable lists
    Dedicated, // a window class of its own (target: the class name)
    Module,    // an external module program (target: the view switch)
    Help,      // opens the help file
    NoAction,  // designed without effect
};

struct MenuItemSpec {
    int depth; // 0 for a top-level menu; -1 ends the table
    const char* caption;
    const char* name;
    MenuKind kind;
    bool hidden; // in the design; the start-up profile changes a few
    const char* target;
};

extern const MenuItemSpec kMainMenuItems[];
extern const MenuItemSpec kPortPopupItems[];

// Layer 3 items the start-up profile shows (direct children of "Layer 3
// Management"), and the items it hides and shows, as menu paths.
extern const char* const kLayer3ProfileItems[];
extern const char* const kProfileHiddenPaths[];
extern const char* const kProfileShownPaths[];

// The caption that makes an item a separator in the tables.
constexpr const char* kSeparatorCaption = "-";

// Separates captions in a menu path: "Bridge > Spanning Tree > STP Control ".
constexpr const char* kMenuPathSeparator = " > ";

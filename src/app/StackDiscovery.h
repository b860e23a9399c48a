// Which units the stack has and the device states the menus follow: the
// walks of the unit and port information tables, the stack mode, and the
// RMON, STP and 802.1X states, read into the main window's hidden list views
// and status labels. The main window builds the front panels from what it
// finds.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class MenuCatalogue;
class NvSNMPRequest2Edits;
class QLabel;
class QTreeWidget;
class QWidget;

class StackDiscovery {
public:
    // What discovery reads into and reports to: the main window's controls.
    struct Window {
        QWidget* owner = nullptr;
        QTreeWidget* unitList = nullptr;
        QTreeWidget* portList = nullptr;
        QLabel* stackMode = nullptr;
        QLabel* rmonState = nullptr;
        QLabel* stpVersion = nullptr;
        QLabel* dot1xStatus = nullptr;
        QLabel* statusPanel = nullptr;
        MenuCatalogue* menus = nullptr;
        std::function<void(const QString&)> showStatus;
        // Takes the input waiting; true once the window was asked to close.
        std::function<bool()> closeAskedFor;
        // The same without taking input (checked while a walk waits).
        std::function<bool()> closeRequested;
    };

    // A present unit, in the order of the unit table.
    struct Unit {
        QString id;
        QString model;
        // The instance of the unit's row in the unit table, where its LED
        // octets are read.
        std::string row;
    };

    explicit StackDiscovery(Window window);
    ~StackDiscovery();
    StackDiscovery(const StackDiscovery&) = delete;
    StackDiscovery& operator=(const StackDiscovery&) = delete;

    // Walks the unit and port information tables and reads the stack mode.
    // Failures go to the status bar; a close asked for ends the walks early.
    void readStack();
    // Reads the unit table when nothing has read it yet (windows opened
    // before discovery).
    void readUnitsIfEmpty();
    bool stacked() const;
    std::vector<Unit> presentUnits() const;
    // Set when a walk went past what a stack can hold.
    const QString& walkLimitMessage() const { return walkLimitMessage_; }

    // The menu items that follow the device's states.
    void rmonMenuState();
    void dot1xMenuState();
    void unitInfoMenuState();
    void readStpVersion();

    // Ends the walks under way and frees the table bindings (the window
    // closes).
    void stop();

private:
    void waitForWalk(NvSNMPRequest2Edits& binding, int maxRows, const QString& table);
    void readMenuState(NvSNMPRequest2Edits* binding, QLabel* label,
                       const std::vector<const char*>& items, bool hide);

    Window window_;
    std::unique_ptr<NvSNMPRequest2Edits> unitBinding_, portBinding_, stackBinding_;
    std::unique_ptr<NvSNMPRequest2Edits> rmonBinding_, stpBinding_, authBinding_;
    // Per row of the unit list, the instance the unit table's walk read it at.
    std::vector<std::string> unitRows_;
    QString walkLimitMessage_;
};

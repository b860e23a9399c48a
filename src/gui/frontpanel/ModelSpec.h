// What one model's front-panel view is made of: ports, combo ports and LED
// rows. ModelTable.cpp holds the eight models' records and the look-ups.
#pragma once

#include <QString>

#include <array>
#include <span>
#include <vector>

class NvPanelHost;
class QWidget;
class TPanelView;
struct ModelSpec;

// Makes the model's view (its class of TPanelForms.h) over its record.
using MakePanelView = TPanelView* (*)(const ModelSpec& design, QWidget* owner, NvPanelHost* host);

enum class JackKind { RJ45, SFP };

struct LedRowSpec {
    const char* host;
    const char* octets;
    bool statusMap; // else the port map
    int left;
    int spacing;
    int size;
};

// LED row tables end with a row whose host is null; a null table is empty.
struct ModelSpec {
    const char* model;
    const char* className; // the view's class, also its object name
    MakePanelView make;
    const char* tagLine; // printed beside the model name
    int width, height;
    int frontPorts;            // ports 1..n on the face (combo copper sides included)
    int comboFirst, comboLast; // always four combo ports
    bool fiberButtonsFirst;    // combo fiber sides take the combo ports' own button numbers
    JackKind mainKind;         // kind of the non-combo ports
    int splitIndex;
    const LedRowSpec* portRows; // LedPanel rows or single-port panels
    std::array<const char*, 4> comboOctets;
    // Status LEDs after the power, console and redundant-power LEDs that
    // every model has.
    const LedRowSpec* extraSystemLeds = nullptr;
    // The combo fiber-side LED hosts are the port panels (the combo panels
    // hold the copper side), with every combo LED at left 0.
    bool comboPanelsCopper = false;
    const LedRowSpec* stackLeds = nullptr; // LED-only ports after the front ports
    // A second, hidden set of LED hosts with a PoE mode box, image and timer
    // that nothing turns on.
    bool hiddenPoeSet = false;
};

// The model's record by its exact name, or nullptr for a model without a view.
const ModelSpec* modelSpecFor(const QString& model);
// Ports the selector shows for a model: front ports plus LED-only ports; 0
// for a model without a view.
int viewPortCount(const QString& model);
// A table's rows, up to the one with a null host.
std::span<const LedRowSpec> ledRows(const LedRowSpec* table);
// The shared power, console and redundant-power LEDs, then the model's own.
std::vector<LedRowSpec> systemLeds(const ModelSpec& design);

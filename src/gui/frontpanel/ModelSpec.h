// What one model's front-panel view is made of: ports, combo ports and LED
// rows.
#pragma once

#include <QString>

#include <array>

enum class JackKind { RJ45, SFP };

struct LedRowSpec {
    const char* host;
    const char* octets;
    bool statusMap; // else the port map
    int left;
    int spacing;
    int size;
};

struct ModelSpec {
    const char* model;
    const char* className;
    int width, height;
    int frontPorts;            // ports 1..n on the face (combo copper sides included)
    int comboFirst, comboLast; // always four combo ports
    bool fiberButtonsFirst;    // combo fiber sides take the combo ports' own button numbers
    JackKind mainKind;         // kind of the non-combo ports
    int splitIndex;
    const LedRowSpec* systemLeds; // ended by a null host
    const LedRowSpec* portRows;   // LedPanel rows or single-port panels; null host ends
    std::array<const char*, 4> comboOctets;
    // The combo fiber-side LED hosts are the port panels (the combo panels
    // hold the copper side), with every combo LED at left 0.
    bool comboPanelsCopper;
    const LedRowSpec* stackLeds; // LED-only ports after the front ports
    const char* tagLine;
};

// Ports the selector shows for a model: front ports plus LED-only ports; 0
// for a model without a view.
int viewPortCount(const QString& model);
const ModelSpec* modelSpecFor(const QString& model);

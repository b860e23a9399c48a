/*
 * Describes the KX-7110F panel for TPanelView: system LEDs on octets 0 to 2, one host panel per
 * port instead of shared rows, and no stack rows, gathered into its ModelSpec.
 */
#include "frontpanel/TPanelKX7110FForm.h"

namespace {

const LedRowSpec kSystemLeds[] = {
    {"PowerLedPanel", "0", true, 1, 10, 6},
    {"ConsoleLedPanel", "1", true, 1, 10, 6},
    {"RPSPanel", "2", true, 1, 10, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

// Eight single-LED hosts, Port1Panel to Port8Panel, on odd octets 3 to 17; the spec's four strings
// go on from 19 to 25.
const LedRowSpec kPortRows[] = {
    {"Port1Panel", "3", false, 0, 10, 6},  {"Port2Panel", "5", false, 0, 10, 6},
    {"Port3Panel", "7", false, 0, 10, 6},  {"Port4Panel", "9", false, 0, 10, 6},
    {"Port5Panel", "11", false, 0, 10, 6}, {"Port6Panel", "13", false, 0, 10, 6},
    {"Port7Panel", "15", false, 0, 10, 6}, {"Port8Panel", "17", false, 0, 10, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

const LedRowSpec kStackLeds[] = {
    {nullptr, nullptr, false, 0, 0, 0},
};

} // namespace

const ModelSpec TPanelKX7110FForm::design = {
    "KX-7110F",
    "TPanelKX7110FForm",
    800,
    90,
    12,
    9,
    12,
    true,
    JackKind::SFP,
    3,
    kSystemLeds,
    kPortRows,
    {"19", "21", "23", "25"},
    true,
    kStackLeds,
    "12-Port Gigabit SFP Managed Switch",
};

TPanelKX7110FForm::TPanelKX7110FForm(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

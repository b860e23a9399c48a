/*
 * Describes the KX-7140 panel for TPanelView: three system LEDs, two port rows and three stack LED
 * hosts, each ended by a null row, gathered into its ModelSpec.
 */
#include "frontpanel/TPanelKX7140Form.h"

namespace {

const LedRowSpec kSystemLeds[] = {
    {"PowerLedPanel", "0", true, 1, 10, 6},
    {"ConsoleLedPanel", "1", true, 1, 10, 6},
    {"RPSPanel", "2", true, 1, 10, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

// Twelve odd octets from 3 to 25 and eight from 27 to 41.
const LedRowSpec kPortRows[] = {
    {"LedPanel1", "3,5,7,9,11,13,15,17,19,21,23,25", false, 1, 7, 6},
    {"LedPanel2", "27,29,31,33,35,37,39,41", false, 1, 7, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

// Three stack hosts on octets 51, 53 and 55, counted by viewPortCount on top of the front ports.
const LedRowSpec kStackLeds[] = {
    {"Port25Panel", "51", false, 1, 10, 6},
    {"Port26Panel", "53", false, 1, 10, 6},
    {"Port27Panel", "55", false, 1, 10, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

} // namespace

const ModelSpec TPanelKX7140Form::design = {
    "KX-7140",
    "TPanelKX7140Form",
    800,
    89,
    24,
    21,
    24,
    true,
    JackKind::RJ45,
    3,
    kSystemLeds,
    kPortRows,
    {"43", "45", "47", "49"},
    false,
    kStackLeds,
    "24-Port Gigabit Stackable Managed Switch",
};

TPanelKX7140Form::TPanelKX7140Form(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

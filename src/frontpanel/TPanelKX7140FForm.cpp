/*
 * Describes the KX-7140F panel for TPanelView: three system LEDs, three port rows and three stack
 * LED hosts, each table ended by a null row, gathered into its ModelSpec.
 */
#include "frontpanel/TPanelKX7140FForm.h"

namespace {

const LedRowSpec kSystemLeds[] = {
    {"PowerLedPanel", "0", true, 1, 10, 6},
    {"ConsoleLedPanel", "1", true, 1, 10, 6},
    {"RPSPanel", "2", true, 1, 10, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

// Eight, eight and four odd octets, from 3 to 41; the spec strings go on from 43 to 49.
const LedRowSpec kPortRows[] = {
    {"LedPanel1", "3,5,7,9,11,13,15,17", false, 1, 7, 6},
    {"LedPanel2", "19,21,23,25,27,29,31,33", false, 1, 7, 6},
    {"LedPanel3", "35,37,39,41", false, 1, 7, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

// Three stack rows, so viewPortCount adds three to the front ports.
const LedRowSpec kStackLeds[] = {
    {"Port25Panel", "51", false, 1, 10, 6},
    {"Port26Panel", "53", false, 1, 10, 6},
    {"Port27Panel", "55", false, 1, 10, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

} // namespace

const ModelSpec TPanelKX7140FForm::design = {
    "KX-7140F",
    "TPanelKX7140FForm",
    800,
    90,
    24,
    21,
    24,
    true,
    JackKind::SFP,
    3,
    kSystemLeds,
    kPortRows,
    {"43", "45", "47", "49"},
    false,
    kStackLeds,
    "24-Port Gigabit SFP Stackable Managed Switch",
};

TPanelKX7140FForm::TPanelKX7140FForm(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

/*
 * Describes the KX-5180 panel for TPanelView: three system LEDs, three port rows and no stack
 * rows, each table ended by a null row, gathered into its ModelSpec.
 */
#include "frontpanel/TPanelKX5180Form.h"

namespace {

const LedRowSpec kSystemLeds[] = {
    {"PowerLedPanel", "0", true, 1, 10, 6},
    {"ConsoleLedPanel", "1", true, 1, 10, 6},
    {"RPSPanel", "2", true, 1, 10, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

// Sixteen, sixteen and twelve odd octets, from 3 to 89; the spec's four strings go on from 91 to
// 97.
const LedRowSpec kPortRows[] = {
    {"LedPanel1", "3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33", false, 0, 7, 6},
    {"LedPanel2", "35,37,39,41,43,45,47,49,51,53,55,57,59,61,63,65", false, 0, 7, 6},
    {"LedPanel3", "67,69,71,73,75,77,79,81,83,85,87,89", false, 0, 7, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

const LedRowSpec kStackLeds[] = {
    {nullptr, nullptr, false, 0, 0, 0},
};

} // namespace

const ModelSpec TPanelKX5180Form::design = {
    "KX-5180",
    "TPanelKX5180Form",
    800,
    90,
    48,
    45,
    48,
    false,
    JackKind::RJ45,
    3,
    kSystemLeds,
    kPortRows,
    {"91", "93", "95", "97"},
    false,
    kStackLeds,
    "48-Port Fast Ethernet Managed Switch",
};

TPanelKX5180Form::TPanelKX5180Form(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

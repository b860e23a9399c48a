/*
 * Describes the KX-5150 panel for TPanelView: system LED rows on octets 0 to 2, two port rows and
 * an empty stack table, each ended by a null row, and a ModelSpec built from them.
 */
#include "frontpanel/TPanelKX5150Form.h"

namespace {

const LedRowSpec kSystemLeds[] = {
    {"PowerLedPanel", "0", true, 1, 10, 6},
    {"ConsoleLedPanel", "1", true, 1, 10, 6},
    {"RPSPanel", "2", true, 1, 10, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

// Twelve odd octets from 3 to 25, then eight from 27 to 41; the four spec strings go on from 43 to
// 49.
const LedRowSpec kPortRows[] = {
    {"LedPanel1", "3,5,7,9,11,13,15,17,19,21,23,25", false, 1, 7, 6},
    {"LedPanel2", "27,29,31,33,35,37,39,41", false, 1, 7, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

const LedRowSpec kStackLeds[] = {
    {nullptr, nullptr, false, 0, 0, 0},
};

} // namespace

const ModelSpec TPanelKX5150Form::design = {
    "KX-5150",
    "TPanelKX5150Form",
    800,
    89,
    24,
    21,
    24,
    false,
    JackKind::RJ45,
    3,
    kSystemLeds,
    kPortRows,
    {"43", "45", "47", "49"},
    false,
    kStackLeds,
    "24-Port Fast Ethernet Managed Switch",
};

TPanelKX5150Form::TPanelKX5150Form(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

/*
 * Describes the KX-5150 front panel as data for TPanelView: three system LED rows, twenty port
 * LEDs in two rows, combo ports 21–24 with copper-first button numbering, and a stack-LED table
 * holding only an empty entry. The constructor adds nothing to the shared view.
 */
#include "gui/frontpanel/TPanelKX5150Form.h"

namespace {

// clang-format off
const LedRowSpec kSystemLeds[] = {
    {.host = "PowerLedPanel", .octets = "0", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "ConsoleLedPanel", .octets = "1", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "RPSPanel", .octets = "2", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {},
};

// Port octets are odd numbers from 3, after system entries 0–2: ports 1–12, then 13–20;
// comboOctets 43–49 carry ports 21–24.
const LedRowSpec kPortRows[] = {
    {.host = "LedPanel1", .octets = "3,5,7,9,11,13,15,17,19,21,23,25", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {.host = "LedPanel2", .octets = "27,29,31,33,35,37,39,41", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {},
};

const LedRowSpec kStackLeds[] = {
    {},
};
// clang-format on

} // namespace

const ModelSpec TPanelKX5150Form::design = {
    .model = "KX-5150",
    .className = "TPanelKX5150Form",
    .width = 800,
    .height = 89,
    .frontPorts = 24,
    .comboFirst = 21,
    .comboLast = 24,
    .fiberButtonsFirst = false,
    .mainKind = JackKind::RJ45,
    .splitIndex = 3,
    .systemLeds = kSystemLeds,
    .portRows = kPortRows,
    .comboOctets = {"43", "45", "47", "49"},
    .comboPanelsCopper = false,
    .stackLeds = kStackLeds,
    .tagLine = "24-Port Fast Ethernet Managed Switch",
};

TPanelKX5150Form::TPanelKX5150Form(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

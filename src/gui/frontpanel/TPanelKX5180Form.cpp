/*
 * Describes the KX-5180, a 48-port model, as data for TPanelView: three system LED rows, three
 * port LED rows, combo ports 45–48 and a stack-LED table holding only an empty entry; the
 * constructor adds nothing to the shared view.
 */
#include "gui/frontpanel/TPanelKX5180Form.h"

namespace {

// clang-format off
const LedRowSpec kSystemLeds[] = {
    {.host = "PowerLedPanel", .octets = "0", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "ConsoleLedPanel", .octets = "1", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "RPSPanel", .octets = "2", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {},
};

// Sixteen, sixteen and twelve octets cover ports 1–44 as odd numbers from 3 to 89; comboOctets
// 91–97 take ports 45–48. These rows start at left 0 where the 24-port models use 1.
const LedRowSpec kPortRows[] = {
    {.host = "LedPanel1", .octets = "3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33", .statusMap = false, .left = 0, .spacing = 7, .size = 6},
    {.host = "LedPanel2", .octets = "35,37,39,41,43,45,47,49,51,53,55,57,59,61,63,65", .statusMap = false, .left = 0, .spacing = 7, .size = 6},
    {.host = "LedPanel3", .octets = "67,69,71,73,75,77,79,81,83,85,87,89", .statusMap = false, .left = 0, .spacing = 7, .size = 6},
    {},
};

const LedRowSpec kStackLeds[] = {
    {},
};
// clang-format on

} // namespace

const ModelSpec TPanelKX5180Form::design = {
    .model = "KX-5180",
    .className = "TPanelKX5180Form",
    .width = 800,
    .height = 90,
    .frontPorts = 48,
    .comboFirst = 45,
    .comboLast = 48,
    .fiberButtonsFirst = false,
    .mainKind = JackKind::RJ45,
    .splitIndex = 3,
    .systemLeds = kSystemLeds,
    .portRows = kPortRows,
    .comboOctets = {"91", "93", "95", "97"},
    .comboPanelsCopper = false,
    .stackLeds = kStackLeds,
    .tagLine = "48-Port Fast Ethernet Managed Switch",
};

TPanelKX5180Form::TPanelKX5180Form(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

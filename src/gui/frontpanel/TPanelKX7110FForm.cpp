/*
 * Describes the KX-7110F, a 12-port SFP model, as data for TPanelView, which builds everything
 * from it; the constructor adds nothing. Unlike the RJ45 models, each port has its own one-LED
 * host frame, combo buttons are numbered fiber side first, and the combo LED hosts swap roles.
 */
#include "gui/frontpanel/TPanelKX7110FForm.h"

namespace {

// clang-format off
const LedRowSpec kSystemLeds[] = {
    {.host = "PowerLedPanel", .octets = "0", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "ConsoleLedPanel", .octets = "1", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "RPSPanel", .octets = "2", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {},
};

// Port1Panel to Port8Panel take octets 3–17 one each; combo ports 9–12 use comboOctets 19–25 and
// are placed by TPanelView.
const LedRowSpec kPortRows[] = {
    {.host = "Port1Panel", .octets = "3", .statusMap = false, .left = 0, .spacing = 10, .size = 6},
    {.host = "Port2Panel", .octets = "5", .statusMap = false, .left = 0, .spacing = 10, .size = 6},
    {.host = "Port3Panel", .octets = "7", .statusMap = false, .left = 0, .spacing = 10, .size = 6},
    {.host = "Port4Panel", .octets = "9", .statusMap = false, .left = 0, .spacing = 10, .size = 6},
    {.host = "Port5Panel", .octets = "11", .statusMap = false, .left = 0, .spacing = 10, .size = 6},
    {.host = "Port6Panel", .octets = "13", .statusMap = false, .left = 0, .spacing = 10, .size = 6},
    {.host = "Port7Panel", .octets = "15", .statusMap = false, .left = 0, .spacing = 10, .size = 6},
    {.host = "Port8Panel", .octets = "17", .statusMap = false, .left = 0, .spacing = 10, .size = 6},
    {},
};

const LedRowSpec kStackLeds[] = {
    {},
};
// clang-format on

} // namespace

// fiberButtonsFirst makes buttons 9–12 the medium-2 side of combo ports 9–12 and buttons 13–16
// their medium-1 side; comboPanelsCopper puts a linked combo port's LED on Port9Panel to
// Port12Panel.
const ModelSpec TPanelKX7110FForm::design = {
    .model = "KX-7110F",
    .className = "TPanelKX7110FForm",
    .width = 800,
    .height = 90,
    .frontPorts = 12,
    .comboFirst = 9,
    .comboLast = 12,
    .fiberButtonsFirst = true,
    .mainKind = JackKind::SFP,
    .splitIndex = 3,
    .systemLeds = kSystemLeds,
    .portRows = kPortRows,
    .comboOctets = {"19", "21", "23", "25"},
    .comboPanelsCopper = true,
    .stackLeds = kStackLeds,
    .tagLine = "12-Port Gigabit SFP Managed Switch",
};

TPanelKX7110FForm::TPanelKX7110FForm(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

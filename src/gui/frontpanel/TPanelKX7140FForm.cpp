/*
 * Describes the KX-7140F, a 24-port SFP model with stack ports, as data for TPanelView; the
 * constructor adds nothing. It is the only model in these files whose stack-LED table has entries.
 */
#include "gui/frontpanel/TPanelKX7140FForm.h"

namespace {

// clang-format off
const LedRowSpec kSystemLeds[] = {
    {.host = "PowerLedPanel", .octets = "0", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "ConsoleLedPanel", .octets = "1", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "RPSPanel", .octets = "2", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {},
};

// Eight, eight and four octets, odd numbers from 3 to 41, cover ports 1–20; comboOctets 43–49 take
// ports 21–24.
const LedRowSpec kPortRows[] = {
    {.host = "LedPanel1", .octets = "3,5,7,9,11,13,15,17", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {.host = "LedPanel2", .octets = "19,21,23,25,27,29,31,33", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {.host = "LedPanel3", .octets = "35,37,39,41", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {},
};

// Stack LEDs continue the odd sequence after the combo octets, 51–55, on hosts Port25Panel to
// Port27Panel; TPanelView adds them after the combo LEDs.
const LedRowSpec kStackLeds[] = {
    {.host = "Port25Panel", .octets = "51", .statusMap = false, .left = 1, .spacing = 10, .size = 6},
    {.host = "Port26Panel", .octets = "53", .statusMap = false, .left = 1, .spacing = 10, .size = 6},
    {.host = "Port27Panel", .octets = "55", .statusMap = false, .left = 1, .spacing = 10, .size = 6},
    {},
};
// clang-format on

} // namespace

const ModelSpec TPanelKX7140FForm::design = {
    .model = "KX-7140F",
    .className = "TPanelKX7140FForm",
    .width = 800,
    .height = 90,
    .frontPorts = 24,
    .comboFirst = 21,
    .comboLast = 24,
    .fiberButtonsFirst = true,
    .mainKind = JackKind::SFP,
    .splitIndex = 3,
    .systemLeds = kSystemLeds,
    .portRows = kPortRows,
    .comboOctets = {"43", "45", "47", "49"},
    .comboPanelsCopper = false,
    .stackLeds = kStackLeds,
    .tagLine = "24-Port Gigabit SFP Stackable Managed Switch",
};

TPanelKX7140FForm::TPanelKX7140FForm(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {}

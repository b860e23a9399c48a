// The eight models as data. A model's view is its class of TPanelForms.h
// ("TPanelKX7180Form", ...), made over its record.
#include "gui/frontpanel/ModelSpec.h"
#include "gui/frontpanel/TPanelForms.h"

namespace {

// One instance per view class, so that each record can hold a plain MakePanelView function pointer
// that builds its own class from that record, owner and host.
template <class View>
TPanelView* makeView(const ModelSpec& design, QWidget* owner, NvPanelHost* host) {
    return new View(design, owner, host);
}

// clang-format off
constexpr LedRowSpec kSystemLeds[] = {
    {.host = "PowerLedPanel", .octets = "0", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "ConsoleLedPanel", .octets = "1", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "RPSPanel", .octets = "2", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {},
};

// Ports 1 to 20 in two rows (the combo ports 21 to 24 have their own LEDs).
constexpr LedRowSpec kRows24[] = {
    {.host = "LedPanel1", .octets = "3,5,7,9,11,13,15,17,19,21,23,25", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {.host = "LedPanel2", .octets = "27,29,31,33,35,37,39,41", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {},
};

// Ports 1 to 20 in three rows.
constexpr LedRowSpec kRows24Sfp[] = {
    {.host = "LedPanel1", .octets = "3,5,7,9,11,13,15,17", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {.host = "LedPanel2", .octets = "19,21,23,25,27,29,31,33", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {.host = "LedPanel3", .octets = "35,37,39,41", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {},
};

// Ports 1 to 44 in three rows.
constexpr LedRowSpec kRows48[] = {
    {.host = "LedPanel1", .octets = "3,5,7,9,11,13,15,17,19,21,23,25,27,29,31,33", .statusMap = false, .left = 0, .spacing = 7, .size = 6},
    {.host = "LedPanel2", .octets = "35,37,39,41,43,45,47,49,51,53,55,57,59,61,63,65", .statusMap = false, .left = 0, .spacing = 7, .size = 6},
    {.host = "LedPanel3", .octets = "67,69,71,73,75,77,79,81,83,85,87,89", .statusMap = false, .left = 0, .spacing = 7, .size = 6},
    {},
};

// Ports 1 to 8, one LED panel each.
constexpr LedRowSpec kRows12Sfp[] = {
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

// The KX-5140E's link and PoE LEDs take octets 3 and 4; its port octets
// start two later.
constexpr LedRowSpec kLinkAndPoeLeds[] = {
    {.host = "LinkLedPanel", .octets = "3", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "POELedPanel", .octets = "4", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {},
};
// The layout is the same as kRows24, shifted by two octets for the link and PoE LEDs. Port n sits
// at octet 2n+3: port 1 at 5, port 12 at 27 and port 20 at 43. The combo ports 21 to 24 then take
// octets 45 to 51.
constexpr LedRowSpec kRows24Poe[] = {
    {.host = "LedPanel1", .octets = "5,7,9,11,13,15,17,19,21,23,25,27", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {.host = "LedPanel2", .octets = "29,31,33,35,37,39,41,43", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {},
};

// Three LED-only stack ports after the 24 front ports. They follow the 2n+1 octet rule of kRows24,
// so port 25 is at 51 and port 27 is at 55. The KX-7140 and KX-7140F use them, which gives a view
// port count of 27.
constexpr LedRowSpec kStackPorts25To27[] = {
    {.host = "Port25Panel", .octets = "51", .statusMap = false, .left = 1, .spacing = 10, .size = 6},
    {.host = "Port26Panel", .octets = "53", .statusMap = false, .left = 1, .spacing = 10, .size = 6},
    {.host = "Port27Panel", .octets = "55", .statusMap = false, .left = 1, .spacing = 10, .size = 6},
    {},
};

// The KX-7180's two LED-only stack ports follow its 48 front ports at octets 2n+1, 99 and 101,
// with LEDs one size smaller; its view port count is 50.
constexpr LedRowSpec kStackPorts49And50[] = {
    {.host = "Port49Panel", .octets = "99", .statusMap = false, .left = 1, .spacing = 10, .size = 5},
    {.host = "Port50Panel", .octets = "101", .statusMap = false, .left = 1, .spacing = 10, .size = 5},
    {},
};
// clang-format on

constexpr ModelSpec kModels[] = {
    {
        .model = "KX-7140",
        .className = "TPanelKX7140Form",
        .make = &makeView<TPanelKX7140Form>,
        .tagLine = "24-Port Gigabit Stackable Managed Switch",
        .width = 800,
        .height = 89,
        .frontPorts = 24,
        .comboFirst = 21,
        .comboLast = 24,
        .fiberButtonsFirst = true,
        .mainKind = JackKind::RJ45,
        .splitIndex = 3,
        .portRows = kRows24,
        .comboOctets = {"43", "45", "47", "49"},
        .stackLeds = kStackPorts25To27,
    },
    {
        .model = "KX-7140F",
        .className = "TPanelKX7140FForm",
        .make = &makeView<TPanelKX7140FForm>,
        .tagLine = "24-Port Gigabit SFP Stackable Managed Switch",
        .width = 800,
        .height = 90,
        .frontPorts = 24,
        .comboFirst = 21,
        .comboLast = 24,
        .fiberButtonsFirst = true,
        .mainKind = JackKind::SFP,
        .splitIndex = 3,
        .portRows = kRows24Sfp,
        .comboOctets = {"43", "45", "47", "49"},
        .stackLeds = kStackPorts25To27,
    },
    {
        .model = "KX-7180",
        .className = "TPanelKX7180Form",
        .make = &makeView<TPanelKX7180Form>,
        .tagLine = "48-Port Gigabit Stackable Managed Switch",
        .width = 792,
        .height = 90,
        .frontPorts = 48,
        .comboFirst = 45,
        .comboLast = 48,
        .fiberButtonsFirst = false,
        .mainKind = JackKind::RJ45,
        .splitIndex = 3,
        .portRows = kRows48,
        .comboOctets = {"91", "93", "95", "97"},
        .stackLeds = kStackPorts49And50,
    },
    {
        .model = "KX-5140",
        .className = "TPanelKX5140Form",
        .make = &makeView<TPanelKX5140Form>,
        .tagLine = "24-Port Fast Ethernet Managed Switch",
        .width = 800,
        .height = 90,
        .frontPorts = 24,
        .comboFirst = 21,
        .comboLast = 24,
        .fiberButtonsFirst = false,
        .mainKind = JackKind::RJ45,
        .splitIndex = 3,
        .portRows = kRows24,
        .comboOctets = {"43", "45", "47", "49"},
    },
    {
        .model = "KX-5150",
        .className = "TPanelKX5150Form",
        .make = &makeView<TPanelKX5150Form>,
        .tagLine = "24-Port Fast Ethernet Managed Switch",
        .width = 800,
        .height = 89,
        .frontPorts = 24,
        .comboFirst = 21,
        .comboLast = 24,
        .fiberButtonsFirst = false,
        .mainKind = JackKind::RJ45,
        .splitIndex = 3,
        .portRows = kRows24,
        .comboOctets = {"43", "45", "47", "49"},
    },
    {
        .model = "KX-5180",
        .className = "TPanelKX5180Form",
        .make = &makeView<TPanelKX5180Form>,
        .tagLine = "48-Port Fast Ethernet Managed Switch",
        .width = 800,
        .height = 90,
        .frontPorts = 48,
        .comboFirst = 45,
        .comboLast = 48,
        .fiberButtonsFirst = false,
        .mainKind = JackKind::RJ45,
        .splitIndex = 3,
        .portRows = kRows48,
        .comboOctets = {"91", "93", "95", "97"},
    },
    {
        .model = "KX-5140E",
        .className = "TPanelKX5140EForm",
        .make = &makeView<TPanelKX5140EForm>,
        .tagLine = "24-Port PoE Fast Ethernet Managed Switch",
        .width = 800,
        .height = 89,
        .frontPorts = 24,
        .comboFirst = 21,
        .comboLast = 24,
        .fiberButtonsFirst = false,
        .mainKind = JackKind::RJ45,
        .splitIndex = 5,
        .portRows = kRows24Poe,
        .comboOctets = {"45", "47", "49", "51"},
        .extraSystemLeds = kLinkAndPoeLeds,
        .hiddenPoeSet = true,
    },
    {
        .model = "KX-7110F",
        .className = "TPanelKX7110FForm",
        .make = &makeView<TPanelKX7110FForm>,
        .tagLine = "12-Port Gigabit SFP Managed Switch",
        .width = 800,
        .height = 90,
        .frontPorts = 12,
        .comboFirst = 9,
        .comboLast = 12,
        .fiberButtonsFirst = true,
        .mainKind = JackKind::SFP,
        .splitIndex = 3,
        .portRows = kRows12Sfp,
        .comboOctets = {"19", "21", "23", "25"},
        .comboPanelsCopper = true,
    },
};

} // namespace

// Counts rows up to, and not including, the `{}` row whose host is null. kSystemLeds gives 3 rows,
// and a null table leaves n at 0, which gives an empty span.
std::span<const LedRowSpec> ledRows(const LedRowSpec* table) {
    std::size_t n = 0;
    while (table && table[n].host)
        ++n;
    return {table, n};
}

// A linear search over the eight records for an exact, case-sensitive match: "KX-7140" does not
// match "kx-7140" or "KX-7140F". The first matching record is returned.
const ModelSpec* modelSpecFor(const QString& model) {
    for (const ModelSpec& design : kModels)
        if (model == QLatin1String(design.model))
            return &design;
    return nullptr;
}

// For example, "KX-7140" gives 24 + 3 = 27, "KX-5140" has no stack LEDs and gives 24, and an
// unknown model gives 0.
int viewPortCount(const QString& model) {
    const ModelSpec* design = modelSpecFor(model);
    return design ? design->frontPorts + static_cast<int>(ledRows(design->stackLeds).size()) : 0;
}

std::vector<LedRowSpec> systemLeds(const ModelSpec& design) {
    std::vector<LedRowSpec> all;
    // The shared power, console and redundant-power rows always come first. A null extraSystemLeds
    // adds nothing, so most models get 3 rows, while the KX-5140E gets 5, ending with its link and
    // PoE LEDs.
    for (const LedRowSpec* table : {kSystemLeds, design.extraSystemLeds}) {
        const auto rows = ledRows(table);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

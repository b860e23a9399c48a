/*
 * Describes the KX-5140E front panel as data that TPanelView turns into a face, port buttons and
 * LED bindings: five system LED rows, two port LED rows, combo ports 21–24 and a stack-LED table
 * holding only an empty entry. After the shared view is built, the constructor adds hidden extras:
 * a _Poe twin frame over matching host frames, a cmbxPOE combo, an Image3 label and a Timer1 with
 * a 2000 ms interval that nothing here starts.
 */
#include "gui/frontpanel/TPanelKX5140EForm.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace {

// clang-format off
const LedRowSpec kSystemLeds[] = {
    {.host = "PowerLedPanel", .octets = "0", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "ConsoleLedPanel", .octets = "1", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "RPSPanel", .octets = "2", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "LinkLedPanel", .octets = "3", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {.host = "POELedPanel", .octets = "4", .statusMap = true, .left = 1, .spacing = 10, .size = 6},
    {},
};

// Port octets are odd numbers from 5, right after the five system entries 0–4: twelve for
// LedPanel1 and eight for LedPanel2 cover ports 1–20, and comboOctets 45–51 take ports 21–24.
const LedRowSpec kPortRows[] = {
    {.host = "LedPanel1", .octets = "5,7,9,11,13,15,17,19,21,23,25,27", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {.host = "LedPanel2", .octets = "29,31,33,35,37,39,41,43", .statusMap = false, .left = 1, .spacing = 7, .size = 6},
    {},
};

const LedRowSpec kStackLeds[] = {
    {},
};
// clang-format on

} // namespace

// splitIndex equals the count of system LED rows (5 here, 3 on the other models shown); TPanelView
// passes it to setDecoding.
const ModelSpec TPanelKX5140EForm::design = {
    .model = "KX-5140E",
    .className = "TPanelKX5140EForm",
    .width = 800,
    .height = 89,
    .frontPorts = 24,
    .comboFirst = 21,
    .comboLast = 24,
    .fiberButtonsFirst = false,
    .mainKind = JackKind::RJ45,
    .splitIndex = 5,
    .systemLeds = kSystemLeds,
    .portRows = kPortRows,
    .comboOctets = {"45", "47", "49", "51"},
    .comboPanelsCopper = false,
    .stackLeds = kStackLeds,
    .tagLine = "24-Port PoE Fast Ethernet Managed Switch",
};

TPanelKX5140EForm::TPanelKX5140EForm(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {
    // A second, PoE set of LED hosts that stays hidden: nothing selects
    // "enabled" in cmbxPOE, and the image and timer have nothing to do.
    for (QFrame* panel : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The frame list is taken before any twin exists; names such as LedPanel1 do not end in
        // "Panel" and get no twin.
        if (!panel->objectName().endsWith(QLatin1String("Panel")))
            continue;
        auto* poe = new QFrame(this);
        poe->setObjectName(panel->objectName() + QStringLiteral("_Poe"));
        poe->setGeometry(panel->geometry());
        poe->hide();
    }
    auto* poeMode = new QComboBox(this);
    poeMode->setObjectName(QStringLiteral("cmbxPOE"));
    poeMode->addItems({QStringLiteral("disabled"), QStringLiteral("enabled")});
    poeMode->hide();
    auto* image3 = new QLabel(this);
    image3->setObjectName(QStringLiteral("Image3"));
    image3->hide();
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(2000);
}

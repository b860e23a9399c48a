/*
 * Describes the KX-5140E panel as LED row tables and a ModelSpec. Each row names a host widget and
 * a comma list of octet indexes, and a null row ends every table. The constructor adds hidden PoE
 * twins of the LED hosts, a hidden PoE mode box, an image and an idle timer.
 */
#include "frontpanel/TPanelKX5140EForm.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace {

// Five system LEDs, on octets 0 to 4, one per host.
const LedRowSpec kSystemLeds[] = {
    {"PowerLedPanel", "0", true, 1, 10, 6}, {"ConsoleLedPanel", "1", true, 1, 10, 6},
    {"RPSPanel", "2", true, 1, 10, 6},      {"LinkLedPanel", "3", true, 1, 10, 6},
    {"POELedPanel", "4", true, 1, 10, 6},   {nullptr, nullptr, false, 0, 0, 0},
};

// Port LEDs on odd octets: twelve from 5 to 27, then eight from 29 to 43.
const LedRowSpec kPortRows[] = {
    {"LedPanel1", "5,7,9,11,13,15,17,19,21,23,25,27", false, 1, 7, 6},
    {"LedPanel2", "29,31,33,35,37,39,41,43", false, 1, 7, 6},
    {nullptr, nullptr, false, 0, 0, 0},
};

// Only the terminator, so viewPortCount adds no stack rows for this model.
const LedRowSpec kStackLeds[] = {
    {nullptr, nullptr, false, 0, 0, 0},
};

} // namespace

// The four strings carry the odd-octet sequence on past the port rows, from 45 to 51.
const ModelSpec TPanelKX5140EForm::design = {
    "KX-5140E",
    "TPanelKX5140EForm",
    800,
    89,
    24,
    21,
    24,
    false,
    JackKind::RJ45,
    5,
    kSystemLeds,
    kPortRows,
    {"45", "47", "49", "51"},
    false,
    kStackLeds,
    "24-Port PoE Fast Ethernet Managed Switch",
};

TPanelKX5140EForm::TPanelKX5140EForm(QWidget* owner, NvPanelHost* host)
    : TPanelView(design, owner, host) {
    // A second, PoE set of LED hosts that stays hidden: nothing selects
    // "enabled" in cmbxPOE, and the image and timer have nothing to do.
    for (QFrame* panel : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The child list is taken before the loop, and the new frames end in "_Poe", not "Panel",
        // so no twin is copied again.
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
    // Interval set but never started here.
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(2000);
}

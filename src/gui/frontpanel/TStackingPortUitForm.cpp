/*
 * Builds a port picker with one tab per stack unit, each holding a scroll area of numbered, hidden
 * checkboxes. addUnitPage creates a page with its tab hidden and lays its boxes out in rows;
 * showUnit later reveals the tab for a unit found by number, adds the model to its caption and
 * shows that unit's first portCount boxes. All boxes sit in one flat checkBoxes list across pages,
 * and showUnit finds a unit's boxes at a stride of 64.
 */
#include "gui/frontpanel/TStackingPortUitForm.h"

#include "gui/frontpanel/ModelSpec.h"
#include "gui/frontpanel/TPanelView.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kClientWidth = 543, kClientHeight = 252;
constexpr int kNarrowRow = 10;

struct PortCount {
    const char* model;
    int ports;
};
// These five models use these counts instead of viewPortCount; any other model falls through to
// it.
const PortCount kPortCounts[] = {
    {"KX-5140E", 26}, {"KX-7140F", 27}, {"KX-7140", 27}, {"KX-7180", 50}, {"KX-7110F", 12},
};

} // namespace

TStackingPortUitForm::TStackingPortUitForm(QWidget* owner, NvPanelHost* host)
    : QWidget(owner), host_(host) {
    setObjectName(QStringLiteral("StackingPortUitForm"));
    setWindowTitle(QStringLiteral("Form"));
    resize(kClientWidth, kClientHeight);
    UnitPageControl = new QTabWidget(this);
    UnitPageControl->setObjectName(QStringLiteral("UnitPageControl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(UnitPageControl);
}

// With single set no page or boxes are made: the tab widget is hidden and an empty ScrollBox goes
// into the layout, and nothing is added to pages.
void TStackingPortUitForm::addUnitPage(const QString& caption, int /*firstIndex*/, int boxCount,
                                       int boxesPerRow, bool single) {
    if (single) {
        UnitPageControl->hide();
        auto* box = new QScrollArea(this);
        box->setObjectName(QStringLiteral("ScrollBox"));
        layout()->addWidget(box);
        return;
    }
    auto* page = new QWidget;
    page->setObjectName(caption);
    const int index = UnitPageControl->addTab(page, caption);
    UnitPageControl->setTabVisible(index, false);
    pages.append(page);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(page);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    scroll->setWidget(content);
    pageLayout->addWidget(scroll);

    // If DeviceInfo.ini exists in the working directory, rows are 10 wide whatever the caller
    // asked; below 1 is raised to 1 so the modulo and division stay valid.
    if (QFileInfo::exists(QStringLiteral("DeviceInfo.ini")))
        boxesPerRow = kNarrowRow;
    if (boxesPerRow < 1)
        boxesPerRow = 1;
    int bottom = 0, right = 0;
    for (int i = 0; i < boxCount; ++i) {
        auto* box = new QCheckBox(QString::number(i + 1), content);
        const int fontSize = box->font().pointSize() > 0 ? box->font().pointSize() : 9;
        const int boxHeight = box->sizeHint().height();
        // Columns are five font sizes apart after a 20-pixel margin. With a 9-point font and 10
        // per row, box 13 (i = 12) sits in column 2 at left 110, row 1 at top boxHeight + 4, and
        // is 2*9+27 = 45 wide.
        const int left = (i % boxesPerRow) * fontSize * 5 + 20;
        const int width = static_cast<int>(box->text().size()) * fontSize + 3 * fontSize;
        const int top = (i / boxesPerRow) * boxHeight + 4;
        box->setGeometry(left, top, width, boxHeight);
        box->hide();
        checkBoxes.append(box);
        bottom = std::max(bottom, top + boxHeight);
        right = std::max(right, left + width);
    }
    // Sized to the boxes' far edges plus 4, so the scroll area can reach every box.
    content->resize(right + 4, bottom + 4);
}

void TStackingPortUitForm::showUnit(const QString& unitId, const QString& model, int /*startPort*/,
                                    int portCount) {
    try {
        const int u = unitId.trimmed().toInt();
        // Unit numbers start at 1 and index pages; a number outside the pages made, or text that
        // does not parse (toInt gives 0), is ignored.
        if (u < 1 || u > pages.size())
            return;
        NvPanelHost* host = host_ ? host_ : currentPanelHost();
        // stacked_, when set, overrides the host's stack mode; with no host passed, the registered
        // current host is asked.
        const bool stack =
            stacked_ ? *stacked_ : host && host->stackModeText() == QLatin1String("enabled");
        const int index = UnitPageControl->indexOf(pages[u - 1]);
        UnitPageControl->setTabText(index, UnitPageControl->tabText(index) + " " + model);
        UnitPageControl->setTabVisible(index, true);
        if (!stack) {
            // Stand-alone: the page without a tab.
            UnitPageControl->tabBar()->hide();
            UnitPageControl->setCurrentIndex(index);
        }
        // Boxes for unit u start at (u-1)*64 in the flat list: unit 2 with 26 ports shows entries
        // 64–89, never past the list's end.
        const int first = (u - 1) * 64;
        for (int k = first; k < first + portCount && k < checkBoxes.size(); ++k)
            checkBoxes[k]->show();
    } catch (...) {
    }
}

void TStackingPortUitForm::clearAll() {
    // Unchecks boxes on every page, shown or hidden.
    for (QCheckBox* box : checkBoxes)
        box->setChecked(false);
}

// Model names match case-insensitively here; the fallback gets the name upper-cased.
int TStackingPortUitForm::portCount(const QString& model) {
    for (const PortCount& p : kPortCounts)
        if (model.compare(QLatin1String(p.model), Qt::CaseInsensitive) == 0)
            return p.ports;
    // Models missing from the table count the ports their views show.
    return viewPortCount(model.toUpper());
}

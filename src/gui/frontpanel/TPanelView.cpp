/*
 * Builds and runs the front-panel view shared by every model: the constructor turns a ModelSpec
 * into a cached drawn face, mouse-transparent LED host frames and one checkable TPortButton per
 * front port plus four combo-side buttons. setupPortButtons and setupLeds read unitId and unitRow,
 * so those are set before either runs. setupLeds first reads combo link state into comboFlags,
 * since those flags pick the host of each combo LED, then binds LED rows and starts polling.
 * closeView, from closeEvent or the destructor, stops and frees the LED binding once.
 */
#include "gui/frontpanel/TPanelView.h"

#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "core/Oids.h"
#include "core/OptionLists.h"
#include "gui/frontpanel/PanelFace.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

namespace {

constexpr const char* kLedStatusLabel = "Management Front Panel Led Status";
constexpr const char* kStandaloneLedOid = "1.3.6.1.4.1.99321.11.70.5.2.1.1.6";
// kLedTimeout becomes the LED request's timeout and kPollPeriod the polling period; kCloseWaitMs
// caps how long closeView waits for a read under way.
constexpr int kLedTimeout = 300;
constexpr int kPollPeriod = 300;
constexpr int kCloseWaitMs = 6000;

// Stack mode reads the LED status as a display string from the unit-table OID; stand-alone mode
// reads it as an octet string from kStandaloneLedOid. Both lists end with an all-null entry.
const NvSNMPVarDesc kStackLedList[] = {
    {oids::kMgmtFrontPanelLedStatus, kLedStatusLabel, SYNTAX_DISPLAYSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
const NvSNMPVarDesc kStandaloneLedList[] = {
    {kStandaloneLedOid, kLedStatusLabel, SYNTAX_OCTETSTR, ACCESS_READONLY},
    {nullptr, nullptr, 0, 0},
};
// One integer link-status variable decoded through optLinkStatus; readComboLinks reuses it for
// each combo port by changing only the instance.
const NvSNMPVarDesc kComboLinkList[] = {
    {oids::kPortInfoLinkStatus, "Port Info Link Status", SYNTAX_INTEGER, ACCESS_READONLY,
     &optLinkStatus},
    {nullptr, nullptr, 0, 0},
};

// The drawn face, stretched over the whole view. Drawn once into a picture:
// every LED that changes colour repaints the face beneath it, and drawing
// the face anew (its labels above all) for each would cost far more than
// the LED.
class TPanelFace : public QWidget {
public:
    // unitId_ refers to the view's own unitId, so a unit number set after construction reaches the
    // next paint and forces a redraw.
    TPanelFace(const ModelSpec& design, const FaceLayout& layout, const int& unitId,
               QWidget* parent)
        : QWidget(parent), spec_(design), layout_(layout), unitId_(unitId) {
        setObjectName(QStringLiteral("Image1"));
    }

protected:
    // Redraws the cached picture only when nothing is cached yet or the widget size, device pixel
    // ratio or unit number has changed; other paints, such as those under a changing LED, just
    // copy the damaged area from the cache.
    void paintEvent(QPaintEvent* event) override {
        const qreal ratio = devicePixelRatioF();
        if (drawn_.isNull() || drawnSize_ != size() || drawnRatio_ != ratio ||
            drawnUnit_ != unitId_) {
            // Sized in device pixels and tagged with the ratio so the face stays sharp on scaled
            // screens: an 800x89 view at ratio 2 gives a 1600x178 pixmap.
            drawn_ = QPixmap(size() * ratio);
            drawn_.setDevicePixelRatio(ratio);
            drawn_.fill(Qt::transparent);
            QPainter face(&drawn_);
            // Face drawing works in the ModelSpec's width and height; this maps those onto the
            // widget's current size.
            face.scale(double(width()) / spec_.width, double(height()) / spec_.height);
            paintFace(face, spec_, layout_, unitId_);
            drawnSize_ = size();
            drawnRatio_ = ratio;
            drawnUnit_ = unitId_;
        }
        QPainter p(this);
        const QRect r = event->rect();
        // The event rect is in logical pixels while the source rect must be in device pixels,
        // hence the multiply; toAlignedRect rounds it out to whole pixels at fractional ratios.
        p.drawPixmap(r, drawn_, QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect());
    }

private:
    const ModelSpec& spec_;
    FaceLayout layout_;
    const int& unitId_;
    QPixmap drawn_;
    QSize drawnSize_;
    qreal drawnRatio_ = 0;
    int drawnUnit_ = 0;
};

// Not owned here; setCurrentPanelHost just replaces the pointer, and callers get nullptr until one
// is set.
NvPanelHost* gPanelHost = nullptr;

} // namespace

NvPanelHost* currentPanelHost() {
    return gPanelHost;
}

void setCurrentPanelHost(NvPanelHost* host) {
    gPanelHost = host;
}

// A port: transparent over the drawn jack, framed when pressed or hovered.
class TPortButton : public QToolButton {
public:
    // Checkable so a selected port stays framed after the click; NoFocus keeps the buttons out of
    // keyboard focus.
    explicit TPortButton(QWidget* parent) : QToolButton(parent) {
        setCheckable(true);
        setAutoRaise(true);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Paints nothing while idle so the jack drawn on the face shows through; checked or pressed
    // gives an amber outline with a translucent fill, hover alone a thin white outline.
    void paintEvent(QPaintEvent*) override {
        const bool down = isChecked() || isDown();
        if (!down && !underMouse())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Insetting by 0.75 keeps the 1.5-wide pen stroke inside the button instead of clipped at
        // its edges.
        const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
        if (down) {
            p.setPen(QPen(QColor(0xff, 0xc8, 0x00), 1.5));
            p.setBrush(QColor(0xff, 0xc8, 0x00, 70));
        } else {
            p.setPen(QPen(QColor(0xff, 0xff, 0xff, 170), 1));
            p.setBrush(Qt::NoBrush);
        }
        p.drawRoundedRect(r, 2, 2);
    }
};

// Children are created in stacking order: the face first, then the LED hosts, then the buttons, so
// later widgets lie above earlier ones.
TPanelView::TPanelView(const ModelSpec& design, QWidget* owner, NvPanelHost* host)
    : QWidget(owner, Qt::Widget), spec_(design), host_(host) {
    setObjectName(QString::fromLatin1(design.className));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(design.width, design.height);
    comboFlags.fill(false);

    const FaceLayout layout = faceLayout(design);
    Image1 = new TPanelFace(design, layout, unitId, this);
    Image1->setGeometry(0, 0, design.width, design.height);

    for (const auto& [name, rect] : layout.hosts) {
        auto* panel = new QFrame(this);
        panel->setObjectName(name);
        panel->setFrameShape(QFrame::NoFrame);
        panel->setGeometry(rect);
        // LED hosts let clicks through, so a host laid over a jack does not hide its port button.
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const int buttons = buttonCount();
    for (int n = 1; n <= buttons; ++n) {
        const ButtonPort bp = buttonPort(n);
        auto* b = new TPortButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        // Each button covers its jack from the layout, one pixel larger on every side; buttonPort
        // maps n to the port and medium whose jack is used.
        b->setGeometry(layout.jackOf(bp.port, bp.medium).adjusted(-1, -1, 1, 1));
    }

    // Stays hidden; readComboLinks writes each combo port's link text into it.
    ST_ComboPortLinkStatus = new QLabel(this);
    ST_ComboPortLinkStatus->setObjectName(QStringLiteral("ST_ComboPortLinkStatus"));
    ST_ComboPortLinkStatus->hide();
    // Runs after the host frames exist, because addHiddenPoeSet copies their names and geometry.
    if (design.hiddenPoeSet)
        addHiddenPoeSet();
}

void TPanelView::addHiddenPoeSet() {
    // Nothing selects "enabled" in cmbxPOE, and the image and timer have
    // nothing to do.
    for (QFrame* panel : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly)) {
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

TPanelView::~TPanelView() {
    // closed_ makes this a no-op when closeEvent already ran closeView, as happens with
    // WA_DeleteOnClose.
    closeView();
}

int TPanelView::buttonCount() const {
    // One button per front port plus one for the second side of each of the four combo ports: 24
    // front ports give 28 buttons.
    return spec_.frontPorts + 4;
}

// Medium 1 and 2 are the two sides of a port. Default order: buttons 1 to frontPorts are medium 1
// and the four after are combo ports on medium 2, so on KX-5150 (24 ports, combo 21–24) button 25
// is {21,2}. Fiber-first on KX-7110F (12 ports, combo 9–12): buttons 1–8 are {n,1}, 9–12 are
// {n,2}, and 13–16 are {9..12,1}.
TPanelView::ButtonPort TPanelView::buttonPort(int n) const {
    const int first = spec_.comboFirst, last = spec_.comboLast;
    if (spec_.fiberButtonsFirst) {
        // Fiber sides on the combo ports' own numbers, copper sides after.
        if (n < first)
            return {n, 1};
        if (n <= last)
            return {n, 2};
        return {first + (n - last - 1), 1};
    }
    if (n <= spec_.frontPorts)
        return {n, 1};
    return {first + (n - spec_.frontPorts - 1), 2};
}

QFrame* TPanelView::hostPanel(const QString& name) const {
    auto* panel = findChild<QFrame*>(name, Qt::FindDirectChildrenOnly);
    // Throws NvException with kBadControlType rather than handing a null frame on to addLedRow or
    // paintBlack.
    if (!panel)
        throw NvException("No LED panel " + name.toStdString(), kBadControlType);
    return panel;
}

// Turns on background fill with a black window colour, so the combo host that gets no LED shows
// dark.
void TPanelView::paintBlack(QFrame* panel) {
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::black);
    panel->setPalette(pal);
}

void TPanelView::readComboLinks() {
    // Cleared first, and again on any exception, so a failed read leaves every combo port on its
    // copper-side host, even ports read before the failure.
    comboFlags.fill(false);
    try {
        comboReader_ = std::make_unique<NvSNMPRequest>();
        NvSNMPVarList list(kComboLinkList, MVT_SV, 0);
        comboReader_->varList.assign(list);
        for (int k = 0; k < 4; ++k) {
            const int port = spec_.comboFirst + k;
            // The instance is the unit-wide port number plus ".2"; units are 64 ports apart, so
            // unit 2's combo port 21 reads "85.2".
            comboReader_->varList.instance = std::to_string((unitId - 1) * 64 + port) + ".2";
            comboReader_->getStep(true);
            const std::string& text = comboReader_->varList.item(0).value;
            ST_ComboPortLinkStatus->setText(QString::fromStdString(text));
            // Only the exact text link-pass sets the flag; any other value, empty included, leaves
            // it false.
            comboFlags[static_cast<size_t>(k)] = text == "link-pass";
        }
    } catch (const std::exception&) {
        comboFlags.fill(false);
    }
}

// On any exception the rows added so far stay and polling is not started.
void TPanelView::setupLeds() {
    readComboLinks();
    try {
        leds_ = new NvSNMPRequest2Leds(this);
        const bool stack = host_ && host_->stackModeText() == QLatin1String("enabled");
        NvSNMPVarList list(stack ? kStackLedList : kStandaloneLedList, MVT_SV, 0);
        leds_->request.varList.assign(list);
        leds_->request.timeout = kLedTimeout;
        // A stack's LED octets sit in the unit's own row (an SMI agent
        // indexes it by the unit ID); stand-alone, in the device object.
        std::string instance = "0";
        // Unit 3 with an empty unitRow reads instance "3"; a row set by discovery is used as it
        // stands.
        if (stack)
            instance = unitRow.empty() ? std::to_string(unitId) : unitRow;
        leds_->request.varList.instance = instance;
        leds_->setDecoding(2, spec_.splitIndex);

        // Each row's octets string goes to addLedRow with the status colour map for system rows
        // and the port map otherwise, drawn as r.size-square rounded rectangles on the named host.
        auto addRows = [this](std::span<const LedRowSpec> rows) {
            for (const LedRowSpec& r : rows)
                leds_->addLedRow(0, r.octets, r.statusMap ? ledStatusMap() : ledPortMap(),
                                 hostPanel(QString::fromLatin1(r.host)), r.left, r.spacing,
                                 NvShapeKind::RoundRect, r.size, r.size);
        };
        addRows(systemLeds(spec_));
        addRows(ledRows(spec_.portRows));

        // Combo k is front port comboFirst+k-1. On KX-5150 (comboPanelsCopper false) a linked
        // combo 1 puts its LED on Combo1Panel at left 0 and blacks Port21Panel; unlinked, it goes
        // on Port21Panel at left 1 and Combo1Panel goes black. With comboPanelsCopper true the two
        // hosts swap roles and left is always 0.
        for (int k = 1; k <= 4; ++k) {
            QFrame* comboPanel = hostPanel(QStringLiteral("Combo%1Panel").arg(k));
            QFrame* portPanel =
                hostPanel(QStringLiteral("Port%1Panel").arg(spec_.comboFirst + k - 1));
            const bool fiber = comboFlags[static_cast<size_t>(k - 1)];
            // Where the LED goes: the fiber-side host when the fiber side has
            // link, else the copper-side host; the other host goes black.
            QFrame* fiberHost = spec_.comboPanelsCopper ? portPanel : comboPanel;
            QFrame* copperHost = spec_.comboPanelsCopper ? comboPanel : portPanel;
            QFrame* target = fiber ? fiberHost : copperHost;
            const int left = spec_.comboPanelsCopper || fiber ? 0 : 1;
            paintBlack(fiber ? copperHost : fiberHost);
            leds_->addLedRow(0, spec_.comboOctets[static_cast<size_t>(k - 1)], ledPortMap(), target,
                             left, 10, NvShapeKind::RoundRect, 6, 6);
        }
        addRows(ledRows(spec_.stackLeds));

        if (host_)
            leds_->setStatusTarget(host_->statusPanel());
        leds_->request.varList.name = " Led Status";
        leds_->startPolling(kPollPeriod);
    } catch (const std::exception&) {
        // The view shows its face with whatever LEDs were made.
    }
}

// Tooltips show the unit-wide port and medium: on unit 2, button 3 reads 67.1. Buttons are looked
// up by name, so this runs after the constructor made them.
void TPanelView::setupPortButtons() {
    const int buttons = buttonCount();
    for (int n = 1; n <= buttons; ++n) {
        const ButtonPort bp = buttonPort(n);
        auto* b = findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(n));
        b->setToolTip(QStringLiteral("%1.%2").arg((unitId - 1) * 64 + bp.port).arg(bp.medium));
    }
    if (!host_)
        return;
    // Appended in button order after those of views set up earlier, so the host's list grows with
    // each call.
    for (int n = 1; n <= buttons; ++n)
        if (auto* b = findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(n)))
            host_->portButtonList().append(b);
}

void TPanelView::stopPolling() {
    if (!leds_)
        return;
    leds_->stop();
    leds_->request.alive = false;
}

// closed_ makes later calls return at once. Polling stops before the wait so no new read begins;
// the wait lasts at most kCloseWaitMs while busy is set, and the binding is deleted after either
// outcome.
void TPanelView::closeView() {
    if (closed_)
        return;
    closed_ = true;
    if (leds_) {
        stopPolling();
        eventProcessor.waitUntil([this] { return !leds_->busy; }, kCloseWaitMs);
        delete leds_;
        leds_ = nullptr;
    }
    comboReader_.reset();
}

void TPanelView::closeEvent(QCloseEvent* event) {
    closeView();
    QWidget::closeEvent(event);
}

// make is the model's own factory, called with its own spec.
TPanelView* createPanelView(const QString& model, QWidget* owner, NvPanelHost* host) {
    const ModelSpec* design = modelSpecFor(model);
    return design ? design->make(*design, owner, host) : nullptr;
}

/*
 * Turns a ModelSpec into the positions of everything on a switch face, then paints the face from
 * those positions. faceLayout fills a FaceLayout with the body, the brand column and its system
 * LED hosts, and the LED window with one line per port row plus the combo LEDs. It also places the
 * stack connectors and combo cages at the right end and the two-row port grid in the space left
 * over. paintFace draws from that same layout and looks hosts up with at(). The layout passed to
 * it must therefore come from faceLayout of the same spec.
 */
#include "gui/frontpanel/PanelFace.h"

#include "gui/frontpanel/ModelSpec.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>

namespace {

// Design units are pixels of the view's client area.
constexpr int kMargin = 5;
constexpr int kBrandWidth = 58;
constexpr int kLedPitch = 13; // 6 px LED + 7 px spacing, as the LED rows are made
constexpr int kLedHostHeight = 8;
constexpr int kGridTop = 19;
constexpr int kRowGap = 6;
constexpr int kJackHeight = 22;
constexpr int kMaxPitch = 30;
constexpr int kGroupGap = 5;
constexpr int kCageW = 24, kCageH = 13;

// Counts commas plus one: "3,5,7" gives 3, and an empty list still counts as 1.
int rowLedCount(const LedRowSpec& row) {
    return static_cast<int>(std::count(row.octets, row.octets + std::strlen(row.octets), ',')) + 1;
}

// The combo range is inclusive at both ends.
bool isCombo(const ModelSpec& s, int port) {
    return port >= s.comboFirst && port <= s.comboLast;
}

// For example k = 2 gives "Combo2Panel". Host names built here must match the names the LED rows
// are created under.
QString comboPanelName(int k) {
    return QStringLiteral("Combo%1Panel").arg(k);
}
QString portPanelName(int port) {
    return QStringLiteral("Port%1Panel").arg(port);
}

} // namespace

// Medium 2 looks in the fiber cages; any other medium searches the grid. A combo port appears in
// both. An unknown port gives an empty QRect.
QRect FaceLayout::jackOf(int port, int medium) const {
    if (medium == 2) {
        auto it = cages.find(port);
        return it == cages.end() ? QRect() : it->second;
    }
    for (const FaceJack& j : grid)
        if (j.port == port)
            return j.rect;
    return QRect();
}

FaceLayout faceLayout(const ModelSpec& s) {
    FaceLayout f;
    f.body = QRect(0, 0, s.width, s.height);
    // Inset 3 px from the top and bottom of the body.
    f.brand = QRect(kMargin, 3, kBrandWidth, s.height - 6);

    // System LEDs down the brand column.
    const std::vector<LedRowSpec> system = systemLeds(s);
    // More than three system LEDs are packed 10 px apart instead of 12; with five, the hosts start
    // at y 30, 40, 50, 60 and 70.
    const int sysPitch = system.size() > 3 ? 10 : 12;
    int i = 0;
    for (const LedRowSpec& r : system) {
        f.hosts[QString::fromLatin1(r.host)] =
            QRect(kMargin + 3, 30 + i * sysPitch, 10, kLedHostHeight);
        ++i;
    }

    // The LED window: one line per port row; the combo ports' window-side
    // LEDs finish the last line.
    std::vector<std::vector<std::pair<QString, int>>> lines; // host, LED count
    // Consecutive "Port…" hosts share a line. Any other host gets a line of its own, and the next
    // "Port…" host after it starts a new line.
    bool previousSingle = false;
    for (const LedRowSpec& r : ledRows(s.portRows)) {
        // Single-port panels share a line; each LED row has its own.
        const QString name = QString::fromLatin1(r.host);
        const bool single = name.startsWith(QLatin1String("Port"));
        if (lines.empty() || !single || !previousSingle)
            lines.emplace_back();
        lines.back().emplace_back(name, rowLedCount(r));
        previousSingle = single;
    }
    // The four combo LEDs in the window take the naming scheme opposite to the hosts above the
    // cages, so the two LEDs of one combo port never share a name.
    for (int k = 1; k <= 4; ++k)
        lines.back().emplace_back(
            s.comboPanelsCopper ? comboPanelName(k) : portPanelName(s.comboFirst + k - 1), 1);
    size_t widest = 0;
    for (const auto& line : lines) {
        size_t n = 0;
        for (const auto& h : line)
            n += static_cast<size_t>(h.second);
        widest = std::max(widest, n);
    }
    const int winX = f.brand.right() + 6;
    // Sized by the longest line: 16 LEDs give 16 × 13 + 10 = 218 px.
    const int winW = static_cast<int>(widest) * kLedPitch + 10;
    f.ledWindow = QRect(winX, 20, winW, s.height - 34);
    const int lineCount = static_cast<int>(lines.size());
    const int linePitch = 16;
    const int firstLine = f.ledWindow.center().y() - ((lineCount - 1) * linePitch) / 2 - 1;
    // Counts on through every host in order, single hosts included. Captions therefore assume the
    // window's LEDs are numbered consecutively in that order.
    int portNo = 1;
    for (int l = 0; l < lineCount; ++l) {
        int x = winX + 5;
        const int y = firstLine + l * linePitch;
        for (const auto& [name, n] : lines[static_cast<size_t>(l)]) {
            // A single LED's host is just wide enough for it at left 0 or 1.
            const int w = n > 1 ? n * kLedPitch + 1 : 9;
            f.hosts[name] = QRect(x - 1, y, w, kLedHostHeight);
            if (n > 1) {
                // The first and last numbers of a multi-LED host are printed 8 px above the line,
                // each centred in a 14 px box over its LED.
                f.captions.emplace_back(QString::number(portNo), QRect(x - 4, y - 8, 14, 7));
                f.captions.emplace_back(QString::number(portNo + n - 1),
                                        QRect(x + (n - 1) * kLedPitch - 4, y - 8, 14, 7));
            }
            portNo += n;
            x += n * kLedPitch;
        }
    }

    // Stack ports at the right end, combo cages before them.
    const auto stack = ledRows(s.stackLeds);
    int right = s.width - kMargin;
    if (!stack.empty()) {
        const int w = 34;
        // A body 80 px high with two stack ports gives min(22, 28) = 22 px between connectors.
        const int pitch = std::min(22, (s.height - 24) / static_cast<int>(stack.size()));
        int k = 0;
        for (const LedRowSpec& r : stack) {
            const int port = QString::fromLatin1(r.host).mid(4).chopped(5).toInt(); // "PortNNPanel"
            const int y = 20 + k * pitch;
            f.stackPorts.emplace_back(port, QRect(right - w, y, w, 13));
            // Each stack LED host sits 12 px to the left of its connector, 3 px below its top.
            f.hosts[QString::fromLatin1(r.host)] = QRect(right - w - 12, y + 3, 10, 8);
            ++k;
        }
        // Leaves the stack column and an 18 px gap free for the cages and the grid.
        right -= w + 18;
    }
    const int comboW = 2 * (kCageW + 6);
    const int cageX0 = right - comboW;
    for (int k = 0; k < 4; ++k) {
        const int port = s.comboFirst + k;
        // k / 2 picks the column and k % 2 the row: comboFirst and comboFirst + 1 fill the left
        // column, top then bottom, and the next two fill the right column.
        const QRect cage(cageX0 + (k / 2) * (kCageW + 6), k % 2 == 0 ? 27 : 56, kCageW, kCageH);
        f.cages[port] = cage;
        const QString host = s.comboPanelsCopper ? portPanelName(port) : comboPanelName(k + 1);
        f.hosts[host] = QRect(cage.left(), cage.top() - 9, 10, kLedHostHeight);
    }
    // The front-port grid must end 8 px left of the cages.
    right = cageX0 - 8;

    // Front ports: two rows, odd numbers on top, in groups of six columns.
    const int cols = (s.frontPorts + 1) / 2;
    const int group = s.frontPorts >= 24 ? 6 : 4;
    const int gaps = (cols - 1) / group;
    const int left = f.ledWindow.right() + 10;
    const int pitch = std::min(kMaxPitch, (right - left - gaps * kGroupGap) / cols);
    const int gridW = cols * pitch + gaps * kGroupGap;
    const int gx = left + (right - left - gridW) / 2;
    for (int port = 1; port <= s.frontPorts; ++port) {
        // Ports 1 and 2 share column 0, with the odd port in the top row.
        const int c = (port - 1) / 2;
        const bool top = port % 2 == 1;
        const int x = gx + c * pitch + (c / group) * kGroupGap;
        const int y = top ? kGridTop : kGridTop + kJackHeight + kRowGap;
        // Combo ports keep an RJ45 jack in the grid even on an SFP model; their fiber side is the
        // separate cage.
        const bool sfp = s.mainKind == JackKind::SFP && !isCombo(s, port);
        QRect r(x + 1, y, pitch - 3, kJackHeight);
        if (sfp)
            r = QRect(x + 1, y + (top ? 5 : 3), pitch - 3, kJackHeight - 8);
        f.grid.push_back({port, sfp, r});
        // Port numbers go above the top row and below the bottom row, outside the LED window, so
        // they are drawn in the second caption pass.
        const QRect label =
            top ? QRect(x, y - 9, pitch, 8) : QRect(x, y + kJackHeight + 1, pitch, 8);
        f.captions.emplace_back(QString::number(port), label);
    }
    return f;
}

namespace {

// For the top row (top = true) the notch is cut from the lower edge and the pins sit along the
// upper edge; the bottom row is mirrored.
void drawRj45(QPainter& p, const QRect& r, bool top) {
    // Metal shield, dark opening, latch notch towards the row's outer edge.
    QLinearGradient shield(r.topLeft(), r.bottomLeft());
    shield.setColorAt(0, QColor(0xd6, 0xd9, 0xdc));
    shield.setColorAt(1, QColor(0x9c, 0xa1, 0xa6));
    p.setPen(QPen(QColor(0x55, 0x5a, 0x60), 0.8));
    p.setBrush(shield);
    p.drawRect(QRectF(r));
    const QRectF hole = QRectF(r).adjusted(1.6, 1.6, -1.6, -1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x15, 0x17));
    QPainterPath path;
    const double notchW = hole.width() * 0.42, notchH = hole.height() * 0.2;
    const double nx = hole.center().x() - notchW / 2;
    if (top) {
        path.moveTo(hole.left(), hole.top());
        path.lineTo(hole.right(), hole.top());
        path.lineTo(hole.right(), hole.bottom() - notchH);
        path.lineTo(nx + notchW, hole.bottom() - notchH);
        path.lineTo(nx + notchW, hole.bottom());
        path.lineTo(nx, hole.bottom());
        path.lineTo(nx, hole.bottom() - notchH);
        path.lineTo(hole.left(), hole.bottom() - notchH);
    } else {
        path.moveTo(hole.left(), hole.bottom());
        path.lineTo(hole.right(), hole.bottom());
        path.lineTo(hole.right(), hole.top() + notchH);
        path.lineTo(nx + notchW, hole.top() + notchH);
        path.lineTo(nx + notchW, hole.top());
        path.lineTo(nx, hole.top());
        path.lineTo(nx, hole.top() + notchH);
        path.lineTo(hole.left(), hole.top() + notchH);
    }
    path.closeSubpath();
    p.drawPath(path);
    // Contact pins.
    p.setPen(QPen(QColor(0xb8, 0x96, 0x3c), 0.6));
    const double pinY = top ? hole.top() + 1.2 : hole.bottom() - 1.2;
    for (int k = 0; k < 8; ++k) {
        // Eight pins are spread evenly across the opening, 1.5 px in from each side.
        const double x = hole.left() + 1.5 + k * (hole.width() - 3) / 7.0;
        p.drawLine(QPointF(x, pinY), QPointF(x, pinY + (top ? 2.0 : -2.0)));
    }
}

void drawCage(QPainter& p, const QRect& r) {
    QLinearGradient metal(r.topLeft(), r.bottomLeft());
    metal.setColorAt(0, QColor(0xe4, 0xe6, 0xe8));
    metal.setColorAt(1, QColor(0xa8, 0xac, 0xb0));
    p.setPen(QPen(QColor(0x50, 0x54, 0x58), 0.8));
    p.setBrush(metal);
    p.drawRect(QRectF(r));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1a, 0x1c, 0x1f));
    p.drawRect(QRectF(r).adjusted(2, 2.5, -2, -2.5));
    // Spring tabs on the cage lip.
    p.setBrush(QColor(0x8a, 0x8e, 0x92));
    p.drawRect(QRectF(r.left() + r.width() * 0.3, r.top() + 0.6, r.width() * 0.4, 1.2));
}

void drawStackPort(QPainter& p, const QRect& r) {
    p.setPen(QPen(QColor(0x40, 0x44, 0x48), 0.8));
    p.setBrush(QColor(0xb0, 0xb4, 0xb8));
    p.drawRoundedRect(QRectF(r), 2, 2);
    p.setBrush(QColor(0x18, 0x19, 0x1b));
    p.drawRoundedRect(QRectF(r).adjusted(3, 3, -3, -3), 1, 1);
    // Thumb screws of the stacking cable.
    p.setBrush(QColor(0x70, 0x74, 0x78));
    p.drawEllipse(QPointF(r.left() + 1.6, r.center().y() + 0.5), 1.2, 1.2);
    p.drawEllipse(QPointF(r.right() - 1.1, r.center().y() + 0.5), 1.2, 1.2);
}

// Takes a size in pixels and sets it in points at 0.75 points per pixel, the 72/96 ratio.
QFont faceFont(double pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(1);
    font.setPointSizeF(pixelSize * 0.75);
    font.setBold(bold);
    return font;
}

} // namespace

// The drawing order matters: each step paints over the one before. Captions are split by whether
// their centre lies in the LED window, so window numbers get the window's font and the port
// numbers are drawn after the jacks.
void paintFace(QPainter& p, const ModelSpec& s, const FaceLayout& f, int unitId) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Brushed charcoal front with a lighter top edge.
    QLinearGradient body(0, 0, 0, s.height);
    body.setColorAt(0, QColor(0x4b, 0x51, 0x59));
    body.setColorAt(0.5, QColor(0x3a, 0x3f, 0x46));
    body.setColorAt(1, QColor(0x2c, 0x30, 0x35));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRect(f.body);
    p.setPen(QPen(QColor(0x78, 0x7f, 0x88), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(s.width, 0.5));
    p.setPen(QPen(QColor(0x1c, 0x1e, 0x21), 1));
    p.drawLine(QPointF(0, s.height - 0.5), QPointF(s.width, s.height - 0.5));

    // Brand column: maker, unit number, system LED captions.
    p.setPen(QColor(0xe8, 0xea, 0xec));
    p.setFont(faceFont(8.5, true));
    p.drawText(QRect(f.brand.left(), 4, f.brand.width() + 8, 11), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("CRESTLINE"));
    p.setPen(QColor(0x9f, 0xc6, 0xe8));
    p.setFont(faceFont(6.5, true));
    p.drawText(QRect(f.brand.left(), 15, f.brand.width(), 9), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("UNIT %1").arg(unitId));
    p.setFont(faceFont(5.5, false));
    p.setPen(QColor(0xc8, 0xcc, 0xd0));
    static const std::map<QString, QString> sysCaption = {
        {QStringLiteral("PowerLedPanel"), QStringLiteral("POWER")},
        {QStringLiteral("ConsoleLedPanel"), QStringLiteral("CONSOLE")},
        {QStringLiteral("RPSPanel"), QStringLiteral("RPS")},
        {QStringLiteral("LinkLedPanel"), QStringLiteral("LINK")},
        {QStringLiteral("POELedPanel"), QStringLiteral("PoE")},
    };
    for (const LedRowSpec& r : systemLeds(s)) {
        // at() throws for a system LED host missing from the layout, and the caption lookup below
        // throws for a host outside its five names.
        const QRect h = f.hosts.at(QString::fromLatin1(r.host));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x16, 0x17, 0x19));
        p.drawRoundedRect(QRectF(h).adjusted(-0.5, -0.5, 0.5, 0.5), 1.5, 1.5);
        p.setPen(QColor(0xc8, 0xcc, 0xd0));
        p.drawText(QRect(h.right() + 3, h.top() - 1, 44, h.height() + 2),
                   Qt::AlignLeft | Qt::AlignVCenter, sysCaption.at(QString::fromLatin1(r.host)));
    }

    // Model name and line above the LED window.
    p.setPen(QColor(0xf2, 0xf3, 0xf5));
    const QFont nameFont = faceFont(10, true);
    p.setFont(nameFont);
    const QString model = QString::fromLatin1(s.model);
    p.drawText(QRect(f.ledWindow.left(), 3, 80, 13), Qt::AlignLeft | Qt::AlignVCenter, model);
    // Measured so that the tag line starts 8 px after the model name, however long the name is.
    const int nameWidth = static_cast<int>(QFontMetricsF(nameFont).horizontalAdvance(model));
    p.setPen(QColor(0xa8, 0xae, 0xb5));
    p.setFont(faceFont(5.5, false));
    p.drawText(QRect(f.ledWindow.left() + nameWidth + 8, 4, 160, 12),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(s.tagLine));

    // LED window: a dark smoked strip with port numbers.
    p.setPen(QPen(QColor(0x22, 0x24, 0x27), 1));
    p.setBrush(QColor(0x1d, 0x1f, 0x22));
    p.drawRoundedRect(QRectF(f.ledWindow), 3, 3);
    p.setFont(faceFont(5, false));
    p.setPen(QColor(0xb6, 0xbb, 0xc1));
    for (const auto& [text, rect] : f.captions)
        if (f.ledWindow.contains(rect.center()))
            p.drawText(rect, Qt::AlignCenter, text);
    p.setFont(faceFont(5, false));
    p.drawText(QRect(f.ledWindow.left(), f.ledWindow.bottom() - 8, f.ledWindow.width(), 8),
               Qt::AlignCenter, QStringLiteral("LINK / ACT"));

    // Ports, cages and stack connectors.
    for (const FaceJack& j : f.grid) {
        // A combo port's grid entry is never marked sfp, so it is drawn as RJ45 here and its cage
        // is drawn below.
        if (j.sfp)
            drawCage(p, j.rect);
        else
            drawRj45(p, j.rect, j.port % 2 == 1);
    }
    p.setFont(faceFont(5.5, false));
    p.setPen(QColor(0xd8, 0xdb, 0xde));
    for (const auto& [text, rect] : f.captions)
        if (!f.ledWindow.contains(rect.center()))
            p.drawText(rect, Qt::AlignCenter, text);
    for (const auto& [port, cage] : f.cages) {
        drawCage(p, cage);
        p.setPen(QColor(0xd8, 0xdb, 0xde));
        p.setFont(faceFont(5, false));
        p.drawText(QRect(cage.left() + 11, cage.top() - 9, 16, 8), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(port) + QStringLiteral("F"));
    }
    if (!f.cages.empty()) {
        // The map is ordered, so this is the lowest combo port's cage. The text spans both cage
        // columns: 2 × 24 + 6 = 54 px.
        const QRect first = f.cages.begin()->second;
        p.setFont(faceFont(5, true));
        p.setPen(QColor(0x9f, 0xc6, 0xe8));
        p.drawText(QRect(first.left(), s.height - 14, 2 * kCageW + 6, 9), Qt::AlignCenter,
                   QStringLiteral("COMBO SFP"));
    }
    for (const auto& [port, r] : f.stackPorts) {
        drawStackPort(p, r);
        p.setPen(QColor(0xd8, 0xdb, 0xde));
        p.setFont(faceFont(5, false));
        p.drawText(QRect(r.left(), r.bottom() + 1, r.width(), 7), Qt::AlignCenter,
                   QStringLiteral("STACK %1").arg(port));
    }
    // Dark LED sockets under every host panel outside the window.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x16, 0x17, 0x19));
    // Only hosts outside the window and the brand column get a socket here, which means the cage
    // and stack LED hosts; the others already lie on dark backgrounds.
    for (const auto& [name, rect] : f.hosts)
        if (!f.ledWindow.intersects(rect) && !f.brand.intersects(rect))
            p.drawRoundedRect(QRectF(rect).adjusted(-0.5, -0.5, 0.5, 0.5), 1.5, 1.5);
}

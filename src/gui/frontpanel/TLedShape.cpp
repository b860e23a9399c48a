/*
 * Paints one LED in a single stored colour and counts repaints across all shapes in one global
 * counter. paintColour stores a new colour and requests an update only when the colour changes;
 * paintEvent draws the kind's outline and fill in that colour.
 */
#include "gui/frontpanel/TLedShape.h"

#include <QPainter>

namespace {
long long gRepaints = 0;
}

// The low byte is red and the third byte is blue: 0x0000FF00 gives (0, 255, 0) and 0x000000FF
// gives (255, 0, 0).
QColor toQColor(NvColour c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

TLedShape::TLedShape(QWidget* parent, NvShapeKind kind) : QWidget(parent), kind_(kind) {
    // Mouse events pass through to the face beneath the LED.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TLedShape::paintColour(NvColour colour) {
    // An unchanged colour neither counts a repaint nor schedules an update.
    if (colour != colour_) {
        colour_ = colour;
        ++gRepaints;
        update();
    }
    // Shows a hidden shape that has a parent even when its colour did not change.
    if (!isVisible() && parentWidget())
        show();
}

long long TLedShape::repaintCount() {
    return gRepaints;
}

void TLedShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = toQColor(colour_);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    switch (kind_) {
    case NvShapeKind::Rectangle:
        p.drawRect(r);
        break;
    case NvShapeKind::RoundRect:
        p.drawRoundedRect(r, 1.5, 1.5);
        break;
    case NvShapeKind::Circle:
        p.drawEllipse(r);
        break;
    }
    // A lit LED gets a small glint so it reads as a lens, not a dot.
    if (colour_ != 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.15,
                             r.width() * 0.35, r.height() * 0.3));
    }
}

// An LED: a small shape whose brush and pen share one colour. It repaints
// only when that colour changes, so blinking costs nothing for steady LEDs.
#pragma once

#include "gui/frontpanel/NvSNMPLedColorMapList.h"

#include <QColor>
#include <QWidget>

enum class NvShapeKind { Rectangle, RoundRect, Circle };

QColor toQColor(NvColour colour);

class TLedShape : public QWidget, public NvLedShape {
    Q_OBJECT
public:
    TLedShape(QWidget* parent, NvShapeKind kind);

    NvColour brushColour() const override { return colour_; }
    void paintColour(NvColour colour) override;
    // Repaints done since creation (benchmarks count them).
    static long long repaintCount();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    NvShapeKind kind_;
    NvColour colour_ = 0;
};

// The LED binding: polls one octet string per unit and paints the LED shapes
// of a front-panel view from it, with a short blink after each poll.
#pragma once

#include "gui/binding/NvSNMPRequest2Controls.h"
#include "gui/frontpanel/NvSNMPLedColorMapList.h"
#include "gui/frontpanel/TLedShape.h"

class QTimer;
class QWidget;

class NvSNMPRequest2Leds : public NvSNMPRequest2Controls {
public:
    explicit NvSNMPRequest2Leds(QWidget* owner);
    ~NvSNMPRequest2Leds() override;

    void addLed(int variableIndex, int octetIndex, const NvSNMPLedColorMapList& map,
                TLedShape* shape);
    // One LED per number of `octetList` ("3,5,7"), created in `host` from
    // `left` on, `spacing` pixels apart.
    void addLedRow(int variableIndex, const std::string& octetList,
                   const NvSNMPLedColorMapList& map, QWidget* host, int left, int spacing,
                   NvShapeKind kind, int width, int height);
    void setDecoding(int mode, int split);
    // Polls every period x 10 ms and starts a read at once (raises the read's
    // failure after resetting the LEDs).
    void startPolling(int period);
    // Polling and blinking stop; LEDs go dark.
    void stop();
    void reset();

    NvLedBoard& board() { return board_; }
    QTimer* pollTimer() const { return pollTimer_; }
    QTimer* blinkTimer() const { return blinkTimer_; }

protected:
    void showRow() override;
    void reportGetError(const NvSNMPError& result) override;
    virtual void decodeLed(NvLedEntry& entry);

private:
    void pollTick();
    void blinkTick();
    // The blink timer runs while paint steps change something: an idle view
    // then wakes the program only for its polls.
    void wakeBlinking();

    NvLedBoard board_;
    bool blinking_ = true; // until stop()
    QTimer* pollTimer_;
    QTimer* blinkTimer_;
};

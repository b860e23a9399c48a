/*
 * Connects a request's variables to LED shapes through an NvLedBoard and two timers. The poll
 * timer starts a read every period, and showRow decodes each LED from the request's variables and
 * paints one blink step at once. The 60 ms blink timer then keeps taking paint steps and stops
 * itself when the board has settled. Every failure path resets the board so the LEDs go dark. LEDs
 * are added with addLed or addLedRow and the decoding is set before polling begins.
 */
#include "gui/frontpanel/NvSNMPRequest2Leds.h"

#include "core/NvErrors.h"
#include "core/NvOptionList.h"
#include "core/NvRawValue.h"
#include "core/NvUtils.h"

#include <QFrame>
#include <QTimer>

namespace {
constexpr int kBlinkIntervalMs = 60;
}

NvSNMPRequest2Leds::NvSNMPRequest2Leds(QWidget* owner)
    : NvSNMPRequest2Controls(owner), pollTimer_(new QTimer(owner)), blinkTimer_(new QTimer(owner)) {
    // The lambdas capture this, and the connections live only as long as the timers, which the
    // destructor deletes.
    QObject::connect(pollTimer_, &QTimer::timeout, pollTimer_, [this] { pollTick(); });
    blinkTimer_->setInterval(kBlinkIntervalMs);
    QObject::connect(blinkTimer_, &QTimer::timeout, blinkTimer_, [this] { blinkTick(); });
    blinkTimer_->start();
}

NvSNMPRequest2Leds::~NvSNMPRequest2Leds() {
    // stop() has to run while board_.leds is still filled, because its reset() darkens the LEDs
    // through those entries.
    stop();
    // The timers belong to the owner window and may outlive this binding.
    delete pollTimer_;
    delete blinkTimer_;
    board_.leds.clear();
}

void NvSNMPRequest2Leds::addLed(int variableIndex, int octetIndex, const NvSNMPLedColorMapList& map,
                                TLedShape* shape) {
    board_.add(variableIndex, octetIndex, &map, shape);
}

void NvSNMPRequest2Leds::addLedRow(int variableIndex, const std::string& octetList,
                                   const NvSNMPLedColorMapList& map, QWidget* host, int left,
                                   int spacing, NvShapeKind kind, int width, int height) {
    // Parses the comma list: "3,5,7" gives the octets 3, 5 and 7, and each becomes one LED.
    NvNumList<std::int32_t> numbers;
    numbers.setDelimiter(',');
    numbers.parse(octetList);
    int i = 0;
    for (std::int32_t octet : numbers.items()) {
        // Each shape becomes a child of host, which owns it in Qt's sense; the board entry only
        // points at it.
        auto* shape = new TLedShape(host, kind);
        // With left 0, spacing 7 and width 6 the LEDs sit at x 0, 13 and 26, which is the 13 px
        // pitch the face layout uses.
        shape->setGeometry(left + i * (spacing + width), 1, width, height);
        shape->show();
        addLed(variableIndex, octet, map, shape);
        ++i;
    }
    // The host's own bevels would frame the row.
    if (auto* frame = qobject_cast<QFrame*>(host))
        frame->setFrameShape(QFrame::NoFrame);
}

void NvSNMPRequest2Leds::setDecoding(int mode, int split) {
    board_.setDecoding(mode, split);
}

void NvSNMPRequest2Leds::startPolling(int period) {
    // A period of 100 gives a 1000 ms interval. The timer is started before the first read, and it
    // stays started when that read throws.
    pollTimer_->setInterval(period * 10);
    pollTimer_->start();
    try {
        get();
    } catch (const NvException& e) {
        reset();
        // The caller receives an NvException that carries the original message and code.
        throw NvException(e.message(), e.code());
    }
}

void NvSNMPRequest2Leds::stop() {
    // Clearing this keeps wakeBlinking from restarting the blink timer if results arrive after
    // stop().
    blinking_ = false;
    pollTimer_->stop();
    blinkTimer_->stop();
    reset();
}

void NvSNMPRequest2Leds::reset() {
    board_.reset();
}

void NvSNMPRequest2Leds::pollTick() {
    // Asynchronous: this only starts the read.
    try {
        get();
    } catch (const NvException& e) {
        // A timer tick has no caller to throw to, so the failure goes to the status line.
        reset();
        showStatus(e.message());
    }
}

void NvSNMPRequest2Leds::showRow() {
    // Restarts the flash window so that each poll gets its own short blink.
    board_.blinkCounter = 0;
    try {
        for (NvLedEntry& e : board_.leds)
            decodeLed(e);
    } catch (const NvException&) {
        // A decode error such as -519 can come after some LEDs were already decoded, so all of
        // them are darkened before rethrowing.
        reset();
        throw;
    }
    // Paints at once, so new colours show without waiting up to 60 ms for the blink timer.
    board_.paintStep();
    wakeBlinking();
}

void NvSNMPRequest2Leds::blinkTick() {
    board_.paintStep();
    if (board_.settled())
        blinkTimer_->stop();
}

void NvSNMPRequest2Leds::wakeBlinking() {
    if (blinking_ && !board_.settled() && !blinkTimer_->isActive())
        blinkTimer_->start();
}

void NvSNMPRequest2Leds::reportGetError(const NvSNMPError& result) {
    reset();
    showStatus(result.message);
}

// Takes the variable's value text, maps it through the option list when one exists, and converts
// it to raw octets by the variable's syntax before the board decodes it.
void NvSNMPRequest2Leds::decodeLed(NvLedEntry& entry) {
    const NvSNMPVar& v = request.varList.item(entry.variableIndex);
    std::string text = v.value;
    if (v.optionList)
        text = v.optionList->textToValue(text);
    board_.decode(entry, nvraw::toRaw(text, v.syntax));
}

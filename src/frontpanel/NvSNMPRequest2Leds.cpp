/*
 * Drives a board of LED shapes from SNMP answers. Each poll tick starts an asynchronous get; its
 * callback either decodes every LED's variable into the board and repaints, or resets the board
 * and reports the error through the status label. A separate blink timer repaints the board every
 * 60 ms, whether or not a poll is out. A set of live instances lets a late callback see that its
 * binding is gone, and the destructor waits up to six seconds for outstanding requests.
 */
#include "frontpanel/NvSNMPRequest2Leds.h"

#include "binding/NvOptionList.h"
#include "binding/NvRawValue.h"
#include "snmp/NvErrors.h"
#include "snmp/NvSession.h"
#include "snmp/NvUtils.h"

#include <QLabel>
#include <QTime>
#include <QTimer>

#include <set>

namespace {

// Period of the blink timer; board_.paintStep runs at this rate from construction until stop().
constexpr int kBlinkIntervalMs = 60;
// Upper bound in milliseconds on the destructor's wait for pending requests.
constexpr int kMaxWaitMs = 6000;

// Bindings alive now: a late answer for a freed binding finds no one.
std::set<const NvSNMPRequest2Leds*>& liveBindings() {
    // The constructor adds each instance and the destructor removes it, so membership means "not
    // yet destroyed".
    static std::set<const NvSNMPRequest2Leds*> live;
    return live;
}

// The search resumes after the inserted text, so a replacement that contains `what` is not
// rescanned; for example "[E] x [E]" with "[E]" and "ok" gives "ok x ok".
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

// Both timers are parented to the owner window. The blink timer starts at once, but the poll timer
// waits for startPolling.
NvSNMPRequest2Leds::NvSNMPRequest2Leds(QWidget* owner)
    : QObject(owner), owner_(owner), pollTimer_(new QTimer(owner)), blinkTimer_(new QTimer(owner)) {
    liveBindings().insert(this);
    connect(pollTimer_, &QTimer::timeout, this, &NvSNMPRequest2Leds::pollTick);
    blinkTimer_->setInterval(kBlinkIntervalMs);
    connect(blinkTimer_, &QTimer::timeout, this, [this] { board_.paintStep(); });
    blinkTimer_->start();
}

// Unregistering comes first, so a callback that arrives during the wait returns at once. Clearing
// `alive` makes get() refuse new polls while the wait runs until `pending` reaches 0 or 6000 ms
// pass.
NvSNMPRequest2Leds::~NvSNMPRequest2Leds() {
    liveBindings().erase(this);
    pollTimer_->stop();
    blinkTimer_->stop();
    request.alive = false;
    if (request.pending > 0)
        eventProcessor.waitUntil(
            [](void* r) { return static_cast<NvSNMPRequest*>(r)->pending <= 0; }, &request,
            kMaxWaitMs);
    // The shapes belong to the owner window; only their entries go here.
    board_.leds.clear();
}

// busy_ is set before the request and cleared on a refused or throwing call, so it is true only
// while a request may be out; the exception goes on to startPolling or pollTick.
void NvSNMPRequest2Leds::get() {
    busy_ = true;
    if (!request.alive) {
        busy_ = false;
        return;
    }
    try {
        request.getStepAsync(&NvSNMPRequest2Leds::onGetDone, this, true);
    } catch (...) {
        busy_ = false;
        throw;
    }
}

// Static callback whose context is the instance pointer passed in get(); the live-set check keeps
// a destroyed binding from being touched.
void NvSNMPRequest2Leds::onGetDone(void* context, NvSNMPError* error, NvSNMPVarList*) {
    auto* self = static_cast<NvSNMPRequest2Leds*>(context);
    if (!liveBindings().count(self))
        return;
    // Another poll may still be out; busy follows the newest answer.
    self->busy_ = self->request.pending > 0;
    // On an error code the board is reset and the error shown; otherwise a decode exception is
    // shown in place of the success message.
    if (error->code != 0) {
        self->reportGetError(*error);
        return;
    }
    try {
        self->showRow();
    } catch (const NvException& e) {
        self->showStatus(e.message());
        return;
    }
    self->showStatus(messageForCode(0));
}

// Fills the status template: [VARLIST] with the variable list's name, [ERROR] with the message and
// [TIME] with the clock. With no name and [ERROR] before [VARLIST], the text from the end of
// "[ERROR]" (7 characters) through the end of "[VARLIST]" (9 characters) is erased, so "Get
// [ERROR] for [VARLIST] at [TIME]" becomes "Get [ERROR] at [TIME]".
void NvSNMPRequest2Leds::showStatus(const std::string& message) {
    if (!statusTarget_)
        return;
    std::string line = messageText(MessageTable::Status, 0);
    const std::string& name = request.varList.name;
    const size_t error = line.find("[ERROR]");
    const size_t varlist = line.find("[VARLIST]");
    if (name.empty() && error != std::string::npos && varlist != std::string::npos &&
        error < varlist) {
        const size_t from = error + 7;
        line.erase(from, varlist + 9 - from);
    } else {
        line = replaceAll(line, "[VARLIST]", name);
    }
    line = replaceAll(line, "[ERROR]", message);
    line = replaceAll(line, "[TIME]",
                      QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")).toStdString());
    statusTarget_->setText(QString::fromLocal8Bit(line.c_str(), static_cast<int>(line.size())));
}

void NvSNMPRequest2Leds::addLed(int variableIndex, int octetIndex, const NvSNMPLedColorMapList& map,
                                TLedShape* shape) {
    board_.add(variableIndex, octetIndex, &map, shape);
}

// One new shape for each octet in the comma list, placed at y 1 and x = left + i * (spacing +
// width); with left 1, spacing 7 and width 6 the shapes sit at x 1, 14 and 27.
void NvSNMPRequest2Leds::addLedRow(int variableIndex, const std::string& octetList,
                                   const NvSNMPLedColorMapList& map, QWidget* host, int left,
                                   int spacing, NvShapeKind kind, int width, int height) {
    NvNumList<std::int32_t> numbers;
    numbers.setDelimiter(',');
    numbers.parse(octetList);
    int i = 0;
    for (std::int32_t octet : numbers.items()) {
        auto* shape = new TLedShape(host, kind);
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

// `period` counts tens of milliseconds, so 50 gives a 500 ms poll. The first get goes out at once;
// if it fails, the board is reset and the error is thrown again with the same message and code,
// while the poll timer keeps running.
void NvSNMPRequest2Leds::startPolling(int period) {
    pollTimer_->setInterval(period * 10);
    pollTimer_->start();
    try {
        get();
    } catch (const NvException& e) {
        reset();
        throw NvException(e.message(), e.code());
    }
}

void NvSNMPRequest2Leds::stop() {
    pollTimer_->stop();
    blinkTimer_->stop();
    reset();
}

void NvSNMPRequest2Leds::reset() {
    board_.reset();
}

// Errors of a timer-driven poll have no caller to reach, so they go to the status label.
void NvSNMPRequest2Leds::pollTick() {
    try {
        get();
    } catch (const NvException& e) {
        reset();
        showStatus(e.message());
    }
}

// Restarts the board's blink counter, decodes each entry from the newest variable list and paints
// at once instead of waiting for the next blink tick.
void NvSNMPRequest2Leds::showRow() {
    board_.blinkCounter = 0;
    for (NvLedEntry& e : board_.leds)
        decodeLed(e);
    board_.paintStep();
}

void NvSNMPRequest2Leds::reportGetError(const NvSNMPError& result) {
    reset();
    showStatus(result.message);
}

// A variable with an option list has its text turned into a value first; the result is converted
// to raw form by the variable's syntax before the board decodes this entry's octet.
void NvSNMPRequest2Leds::decodeLed(NvLedEntry& entry) {
    const NvSNMPVar& v = request.varList.item(entry.variableIndex);
    std::string text = v.value;
    if (v.optionList)
        text = v.optionList->textToValue(text);
    board_.decode(entry, nvraw::toRaw(text, v.syntax));
}

/*
 * Runs one request's get and set for a window and routes their outcomes to a status target or a
 * message box. A blocking get loops over the request's steps itself, while an asynchronous get
 * starts one step whose static callback asks for the next until the walk is done. Around these
 * steps it calls the virtual hooks in a fixed order: beforeGet, then showRow for each row that
 * passes the conditions, then afterGet and getFinished, with getFailed on failure. On the set side
 * it calls collectValues and then afterSet. The get and set paths share busy, lastOperation and
 * unsentVariables, and lastOperation picks which status template an outcome line uses.
 */
#include "gui/binding/NvSNMPRequest2Controls.h"

#include "core/NvSession.h"

#include "core/NvErrors.h"
#include "core/NvUtils.h"
#include "gui/platform/Platform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>

#include <string_view>

namespace {

// Placeholders of the status templates.
constexpr std::string_view kErrorField = "[ERROR]";
constexpr std::string_view kVarListField = "[VARLIST]";
constexpr std::string_view kTimeField = "[TIME]";

// The search resumes after the inserted text, so a replacement that itself contains the
// placeholder is never replaced again. For example, replacing "[TIME]" in "a [TIME] b" by
// "12:00:00 PM" yields one substitution.
void replaceAll(std::string& text, std::string_view what, const std::string& by) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
}

// "hh:nn:ss ampm": the 12-hour clock with the AM/PM suffix.
std::string timeText(const QTime& time) {
    return time.toString("hh:mm:ss AP").toStdString();
}

// done is set so that a failure raised by an exception reads as a finished answer, the same shape
// an asynchronous failure reaches failGet and onGetDone with.
NvSNMPError errorRecord(const NvException& e) {
    NvSNMPError result;
    result.code = e.code();
    result.message = e.message();
    result.done = true;
    return result;
}

} // namespace

NvSNMPRequest2Controls::NvSNMPRequest2Controls(QWidget* owner) : owner(owner) {}

// closing_ makes getCompleted and setCompleted drop answers from here on. Clearing alive stops the
// request from asking for further steps.
NvSNMPRequest2Controls::~NvSNMPRequest2Controls() {
    // The request's destructor still delivers outstanding answers; they must
    // not reach the steps of a derived object that is gone.
    closing_ = true;
    request.alive = false;
}

// Each overload clears the other two targets, so at most one target is set and showStatus never
// writes to two places.
void NvSNMPRequest2Controls::setStatusTarget(QStatusBar* bar) {
    statusBar_ = bar;
    statusPanel_ = nullptr;
    statusMemo_ = nullptr;
}

void NvSNMPRequest2Controls::setStatusTarget(QLabel* panel) {
    statusBar_ = nullptr;
    statusPanel_ = panel;
    statusMemo_ = nullptr;
}

void NvSNMPRequest2Controls::setStatusTarget(QPlainTextEdit* memo) {
    statusBar_ = nullptr;
    statusPanel_ = nullptr;
    statusMemo_ = memo;
}

bool NvSNMPRequest2Controls::hasStatusTarget() const {
    return statusBar_ || statusPanel_ || statusMemo_;
}

bool NvSNMPRequest2Controls::isTableList() const {
    return request.varList.kind == MVT_FMV || request.varList.kind == MVT_UMV;
}

// A row is shown only when both the substituted master condition and the request's own row filter
// evaluate true. An empty condition is handed to evaluateCondition as it is.
bool NvSNMPRequest2Controls::rowTestsHold(const std::string& condition) {
    return request.evaluateCondition(condition) && request.evaluateCondition(request.rowFilter);
}

// rowCount counts only the rows that passed the tests, not every answer the walk returned.
void NvSNMPRequest2Controls::showRowCounted() {
    if (!rowTestsHold(condition_))
        return;
    showRow();
    ++rowCount;
}

void NvSNMPRequest2Controls::showOk() {
    if (hasStatusTarget())
        showStatus(messageText(MessageTable::Layer, 0));
}

// ---------------------------------------------------------------------------
// get

void NvSNMPRequest2Controls::get() {
    // lastOperation is set first, so that a failure raised below is reported in the get template.
    lastOperation = 0;
    // A stopped request reads nothing: the view keeps its rows and no "Ok"
    // claims a read.
    if (!asynchronous && !request.alive)
        raiseCode(kRequestStopped);
    // Cleared before beforeGet, so a get that follows a set starts with no variable left out.
    unsentVariables.clear(); // values read anew are sent again
    beforeGet();
    try {
        condition_.clear();
        // The master request's current values are put into rowCondition once per get, and every
        // row of this get is then tested against the same condition_.
        if (masterRequest && !rowCondition.empty())
            condition_ = masterRequest->substituteValues(rowCondition, true, "#");
        rowCount = 0;
        busy = true;
        if (asynchronous) {
            if (request.alive) {
                // Returns with busy still true; onGetAnswer clears it when the walk ends or fails.
                request.getStepAsync(&getCompleted, this, true);
                return;
            }
        } else if (isTableList()) {
            // Step one is asked for with first true and every later one with false, until getStep
            // reports no further row; afterGet runs once, after the last row.
            for (bool first = true; request.getStep(first); first = false)
                showRowCounted();
            afterGet();
        } else {
            request.getStep(true);
            showRowCounted();
            afterGet();
        }
    } catch (...) {
        busy = false;
        getFinished();
        getFailed();
        throw;
    }
    busy = false;
    getFinished();
    // In asynchronous mode the "Ok" line comes from finishGet once the last answer has arrived.
    if (!asynchronous)
        showOk();
}

// context is the this pointer passed to getStepAsync; answers that arrive after destruction has
// begun are ignored.
void NvSNMPRequest2Controls::getCompleted(void* context, NvSNMPError* result, NvSNMPVarList*) {
    auto* self = static_cast<NvSNMPRequest2Controls*>(context);
    if (!self->closing_)
        self->onGetAnswer(*result);
}

// Keeps the order of the blocking failure path (busy cleared, getFinished, getFailed), then
// reports the error and notifies onGetDone with the failing record.
void NvSNMPRequest2Controls::failGet(const NvSNMPError& result) {
    busy = false;
    getFinished();
    getFailed();
    reportGetError(result);
    if (onGetDone)
        onGetDone(this, result);
}

void NvSNMPRequest2Controls::onGetAnswer(NvSNMPError& result) {
    if (result.code != 0) {
        failGet(result);
        return;
    }
    // In a table walk, an answer flagged done carries no row and only marks the end. Any answer to
    // a single-row list is its row.
    const bool rowAnswered = isTableList() ? !result.done : true;
    if (rowAnswered) {
        try {
            showRowCounted();
        } catch (const NvException& e) {
            failGet(errorRecord(e));
            return;
        }
    }
    // A walk still running asks for its next step with first false, unless stopWalk or the
    // destructor has cleared alive, in which case the get finishes here.
    if (isTableList() && !result.done && request.alive) {
        try {
            request.getStepAsync(&getCompleted, this, false);
        } catch (const NvException& e) {
            failGet(errorRecord(e));
        }
        return;
    }
    finishGet(result);
}

// afterGet precedes getFinished, matching the blocking path. lastOperation is reset so the "Ok"
// line uses the get template even if a set ran in between.
void NvSNMPRequest2Controls::finishGet(const NvSNMPError& result) {
    afterGet();
    busy = false;
    getFinished();
    lastOperation = 0;
    showOk();
    // Called with or without a status target, as on the failure path.
    if (onGetDone)
        onGetDone(this, result);
}

// ---------------------------------------------------------------------------
// set

std::string NvSNMPRequest2Controls::setIndexMap(const std::string& indexMap) const {
    if (unsentVariables.empty())
        return indexMap;
    std::vector<int> listed;
    if (indexMap.empty()) {
        // A listed variable is sent even when marked invalid: list only the
        // ones the set would send anyway.
        for (int i = 0; i < request.varList.count(); ++i)
            if (!(request.varList.item(i).access & ACCESS_INVALID))
                listed.push_back(i);
    } else {
        NvNumList<std::int32_t> numbers;
        numbers.setDelimiter(',');
        numbers.parse(indexMap);
        listed = numbers.items();
    }
    std::string map;
    for (int i : listed) {
        if (unsentVariables.count(i))
            continue;
        map += (map.empty() ? "" : ",") + std::to_string(i);
    }
    // No variable left: a number that names none, so that nothing is sent.
    return map.empty() ? std::string("-1") : map;
}

// The async path returns before the refresh, which onSetAnswer then does when the answer arrives.
void NvSNMPRequest2Controls::set(bool refresh, bool collect, const std::string& indexMap,
                                 const std::vector<std::string>* values) {
    lastOperation = 1;
    refreshAfterSet = refresh;
    beforeSet();
    // Without collect, the verdicts of the window's own collectValues hold;
    // either way this write uses them up.
    if (collect)
        collectValues();
    // Values given for an index map stay where the caller put them.
    const std::string map = values ? indexMap : setIndexMap(indexMap);
    unsentVariables.clear();
    busy = true;
    // An asynchronous set on a stopped request returns quietly with busy cleared and reports
    // nothing.
    if (asynchronous) {
        if (!request.alive) {
            busy = false;
            return;
        }
        try {
            request.setValuesAsync(&setCompleted, this, false, map, values);
        } catch (...) {
            busy = false;
            throw;
        }
        return;
    }
    try {
        // A stopped request sends nothing, and says so.
        if (!request.alive)
            raiseCode(kRequestStopped);
        request.setValues(false, map, values);
        afterSet();
    } catch (...) {
        busy = false;
        throw;
    }
    busy = false;
    showOk();
    // The refreshing get starts after busy is cleared and the "Ok" line is shown; a failure in it
    // reaches the caller of set.
    if (isTableList() && refreshAfterSet)
        get();
}

// Clearing alive makes the next answer end the walk. Waiting for busy to drop, for at most
// boundMs, and then setting alive again leaves the request ready for the next get or set.
void NvSNMPRequest2Controls::stopWalk(int boundMs) {
    request.alive = false;
    eventProcessor.waitUntil([this] { return !busy; }, boundMs);
    request.alive = true;
}

void NvSNMPRequest2Controls::setCompleted(void* context, NvSNMPError* result, NvSNMPVarList*) {
    auto* self = static_cast<NvSNMPRequest2Controls*>(context);
    if (!self->closing_)
        self->onSetAnswer(*result);
}

// A failed set skips afterSet and the refresh; only the error line and onSetDone follow.
void NvSNMPRequest2Controls::onSetAnswer(NvSNMPError& result) {
    if (result.code != 0) {
        busy = false;
        reportSetError(result);
        if (onSetDone)
            onSetDone(this, result);
        return;
    }
    afterSet();
    busy = false;
    // Set again because a get started from onSetDone may have changed it, and the "Ok" line must
    // use the set template.
    lastOperation = 1;
    showOk();
    if (onSetDone)
        onSetDone(this, result);
    if (isTableList() && refreshAfterSet) {
        // There is no caller to raise to inside a callback, so a failing refresh is reported as a
        // get error, which also switches lastOperation to 0.
        try {
            get();
        } catch (const NvException& e) {
            reportGetError(errorRecord(e));
        }
    }
}

// ---------------------------------------------------------------------------
// outcome lines

void NvSNMPRequest2Controls::reportError(const NvSNMPError& result) {
    if (hasStatusTarget())
        showStatus(result.message);
    else
        platform().message(owner, QString::fromStdString(result.message));
}

void NvSNMPRequest2Controls::reportGetError(const NvSNMPError& result) {
    lastOperation = 0;
    reportError(result);
}

void NvSNMPRequest2Controls::reportSetError(const NvSNMPError& result) {
    lastOperation = 1;
    reportError(result);
}

// With no variable list name, the text from just after "[ERROR]" through "[VARLIST]" is cut out.
// For example, "Get [ERROR] on [VARLIST] at [TIME]" becomes "Get [ERROR] at [TIME]". Otherwise the
// name fills "[VARLIST]".
void NvSNMPRequest2Controls::showStatus(const std::string& message) {
    std::string line = messageText(MessageTable::Status, lastOperation == 1 ? 1 : 0);
    const std::size_t error = line.find(kErrorField);
    const std::size_t varlist = line.find(kVarListField);
    if (request.varList.name.empty() && error != std::string::npos &&
        varlist != std::string::npos && error < varlist) {
        const std::size_t from = error + kErrorField.size();
        line.erase(from, varlist + kVarListField.size() - from);
    } else {
        replaceAll(line, kVarListField, request.varList.name);
    }
    replaceAll(line, kErrorField, message);
    replaceAll(line, kTimeField, timeText(QTime::currentTime()));

    const QString text = QString::fromStdString(line);
    // A memo keeps every outcome as an appended line; a status bar or label shows only the latest.
    if (statusMemo_)
        statusMemo_->appendPlainText(text);
    else if (statusBar_)
        statusBar_->showMessage(text);
    else if (statusPanel_)
        statusPanel_->setText(text);
}

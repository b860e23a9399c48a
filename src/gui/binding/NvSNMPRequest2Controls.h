// The base of every object that moves the values of one request into
// controls and back: it owns the request, drives get and set (blocking or
// through the completion callback), calls its overridable steps at fixed
// points and reports outcomes on a status line or in a message box.
#pragma once

#include "core/NvSNMPRequest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>

#include <functional>
#include <set>
#include <string>
#include <vector>

class QWidget;

class NvSNMPRequest2Controls {
public:
    using DoneHandler = std::function<void(NvSNMPRequest2Controls* sender, const NvSNMPError&)>;

    explicit NvSNMPRequest2Controls(QWidget* owner);
    virtual ~NvSNMPRequest2Controls();
    NvSNMPRequest2Controls(const NvSNMPRequest2Controls&) = delete;
    NvSNMPRequest2Controls& operator=(const NvSNMPRequest2Controls&) = delete;

    // Where outcome lines go: a status bar's own text, one of its panels, or a
    // memo (one line appended per outcome). The last one set wins; nullptr
    // clears the target.
    void setStatusTarget(QStatusBar* bar);
    void setStatusTarget(QLabel* panel);
    void setStatusTarget(QPlainTextEdit* memo);
    bool hasStatusTarget() const;

    // Reads the device. Blocking mode raises a failure to the caller.
    void get();
    // Writes the device; indexMap and values go to the request unchanged.
    void set(bool refreshAfterSet, bool collect, const std::string& indexMap = {},
             const std::vector<std::string>* values = nullptr);

    // One outcome line in the template of the last operation.
    void showStatus(const std::string& message);

    // Ends a running walk after its next answer (waiting at most
    // `boundMs`) and leaves the request usable for the next read or write.
    void stopWalk(int boundMs);

    NvSNMPRequest request;
    DoneHandler onGetDone;
    DoneHandler onSetDone;
    bool asynchronous = true;
    bool busy = false;
    QPointer<QWidget> owner;
    int rowCount = 0;
    int lastOperation = 0; // 0 get, 1 set
    bool refreshAfterSet = true;
    NvSNMPRequest* masterRequest = nullptr;
    std::string rowCondition;

protected:
    virtual void beforeGet() {}
    virtual void beforeSet() {}
    virtual void showRow() = 0;
    virtual void collectValues() {}
    virtual void reportGetError(const NvSNMPError& result);
    virtual void reportSetError(const NvSNMPError& result);
    virtual void afterGet() {}
    virtual void afterSet() {}
    // Every get ends here, done or failed, after the steps above.
    virtual void getFinished() {}
    // A get failed: the values shown were not read by it.
    virtual void getFailed() {}

    // collectValues names here the variables it found nothing to send for;
    // the set then leaves them out.
    std::set<int> unsentVariables;

private:
    bool isTableList() const;
    bool rowTestsHold(const std::string& condition);
    void showRowCounted();
    void showOk();
    void reportError(const NvSNMPError& result);
    void finishGet(const NvSNMPError& result);
    void failGet(const NvSNMPError& result);
    std::string setIndexMap(const std::string& indexMap) const;
    static void getCompleted(void* context, NvSNMPError* result, NvSNMPVarList* list);
    static void setCompleted(void* context, NvSNMPError* result, NvSNMPVarList* list);
    void onGetAnswer(NvSNMPError& result);
    void onSetAnswer(NvSNMPError& result);

    QPointer<QStatusBar> statusBar_;
    QPointer<QLabel> statusPanel_;
    QPointer<QPlainTextEdit> statusMemo_;
    std::string condition_; // the row condition after substitution, for the get under way
    bool closing_ = false;
};

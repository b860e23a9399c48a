// The base of every dedicated feature window: modal, owned by the session's
// main window, its designed size enlarged 1.25 times on a large-font screen.
// It owns its bindings, sends every failure to its status target (a memo, a
// status bar or one of its panels) instead of an exception box, and on
// closing stops every binding's walk and waits for it (bounded); the bindings
// go with the window.
#pragma once

#include "core/NvChecks.h"
#include "core/NvSNMPVarList.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class NvSNMPRequest2Edits;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStatusBar;

// A designed control: made from `args` (its parent last), named by the design
// as its objectName.
template <class Control, class... Args> Control* designed(const char* name, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A dialog's checks in their order: the first failure's message in a message
// box over `dialog`, the focus on its field when that field can take it.
// True when every check passes.
bool passChecks(QWidget* dialog, const std::vector<nvcheck::Check<QWidget>>& checks);

// After the checks: the edits' dotted quads in the canonical form ("010.0.0.1"
// as 10.0.0.1), the form an agent takes and an instance is made of. Other
// texts stay as they are.
void canonicalizeQuads(std::initializer_list<QLineEdit*> edits);

// The key field of a selected row: read-only and drawn grey like a disabled
// field, so that it does not look as if a new key could be typed there.
void lockKeyField(QLineEdit* edit, bool locked);

// A unit of the stack, as the main window's discovery read it.
struct StackUnit {
    QString id;    // "1" to "12"
    QString model; // its module name
};

// What a feature window takes from the session's main window.
struct FeatureContext {
    QString addressText; // ends captions; the device's own address
    bool largeFonts = false;
    QWidget* owner = nullptr;
    bool stacked = false;              // stack mode "enabled"
    std::vector<StackUnit> units = {}; // the units present, in the unit table's order
    // The main window's STP version text ("stp", "rstp", "mstp"): the spanning
    // tree windows decide by it what to send and replace it after a write.
    // Null without a main window.
    QLabel* stpVersion = nullptr;
    // Reads that text from the device again; a failure goes to the main
    // window's status bar.
    std::function<void()> readStpVersion = {};
    // The main window's menu states that closing a window may change.
    std::function<void()> rmonMenuState = {};
    std::function<void()> unitInfoMenuState = {};
};

class TFeatureForm : public QDialog {
    Q_OBJECT
public:
    // `scales`: false for the few windows that keep their designed size.
    TFeatureForm(const FeatureContext& context, int designedWidth, int designedHeight,
                 bool scales = true);
    ~TFeatureForm() override;

    const FeatureContext& context() const { return context_; }

    // A binding over one descriptor table, owned by the window.
    NvSNMPRequest2Edits& addBinding(const NvSNMPVarDesc* table, std::uint8_t kind,
                                    std::int32_t keyCount = 0);

    // Where failures are shown. The last one set wins.
    void setFailureTarget(QPlainTextEdit* memo);
    void setFailureTarget(QStatusBar* bar);
    void setFailureTarget(QLabel* panel);
    void showFailure(const QString& message);

    // Runs `action`; a failure goes to the status target. True when it ran
    // through.
    bool guarded(const std::function<void()>& action);

    // Ready while none of the window's bindings has a request under way and
    // no operation of whenReady runs. Worked out each time, never stored, so
    // no failure, exception or close can leave the window unready, and no
    // other window's state counts.
    bool ready() const;
    // Runs `operation` through guarded() when the window is ready. True when
    // it ran through; false when it failed (the failure shown) or, with
    // nothing run, when the window was not ready.
    bool whenReady(const std::function<void()>& operation);

    // Stops every binding's walk and lets it start no other request; the
    // bindings are freed with the window.
    void stopBindings();

protected:
    // As stopBindings, for a window being destroyed: no handler of the
    // window runs any more.
    void stopBindingsForGood();
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    FeatureContext context_;
    std::vector<std::unique_ptr<NvSNMPRequest2Edits>> bindings_;
    QPointer<QPlainTextEdit> memo_;
    QPointer<QStatusBar> bar_;
    QPointer<QLabel> panel_;
    int operations_ = 0; // of whenReady, running (an operation may wait in an event loop)
};

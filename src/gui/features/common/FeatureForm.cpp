/*
 * Base dialog for feature windows. It owns the SNMP bindings, sends failure text to one chosen
 * target, runs an operation only when no other operation or binding is busy, and stops the
 * bindings when the dialog closes, finishes or is destroyed. Free helpers run input checks,
 * rewrite addresses in canonical form and make key fields read-only.
 */
#include "gui/features/common/FeatureForm.h"

#include "core/NvErrors.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/platform/Platform.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStatusBar>

#include <exception>

// Returns true when every check passes; otherwise it shows the first failure's message and moves
// focus to that check's widget only if the widget is enabled.
bool passChecks(QWidget* dialog, const std::vector<nvcheck::Check<QWidget>>& checks) {
    const auto* failed = nvcheck::firstFailure(checks);
    if (!failed)
        return true;
    platform().message(dialog, QString::fromStdString(failed->message));
    if (failed->focus && failed->focus->isEnabled())
        failed->focus->setFocus();
    return false;
}

void canonicalizeQuads(std::initializer_list<QLineEdit*> edits) {
    // An edit whose text is not a valid address keeps its text unchanged.
    for (QLineEdit* edit : edits)
        if (auto canonical = nvcheck::canonicalQuad(edit->text().toStdString()))
            edit->setText(QString::fromStdString(*canonical));
}

void lockKeyField(QLineEdit* edit, bool locked) {
    edit->setReadOnly(locked);
    // Starting from the parent's palette makes unlocking return the edit to its inherited colours;
    // locking copies the disabled Base and Text colours into Active and Inactive, so the read-only
    // edit looks disabled.
    QPalette palette = edit->parentWidget() ? edit->parentWidget()->palette() : QPalette();
    if (locked) {
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text}) {
            const QColor grey = palette.color(QPalette::Disabled, role);
            palette.setColor(QPalette::Active, role, grey);
            palette.setColor(QPalette::Inactive, role, grey);
        }
    }
    edit->setPalette(palette);
}

TFeatureForm::TFeatureForm(const FeatureContext& context, int designedWidth, int designedHeight,
                           bool scales)
    : QDialog(context.owner), context_(context) {
    setModal(true);
    // Example: 560 by 380 with large fonts becomes 700 by 475.
    const double scale = scales && context.largeFonts ? 1.25 : 1.0;
    resize(static_cast<int>(designedWidth * scale), static_cast<int>(designedHeight * scale));
}

TFeatureForm::~TFeatureForm() {
    stopBindingsForGood();
    // The bindings are stopped before they are freed, so no walk that is still running is left on
    // a freed binding.
    bindings_.clear();
}

void TFeatureForm::stopBindingsForGood() {
    // A read still running finishes while the window is taken apart: its
    // handlers belong to parts already gone, so nobody is told.
    for (auto& binding : bindings_) {
        binding->onGetDone = nullptr;
        binding->onSetDone = nullptr;
    }
    stopBindings();
}

NvSNMPRequest2Edits& TFeatureForm::addBinding(const NvSNMPVarDesc* table, std::uint8_t kind,
                                              std::int32_t keyCount) {
    auto binding = std::make_unique<NvSNMPRequest2Edits>(this);
    binding->request.varList.assign(NvSNMPVarList(table, kind, keyCount));
    binding->setConstraintOwner(this);
    // The form owns the binding; the returned reference stays valid while the form lives, because
    // unique_ptr keeps the object in place even if the vector reallocates.
    bindings_.push_back(std::move(binding));
    return *bindings_.back();
}

// Only one target is active at a time; the last call wins.
void TFeatureForm::setFailureTarget(QPlainTextEdit* memo) {
    memo_ = memo;
    bar_ = nullptr;
    panel_ = nullptr;
}

void TFeatureForm::setFailureTarget(QStatusBar* bar) {
    memo_ = nullptr;
    bar_ = bar;
    panel_ = nullptr;
}

void TFeatureForm::setFailureTarget(QLabel* panel) {
    memo_ = nullptr;
    bar_ = nullptr;
    panel_ = panel;
}

// With no target set, the message is dropped.
void TFeatureForm::showFailure(const QString& message) {
    if (memo_)
        memo_->appendPlainText(message);
    else if (panel_)
        panel_->setText(message);
    else if (bar_)
        bar_->showMessage(message);
}

// An NvException shows its own message, any other std::exception shows what(), and exceptions of
// other types pass through.
bool TFeatureForm::guarded(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const NvException& e) {
        showFailure(QString::fromStdString(e.message()));
    } catch (const std::exception& e) {
        showFailure(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool TFeatureForm::ready() const {
    // operations_ counts whenReady calls in progress, so a whenReady nested inside an operation
    // returns false.
    if (operations_ > 0)
        return false;
    for (const auto& binding : bindings_)
        if (binding->busy)
            return false;
    return true;
}

bool TFeatureForm::whenReady(const std::function<void()>& operation) {
    if (!ready())
        return false;
    // The count goes back down even if an exception escapes guarded.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
    } running(operations_);
    // False means either not ready or the operation threw.
    return guarded(operation);
}

void TFeatureForm::stopBindings() {
    for (auto& binding : bindings_) {
        // Each walk is given up to kDestroyWaitMs to stop, and then the request is marked dead.
        binding->stopWalk(NvSNMPRequest::kDestroyWaitMs);
        binding->request.alive = false;
    }
}

void TFeatureForm::closeEvent(QCloseEvent* event) {
    // Both closing and done stop the bindings, so every way of leaving the dialog ends the reads.
    stopBindings();
    QDialog::closeEvent(event);
}

void TFeatureForm::done(int result) {
    stopBindings();
    QDialog::done(result);
}

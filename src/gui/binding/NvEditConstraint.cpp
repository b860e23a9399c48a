#include "gui/binding/NvEditConstraint.h"

#include "core/NvErrors.h"
#include "gui/platform/Platform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// QLineEdit's own default: no limit worth the name.
constexpr int kUnlimitedLength = 32767;

std::string textOf(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Puts a cleaned text back with the cursor where the removed character was.
void putBack(QLineEdit* edit, const std::string& text, std::size_t position) {
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(static_cast<int>(position));
}

// The most characters the operator may type into an edit of the format.
int typingLimit(const NvFieldFormat& format) {
    // For a number list "l" counts numbers, not characters.
    const bool capsCharacters = format.maxLength > 0 && format.conversion != 'n';
    return capsCharacters ? format.maxLength : kUnlimitedLength;
}

} // namespace

NvEditConstraint::NvEditConstraint(QWidget* owner, bool keepLastValid)
    : owner_(owner), keepLastValid_(keepLastValid) {}

NvEditConstraint::~NvEditConstraint() {
    // Handlers that call into this object must not outlive it.
    while (!fields_.empty())
        detach(fields_.back()->edit);
}

void NvEditConstraint::attach(std::string_view format, QLineEdit* edit) {
    attachParsed(parseFieldFormat(format), edit);
}

void NvEditConstraint::attachAll(std::string_view format, const std::vector<QLineEdit*>& edits) {
    const std::vector<NvFieldFormat> formats = parseFieldFormats(format);
    const std::size_t count = std::min(formats.size(), edits.size());
    for (std::size_t i = 0; i < count; ++i)
        attachParsed(formats[i], edits[i]);
}

void NvEditConstraint::attachParsed(const NvFieldFormat& format, QLineEdit* edit) {
    if (!edit)
        return;
    detach(edit); // a second attach replaces the first
    auto field = std::make_unique<Field>();
    field->edit = edit;
    field->record.format = format;
    if (format.width > 0)
        edit->setFixedWidth(format.width);
    edit->setMaxLength(typingLimit(format));
    field->previousOnChange = controlHandler(edit, NvControlEvent::Change);
    field->previousOnExit = controlHandler(edit, NvControlEvent::Exit);
    setControlHandler(edit, NvControlEvent::Change, [this](QWidget* w) { onChange(w); });
    setControlHandler(edit, NvControlEvent::Exit, [this](QWidget* w) { onExit(w); });
    fields_.push_back(std::move(field));
}

void NvEditConstraint::detach(QLineEdit* edit) {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [&](const auto& f) { return f->edit == edit; });
    if (it == fields_.end())
        return;
    if (edit) {
        setControlHandler(edit, NvControlEvent::Change, (*it)->previousOnChange);
        setControlHandler(edit, NvControlEvent::Exit, (*it)->previousOnExit);
    }
    fields_.erase(it);
}

const NvFieldRecord* NvEditConstraint::record(const QLineEdit* edit) const {
    for (const auto& f : fields_)
        if (f->edit == edit)
            return &f->record;
    return nullptr;
}

void NvEditConstraint::showText(QLineEdit* edit, const QString& text) {
    const NvFieldRecord* r = record(edit);
    const int limit = r ? typingLimit(r->format) : edit->maxLength();
    // setText cuts what is longer than the edit's limit.
    if (text.size() > edit->maxLength())
        edit->setMaxLength(static_cast<int>(text.size()));
    edit->setText(text);
    if (text.size() <= limit)
        edit->setMaxLength(limit);
}

void NvEditConstraint::checkEdited(const QLineEdit* edit) const {
    const NvFieldRecord* r = record(edit);
    if (!r || !edit->isModified())
        return;
    const NvExitVerdict verdict = checkExit(r->format, textOf(edit));
    if (verdict.action == NvExitAction::Fail)
        throw NvException(verdict.message, verdict.code);
}

NvEditConstraint::Field* NvEditConstraint::find(const QWidget* edit) {
    for (const auto& f : fields_)
        if (f->edit == edit)
            return f.get();
    return nullptr;
}

void NvEditConstraint::onChange(QWidget* sender) {
    Field* field = find(sender);
    if (!field)
        return;
    QLineEdit* edit = field->edit;
    const NvTypingVerdict verdict = filterTyping(field->record.format, textOf(edit));
    switch (verdict.action) {
    case NvTypingAction::Ignore:
        return;
    case NvTypingAction::RemoveExitCharacter:
        putBack(edit, verdict.text, verdict.position);
        if (changedByOperator(edit))
            moveFocusOn(edit);
        return;
    case NvTypingAction::RemoveRefused:
        putBack(edit, verdict.text, verdict.position);
        platform().beep();
        return;
    case NvTypingAction::Accept:
        break;
    }
    const NvHandler own = field->previousOnChange;
    if (own) {
        own(edit);
        if (controlTag(edit) == -1)
            return;
    }
    if (verdict.moveFocus && changedByOperator(edit))
        moveFocusOn(edit);
}

void NvEditConstraint::onExit(QWidget* sender) {
    Field* field = find(sender);
    if (!field)
        return;
    QPointer<QLineEdit> edit = field->edit;
    const std::string text = textOf(edit);
    const NvExitVerdict verdict = checkExit(field->record.format, text);
    switch (verdict.action) {
    case NvExitAction::Skip:
        return;
    case NvExitAction::Pass:
        if (const NvHandler own = field->previousOnExit) {
            own(edit);
            field = find(edit); // the handler may have detached the edit
            if (!field || !edit)
                return;
            if (controlTag(edit) == -1) {
                edit->setText(QString::fromStdString(field->record.lastValid));
                return;
            }
        }
        if (keepLastValid_)
            field->record.lastValid = text;
        return;
    case NvExitAction::Fail: {
        const std::string lastValid = field->record.lastValid;
        platform().message(owner_ ? owner_.data() : edit->window(),
                           QString::fromStdString(verdict.message));
        if (!edit)
            return;
        edit->setText(QString::fromStdString(lastValid));
        takeFocusBack(edit);
        return;
    }
    }
}

void NvEditConstraint::moveFocusOn(QLineEdit* edit) {
    // Only the operator's typing moves on: a text the program puts in (a
    // value shown, a field set back after a failed check) leaves the focus.
    // Posted like the dialog message behind the Tab key, so the change that
    // asked for it completes first.
    QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

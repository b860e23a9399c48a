// Edit constraints: a field format attached to each edit, a typing filter on
// every change of its text and an exit check when it loses focus, with a
// message box in the operator's words when the value is wrong.
#pragma once

#include "core/NvFieldFormat.h"
#include "gui/binding/NvControlEvents.h"

#include <QPointer>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QString;
class QWidget;

class NvEditConstraint {
public:
    // `owner` parents the message boxes; with keepLastValid a value that passes
    // the exit check becomes the text the field goes back to after a failure.
    NvEditConstraint(QWidget* owner, bool keepLastValid);
    // Gives every edit its own handlers back.
    ~NvEditConstraint();
    NvEditConstraint(const NvEditConstraint&) = delete;
    NvEditConstraint& operator=(const NvEditConstraint&) = delete;

    // Parses format and constrains the edit (maximum length, width from "w").
    // A bad format raises -2 and leaves the edit as it was.
    void attach(std::string_view format, QLineEdit* edit);
    // One format text for several edits, one conversion each, in order. All
    // pieces are parsed first: a bad one raises -2 and attaches nothing.
    void attachAll(std::string_view format, const std::vector<QLineEdit*>& edits);
    // Gives the edit its own change and exit handlers back; nothing happens
    // for an edit without a record.
    void detach(QLineEdit* edit);
    void setOwner(QWidget* owner) { owner_ = owner; }
    QWidget* owner() const { return owner_; }

    // The record of an attached edit; nullptr for any other.
    const NvFieldRecord* record(const QLineEdit* edit) const;

    // A text the program shows in an edit goes in whole, also past the
    // format's length: the limit is for typing, and a longer value read from
    // the device stays as it is until the operator edits it.
    void showText(QLineEdit* edit, const QString& text);
    // The exit check of a text the operator edited, before it is written:
    // raises the format's message and code when it fails. A text the program
    // put in is not checked.
    void checkEdited(const QLineEdit* edit) const;

private:
    struct Field {
        QPointer<QLineEdit> edit;
        NvFieldRecord record;
        NvHandler previousOnChange;
        NvHandler previousOnExit;
    };

    Field* find(const QWidget* edit);
    void attachParsed(const NvFieldFormat& format, QLineEdit* edit);
    void onChange(QWidget* sender);
    void onExit(QWidget* sender);
    void moveFocusOn(QLineEdit* edit);

    QPointer<QWidget> owner_;
    bool keepLastValid_;
    std::vector<std::unique_ptr<Field>> fields_;
};

// Test support for windows: a platform that records what the program asks
// of the operating system and answers from a script.
#pragma once

#include "gui/platform/Platform.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& s : list)
        *os << " \"" << s.toStdString() << '"';
    *os << " }";
}

namespace kxtest {

// Installs itself as the platform while it lives.
class RecordingPlatform : public Platform {
public:
    RecordingPlatform();
    ~RecordingPlatform() override;
    RecordingPlatform(const RecordingPlatform&) = delete;
    RecordingPlatform& operator=(const RecordingPlatform&) = delete;

    // The registry's content, in the registry file's INI form.
    void setRegistry(const QString& iniText) { registry = IniRegistry::fromText(iniText); }

    struct Started {
        QString program;
        QStringList arguments;
    };

    QStringList messages;      // plain message boxes, in order
    QStringList confirmations; // questions asked
    QStringList errors;        // error boxes
    QList<Started> started;    // programs started
    QStringList helpOpened;    // help files asked for
    QStringList saveAsked;     // save dialogs: their suggested file names
    int beeps = 0;

    // Answers to confirmations, first one first; `confirmDefault` after.
    QList<bool> confirmAnswers;
    bool confirmDefault = true;
    // Yes/No questions: asked in `confirmations` too, answered from
    // `replies`, first one first, then by Esc (the caller's safe answer).
    enum class Reply { Yes, No, Escape };
    QList<Reply> replies;
    bool startResult = true;
    bool helpResult = true;
    // Answers to help files asked for, first one first; `helpResult` after.
    QList<bool> helpAnswers;
    // The save dialogs' answer: nullopt as if cancelled.
    std::optional<QString> saveAnswer;
    QStringList openAsked; // open dialogs: their captions
    // The open dialogs' answer: nullopt as if cancelled.
    std::optional<QString> openAnswer;
    IniRegistry registry;

    bool registryKeyExists(const QString& key) override;
    std::optional<QString> registryValue(const QString& key, const QString& name) override;
    void message(QWidget* parent, const QString& text) override;
    bool confirm(QWidget* parent, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& text, bool safeAnswer) override;
    void errorBox(QWidget* parent, const QString& text) override;
    void beep() override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openHelp(const QString& helpFile) override;
    std::optional<QString> saveFileName(QWidget* parent, const QString& caption,
                                        const QString& suggested, const QString& filter) override;
    std::optional<QString> openFileName(QWidget* parent, const QString& caption,
                                        const QString& filter) override;

    // The secret store: its entries by key, their labels, and how it answers:
    // `secretStore` for every request (Done/NotFound as the entries say, or
    // Refused/Unavailable for all). Answers come at once unless
    // `holdSecretAnswers` is set; then answerSecrets() gives them.
    QMap<QString, QString> secrets;
    QMap<QString, QString> secretLabels;
    enum class Store { Open, Locked, Absent };
    Store secretStore = Store::Open;
    bool holdSecretAnswers = false;
    QStringList secretsRead;    // keys asked for, in order
    QStringList secretsDeleted; // keys asked to be deleted, in order
    // Gives the held answers, as the store is now; the number given.
    int answerSecrets();
    void readSecret(const SecretItem& item, QObject* receiver, SecretAnswer answer) override;
    void writeSecret(const SecretItem& item, const QString& secret, QObject* receiver,
                     SecretAnswer answer) override;
    void deleteSecret(const SecretItem& item, QObject* receiver, SecretAnswer answer) override;

private:
    struct HeldAnswer {
        QPointer<QObject> receiver;
        std::function<void()> give;
    };
    QList<HeldAnswer> held_;
    void answer(QObject* receiver, std::function<void()> give);
    SecretStatus storeStatus() const;
};

} // namespace kxtest

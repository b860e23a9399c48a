/*
 * Implements the platform for tests: each call appends what was asked to a public list and returns
 * a scripted answer, taking queued answers first and then a fixed default. The constructor
 * installs the object with setPlatform and the destructor removes it. Secret-store requests go
 * through answer(), which runs them at once or holds them until answerSecrets(). A gtest global
 * environment creates one KxApplication for the whole test executable.
 */
#include "RecordingPlatform.h"

#include "app/Application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace kxtest {

RecordingPlatform::RecordingPlatform() {
    setPlatform(this);
}
RecordingPlatform::~RecordingPlatform() {
    setPlatform(nullptr);
}

bool RecordingPlatform::registryKeyExists(const QString& key) {
    return registry.keyExists(key);
}

std::optional<QString> RecordingPlatform::registryValue(const QString& key, const QString& name) {
    return registry.value(key, name);
}

void RecordingPlatform::message(QWidget*, const QString& text) {
    messages << text;
}

bool RecordingPlatform::confirm(QWidget*, const QString& text) {
    confirmations << text;
    // Queued answers are used front first, one per call; e.g. confirmAnswers {false} with
    // confirmDefault true answers false, then true from then on.
    return confirmAnswers.isEmpty() ? confirmDefault : confirmAnswers.takeFirst();
}

bool RecordingPlatform::askYesNo(QWidget*, const QString& text, bool safeAnswer) {
    confirmations << text;
    // An empty queue counts as Escape, which returns the caller's safeAnswer; Yes gives true and
    // No gives false.
    const Reply reply = replies.isEmpty() ? Reply::Escape : replies.takeFirst();
    return reply == Reply::Escape ? safeAnswer : reply == Reply::Yes;
}

void RecordingPlatform::errorBox(QWidget*, const QString& text) {
    errors << text;
}

void RecordingPlatform::beep() {
    ++beeps;
}

bool RecordingPlatform::startDetached(const QString& program, const QStringList& arguments) {
    started.append({program, arguments});
    return startResult;
}

bool RecordingPlatform::openHelp(const QString& helpFile) {
    helpOpened << helpFile;
    // Like confirm: the helpAnswers queue first, then helpResult.
    return helpAnswers.isEmpty() ? helpResult : helpAnswers.takeFirst();
}

std::optional<QString> RecordingPlatform::saveFileName(QWidget*, const QString&,
                                                       const QString& suggested, const QString&) {
    saveAsked << suggested;
    // There is no queue here: every save dialog gets the same saveAnswer.
    return saveAnswer;
}

std::optional<QString> RecordingPlatform::openFileName(QWidget*, const QString& caption,
                                                       const QString&) {
    openAsked << caption;
    return openAnswer;
}

Platform::SecretStatus RecordingPlatform::storeStatus() const {
    // Locked maps to Refused, Absent to Unavailable and Open to Done; the return after the switch
    // also covers out-of-range values.
    switch (secretStore) {
    case Store::Locked:
        return SecretStatus::Refused;
    case Store::Absent:
        return SecretStatus::Unavailable;
    case Store::Open:
        break;
    }
    return SecretStatus::Done;
}

void RecordingPlatform::answer(QObject* receiver, std::function<void()> give) {
    // A held answer keeps its receiver in a QPointer, so a receiver destroyed before
    // answerSecrets() can be detected.
    if (holdSecretAnswers)
        held_.append({receiver, std::move(give)});
    else
        give();
}

int RecordingPlatform::answerSecrets() {
    // held_ is emptied before any answer runs, so requests made from inside an answer wait for the
    // next call instead of changing this loop.
    const QList<HeldAnswer> held = std::exchange(held_, {});
    int given = 0;
    for (const HeldAnswer& h : held)
        if (h.receiver) {
            h.give();
            ++given;
        }
    return given;
}

void RecordingPlatform::readSecret(const SecretItem& item, QObject* receiver, SecretAnswer answer) {
    secretsRead << item.key;
    // The key is recorded at once, but the store's status is read only when the answer is given,
    // so a held read sees the store as it is when answerSecrets() runs.
    this->answer(receiver, [this, item, answer] {
        SecretStatus status = storeStatus();
        // With the store open, a missing key gives NotFound; only Done passes a value, and every
        // other status passes an empty string.
        if (status == SecretStatus::Done && !secrets.contains(item.key))
            status = SecretStatus::NotFound;
        answer(status, status == SecretStatus::Done ? secrets.value(item.key) : QString());
    });
}

void RecordingPlatform::writeSecret(const SecretItem& item, const QString& secret,
                                    QObject* receiver, SecretAnswer answer) {
    // Entries change only when the store answers Done; the callback may be empty, so it is checked
    // before the call.
    this->answer(receiver, [this, item, secret, answer] {
        const SecretStatus status = storeStatus();
        if (status == SecretStatus::Done) {
            secrets.insert(item.key, secret);
            secretLabels.insert(item.key, item.label);
        }
        if (answer)
            answer(status, QString());
    });
}

void RecordingPlatform::deleteSecret(const SecretItem& item, QObject* receiver,
                                     SecretAnswer answer) {
    this->answer(receiver, [this, item, answer] {
        SecretStatus status = storeStatus();
        if (status == SecretStatus::Done) {
            // The key is recorded even when absent; a remove() that finds nothing turns the status
            // into NotFound.
            secretsDeleted << item.key;
            secretLabels.remove(item.key);
            if (!secrets.remove(item.key))
                status = SecretStatus::NotFound;
        }
        if (answer)
            answer(status, QString());
    });
}

namespace {

// One application object for every window test of the executable, made the
// way the program makes it.
class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The program's own files (the engine boots counter) go to a folder
        // of this run, never into the user's home.
        stateHome_ = std::make_unique<QTemporaryDir>();
        // Set before the application is built, so its state files go to the temporary folder.
        qputenv("XDG_STATE_HOME", stateHome_->path().toLocal8Bit());
        // Static because the application object uses argc and argv for as long as it exists.
        static int argc = 1;
        static char name[] = "kx-window-tests";
        static char* argv[] = {name, nullptr};
        app_ = new KxApplication(argc, argv);
    }
    void TearDown() override {
        // The application is deleted before its state folder is removed.
        delete app_;
        app_ = nullptr;
        stateHome_.reset();
    }

private:
    KxApplication* app_ = nullptr;
    std::unique_ptr<QTemporaryDir> stateHome_;
};

// Registering during static initialisation lets gtest run SetUp before the first test and TearDown
// after the last; gtest owns the environment.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace

} // namespace kxtest

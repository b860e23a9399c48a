#include "RecordingPlatform.h"

#include "app/Application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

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
    return confirmAnswers.isEmpty() ? confirmDefault : confirmAnswers.takeFirst();
}

bool RecordingPlatform::askYesNo(QWidget*, const QString& text, bool safeAnswer) {
    confirmations << text;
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
    return helpAnswers.isEmpty() ? helpResult : helpAnswers.takeFirst();
}

std::optional<QString> RecordingPlatform::saveFileName(QWidget*, const QString&,
                                                       const QString& suggested, const QString&) {
    saveAsked << suggested;
    return saveAnswer;
}

std::optional<QString> RecordingPlatform::openFileName(QWidget*, const QString& caption,
                                                       const QString&) {
    openAsked << caption;
    return openAnswer;
}

Platform::SecretStatus RecordingPlatform::readSecret(const QString& key, QString* secret) {
    if (!secretStoreAvailable)
        return SecretStatus::Unavailable;
    if (!secrets.contains(key))
        return SecretStatus::NotFound;
    *secret = secrets.value(key);
    return SecretStatus::Done;
}

Platform::SecretStatus RecordingPlatform::writeSecret(const QString& key, const QString& secret) {
    if (!secretStoreAvailable)
        return SecretStatus::Unavailable;
    secrets.insert(key, secret);
    return SecretStatus::Done;
}

Platform::SecretStatus RecordingPlatform::deleteSecret(const QString& key) {
    if (!secretStoreAvailable)
        return SecretStatus::Unavailable;
    secretsDeleted << key;
    return secrets.remove(key) ? SecretStatus::Done : SecretStatus::NotFound;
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
        qputenv("XDG_STATE_HOME", stateHome_->path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "kx-window-tests";
        static char* argv[] = {name, nullptr};
        app_ = new KxApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
        stateHome_.reset();
    }

private:
    KxApplication* app_ = nullptr;
    std::unique_ptr<QTemporaryDir> stateHome_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace

} // namespace kxtest

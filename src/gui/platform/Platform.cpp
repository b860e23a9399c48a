/*
 * Implements the desktop Platform that platform() returns until setPlatform installs another:
 * modal message boxes sharing one title, detached programs, help files, file dialogs, read-only
 * machine registry lookups and the desktop secret store. Registry reads go to HKEY_LOCAL_MACHINE
 * through QSettings on Windows and otherwise to IniRegistry::machine(), which wraps the core's
 * NvRegistryFile. Each secret read, write or delete builds a QKeychain job named by the item's
 * label and keyed by its key, and runSecretJob turns the finished job's error into a SecretStatus
 * for the caller's answer. writeChosenFile replaces the target only when the whole text has been
 * written.
 */
#include "gui/platform/Platform.h"

#include "core/NvIni.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <qt6keychain/keychain.h>

#include <cstdio>

#ifdef Q_OS_WIN
#include <QSettings>
#endif
#ifdef KX_SECRET_SERVICE_DBUS
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#endif

namespace {

#ifdef Q_OS_WIN
// Asks NvRegistryFile for the section name of a key, so the QSettings path under
// HKEY_LOCAL_MACHINE is spelt the way the INI file's section would be.
std::string sectionName(const QString& key) {
    return NvRegistryFile::sectionOf(key.toStdString());
}
#endif

#ifdef KX_SECRET_SERVICE_DBUS
// Whether the Secret Service's default collection is locked. The library
// reports a dismissed unlock prompt as a missing entry; this tells the two
// apart. False when there is no such service or property.
bool defaultCollectionLocked() {
    // Reads the Locked property through the standard D-Bus Properties interface, on the alias of
    // the default collection on the session bus.
    QDBusInterface properties(QStringLiteral("org.freedesktop.secrets"),
                              QStringLiteral("/org/freedesktop/secrets/aliases/default"),
                              QStringLiteral("org.freedesktop.DBus.Properties"),
                              QDBusConnection::sessionBus());
    // No Secret Service or no default alias on the session bus: nothing can be locked, so an
    // EntryNotFound stays NotFound.
    if (!properties.isValid())
        return false;
    const QDBusReply<QDBusVariant> reply =
        properties.call(QStringLiteral("Get"), QStringLiteral("org.freedesktop.Secret.Collection"),
                        QStringLiteral("Locked"));
    // A failed Get call counts as unlocked.
    return reply.isValid() && reply.value().variant().toBool();
}
#else
// Without the D-Bus build option a missing entry is always reported as NotFound, never as Refused.
bool defaultCollectionLocked() {
    return false;
}
#endif

// Starts a store job and hands its outcome to `answer`, unless `receiver`
// is gone by then. No time limit: a locked store waits for the user to
// answer its unlock prompt, and the caller goes on meanwhile.
void runSecretJob(QKeychain::Job* job, QObject* receiver, Platform::SecretAnswer answer) {
    // Never the library's plain-text fallback file.
    job->setInsecureFallback(false);
    // The job frees itself once it has finished; nothing here keeps the pointer after start().
    job->setAutoDelete(true);
    // With `receiver` as the connection's context the lambda runs on the receiver's thread and is
    // dropped if the receiver is destroyed first; `answer` is moved in, so the caller's copy is
    // not needed after this call.
    QObject::connect(job, &QKeychain::Job::finished, receiver,
                     [answer = std::move(answer)](QKeychain::Job* done) {
                         using S = Platform::SecretStatus;
                         // Every error not named in the switch stays Unavailable.
                         S status = S::Unavailable;
                         switch (done->error()) {
                         case QKeychain::NoError:
                             status = S::Done;
                             break;
                         case QKeychain::EntryNotFound:
                             // A locked default collection means the unlock prompt was dismissed,
                             // so the missing entry is reported as Refused rather than NotFound.
                             status = defaultCollectionLocked() ? S::Refused : S::NotFound;
                             break;
                         case QKeychain::AccessDenied:
                         case QKeychain::AccessDeniedByUser:
                         // A delete the store would not carry out counts as a refusal, not as a
                         // missing store.
                         case QKeychain::CouldNotDeleteEntry:
                             status = S::Refused;
                             break;
                         default:
                             break;
                         }
                         QString secret;
                         // Only a successful read carries a secret; writes, deletes and every
                         // failure hand an empty QString to the answer.
                         if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done);
                             read && status == S::Done)
                             secret = read->textData();
                         // A null answer still lets the job run; its outcome is just dropped.
                         if (answer)
                             answer(status, secret);
                     });
    job->start();
}

// One title shared by all of the desktop platform's boxes, created on first use so it exists
// whenever a box or setMessageBoxTitle reaches it.
QString& boxTitle() {
    static QString title;
    return title;
}

class DesktopPlatform : public Platform {
public:
    // On Windows a key counts as present only when it has at least one value or subkey; elsewhere
    // the INI registry's section decides.
    bool registryKeyExists(const QString& key) override {
#ifdef Q_OS_WIN
        QSettings s("HKEY_LOCAL_MACHINE\\" + QString::fromStdString(sectionName(key)),
                    QSettings::NativeFormat);
        return !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
#else
        return IniRegistry::machine().keyExists(key);
#endif
    }
    // nullopt when the named value is absent; a present value comes back through
    // QVariant::toString.
    std::optional<QString> registryValue(const QString& key, const QString& name) override {
#ifdef Q_OS_WIN
        QSettings s("HKEY_LOCAL_MACHINE\\" + QString::fromStdString(sectionName(key)),
                    QSettings::NativeFormat);
        if (!s.contains(name))
            return std::nullopt;
        return s.value(name).toString();
#else
        return IniRegistry::machine().value(key, name);
#endif
    }
    void message(QWidget* parent, const QString& text) override {
        // Modal: exec() blocks until the box is closed.
        QMessageBox box(QMessageBox::NoIcon, boxTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    bool confirm(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Question, boxTitle(), text,
                        QMessageBox::Ok | QMessageBox::Cancel, parent);
        return box.exec() == QMessageBox::Ok;
    }
    bool askYesNo(QWidget* parent, const QString& text, bool safeAnswer) override {
        QMessageBox box(QMessageBox::Question, boxTitle(), text, QMessageBox::Yes | QMessageBox::No,
                        parent);
        // Left to itself the box takes No for Esc and close.
        const QMessageBox::StandardButton safe = safeAnswer ? QMessageBox::Yes : QMessageBox::No;
        // Making the safe button both escape and default button lets Esc, closing the box and
        // Enter all give `safeAnswer`; with safeAnswer false, pressing Enter answers No.
        box.setEscapeButton(safe);
        box.setDefaultButton(safe);
        return box.exec() == QMessageBox::Yes;
    }
    void errorBox(QWidget* parent, const QString& text) override {
        // Also on the error stream, for runs without anyone at the screen.
        std::fprintf(stderr, "crestline: %s\n", qPrintable(text));
        // The box comes after the stderr line, so the text is logged even if the box is never
        // answered.
        QMessageBox box(QMessageBox::Critical, boxTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    void beep() override {
        QApplication::beep();
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        // An empty program name fails at once instead of being handed to QProcess.
        if (program.isEmpty())
            return false;
        return QProcess::startDetached(program, arguments);
    }
    bool openHelp(const QString& helpFile) override {
        // A missing help file returns false before any desktop handler is asked, so the caller can
        // report it.
        if (!QFile::exists(helpFile))
            return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
    }
    std::optional<QString> saveFileName(QWidget* parent, const QString& caption,
                                        const QString& suggested, const QString& filter) override {
        // A bare name starts in the operator's documents folder, not in the
        // working folder the desktop happened to start the program in.
        QString start = suggested;
        // A relative name such as "report.csv" is placed in the documents folder; an absolute path
        // is offered as given.
        if (QFileInfo(suggested).isRelative()) {
            QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            // Falls back to the home folder when no documents folder is reported or it does not
            // exist.
            if (folder.isEmpty() || !QDir(folder).exists())
                folder = QDir::homePath();
            start = QDir(folder).filePath(suggested);
        }
        QFileDialog dialog(parent, caption, start, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension still gets the filter's.
        const QLatin1String wildcard("*.");
        // The default suffix is the text after the first "*." up to the next ")": for "CSV files
        // (*.csv)" that is "csv"; a filter without "*." sets none.
        const qsizetype at = filter.indexOf(wildcard);
        if (at >= 0)
            dialog.setDefaultSuffix(
                filter.mid(at + wildcard.size()).section(QLatin1Char(')'), 0, 0));
        // Cancelling, or accepting with no selection, gives nullopt; otherwise the first selected
        // file is returned.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
    std::optional<QString> openFileName(QWidget* parent, const QString& caption,
                                        const QString& filter) override {
        // There is no suggested name here, so the dialog always starts in the documents folder, or
        // the home folder when that is missing.
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QDir(folder).exists())
            folder = QDir::homePath();
        QFileDialog dialog(parent, caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // ExistingFile makes the dialog accept only a file that already exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
    // The library labels an item by its service name, so each item has its
    // own: a person can tell them apart in a keyring manager.
    void readSecret(const SecretItem& item, QObject* receiver, SecretAnswer answer) override {
        // Created on the heap because the job outlives this call; it deletes itself after
        // finishing.
        auto* job = new QKeychain::ReadPasswordJob(item.label);
        job->setKey(item.key);
        runSecretJob(job, receiver, std::move(answer));
    }
    void writeSecret(const SecretItem& item, const QString& secret, QObject* receiver,
                     SecretAnswer answer) override {
        auto* job = new QKeychain::WritePasswordJob(item.label);
        job->setKey(item.key);
        // Stored as text data, which a later read returns through textData().
        job->setTextData(secret);
        runSecretJob(job, receiver, std::move(answer));
    }
    void deleteSecret(const SecretItem& item, QObject* receiver, SecretAnswer answer) override {
        auto* job = new QKeychain::DeletePasswordJob(item.label);
        job->setKey(item.key);
        runSecretJob(job, receiver, std::move(answer));
    }
};

// The built-in platform: the one in use at start and the one setPlatform(nullptr) restores.
DesktopPlatform desktopPlatform;
// Only a pointer is kept, so an installed replacement must stay alive while it is current.
Platform* current = &desktopPlatform;

} // namespace

Platform& platform() {
    return *current;
}

void setPlatform(Platform* replacement) {
    // nullptr puts back the desktop platform rather than leaving none.
    current = replacement ? replacement : &desktopPlatform;
}

void setMessageBoxTitle(const QString& title) {
    // Applies to boxes opened after the call, because each box reads the title when it is built.
    boxTitle() = title;
}

IniRegistry IniRegistry::fromFile(const QString& fileName) {
    IniRegistry r;
    // The name is converted with QFile::encodeName, the local file-name encoding, before the core
    // loads the file.
    r.file_ = NvRegistryFile::load(QFile::encodeName(fileName).toStdString());
    return r;
}

IniRegistry IniRegistry::machine() {
    IniRegistry r;
    // Built afresh on each call; the desktop platform's registry lookups ask for one every time
    // rather than keeping it.
    r.file_ = machineRegistry();
    return r;
}

IniRegistry IniRegistry::fromText(const QString& text) {
    IniRegistry r;
    // toStdString hands the core the text as UTF-8.
    r.file_ = NvRegistryFile::parse(text.toStdString());
    return r;
}

bool IniRegistry::keyExists(const QString& key) const {
    return file_.keyExists(key.toStdString());
}

std::optional<QString> IniRegistry::value(const QString& key, const QString& name) const {
    // Converts the core's optional std::string back to a QString, keeping nullopt for a missing
    // key or value.
    auto v = file_.value(key.toStdString(), name.toStdString());
    if (!v)
        return std::nullopt;
    return QString::fromStdString(*v);
}

QString registryFileName() {
    // The path comes from the core's registryFilePath().
    return QString::fromStdString(registryFilePath());
}

bool writeChosenFile(QWidget* window, const QString& fileName, const std::string& text) {
    // QSaveFile writes to a temporary file, and only commit() puts it in place of fileName.
    QSaveFile file(fileName);
    // Short-circuit order matters: a failed open skips the write and the commit, and a short write
    // (say 7 of 10 bytes) skips the commit, so the earlier file stays as it was.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(text.data(), static_cast<qint64>(text.size())) ==
                             static_cast<qint64>(text.size()) &&
                         file.commit();
    // Reported through the current platform, so a test platform records the failure instead of
    // showing a box.
    if (!written)
        platform().message(
            window, QStringLiteral("Cannot write \"%1\": %2").arg(fileName, file.errorString()));
    return written;
}

/*
 * The File menu's two snapshot commands. Saving reads the device through the progress dialog, asks
 * for a file name and writes the snapshot text. Comparing asks for a file, parses it, reads the
 * device, and shows compareSnapshots' result in the differences dialog. Every failure is told in a
 * message box and ends the command.
 */
#include "app/SnapshotFileCommands.h"

#include "app/SnapshotDifferencesForm.h"
#include "app/SnapshotReadForm.h"
#include "gui/platform/Platform.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#ifndef KX_PROGRAM_VERSION
// Used when the build defines no program version, so the program field still has a text.
#define KX_PROGRAM_VERSION "?"
#endif

namespace {

const QString kFilter = QStringLiteral("Snapshot files (*.snapshot)");

// The device read to the end, or nothing: stopped, or it did not answer
// (said in a message box).
std::optional<Snapshot> readDevice(QWidget* owner, const QString& caption,
                                   const QString& address) {
    SnapshotOptions options;
    options.device = address.toStdString();
    options.program = "crestline " KX_PROGRAM_VERSION;
    // Runs modally. Accepted only when the read ended without failure.
    TSnapshotReadForm form(owner, QStringLiteral("Reading the device\u2026"), std::move(options));
    form.setWindowTitle(caption + address);
    if (form.exec() == QDialog::Accepted)
        return form.snapshot();
    // A stopped read is rejected without failure and shows no message.
    if (form.failed())
        platform().message(owner, QString::fromStdString(form.failure().message));
    return std::nullopt;
}

std::optional<Snapshot> readFile(QWidget* owner, const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        platform().message(owner, QStringLiteral("Cannot read \"%1\": %2")
                                      .arg(fileName, file.errorString()));
        return std::nullopt;
    }
    try {
        // A format error tells the line it was found on and its text.
        return parseSnapshot(file.readAll().toStdString());
    } catch (const SnapshotFormatError& e) {
        platform().message(owner, QStringLiteral("\"%1\" is not a snapshot (line %2: %3)")
                                      .arg(fileName)
                                      .arg(e.line)
                                      .arg(QString::fromStdString(e.text)));
        return std::nullopt;
    }
}

// The address as a file name: no separators a file system refuses.
QString suggestedName(const QString& address) {
    QString name = address;
    for (QChar& c : name)
        if (c == QLatin1Char(':') || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            c = QLatin1Char('_');
    return (name.isEmpty() ? QStringLiteral("device") : name) + QStringLiteral(".snapshot");
}

} // namespace

void saveSnapshotCommand(QWidget* owner, const QString& address) {
    const std::optional<Snapshot> snapshot =
        readDevice(owner, QString::fromLatin1(kSaveSnapshotTitle), address);
    if (!snapshot)
        return;
    const std::optional<QString> fileName =
        platform().saveFileName(owner, QStringLiteral("Save Snapshot"), suggestedName(address),
                                kFilter);
    // No name, or an empty one, is taken as cancelled.
    if (!fileName || fileName->isEmpty())
        return;
    writeChosenFile(owner, *fileName, snapshotText(*snapshot));
}

void compareWithSnapshotCommand(QWidget* owner, const QString& address) {
    const std::optional<QString> fileName = platform().openFileName(
        owner, QStringLiteral("Compare with Snapshot"),
        kFilter + QStringLiteral(";;All files (*)"));
    if (!fileName || fileName->isEmpty())
        return;
    // The file is checked before the device is read, so a bad file costs no device read.
    const std::optional<Snapshot> before = readFile(owner, *fileName);
    if (!before)
        return;
    const std::optional<Snapshot> now =
        readDevice(owner, QString::fromLatin1(kCompareSnapshotTitle), address);
    if (!now)
        return;
    // Only the file's name, without its folder, is shown in the summary.
    TSnapshotDifferencesForm form(owner, QFileInfo(*fileName).fileName(),
                                  compareSnapshots(*before, *now));
    form.setWindowTitle(QString::fromLatin1(kSnapshotDifferencesTitle) + address);
    form.exec();
}

/*
 * Provides a desktop Platform whose non-Windows registry lookups read an INI file named by
 * CRESTLINE_REGISTRY, or a fixed default path, anew on every query. IniRegistry keeps the file's
 * text with leading backslashes stripped from section headers, and each lookup parses it with
 * NvIniDocument and maps the key through sectionName. "\SOFTWARE\X", "/SOFTWARE/X" and a header
 * "[\SOFTWARE\X]" therefore all meet at section "SOFTWARE\X". Message boxes share one title set
 * through setMessageBoxTitle.
 */
#include "platform/Platform.h"

#include "snmp/NvIni.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include <cstdio>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace {

// Turns forward slashes into backslashes and drops every leading backslash: "/SOFTWARE/X" and
// "\\SOFTWARE\X" both give "SOFTWARE\X".
std::string sectionName(const QString& key) {
    QString k = key;
    k.replace('/', '\\');
    while (k.startsWith('\\'))
        k.remove(0, 1);
    return k.toStdString();
}

// Section headers may name a key with its leading "\" as well.
std::string withPlainSections(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        // Only the trimmed copy is tested; a header line is rebuilt from it, so "  [\SOFTWARE\X]"
        // becomes "[SOFTWARE\X]", while other lines stay as they were.
        QByteArray t = line.trimmed();
        if (t.startsWith('[')) {
            int i = 1;
            while (i < t.size() && t[i] == '\\')
                ++i;
            line = "[" + t.mid(i);
        }
    }
    return lines.join('\n').toStdString();
}

QString& boxTitle() {
    static QString title;
    return title;
}

class DesktopPlatform : public Platform {
public:
    bool registryKeyExists(const QString& key) override {
#ifdef Q_OS_WIN
        QSettings s("HKEY_LOCAL_MACHINE\\" + QString::fromStdString(sectionName(key)),
                    QSettings::NativeFormat);
        return !s.childKeys().isEmpty() || !s.childGroups().isEmpty();
#else
        // The file is read and parsed again on each call, so a change to it shows at the next
        // lookup.
        return IniRegistry::fromFile(registryFileName()).keyExists(key);
#endif
    }
    std::optional<QString> registryValue(const QString& key, const QString& name) override {
#ifdef Q_OS_WIN
        QSettings s("HKEY_LOCAL_MACHINE\\" + QString::fromStdString(sectionName(key)),
                    QSettings::NativeFormat);
        if (!s.contains(name))
            return std::nullopt;
        return s.value(name).toString();
#else
        return IniRegistry::fromFile(registryFileName()).value(key, name);
#endif
    }
    void message(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, boxTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    bool confirm(QWidget* parent, const QString& text) override {
        QMessageBox box(QMessageBox::Question, boxTitle(), text,
                        QMessageBox::Ok | QMessageBox::Cancel, parent);
        return box.exec() == QMessageBox::Ok;
    }
    void errorBox(QWidget* parent, const QString& text) override {
        // Also on the error stream, for runs without anyone at the screen.
        std::fprintf(stderr, "crestline: %s\n", qPrintable(text));
        QMessageBox box(QMessageBox::Critical, boxTitle(), text, QMessageBox::Ok, parent);
        box.exec();
    }
    void beep() override {
        QApplication::beep();
    }
    bool startDetached(const QString& program, const QStringList& arguments) override {
        if (program.isEmpty())
            return false;
        return QProcess::startDetached(program, arguments);
    }
    bool openHelp(const QString& helpFile) override {
        if (!QFile::exists(helpFile))
            return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
    }
};

DesktopPlatform desktopPlatform;
Platform* current = &desktopPlatform;

} // namespace

Platform& platform() {
    return *current;
}

void setPlatform(Platform* replacement) {
    current = replacement ? replacement : &desktopPlatform;
}

void setMessageBoxTitle(const QString& title) {
    boxTitle() = title;
}

IniRegistry IniRegistry::fromFile(const QString& fileName) {
    QFile f(fileName);
    IniRegistry r;
    // A file that cannot be opened leaves the text empty instead of failing.
    if (f.open(QIODevice::ReadOnly))
        r.text_ = withPlainSections(f.readAll());
    return r;
}

IniRegistry IniRegistry::fromText(const QString& text) {
    IniRegistry r;
    // Taken as UTF-8, the same bytes a file would hold.
    r.text_ = withPlainSections(text.toUtf8());
    return r;
}

bool IniRegistry::keyExists(const QString& key) const {
    // The stored text is parsed again on each lookup; nothing parsed is kept.
    return NvIniDocument::parse(text_).hasSection(sectionName(key));
}

std::optional<QString> IniRegistry::value(const QString& key, const QString& name) const {
    auto v = NvIniDocument::parse(text_).value(sectionName(key), name.toStdString());
    if (!v)
        return std::nullopt;
    return QString::fromStdString(*v);
}

QString registryFileName() {
    // An empty CRESTLINE_REGISTRY counts as unset.
    QString env = qEnvironmentVariable("CRESTLINE_REGISTRY");
    return env.isEmpty() ? QStringLiteral("/etc/crestline/registry.ini") : env;
}

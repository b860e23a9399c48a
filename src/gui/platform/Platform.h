// The seams to the operating system. Everything the program asks of it goes
// through one Platform, so that tests can record messages, answer
// confirmations and see started programs without modal loops or processes.
#pragma once

#include "core/NvIni.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QObject;
class QWidget;

class Platform {
public:
    virtual ~Platform() = default;

    // HKEY_LOCAL_MACHINE, read only. Keys are written as "\SOFTWARE\...".
    virtual bool registryKeyExists(const QString& key) = 0;
    // nullopt when the key or the value is missing.
    virtual std::optional<QString> registryValue(const QString& key, const QString& name) = 0;

    // A plain message box with OK.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // OK/Cancel; true for OK. Esc and closing the box are Cancel.
    virtual bool confirm(QWidget* parent, const QString& text) = 0;
    // Yes/No; true for Yes. Esc, closing the box and Enter give `safeAnswer`,
    // the caller's answer that writes nothing: a box dismissed in passing
    // must not change the device.
    virtual bool askYesNo(QWidget* parent, const QString& text, bool safeAnswer) = 0;
    // The box that shows a failure that escaped to the application.
    virtual void errorBox(QWidget* parent, const QString& text) = 0;
    virtual void beep() = 0;

    // Starts a program without waiting and without a shell; false when it
    // could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // Opens a help file at its contents page; false when it could not be.
    virtual bool openHelp(const QString& helpFile) = 0;

    // Asks for the name of a file to save to (`suggested` first offered,
    // `filter` as "CSV files (*.csv)"); nullopt when the operator cancels.
    virtual std::optional<QString> saveFileName(QWidget* parent, const QString& caption,
                                                const QString& suggested,
                                                const QString& filter) = 0;
    // Asks for an existing file to open (`filter` as above); nullopt when
    // the operator cancels.
    virtual std::optional<QString> openFileName(QWidget* parent, const QString& caption,
                                                const QString& filter) = 0;
    // The desktop's secret store, one secret per item. The answer comes
    // later, on the user-interface thread (a locked store may first ask the
    // user to unlock it), and never after `receiver` is gone. Refused: the
    // store is there but locked, or the user or the store said no;
    // Unavailable: there is no store to ask.
    enum class SecretStatus { Done, NotFound, Refused, Unavailable };
    struct SecretItem {
        QString key;   // what the item is found by
        QString label; // what a person sees in a keyring manager
    };
    using SecretAnswer = std::function<void(SecretStatus status, const QString& secret)>;
    virtual void readSecret(const SecretItem& item, QObject* receiver, SecretAnswer answer) = 0;
    virtual void writeSecret(const SecretItem& item, const QString& secret, QObject* receiver,
                             SecretAnswer answer) = 0;
    virtual void deleteSecret(const SecretItem& item, QObject* receiver, SecretAnswer answer) = 0;
};

// Writes a file the operator named: aside first and renamed at the end, so
// that a failed write leaves no half file and an earlier file as it was. A
// failure is told in the platform's message box; true when written.
bool writeChosenFile(QWidget* window, const QString& fileName, const std::string& text);

// The platform in use: the desktop one unless a test installed another.
Platform& platform();
// nullptr restores the desktop platform. The caller keeps ownership.
void setPlatform(Platform* replacement);

// The title of the desktop platform's message boxes.
void setMessageBoxTitle(const QString& title);

// The registry as a read-only INI file (the core's NvRegistryFile): one
// section per key (its path without the leading "\"), one entry per value.
// Keys and values match without regard to case.
class IniRegistry {
public:
    static IniRegistry fromFile(const QString& fileName);
    // The registry file of this machine, or the installed layout's defaults.
    static IniRegistry machine();
    static IniRegistry fromText(const QString& text);
    bool keyExists(const QString& key) const;
    std::optional<QString> value(const QString& key, const QString& name) const;

private:
    NvRegistryFile file_;
};

// The registry file of this machine: $CRESTLINE_REGISTRY, else
// /etc/crestline/registry.ini.
QString registryFileName();

// The connect dialog (crestline --connect): the device, its SNMP version and
// credentials, the devices already known from their per-device files.
// Connect first asks the device once; when it answers, the dialog writes the
// device's file (never a secret), remembers the secrets the operator asked
// it to in the desktop's secret store, and gives the switches of the session
// to start in-process. Secrets belong to the device they were filled for.
#pragma once

#include "core/NvCommandLine.h"
#include "core/NvDeviceFile.h"
#include "gui/platform/Platform.h"

#include <QDialog>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// Which device and user a secret belongs to.
struct SecretOwner {
    QString address;
    int port = 0;
    int version = 0;
    QString user;
    bool operator==(const SecretOwner&) const = default;
};

// The kinds of secret the dialog keeps, in the order of its fields.
enum class SecretKind { ReadCommunity, WriteCommunity, AuthPassPhrase, PrivPassPhrase };

// The store item of a secret: keyed by address, port and (for pass phrases)
// user; labelled so that a person can tell the items apart.
Platform::SecretItem secretItem(const SecretOwner& owner, SecretKind kind);

class TConnectForm : public QDialog {
    Q_OBJECT
public:
    // `deviceFolder` holds the per-device files (empty: the working folder).
    explicit TConnectForm(const QString& deviceFolder, QWidget* parent = nullptr);
    ~TConnectForm() override;

    // Shows the dialog; the switches of the chosen session after Connect,
    // nullopt after Cancel (nothing written then).
    static std::optional<std::vector<NvSwitch>> ask(const QString& deviceFolder);

    // The switches Connect chose; empty before.
    const std::vector<NvSwitch>& switches() const { return switches_; }

    // Fills the fields from a known device's file and asks the store for the
    // secrets remembered for it.
    void fillFromDevice(const QString& address);

    void accept() override;

    QListWidget* DeviceList;
    QLineEdit* edAddress;
    QSpinBox* sePort;
    QComboBox* cbVersion;
    QLineEdit* edReadCommunity;
    QCheckBox* cbRememberRead;
    QLineEdit* edWriteCommunity;
    QCheckBox* cbRememberWrite;
    QGroupBox* gbSNMPv3;
    QLineEdit* edUser;
    QComboBox* cbSecurityLevel;
    QComboBox* cbAuthProtocol;
    QLineEdit* edAuthPassword;
    QCheckBox* cbRememberAuth;
    QComboBox* cbPrivProtocol;
    QLineEdit* edPrivPassword;
    QCheckBox* cbRememberPriv;
    QLineEdit* edContextName;
    QLineEdit* edContextEngineId;
    QLabel* lblSecretStore;
    QPushButton* btnForget;
    QLabel* lblStatus;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    struct SecretField {
        SecretKind kind;
        QLineEdit* edit;
        QCheckBox* remember;
        // Set while the field holds what the store or the file gave for
        // `filledFor`; cleared once the operator edits it.
        bool filled = false;
        bool fromStore = false;
    };
    SecretOwner owner() const;
    NvConnection connection() const;
    void updateEnabled();
    // The device or user changed: secrets filled for another owner go, the
    // store is asked for the new owner's.
    void ownerChanged();
    void lookUpSecrets();
    void secretAnswered(int generation, SecretField& field, Platform::SecretStatus status,
                        const QString& secret);
    void storeAnswered(Platform::SecretStatus status);
    void forgetSecrets();
    void storeSecrets(const SecretOwner& owner);
    void fill(SecretField& field, const QString& secret, bool fromStore);

    QString deviceFolder_;
    std::vector<NvSwitch> switches_;
    std::array<SecretField, 4> fields_;
    // The owner the secrets were last filled or looked up for.
    SecretOwner filledFor_;
    std::optional<SecretOwner> lookedUp_;
    // Answers of an earlier look-up are dropped.
    int lookUp_ = 0;
    int pending_ = 0;
    Platform::SecretStatus store_ = Platform::SecretStatus::Done;
    bool filling_ = false;
};

// The connect dialog (crestline --connect): the device, its SNMP version and
// credentials, the devices already known from their per-device files. OK
// writes the device's file (never a secret) and gives the switches that
// start the session it describes; secrets the operator asks to remember go
// to the desktop's secret store.
#pragma once

#include "core/NvDeviceFile.h"

#include <QDialog>
#include <QSet>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class TConnectForm : public QDialog {
    Q_OBJECT
public:
    // `deviceFolder` holds the per-device files (empty: the working folder).
    explicit TConnectForm(const QString& deviceFolder, QWidget* parent = nullptr);

    // Shows the dialog; the switches of the chosen session after OK, nullopt
    // after Cancel (nothing written then).
    static std::optional<QStringList> ask(const QString& deviceFolder);

    // The switches OK chose; empty before.
    const QStringList& switches() const { return switches_; }

    // Fills the fields from a known device's file and the secrets remembered
    // for it.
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
    QLabel* lblStatus;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    struct SecretField;
    QList<SecretField> secretFields() const;
    NvConnection connection() const;
    void updateEnabled();
    void fillSecrets();
    void storeSecrets();
    // Marks the store unavailable and says so, once.
    void storeUnavailable();

    QString deviceFolder_;
    QStringList switches_;
    bool storeAvailable_ = true;
    // The keys the store gave the fields at the last filling.
    QSet<QString> stored_;
};

#include "app/ConnectForm.h"

#include "core/NvCommandLine.h"
#include "gui/platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

struct Choice {
    const char* text;
    int value;
};

// Session numbering (version as the /v switch takes it).
constexpr Choice kVersions[] = {
    {"SNMPv1", snmpVersion::V1}, {"SNMPv2c", snmpVersion::V2c}, {"SNMPv3", snmpVersion::V3}};
constexpr Choice kLevels[] = {{"noAuthNoPriv", 1}, {"authNoPriv", 2}, {"authPriv", 3}};
constexpr Choice kAuthProtocols[] = {{"none", 1},    {"HMAC-MD5", 2}, {"HMAC-SHA", 3},
                                     {"SHA-224", 4}, {"SHA-256", 5},  {"SHA-384", 6},
                                     {"SHA-512", 7}};
constexpr Choice kPrivProtocols[] = {{"none", 1},
                                     {"DES", 2},
                                     {"AES-128", 4},
                                     {"AES-192", 20},
                                     {"AES-256", 21},
                                     {"AES-192 (3DES key extension)", 23},
                                     {"AES-256 (3DES key extension)", 24}};
constexpr int kDefaultVersion = snmpVersion::V2c;
// The security model that goes with each version.
constexpr int kModelV1 = 1, kModelV2c = 2, kModelUsm = 3;
constexpr int kLevelAuth = 2, kLevelPriv = 3;

template <std::size_t N>
QComboBox* choiceBox(QWidget* parent, const char* name, const Choice (&choices)[N]) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    for (const Choice& c : choices)
        box->addItem(QString::fromLatin1(c.text), c.value);
    return box;
}

// Selects the item of `value`; a value the list lacks (a file may hold any)
// is added as its number, so that it is written back unchanged.
void select(QComboBox* box, int value) {
    int i = box->findData(value);
    if (i < 0) {
        box->addItem(QString::number(value), value);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

QLineEdit* edit(QWidget* parent, const char* name, bool secret) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (secret)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QCheckBox* rememberBox(QWidget* parent, const char* name) {
    auto* b = new QCheckBox(QStringLiteral("Remember"), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QWidget* row(QWidget* parent, QWidget* a, QWidget* b) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a, 1);
    l->addWidget(b);
    return w;
}

std::string text(const QLineEdit* e) {
    return e->text().toLocal8Bit().toStdString();
}

// Non-secret texts lose surrounding blanks, as the file's reader would.
std::string trimmedText(const QLineEdit* e) {
    return e->text().trimmed().toLocal8Bit().toStdString();
}

} // namespace

// A secret field, the box that asks to remember it, and its key in the store:
// the device's address and, for pass phrases, the user.
struct TConnectForm::SecretField {
    QLineEdit* edit;
    QCheckBox* remember;
    QString key;
};

TConnectForm::TConnectForm(const QString& deviceFolder, QWidget* parent)
    : QDialog(parent), deviceFolder_(deviceFolder) {
    setObjectName(QStringLiteral("ConnectForm"));
    setWindowTitle(QStringLiteral("Connect to a Device"));

    auto* known = new QGroupBox(QStringLiteral("Known devices"), this);
    DeviceList = new QListWidget(known);
    DeviceList->setObjectName(QStringLiteral("DeviceList"));
    (new QVBoxLayout(known))->addWidget(DeviceList);

    edAddress = edit(this, "edAddress", false);
    edAddress->setPlaceholderText(QStringLiteral("Host name or IP address"));
    sePort = new QSpinBox(this);
    sePort->setObjectName(QStringLiteral("sePort"));
    sePort->setRange(1, 65535);
    sePort->setValue(NvSNMPDevice{}.port);
    cbVersion = choiceBox(this, "cbVersion", kVersions);
    edReadCommunity = edit(this, "edReadCommunity", true);
    edWriteCommunity = edit(this, "edWriteCommunity", true);
    for (QLineEdit* e : {edReadCommunity, edWriteCommunity})
        e->setPlaceholderText(QStringLiteral("The default"));
    cbRememberRead = rememberBox(this, "cbRememberRead");
    cbRememberWrite = rememberBox(this, "cbRememberWrite");

    gbSNMPv3 = new QGroupBox(QStringLiteral("SNMPv3"), this);
    gbSNMPv3->setObjectName(QStringLiteral("gbSNMPv3"));
    edUser = edit(gbSNMPv3, "edUser", false);
    cbSecurityLevel = choiceBox(gbSNMPv3, "cbSecurityLevel", kLevels);
    cbAuthProtocol = choiceBox(gbSNMPv3, "cbAuthProtocol", kAuthProtocols);
    edAuthPassword = edit(gbSNMPv3, "edAuthPassword", true);
    cbRememberAuth = rememberBox(gbSNMPv3, "cbRememberAuth");
    cbPrivProtocol = choiceBox(gbSNMPv3, "cbPrivProtocol", kPrivProtocols);
    edPrivPassword = edit(gbSNMPv3, "edPrivPassword", true);
    cbRememberPriv = rememberBox(gbSNMPv3, "cbRememberPriv");
    edContextName = edit(gbSNMPv3, "edContextName", false);
    edContextEngineId = edit(gbSNMPv3, "edContextEngineId", false);
    auto* v3 = new QFormLayout(gbSNMPv3);
    v3->addRow(QStringLiteral("User name:"), edUser);
    v3->addRow(QStringLiteral("Security level:"), cbSecurityLevel);
    v3->addRow(QStringLiteral("Authentication:"), cbAuthProtocol);
    v3->addRow(QStringLiteral("Authentication pass phrase:"),
               row(gbSNMPv3, edAuthPassword, cbRememberAuth));
    v3->addRow(QStringLiteral("Privacy:"), cbPrivProtocol);
    v3->addRow(QStringLiteral("Privacy pass phrase:"),
               row(gbSNMPv3, edPrivPassword, cbRememberPriv));
    v3->addRow(QStringLiteral("Context name:"), edContextName);
    v3->addRow(QStringLiteral("Context engine ID:"), edContextEngineId);

    lblSecretStore = new QLabel(this);
    lblSecretStore->setObjectName(QStringLiteral("lblSecretStore"));
    lblSecretStore->setWordWrap(true);
    lblSecretStore->hide();
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(QStringLiteral("Connect"));
    btnCancel = buttons->addButton(QDialogButtonBox::Cancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TConnectForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TConnectForm::reject);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Address:"), edAddress);
    fields->addRow(QStringLiteral("Port:"), sePort);
    fields->addRow(QStringLiteral("Version:"), cbVersion);
    fields->addRow(QStringLiteral("Read community:"), row(this, edReadCommunity, cbRememberRead));
    fields->addRow(QStringLiteral("Write community:"),
                   row(this, edWriteCommunity, cbRememberWrite));
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addWidget(gbSNMPv3);
    right->addWidget(lblSecretStore);
    right->addWidget(lblStatus);
    auto* top = new QHBoxLayout;
    top->addWidget(known);
    top->addLayout(right, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buttons);

    select(cbVersion, kDefaultVersion);
    connect(cbVersion, &QComboBox::currentIndexChanged, this, &TConnectForm::updateEnabled);
    connect(cbSecurityLevel, &QComboBox::currentIndexChanged, this, &TConnectForm::updateEnabled);
    connect(DeviceList, &QListWidget::currentTextChanged, this, &TConnectForm::fillFromDevice);

    for (const std::string& a : knownDevices(deviceFolder_.toLocal8Bit().toStdString()))
        DeviceList->addItem(QString::fromLocal8Bit(a));
    if (DeviceList->count() > 0) {
        DeviceList->setCurrentRow(0);
    } else {
        // Whether the store is there is told when the dialog opens.
        QString ignored;
        if (platform().readSecret(QStringLiteral("-"), &ignored) ==
            Platform::SecretStatus::Unavailable)
            storeUnavailable();
    }
    updateEnabled();
}

std::optional<QStringList> TConnectForm::ask(const QString& deviceFolder) {
    TConnectForm form(deviceFolder);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.switches();
}

QList<TConnectForm::SecretField> TConnectForm::secretFields() const {
    const QString address = edAddress->text().trimmed();
    const QString userKey =
        address + QLatin1Char('/') + edUser->text().trimmed() + QLatin1Char('/');
    return {
        {edReadCommunity, cbRememberRead, address + QStringLiteral("/read community")},
        {edWriteCommunity, cbRememberWrite, address + QStringLiteral("/write community")},
        {edAuthPassword, cbRememberAuth, userKey + QStringLiteral("authentication pass phrase")},
        {edPrivPassword, cbRememberPriv, userKey + QStringLiteral("privacy pass phrase")},
    };
}

void TConnectForm::fillFromDevice(const QString& address) {
    if (address.isEmpty())
        return;
    lblStatus->clear();
    NvConnection c;
    try {
        c = readDeviceFile(deviceFolder_.toLocal8Bit().toStdString(),
                           address.toLocal8Bit().toStdString());
    } catch (const NvConversionError& e) {
        // What the manager would refuse at start-up; the fields keep their
        // defaults and OK writes the file anew.
        c = NvConnection{};
        c.address = address.toLocal8Bit().toStdString();
        lblStatus->setText(QString::fromLocal8Bit(e.what()));
    }
    edAddress->setText(address);
    sePort->setValue(c.device.port);
    select(cbVersion, c.security.version);
    edUser->setText(QString::fromLocal8Bit(c.security.securityName));
    select(cbSecurityLevel, c.security.securityLevel);
    select(cbAuthProtocol, c.security.authProtocol);
    select(cbPrivProtocol, c.security.privProtocol);
    edContextName->setText(QString::fromLocal8Bit(c.scope.contextName));
    edContextEngineId->setText(QString::fromLocal8Bit(c.scope.contextEngineId));
    // A file that still holds pass phrases (the platform's) gives them here;
    // OK takes them out of the file.
    edAuthPassword->setText(QString::fromLocal8Bit(c.security.authPassword));
    edPrivPassword->setText(QString::fromLocal8Bit(c.security.privPassword));
    for (QLineEdit* e : {edReadCommunity, edWriteCommunity})
        e->clear();
    for (QCheckBox* b : {cbRememberRead, cbRememberWrite, cbRememberAuth, cbRememberPriv})
        b->setChecked(false);
    stored_.clear();
    fillSecrets();
    updateEnabled();
}

void TConnectForm::fillSecrets() {
    // Every secret of the device, also those the version does not use now:
    // the operator may change the version after.
    for (const SecretField& f : secretFields()) {
        if (!storeAvailable_)
            return;
        QString secret;
        const auto status = platform().readSecret(f.key, &secret);
        if (status == Platform::SecretStatus::Unavailable) {
            storeUnavailable();
        } else if (status == Platform::SecretStatus::Done) {
            stored_.insert(f.key);
            f.edit->setText(secret);
            f.remember->setChecked(true);
        }
    }
}

void TConnectForm::storeUnavailable() {
    if (!storeAvailable_)
        return;
    storeAvailable_ = false;
    lblSecretStore->setText(
        QStringLiteral("The desktop's secret store is not available: nothing is remembered."));
    lblSecretStore->show();
    updateEnabled();
}

void TConnectForm::updateEnabled() {
    const bool v3 = cbVersion->currentData().toInt() == snmpVersion::V3;
    const int level = cbSecurityLevel->currentData().toInt();
    for (QWidget* w :
         {static_cast<QWidget*>(edReadCommunity), static_cast<QWidget*>(edWriteCommunity)})
        w->setEnabled(!v3);
    cbRememberRead->setEnabled(!v3 && storeAvailable_);
    cbRememberWrite->setEnabled(!v3 && storeAvailable_);
    gbSNMPv3->setEnabled(v3);
    const bool auth = level >= kLevelAuth, priv = level >= kLevelPriv;
    cbAuthProtocol->setEnabled(auth);
    edAuthPassword->setEnabled(auth);
    cbRememberAuth->setEnabled(auth && storeAvailable_);
    cbPrivProtocol->setEnabled(priv);
    edPrivPassword->setEnabled(priv);
    cbRememberPriv->setEnabled(priv && storeAvailable_);
}

NvConnection TConnectForm::connection() const {
    NvConnection c;
    c.address = trimmedText(edAddress);
    c.device.address = c.address;
    c.device.port = static_cast<std::uint16_t>(sePort->value());
    NvSNMPSecurity& s = c.security;
    s.version = static_cast<std::uint8_t>(cbVersion->currentData().toInt());
    s.readCommunity = text(edReadCommunity);
    s.writeCommunity = text(edWriteCommunity);
    s.securityModel = s.version == snmpVersion::V3    ? kModelUsm
                      : s.version == snmpVersion::V2c ? kModelV2c
                                                      : kModelV1;
    s.securityName = trimmedText(edUser);
    s.securityLevel = cbSecurityLevel->currentData().toInt();
    s.authProtocol = cbAuthProtocol->currentData().toInt();
    s.privProtocol = cbPrivProtocol->currentData().toInt();
    // A pass phrase the level does not use is not sent.
    if (s.securityLevel >= kLevelAuth)
        s.authPassword = text(edAuthPassword);
    if (s.securityLevel >= kLevelPriv)
        s.privPassword = text(edPrivPassword);
    c.scope.contextName = trimmedText(edContextName);
    c.scope.contextEngineId = trimmedText(edContextEngineId);
    return c;
}

void TConnectForm::accept() {
    const NvConnection c = connection();
    if (const std::string problem = connectionProblem(c); !problem.empty()) {
        lblStatus->setText(QString::fromLocal8Bit(problem));
        return;
    }
    std::string error;
    if (!writeDeviceFile(deviceFolder_.toLocal8Bit().toStdString(), c, &error)) {
        lblStatus->setText(QString::fromLocal8Bit(error));
        return;
    }
    storeSecrets();
    switches_.clear();
    for (const std::string& a : connectionSwitches(c))
        switches_ << QString::fromLocal8Bit(a);
    QDialog::accept();
}

void TConnectForm::storeSecrets() {
    if (!storeAvailable_)
        return;
    for (const SecretField& f : secretFields()) {
        // Disabled fields are not this session's: left as they are.
        if (!f.edit->isEnabled())
            continue;
        Platform::SecretStatus status;
        if (f.remember->isChecked() && !f.edit->text().isEmpty())
            status = platform().writeSecret(f.key, f.edit->text());
        else if (stored_.contains(f.key))
            // Unticked: forgotten, so that it does not come back.
            status = platform().deleteSecret(f.key);
        else
            continue;
        if (status == Platform::SecretStatus::Unavailable) {
            platform().message(this, QStringLiteral("The desktop's secret store is not "
                                                    "available: nothing is remembered."));
            return;
        }
    }
}

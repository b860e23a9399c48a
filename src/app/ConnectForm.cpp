/*
 * Implements the connect dialog. It collects the device and its SNMP credentials, fills them from
 * saved device files and from the desktop's secret store, probes the device on OK, writes the
 * device file and returns the session's switches. The four secret fields live in fields_, with
 * flags for text that was filled in and for text that came from the store. When the owner
 * (address, port, version, user) changes, ownerChanged clears filled secrets and lookUpSecrets
 * queries the store asynchronously. Generation numbers drop answers meant for an earlier owner.
 */
#include "app/ConnectForm.h"

#include "core/NvErrors.h"
#include "core/NvProbe.h"
#include "core/NvSession.h"

#include <QApplication>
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

#include <memory>

namespace {

struct Choice {
    const char* text;
    int value;
};

// Session numbering (version as the /v switch takes it).
constexpr Choice kVersions[] = {
    {"SNMPv1", snmpVersion::V1}, {"SNMPv2c", snmpVersion::V2c}, {"SNMPv3", snmpVersion::V3}};
// The order matters: code compares levels with >= kLevelAuth and >= kLevelPriv.
constexpr Choice kLevels[] = {{"noAuthNoPriv", 1}, {"authNoPriv", 2}, {"authPriv", 3}};
constexpr Choice kAuthProtocols[] = {{"none", 1},    {"HMAC-MD5", 2}, {"HMAC-SHA", 3},
                                     {"SHA-224", 4}, {"SHA-256", 5},  {"SHA-384", 6},
                                     {"SHA-512", 7}};
// The value travels as item data rather than position, so gaps in the numbering do not affect
// select() or connection().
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
// Thresholds for >=: authNoPriv (2) enables authentication only; authPriv (3) enables both.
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
    // A value read from a file but missing from the list, say 9, becomes a last item "9" with data
    // 9, so it is written back unchanged.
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

// Secrets are not trimmed, so blanks are kept as typed. Encoding uses the local 8-bit charset.
std::string text(const QLineEdit* e) {
    return e->text().toLocal8Bit().toStdString();
}

// Non-secret texts lose surrounding blanks, as the file's reader would.
std::string trimmedText(const QLineEdit* e) {
    return e->text().trimmed().toLocal8Bit().toStdString();
}

// Indexed by SecretKind's integer value, so this order must match the enum's.
constexpr const char* kSecretWhat[] = {"read community", "write community",
                                       "authentication pass phrase", "privacy pass phrase"};
constexpr const char* kStoreAbsent =
    "The desktop's secret store is not available: nothing is remembered.";
constexpr const char* kStoreRefused =
    "The desktop's secret store is locked or refused access: remembered secrets are not "
    "filled in. Unlock it, then <a href=\"again\">ask it again</a>.";
constexpr const char* kStoreAsking = "Asking the desktop's secret store for remembered secrets...";

bool isPassPhrase(SecretKind kind) {
    return kind == SecretKind::AuthPassPhrase || kind == SecretKind::PrivPassPhrase;
}

// IPv6 literals get brackets so the port stays readable: "::1" and 161 give "[::1]:161",
// "host.lan" and 161 give "host.lan:161".
QString hostAndPort(const QString& address, int port) {
    const QString host = address.contains(QLatin1Char(':'))
                             ? QLatin1Char('[') + address + QLatin1Char(']')
                             : address;
    return host + QLatin1Char(':') + QString::number(port);
}

} // namespace

// Communities are keyed by device alone. Pass phrases also include the user, so two SNMPv3 users
// of one device keep separate pass phrases. The version is not part of the key.
Platform::SecretItem secretItem(const SecretOwner& owner, SecretKind kind) {
    const QString what = QString::fromLatin1(kSecretWhat[static_cast<int>(kind)]);
    const QString device = hostAndPort(owner.address, owner.port);
    if (!isPassPhrase(kind))
        return {device + QLatin1Char('/') + what,
                QStringLiteral("Crestline device manager: %1, %2").arg(device, what)};
    return {
        device + QLatin1Char('/') + owner.user + QLatin1Char('/') + what,
        QStringLiteral("Crestline device manager: %1, user %2, %3").arg(device, owner.user, what)};
}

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
    // Starts with the default port of a fresh NvSNMPDevice.
    sePort->setValue(NvSNMPDevice{}.port);
    // One change once the number is typed, not one per digit.
    sePort->setKeyboardTracking(false);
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
    btnForget = new QPushButton(QStringLiteral("Forget Remembered Secrets"), this);
    btnForget->setObjectName(QStringLiteral("btnForget"));
    btnForget->setToolTip(QStringLiteral(
        "Removes the communities of this address and port, and the pass phrases of this "
        "user, from the desktop's secret store"));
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
    right->addWidget(btnForget, 0, Qt::AlignRight);
    right->addWidget(lblStatus);
    auto* top = new QHBoxLayout;
    top->addWidget(known);
    top->addLayout(right, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(buttons);

    // The order is read, write, auth, priv; fillFromDevice reaches the pass phrases as elements 2
    // and 3.
    fields_ = {{{SecretKind::ReadCommunity, edReadCommunity, cbRememberRead},
                {SecretKind::WriteCommunity, edWriteCommunity, cbRememberWrite},
                {SecretKind::AuthPassPhrase, edAuthPassword, cbRememberAuth},
                {SecretKind::PrivPassPhrase, edPrivPassword, cbRememberPriv}}};
    for (SecretField& f : fields_)
        // Typed over, it is the operator's, no longer the filled one.
        connect(f.edit, &QLineEdit::textEdited, this, [&f] { f.filled = false; });

    // Set before the signals are connected, so no handler runs. filledFor_ then starts as the
    // initial owner, and the first real change is detected.
    select(cbVersion, kDefaultVersion);
    filledFor_ = owner();
    // The version is part of the owner and decides which secrets are asked for, so all three steps
    // run.
    connect(cbVersion, &QComboBox::currentIndexChanged, this, [this] {
        updateEnabled();
        ownerChanged();
        lookUpSecrets();
    });
    connect(cbSecurityLevel, &QComboBox::currentIndexChanged, this, &TConnectForm::updateEnabled);
    connect(edAddress, &QLineEdit::textChanged, this, &TConnectForm::ownerChanged);
    connect(edUser, &QLineEdit::textChanged, this, &TConnectForm::ownerChanged);
    // With keyboard tracking off this fires once per entered port, which limits store queries to
    // one per value.
    connect(sePort, &QSpinBox::valueChanged, this, [this] {
        ownerChanged();
        lookUpSecrets();
    });
    // Typed names are looked up once they are complete.
    connect(edAddress, &QLineEdit::editingFinished, this, &TConnectForm::lookUpSecrets);
    connect(edUser, &QLineEdit::editingFinished, this, &TConnectForm::lookUpSecrets);
    connect(DeviceList, &QListWidget::currentTextChanged, this, &TConnectForm::fillFromDevice);
    connect(btnForget, &QPushButton::clicked, this, &TConnectForm::forgetSecrets);
    // Clearing lookedUp_ lets lookUpSecrets ask again for the same owner after the store is
    // unlocked.
    connect(lblSecretStore, &QLabel::linkActivated, this, [this] {
        lookedUp_.reset();
        lookUpSecrets();
    });

    for (const std::string& a : knownDevices(deviceFolder_.toLocal8Bit().toStdString()))
        DeviceList->addItem(QString::fromLocal8Bit(a));
    // Selecting the first row emits currentTextChanged, so the dialog opens already filled from
    // that device's file.
    if (DeviceList->count() > 0)
        DeviceList->setCurrentRow(0);
    updateEnabled();
}

TConnectForm::~TConnectForm() = default;

// Modal; nullopt on Cancel, otherwise the switches set in accept().
std::optional<std::vector<NvSwitch>> TConnectForm::ask(const QString& deviceFolder) {
    TConnectForm form(deviceFolder);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.switches();
}

SecretOwner TConnectForm::owner() const {
    return {edAddress->text().trimmed(), sePort->value(), cbVersion->currentData().toInt(),
            edUser->text().trimmed()};
}

// Remember is ticked only for secrets that came from the store; pass phrases taken from a file
// start unticked.
void TConnectForm::fill(SecretField& field, const QString& secret, bool fromStore) {
    field.edit->setText(secret);
    field.filled = true;
    field.fromStore = fromStore;
    field.remember->setChecked(fromStore);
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
    // filling_ mutes ownerChanged and lookUpSecrets while the fields change one by one; a single
    // ownerChanged follows.
    filling_ = true;
    edAddress->setText(address);
    sePort->setValue(c.device.port);
    select(cbVersion, c.security.version);
    edUser->setText(QString::fromLocal8Bit(c.security.securityName));
    select(cbSecurityLevel, c.security.securityLevel);
    select(cbAuthProtocol, c.security.authProtocol);
    select(cbPrivProtocol, c.security.privProtocol);
    edContextName->setText(QString::fromLocal8Bit(c.scope.contextName));
    edContextEngineId->setText(QString::fromLocal8Bit(c.scope.contextEngineId));
    filling_ = false;
    // Another device: nothing of the one before stays, typed or filled.
    for (SecretField& f : fields_) {
        f.edit->clear();
        f.filled = f.fromStore = false;
        f.remember->setChecked(false);
    }
    ownerChanged();
    // A file that still holds pass phrases (the platform's) gives them here;
    // OK takes them out of the file.
    if (!c.security.authPassword.empty())
        fill(fields_[2], QString::fromLocal8Bit(c.security.authPassword), false);
    if (!c.security.privPassword.empty())
        fill(fields_[3], QString::fromLocal8Bit(c.security.privPassword), false);
    updateEnabled();
    // Reset so that the store is asked even if the owner equals the last one looked up.
    lookedUp_.reset();
    lookUpSecrets();
}

void TConnectForm::ownerChanged() {
    // Called on every keystroke in the address or user field; nothing happens unless the owner
    // really differs.
    if (filling_ || owner() == filledFor_)
        return;
    filledFor_ = owner();
    // Answers still coming are for the owner before.
    ++lookUp_;
    pending_ = 0;
    lookedUp_.reset();
    for (SecretField& f : fields_) {
        // Only filled text goes away; what the operator typed stays, though both lose their flags.
        if (f.filled) {
            f.edit->clear();
            f.remember->setChecked(false);
        }
        f.filled = f.fromStore = false;
    }
    // Refreshes the label with pending_ now 0, which hides the "asking" text.
    storeAnswered(store_);
}

void TConnectForm::lookUpSecrets() {
    const SecretOwner o = owner();
    // Skipped while filling, once the store is known to be absent, for an owner already asked, and
    // for an address that is not a device address.
    if (filling_ || store_ == Platform::SecretStatus::Unavailable ||
        (lookedUp_ && *lookedUp_ == o) || !isDeviceAddress(o.address.toLocal8Bit().toStdString()))
        return;
    // Clears secrets filled for an earlier owner before new answers arrive; it does nothing when
    // the owner is unchanged.
    ownerChanged();
    lookedUp_ = o;
    const int generation = ++lookUp_;
    pending_ = 0;
    // Only what the version uses: pass phrases for SNMPv3 and a user, else
    // the communities.
    const bool v3 = o.version == snmpVersion::V3;
    for (SecretField& f : fields_) {
        // SNMPv2c asks for the two communities; SNMPv3 with a user asks for the two pass phrases;
        // SNMPv3 without a user asks for nothing.
        if (isPassPhrase(f.kind) != v3 || (v3 && o.user.isEmpty()))
            continue;
        ++pending_;
        platform().readSecret(
            secretItem(o, f.kind), this,
            [this, generation, &f](Platform::SecretStatus status, const QString& secret) {
                secretAnswered(generation, f, status, secret);
            });
    }
    // With requests out, this shows the "asking" text.
    storeAnswered(store_);
}

void TConnectForm::secretAnswered(int generation, SecretField& field, Platform::SecretStatus status,
                                  const QString& secret) {
    // An answer for an earlier owner changes nothing, not even pending_.
    if (generation != lookUp_)
        return;
    --pending_;
    // What the operator typed meanwhile stays.
    if (status == Platform::SecretStatus::Done && (field.edit->text().isEmpty() || field.filled))
        fill(field, secret, true);
    storeAnswered(status);
}

void TConnectForm::storeAnswered(Platform::SecretStatus status) {
    using S = Platform::SecretStatus;
    // An answer from the store says it is there and open.
    store_ = status == S::NotFound ? S::Done : status;
    QString text;
    if (store_ == S::Unavailable)
        text = QString::fromLatin1(kStoreAbsent);
    else if (store_ == S::Refused)
        text = QString::fromLatin1(kStoreRefused);
    else if (pending_ > 0)
        text = QString::fromLatin1(kStoreAsking);
    lblSecretStore->setText(text);
    lblSecretStore->setVisible(!text.isEmpty());
    updateEnabled();
}

void TConnectForm::updateEnabled() {
    const bool v3 = cbVersion->currentData().toInt() == snmpVersion::V3;
    const int level = cbSecurityLevel->currentData().toInt();
    const bool store = store_ != Platform::SecretStatus::Unavailable;
    // Communities are unused under SNMPv3 and are disabled there.
    for (QWidget* w :
         {static_cast<QWidget*>(edReadCommunity), static_cast<QWidget*>(edWriteCommunity)})
        w->setEnabled(!v3);
    cbRememberRead->setEnabled(!v3 && store);
    cbRememberWrite->setEnabled(!v3 && store);
    gbSNMPv3->setEnabled(v3);
    // authNoPriv (2) enables authentication only; authPriv (3) enables both.
    const bool auth = level >= kLevelAuth, priv = level >= kLevelPriv;
    cbAuthProtocol->setEnabled(auth);
    edAuthPassword->setEnabled(auth);
    cbRememberAuth->setEnabled(auth && store);
    cbPrivProtocol->setEnabled(priv);
    edPrivPassword->setEnabled(priv);
    cbRememberPriv->setEnabled(priv && store);
    // Forgetting needs both the store and a usable address to build the keys.
    btnForget->setEnabled(store && isDeviceAddress(trimmedText(edAddress)));
}

void TConnectForm::forgetSecrets() {
    const SecretOwner o = owner();
    QString what = QStringLiteral("Forget the communities remembered for %1")
                       .arg(hostAndPort(o.address, o.port));
    if (!o.user.isEmpty())
        what += QStringLiteral(" and the pass phrases of user %1").arg(o.user);
    if (!platform().confirm(this, what + QLatin1Char('?')))
        return;
    // Only store-filled text leaves the fields; typed or file-filled text stays.
    for (SecretField& f : fields_) {
        if (f.fromStore) {
            f.edit->clear();
            f.remember->setChecked(false);
            f.filled = f.fromStore = false;
        }
        // Without a user no pass phrase key can be built. Communities are deleted for any version.
        if (isPassPhrase(f.kind) && o.user.isEmpty())
            continue;
        platform().deleteSecret(
            secretItem(o, f.kind), this,
            [this](Platform::SecretStatus status, const QString&) { storeAnswered(status); });
    }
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
    // Any version other than SNMPv3 or SNMPv2c gets the SNMPv1 model.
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
    // An invalid form keeps the dialog open with the reason shown.
    if (const std::string problem = connectionProblem(c); !problem.empty()) {
        lblStatus->setText(QString::fromLocal8Bit(problem));
        return;
    }
    // The device is asked once before anything is written or remembered.
    const SecretOwner o = owner();
    const QString device = hostAndPort(o.address, o.port);
    lblStatus->setText(QStringLiteral("Connecting to %1...").arg(device));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    NvProbeResult probe;
    try {
        // The SNMP session is started on the first probe and kept for later ones.
        if (!snmpSessionExists())
            startSnmpSession(userStateFolder());
        probe = probeConnection(c);
    } catch (const NvException& e) {
        // A failure while starting or probing is treated as an unreached device with its message.
        probe = {false, e.code(), e.message()};
    }
    QApplication::restoreOverrideCursor();
    if (!probe.reached) {
        const QString reason = QString::fromLocal8Bit(probe.message);
        lblStatus->setText(
            QStringLiteral("%1 did not take the connection: %2").arg(device, reason));
        // Yes returns to the dialog. No goes on to write the file, but stores no secrets.
        if (platform().askYesNo(
                this,
                QStringLiteral("%1 did not take the connection: %2\n\nThe device may be off or "
                               "unreachable, or the community, user or pass phrase is wrong.\n\n"
                               "Go back to the connect dialog? (No starts the manager anyway; "
                               "nothing is remembered.)")
                    .arg(device, reason),
                true))
            return;
    }
    std::string error;
    // A file that cannot be written keeps the dialog open, and nothing is remembered.
    if (!writeDeviceFile(deviceFolder_.toLocal8Bit().toStdString(), c, &error)) {
        lblStatus->setText(QString::fromLocal8Bit(error));
        return;
    }
    // Secrets are remembered only after the device took them.
    if (probe.reached)
        storeSecrets(o);
    // runManager receives these through ask().
    switches_ = connectionSwitches(c);
    QDialog::accept();
}

void TConnectForm::storeSecrets(const SecretOwner& o) {
    if (store_ == Platform::SecretStatus::Unavailable)
        return;
    // The answers come after the dialog is gone; a failure is told once.
    auto told = std::make_shared<bool>(false);
    auto answered = [told](Platform::SecretStatus status, const QString&) {
        using S = Platform::SecretStatus;
        if (*told || status == S::Done || status == S::NotFound)
            return;
        *told = true;
        platform().message(nullptr, status == S::Refused
                                        ? QStringLiteral("The desktop's secret store is locked "
                                                         "or refused access: nothing is "
                                                         "remembered.")
                                        : QString::fromLatin1(kStoreAbsent));
    };
    for (const SecretField& f : fields_) {
        // Disabled fields are not this session's: left as they are.
        if (!f.edit->isEnabled())
            continue;
        // A ticked, non-empty field is written. An unticked field that came from the store is
        // deleted. Any other field is left as it is.
        if (f.remember->isChecked() && !f.edit->text().isEmpty())
            platform().writeSecret(secretItem(o, f.kind), f.edit->text(), qApp, answered);
        else if (f.fromStore)
            // Unticked: forgotten, so that it does not come back.
            platform().deleteSecret(secretItem(o, f.kind), qApp, answered);
    }
}

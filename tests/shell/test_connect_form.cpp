// The connect dialog: the session it describes reaches the agent, its file
// holds no secret, known devices and remembered secrets fill it, secrets stay
// with the device they belong to and are remembered only once the device took
// them, Cancel leaves nothing behind.
#include "KxSimAgent.h"
#include "ShellFixture.h"
#include "app/Application.h"
#include "app/ConnectForm.h"
#include "app/MainForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <sstream>

namespace {

const QString kUser = "connectuser";
const QString kAuth = "Ca1-dialog-auth-secret";
const QString kPriv = "Cp2-dialog-priv-secret";

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void choose(QComboBox* box, const QString& text) {
    const int i = box->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    box->setCurrentIndex(i);
}

void type(QLineEdit* e, const QString& text) {
    e->clear();
    QTest::keyClicks(e, text);
}

// Types into a field and leaves it, as moving to the next field does.
void typeAndLeave(QLineEdit* e, const QString& text) {
    type(e, text);
    emit e->editingFinished();
}

// The value the dialog's switches give `name`, or nullopt.
std::optional<QString> switchValue(const TConnectForm& f, const std::string& name) {
    for (const NvSwitch& s : f.switches())
        if (s.name == name)
            return QString::fromLocal8Bit(s.value);
    return std::nullopt;
}

using Reply = kxtest::RecordingPlatform::Reply;

// An SNMPv3 user with authentication and privacy, as an operator types it.
struct V3User {
    QString user, authProtocol, auth, privProtocol, priv;
};
void typeV3(TConnectForm& f, const V3User& u) {
    choose(f.cbVersion, "SNMPv3");
    typeAndLeave(f.edUser, u.user);
    choose(f.cbSecurityLevel, "authPriv");
    choose(f.cbAuthProtocol, u.authProtocol);
    type(f.edAuthPassword, u.auth);
    choose(f.cbPrivProtocol, u.privProtocol);
    type(f.edPrivPassword, u.priv);
}

class ConnectDialog : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        conf_ = dir() + "/conf/";
        platform_.setRegistry("[SOFTWARE\\Norvane\\Tessera5.1\\MibFile]\nPath=" + conf_ + "\n");
    }
    std::filesystem::path file(const std::string& address) const {
        return dir_ / "conf" / (address + ".cfg");
    }
    // Runs the program with --connect; `inDialog` acts on the dialog once it
    // is up, `inMain` on the main window once its stack has been read.
    void runConnect(const std::function<void(TConnectForm&)>& inDialog,
                    const std::function<void(TMainForm&)>& inMain = {}) {
        bool dialogSeen = false, mainSeen = false;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* form = qobject_cast<TConnectForm*>(modal); form && !dialogSeen) {
                dialogSeen = true;
                inDialog(*form);
                return;
            }
            TMainForm* main = mainForm();
            if (main && !mainSeen && main->activated() && !modal &&
                main->UnitListView->topLevelItemCount() > 0) {
                mainSeen = true;
                if (inMain)
                    inMain(*main);
                main->close();
                QCoreApplication::quit();
            }
        });
        poll.start();
        // A session that never comes up ends the run instead of hanging it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            QCoreApplication::quit();
        });
        guard.start(60000);
        EXPECT_EQ(runManager({QStringLiteral("--connect")}), 0);
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(mainSeen, bool(inMain)) << "the main window did not read the stack";
    }
    // A kx-sim the dialog's tests connect to (started on first use).
    kxtest::KxSimAgent& agent(kxtest::KxSimOptions o = {}) {
        if (!sim_)
            sim_ = std::make_unique<kxtest::KxSimAgent>(std::move(o));
        return *sim_;
    }
    // The per-device file of 127.0.0.1 at the agent's port, SNMPv2c.
    void knowAgent() {
        write("conf/127.0.0.1.cfg",
              "[Program Information]\nAgentPort=" + std::to_string(agent().port()) +
                  "\nVersion=1\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\n"
                  "PrivProtocol=0\n");
    }
    QString agentKey(const char* what) const {
        return QStringLiteral("127.0.0.1:%1/%2").arg(sim_->port()).arg(QLatin1String(what));
    }
    // SNMPv2c devices at port 161 that the dialog lists.
    void writeV2cDevices(std::initializer_list<const char*> addresses) {
        for (const char* a : addresses)
            write(std::string("conf/") + a + ".cfg",
                  "[Program Information]\nAgentPort=161\nVersion=1\nSecurityModel=2\n"
                  "SecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    }
    QString conf_;
    std::unique_ptr<kxtest::KxSimAgent> sim_;
};

// The whole path: the dialog against kx-sim over SNMPv3, the per-device file
// it writes, the main window reading the stack with the session it describes.
TEST_F(ConnectDialog, OkWritesTheFileWithoutSecretsAndStartsTheSession) {
    kxtest::KxSimOptions o;
    o.users = {
        {kUser.toStdString(), "SHA-256", kAuth.toStdString(), "AES-256", kPriv.toStdString()}};
    kxtest::KxSimAgent sim(o);
    QString title;
    runConnect(
        [&](TConnectForm& f) {
            EXPECT_EQ(f.DeviceList->count(), 0);
            type(f.edAddress, "127.0.0.1");
            f.sePort->setValue(sim.port());
            typeV3(f, {kUser, "SHA-256", kAuth, "AES-256", kPriv});
            f.cbRememberAuth->setChecked(true);
            QTest::mouseClick(f.btnOK, Qt::LeftButton);
        },
        [&](TMainForm& main) { title = main.windowTitle(); });
    EXPECT_EQ(title, "127.0.0.1");
    EXPECT_EQ(sessionSecurity.version, 3);
    EXPECT_EQ(sessionDevice.port, sim.port());

    const std::string text = readAll(file("127.0.0.1"));
    for (const std::string& key :
         {"AgentPort=" + std::to_string(sim.port()), std::string("Version=3"),
          std::string("SecurityModel=3"), std::string("SecurityLevel=2"),
          "SecurityName=" + kUser.toStdString(), std::string("AuthProtocol=4"),
          std::string("PrivProtocol=20")})
        EXPECT_NE(text.find(key + "\n"), std::string::npos) << key << " in\n" << text;
    for (const QString& secret : {kAuth, kPriv})
        EXPECT_EQ(text.find(secret.toStdString()), std::string::npos) << text;

    // Only the ticked one is remembered, under the device, its port and the
    // user, labelled for a person.
    EXPECT_EQ(platform_.secrets.values(), QStringList{kAuth});
    const QString key =
        QStringLiteral("127.0.0.1:%1/%2/authentication pass phrase").arg(sim.port()).arg(kUser);
    EXPECT_EQ(platform_.secretLabels.value(key),
              QStringLiteral("Crestline device manager: 127.0.0.1:%1, user %2, authentication "
                             "pass phrase")
                  .arg(sim.port())
                  .arg(kUser));
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('\n').toStdString();
    EXPECT_EQ(sim.stop(), 0);
}

TEST_F(ConnectDialog, CancelWritesNothingAndStartsNothing) {
    runConnect([&](TConnectForm& f) {
        type(f.edAddress, "10.9.8.7");
        QTest::mouseClick(f.btnCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(std::filesystem::exists(dir_ / "conf"));
    EXPECT_EQ(mainForm(), nullptr);
    EXPECT_TRUE(platform_.messages.isEmpty());
    EXPECT_TRUE(platform_.errors.isEmpty());
}

TEST_F(ConnectDialog, KnownDeviceFillsTheFields) {
    write("conf/10.1.2.3.cfg", "[Program Information]\nAgentPort=1161\nVersion=3\n"
                               "ContextName=bridge\nContextEngineID=80001f8880\n"
                               "SecurityModel=3\nSecurityLevel=1\nSecurityName=ops\n"
                               "AuthProtocol=2\nPrivProtocol=0\nGetBulk=0\n");
    write("conf/10.0.0.9.cfg", "[Program Information]\nAgentPort=161\nVersion=0\n"
                               "SecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
                               "PrivProtocol=0\n");
    TConnectForm f(conf_);
    ASSERT_EQ(f.DeviceList->count(), 2);
    EXPECT_EQ(f.DeviceList->item(0)->text(), "10.0.0.9");
    EXPECT_EQ(f.edAddress->text(), "10.0.0.9"); // the first one, chosen at opening
    EXPECT_EQ(f.cbVersion->currentText(), "SNMPv1");

    f.DeviceList->setCurrentRow(1);
    EXPECT_EQ(f.edAddress->text(), "10.1.2.3");
    EXPECT_EQ(f.sePort->value(), 1161);
    EXPECT_EQ(f.cbVersion->currentText(), "SNMPv3");
    EXPECT_EQ(f.edUser->text(), "ops");
    // The file counts level and protocols from 0.
    EXPECT_EQ(f.cbSecurityLevel->currentText(), "authNoPriv");
    EXPECT_EQ(f.cbAuthProtocol->currentText(), "HMAC-SHA");
    EXPECT_EQ(f.cbPrivProtocol->currentText(), "none");
    EXPECT_EQ(f.edContextName->text(), "bridge");
    EXPECT_EQ(f.edContextEngineId->text(), "80001f8880");

    // OK unchanged writes the same settings back and keeps the file's own key.
    // No device answers there: the operator starts the manager anyway.
    platform_.replies = {Reply::No};
    const std::string before = readAll(file("10.1.2.3"));
    f.accept();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    const std::string after = readAll(file("10.1.2.3"));
    EXPECT_NE(after.find("GetBulk=0\n"), std::string::npos) << after;
    for (const char* key : {"AgentPort=1161\n", "SecurityLevel=1\n", "AuthProtocol=2\n",
                            "PrivProtocol=0\n", "ContextName=bridge\n"})
        EXPECT_NE(after.find(key), std::string::npos) << key << " in\n" << after;
    ASSERT_FALSE(f.switches().empty());
    EXPECT_EQ(f.switches().front().name, "/I");
    EXPECT_EQ(f.switches().front().value, "10.1.2.3");
}

// A file the platform wrote with pass phrases: they fill the dialog, and OK
// takes them out of the file (else they would be read over the ones given).
TEST_F(ConnectDialog, PassPhrasesLeaveAnOldFile) {
    kxtest::KxSimOptions o;
    o.users = {{"ops", "SHA", kAuth.toStdString(), "AES-128", kPriv.toStdString()}};
    agent(std::move(o));
    write("conf/127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(sim_->port()) +
                                    "\nVersion=3\nSecurityModel=3\nSecurityLevel=2\n"
                                    "SecurityName=ops\nAuthProtocol=2\nPrivProtocol=3\n"
                                    "AuthPassword=" +
                                    kAuth.toStdString() + "\nPrivPassword=" + kPriv.toStdString() +
                                    "\n");
    TConnectForm f(conf_);
    EXPECT_EQ(f.edAuthPassword->text(), kAuth);
    EXPECT_EQ(f.edPrivPassword->text(), kPriv);
    EXPECT_EQ(f.edAuthPassword->echoMode(), QLineEdit::Password);
    f.accept();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(platform_.confirmations.isEmpty());
    const std::string text = readAll(file("127.0.0.1"));
    EXPECT_EQ(text.find("Password"), std::string::npos) << text;
    EXPECT_EQ(switchValue(f, "/A"), kAuth);
    EXPECT_EQ(switchValue(f, "/P"), kPriv);
    // Not ticked: not remembered.
    EXPECT_TRUE(platform_.secrets.isEmpty());
}

// Ticked secrets are kept in the store by device, port and user and come
// back at the next opening; unticked, they are forgotten.
TEST_F(ConnectDialog, RememberedSecretsFillTheNextOpening) {
    kxtest::KxSimOptions o;
    o.users = {{kUser.toStdString(), "SHA", kAuth.toStdString(), "", ""}};
    o.args = {"--read-community", "rd-secret"};
    agent(std::move(o));
    knowAgent();
    {
        TConnectForm f(conf_);
        type(f.edReadCommunity, "rd-secret");
        f.cbRememberRead->setChecked(true);
        type(f.edWriteCommunity, "wr-secret");
        f.accept();
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    {
        TConnectForm f(conf_);
        choose(f.cbVersion, "SNMPv3");
        typeAndLeave(f.edUser, kUser);
        choose(f.cbSecurityLevel, "authNoPriv");
        choose(f.cbAuthProtocol, "HMAC-SHA");
        type(f.edAuthPassword, kAuth);
        f.cbRememberAuth->setChecked(true);
        f.accept();
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_EQ(platform_.secrets.size(), 2);
    // Nothing was remembered before: nothing to forget (some stores refuse
    // to delete what they do not hold).
    EXPECT_EQ(platform_.secretsDeleted, QStringList{});
    EXPECT_FALSE(platform_.secrets.values().contains("wr-secret"));
    {
        TConnectForm f(conf_);
        ASSERT_EQ(f.edAddress->text(), "127.0.0.1");
        EXPECT_EQ(f.edAuthPassword->text(), kAuth);
        EXPECT_TRUE(f.cbRememberAuth->isChecked());
        // Back to SNMPv2c: the device's community, not the user's phrase.
        choose(f.cbVersion, "SNMPv2c");
        EXPECT_EQ(f.edReadCommunity->text(), "rd-secret");
        EXPECT_TRUE(f.cbRememberRead->isChecked());
        EXPECT_EQ(f.edWriteCommunity->text(), "");
        EXPECT_FALSE(f.cbRememberWrite->isChecked());
        // Unticked: forgotten once the device took the session.
        f.cbRememberRead->setChecked(false);
        f.accept();
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(platform_.secrets.values().contains("rd-secret"));
    EXPECT_EQ(platform_.secretsDeleted, QStringList{agentKey("read community")});
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
        if (e.is_regular_file()) {
            for (const char* secret : {"rd-secret", "wr-secret", "Ca1-dialog-auth-secret"})
                EXPECT_EQ(readAll(e.path()).find(secret), std::string::npos) << e.path();
        }
}

// Filled secrets belong to the device and user they were filled for: a
// change of address, port, version or user empties them, and what the store
// holds for the new one comes instead.
TEST_F(ConnectDialog, SecretsStayWithTheirDevice) {
    write("conf/10.1.2.3.cfg", "[Program Information]\nAgentPort=161\nVersion=3\n"
                               "SecurityModel=3\nSecurityLevel=2\nSecurityName=ops\n"
                               "AuthProtocol=2\nPrivProtocol=3\n");
    const SecretOwner a{"10.1.2.3", 161, 3, "ops"};
    platform_.secrets[secretItem(a, SecretKind::AuthPassPhrase).key] = "a-auth";
    platform_.secrets[secretItem(a, SecretKind::PrivPassPhrase).key] = "a-priv";
    platform_.secrets[secretItem(a, SecretKind::ReadCommunity).key] = "a-read";
    // Another agent on the same host, and another host.
    platform_.secrets[secretItem({"10.1.2.3", 1161, 3, "ops"}, SecretKind::AuthPassPhrase).key] =
        "port-1161-auth";
    platform_.secrets[secretItem({"10.9.9.9", 161, 3, "ops"}, SecretKind::AuthPassPhrase).key] =
        "b-auth";
    const struct {
        const char* what;
        std::function<void(TConnectForm&)> change;
        QString auth; // what the authentication field holds after
        QString read; // the device's community, asked for once SNMPv2c uses it
    } cases[] = {
        {"address", [](TConnectForm& f) { typeAndLeave(f.edAddress, "10.1.2.30"); }, "", ""},
        {"address of a remembered device",
         [](TConnectForm& f) { typeAndLeave(f.edAddress, "10.9.9.9"); }, "b-auth", ""},
        {"port", [](TConnectForm& f) { f.sePort->setValue(1161); }, "port-1161-auth", ""},
        {"another port", [](TConnectForm& f) { f.sePort->setValue(162); }, "", ""},
        {"user", [](TConnectForm& f) { typeAndLeave(f.edUser, "admin"); }, "", ""},
        {"version", [](TConnectForm& f) { choose(f.cbVersion, "SNMPv2c"); }, "", "a-read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TConnectForm f(conf_);
        ASSERT_EQ(f.edAuthPassword->text(), "a-auth");
        c.change(f);
        EXPECT_EQ(f.edAuthPassword->text(), c.auth);
        EXPECT_EQ(f.cbRememberAuth->isChecked(), !c.auth.isEmpty());
        EXPECT_NE(f.edPrivPassword->text(), "a-priv");
        EXPECT_FALSE(f.cbRememberPriv->isChecked());
        EXPECT_EQ(f.edReadCommunity->text(), c.read);
    }
    // What the operator typed is theirs and stays.
    TConnectForm f(conf_);
    type(f.edPrivPassword, "typed-priv");
    typeAndLeave(f.edAddress, "10.1.2.30");
    EXPECT_EQ(f.edPrivPassword->text(), "typed-priv");
    EXPECT_EQ(f.edAuthPassword->text(), "");
    // Going on to the new device sends and stores none of the old one's.
    f.cbRememberAuth->setChecked(true);
    platform_.replies = {Reply::No};
    f.accept();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(switchValue(f, "/A"), std::nullopt);
    EXPECT_EQ(switchValue(f, "/P"), "typed-priv");
    EXPECT_EQ(platform_.secrets.size(), 5);
}

// The store answers when it can (a locked one after its unlock prompt): the
// dialog is usable meanwhile, fills the secrets when they come, tells a
// locked or refusing store from a missing one, and drops answers for a
// device no longer chosen.
TEST_F(ConnectDialog, SecretStoreAnswersLaterLockedOrAbsent) {
    writeV2cDevices({"10.1.2.3", "10.1.2.4"});
    platform_.secrets[secretItem({"10.1.2.3", 161, 1, ""}, SecretKind::ReadCommunity).key] = "rd-3";
    platform_.holdSecretAnswers = true;
    {
        TConnectForm f(conf_);
        f.show();
        EXPECT_EQ(f.edReadCommunity->text(), "");
        EXPECT_EQ(f.lblSecretStore->text(),
                  "Asking the desktop's secret store for remembered secrets...");
        EXPECT_TRUE(f.edReadCommunity->isEnabled());
        EXPECT_EQ(platform_.answerSecrets(), 2);
        EXPECT_EQ(f.edReadCommunity->text(), "rd-3");
        EXPECT_TRUE(f.cbRememberRead->isChecked());
        EXPECT_FALSE(f.lblSecretStore->isVisible());

        // Chosen away before the store answered: the late answer is dropped.
        f.DeviceList->setCurrentRow(1);
        f.DeviceList->setCurrentRow(0);
        f.DeviceList->setCurrentRow(1);
        EXPECT_EQ(platform_.answerSecrets(), 6);
        EXPECT_EQ(f.edAddress->text(), "10.1.2.4");
        EXPECT_EQ(f.edReadCommunity->text(), "");
    }
    platform_.holdSecretAnswers = false;
    {
        // Locked: said so, Remember stays offered, and once unlocked the
        // dialog asks again and fills in.
        platform_.secretStore = kxtest::RecordingPlatform::Store::Locked;
        TConnectForm f(conf_);
        f.show();
        EXPECT_TRUE(f.lblSecretStore->isVisible());
        EXPECT_TRUE(f.lblSecretStore->text().startsWith(
            "The desktop's secret store is locked or refused access"));
        EXPECT_TRUE(f.cbRememberRead->isEnabled());
        EXPECT_EQ(f.edReadCommunity->text(), "");
        platform_.secretStore = kxtest::RecordingPlatform::Store::Open;
        emit f.lblSecretStore->linkActivated(QStringLiteral("again"));
        EXPECT_EQ(f.edReadCommunity->text(), "rd-3");
        EXPECT_FALSE(f.lblSecretStore->isVisible());
    }
    {
        platform_.secretStore = kxtest::RecordingPlatform::Store::Absent;
        TConnectForm f(conf_);
        f.show();
        EXPECT_EQ(f.lblSecretStore->text(),
                  "The desktop's secret store is not available: nothing is remembered.");
        EXPECT_FALSE(f.cbRememberRead->isEnabled());
        EXPECT_FALSE(f.btnForget->isEnabled());
        const int asked = platform_.secretsRead.size();
        f.DeviceList->setCurrentRow(1);
        EXPECT_EQ(platform_.secretsRead.size(), asked) << "asked a store that is not there";
    }
}

// Nothing is remembered before the device took the session; when it does not
// answer (a wrong community times out, a wrong user or pass phrase is
// refused) the operator may go back to the dialog with everything typed.
TEST_F(ConnectDialog, RememberedOnlyOnceTheDeviceAnswers) {
    kxtest::KxSimOptions o;
    o.users = {
        {kUser.toStdString(), "SHA-256", kAuth.toStdString(), "AES-128", kPriv.toStdString()}};
    agent(std::move(o));
    knowAgent();
    const struct {
        const char* what;
        const char* version;
        const char* user;
        QString auth;
    } cases[] = {
        {"wrong community", "SNMPv2c", "", ""},
        {"unknown user", "SNMPv3", "nobody", kAuth},
        {"wrong pass phrase", "SNMPv3", "connectuser", "Wrong-pass-phrase"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TConnectForm f(conf_);
        choose(f.cbVersion, "SNMPv2c");
        type(f.edReadCommunity, "not-the-community");
        f.cbRememberRead->setChecked(true);
        typeV3(f, {c.user, "SHA-256", c.auth, "AES-128", kPriv});
        f.cbRememberAuth->setChecked(true);
        f.cbRememberPriv->setChecked(true);
        choose(f.cbVersion, c.version);
        platform_.confirmations.clear();
        f.accept(); // the box's safe answer: back to the dialog
        EXPECT_NE(f.result(), QDialog::Accepted);
        ASSERT_EQ(platform_.confirmations.size(), 1);
        EXPECT_TRUE(platform_.confirmations[0].contains("Go back to the connect dialog?"));
        EXPECT_TRUE(f.lblStatus->text().contains("did not take the connection"));
        EXPECT_EQ(f.edReadCommunity->text(), "not-the-community");
        EXPECT_EQ(f.edAuthPassword->text(), c.auth);
        EXPECT_TRUE(platform_.secrets.isEmpty());
        EXPECT_TRUE(f.switches().empty());
        // Nothing of a secret in what the operator is told.
        for (const QString& t : {platform_.confirmations[0], f.lblStatus->text()})
            for (const QString& secret : {QStringLiteral("not-the-community"), kAuth, kPriv})
                EXPECT_FALSE(t.contains(secret)) << t.toStdString();
        // Started anyway: nothing remembered either.
        platform_.replies = {Reply::No};
        f.accept();
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_TRUE(platform_.secrets.isEmpty());
    }
    // Right: remembered.
    TConnectForm f(conf_);
    typeV3(f, {kUser, "SHA-256", kAuth, "AES-128", kPriv});
    f.cbRememberAuth->setChecked(true);
    platform_.confirmations.clear();
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(platform_.confirmations.isEmpty());
    EXPECT_EQ(platform_.secrets.values(), QStringList{kAuth});
}

// Pass phrases and communities reach the session whatever they hold: switch
// texts, quotes, blanks; the main window reads the stack with them.
TEST_F(ConnectDialog, AnyCharacterReachesTheSession) {
    const QString auth = "Auth/net2024/I10.0.0.1\"x";
    const QString priv = "Priv/net2024/R/v1";
    kxtest::KxSimOptions o;
    o.users = {{kUser.toStdString(), "SHA-256", auth.toStdString(), "AES-256", priv.toStdString()}};
    kxtest::KxSimAgent sim(o);
    runConnect(
        [&](TConnectForm& f) {
            type(f.edAddress, "127.0.0.1");
            f.sePort->setValue(sim.port());
            typeV3(f, {kUser, "SHA-256", auth, "AES-256", priv});
            QTest::mouseClick(f.btnOK, Qt::LeftButton);
        },
        [&](TMainForm& main) { EXPECT_EQ(main.windowTitle(), "127.0.0.1"); });
    EXPECT_EQ(sessionSecurity.authPassword, auth.toStdString());
    EXPECT_EQ(sessionSecurity.privPassword, priv.toStdString());
    EXPECT_EQ(sessionDevice.address, "127.0.0.1");
    EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('\n').toStdString();
    EXPECT_EQ(sim.stop(), 0);
}

TEST_F(ConnectDialog, ForgetRemovesTheDevicesSecrets) {
    write("conf/10.1.2.3.cfg", "[Program Information]\nAgentPort=161\nVersion=3\n"
                               "SecurityModel=3\nSecurityLevel=2\nSecurityName=ops\n"
                               "AuthProtocol=2\nPrivProtocol=3\n");
    const SecretOwner a{"10.1.2.3", 161, 3, "ops"};
    for (SecretKind k : {SecretKind::ReadCommunity, SecretKind::AuthPassPhrase})
        platform_.secrets[secretItem(a, k).key] = "kept";
    const QString other = secretItem({"10.1.2.3", 1161, 3, "ops"}, SecretKind::ReadCommunity).key;
    platform_.secrets[other] = "other-port";
    TConnectForm f(conf_);
    ASSERT_EQ(f.edAuthPassword->text(), "kept");
    platform_.confirmAnswers = {false};
    QTest::mouseClick(f.btnForget, Qt::LeftButton);
    EXPECT_EQ(platform_.secrets.size(), 3);
    QTest::mouseClick(f.btnForget, Qt::LeftButton);
    ASSERT_EQ(platform_.confirmations.size(), 2);
    EXPECT_EQ(platform_.confirmations[1], "Forget the communities remembered for 10.1.2.3:161 and "
                                          "the pass phrases of user ops?");
    EXPECT_EQ(platform_.secrets.keys(), QStringList{other});
    EXPECT_EQ(f.edAuthPassword->text(), "");
    EXPECT_FALSE(f.cbRememberAuth->isChecked());
}

TEST_F(ConnectDialog, StoreUnavailableIsToldOnceAndNothingIsRemembered) {
    platform_.secretStore = kxtest::RecordingPlatform::Store::Absent;
    writeV2cDevices({"10.1.2.3", "10.1.2.4"});
    TConnectForm f(conf_);
    f.show();
    f.DeviceList->setCurrentRow(1);
    EXPECT_TRUE(f.lblSecretStore->isVisible());
    EXPECT_EQ(f.lblSecretStore->text(),
              "The desktop's secret store is not available: nothing is remembered.");
    EXPECT_FALSE(f.cbRememberRead->isEnabled());
    type(f.edReadCommunity, "rd-secret");
    platform_.replies = {Reply::No};
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(platform_.messages.isEmpty());
    EXPECT_EQ(switchValue(f, "/R"), "rd-secret");
}
TEST_F(ConnectDialog, FieldsFollowVersionAndLevel) {
    TConnectForm f(conf_);
    const struct {
        const char* version;
        const char* level;
        bool communities, v3, auth, priv;
    } cases[] = {
        {"SNMPv1", "authPriv", true, false, false, false},
        {"SNMPv2c", "authPriv", true, false, false, false},
        {"SNMPv3", "noAuthNoPriv", false, true, false, false},
        {"SNMPv3", "authNoPriv", false, true, true, false},
        {"SNMPv3", "authPriv", false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.level);
        choose(f.cbVersion, c.version);
        choose(f.cbSecurityLevel, c.level);
        EXPECT_EQ(f.edReadCommunity->isEnabled(), c.communities);
        EXPECT_EQ(f.cbRememberWrite->isEnabled(), c.communities);
        for (QWidget* w : {static_cast<QWidget*>(f.edUser), static_cast<QWidget*>(f.edContextName),
                           static_cast<QWidget*>(f.cbSecurityLevel)})
            EXPECT_EQ(w->isEnabled(), c.v3) << w->objectName().toStdString();
        EXPECT_EQ(f.edAuthPassword->isEnabled(), c.auth);
        EXPECT_EQ(f.cbAuthProtocol->isEnabled(), c.auth);
        EXPECT_EQ(f.edPrivPassword->isEnabled(), c.priv);
        EXPECT_EQ(f.cbRememberPriv->isEnabled(), c.priv);
    }
}

// What cannot reach the session as given is refused in the dialog, before
// any file is written.
TEST_F(ConnectDialog, RefusedInputWritesNothing) {
    const struct {
        const char* what;
        QString address;
        QString contextName;
        QString status;
    } cases[] = {
        {"address naming another folder", "../outside", "",
         "The address is not a host name or an IP address"},
        {"control character in the context name", "10.1.2.3", "a\tb",
         "A field holds a control character"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TConnectForm f(conf_);
        type(f.edAddress, c.address);
        choose(f.cbVersion, "SNMPv3");
        choose(f.cbSecurityLevel, "authPriv");
        f.edContextName->setText(c.contextName);
        f.accept();
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.lblStatus->text(), c.status);
        EXPECT_TRUE(f.switches().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ / "conf"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "outside.cfg"));
}

} // namespace

// The connect dialog: the session it describes reaches the agent, its file
// holds no secret, known devices and remembered secrets fill it, Cancel
// leaves nothing behind.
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
        EXPECT_EQ(runManager({"--connect"}), 0);
        EXPECT_TRUE(dialogSeen);
        EXPECT_EQ(mainSeen, bool(inMain)) << "the main window did not read the stack";
    }
    QString conf_;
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
            choose(f.cbVersion, "SNMPv3");
            type(f.edUser, kUser);
            choose(f.cbSecurityLevel, "authPriv");
            choose(f.cbAuthProtocol, "SHA-256");
            type(f.edAuthPassword, kAuth);
            f.cbRememberAuth->setChecked(true);
            choose(f.cbPrivProtocol, "AES-256");
            type(f.edPrivPassword, kPriv);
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

    // Only the ticked one is remembered.
    EXPECT_EQ(platform_.secrets.values(), QStringList{kAuth});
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
    const std::string before = readAll(file("10.1.2.3"));
    f.accept();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    const std::string after = readAll(file("10.1.2.3"));
    EXPECT_NE(after.find("GetBulk=0\n"), std::string::npos) << after;
    for (const char* key : {"AgentPort=1161\n", "SecurityLevel=1\n", "AuthProtocol=2\n",
                            "PrivProtocol=0\n", "ContextName=bridge\n"})
        EXPECT_NE(after.find(key), std::string::npos) << key << " in\n" << after;
    EXPECT_EQ(f.switches().first(), "/I10.1.2.3");
}

// A file the platform wrote with pass phrases: they fill the dialog, and OK
// takes them out of the file (else they would be read over the ones given).
TEST_F(ConnectDialog, PassPhrasesLeaveAnOldFile) {
    write("conf/10.1.2.3.cfg", "[Program Information]\nAgentPort=161\nVersion=3\n"
                               "SecurityModel=3\nSecurityLevel=2\nSecurityName=ops\n"
                               "AuthProtocol=1\nPrivProtocol=1\nAuthPassword=" +
                                   kAuth.toStdString() + "\nPrivPassword=" + kPriv.toStdString() +
                                   "\n");
    TConnectForm f(conf_);
    EXPECT_EQ(f.edAuthPassword->text(), kAuth);
    EXPECT_EQ(f.edPrivPassword->text(), kPriv);
    EXPECT_EQ(f.edAuthPassword->echoMode(), QLineEdit::Password);
    f.accept();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    const std::string text = readAll(file("10.1.2.3"));
    EXPECT_EQ(text.find("Password"), std::string::npos) << text;
    EXPECT_TRUE(f.switches().contains("/A" + kAuth));
    EXPECT_TRUE(f.switches().contains("/P" + kPriv));
}

// Ticked secrets are kept in the store by device and user and come back at
// the next opening; unticked, they are forgotten.
TEST_F(ConnectDialog, RememberedSecretsFillTheNextOpening) {
    {
        TConnectForm f(conf_);
        type(f.edAddress, "10.1.2.3");
        choose(f.cbVersion, "SNMPv2c");
        type(f.edReadCommunity, "rd-secret");
        f.cbRememberRead->setChecked(true);
        type(f.edWriteCommunity, "wr-secret");
        f.accept();
        ASSERT_EQ(f.result(), QDialog::Accepted);
    }
    {
        TConnectForm f(conf_);
        choose(f.cbVersion, "SNMPv3");
        type(f.edUser, kUser);
        choose(f.cbSecurityLevel, "authNoPriv");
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
        ASSERT_EQ(f.edAddress->text(), "10.1.2.3");
        EXPECT_EQ(f.edReadCommunity->text(), "rd-secret");
        EXPECT_TRUE(f.cbRememberRead->isChecked());
        EXPECT_EQ(f.edWriteCommunity->text(), "");
        EXPECT_FALSE(f.cbRememberWrite->isChecked());
        EXPECT_EQ(f.edAuthPassword->text(), kAuth);
        EXPECT_TRUE(f.cbRememberAuth->isChecked());

        // Another user of the same device: the device's community, not the
        // other user's pass phrase.
        std::string text = readAll(file("10.1.2.3"));
        const std::string user = "SecurityName=" + kUser.toStdString();
        text.replace(text.find(user), user.size(), "SecurityName=other");
        write("conf/10.1.2.3.cfg", text);
        f.fillFromDevice("10.1.2.3");
        EXPECT_EQ(f.edUser->text(), "other");
        EXPECT_EQ(f.edAuthPassword->text(), "");
        EXPECT_FALSE(f.cbRememberAuth->isChecked());
        EXPECT_EQ(f.edReadCommunity->text(), "rd-secret");
    }
    {
        TConnectForm f(conf_);
        choose(f.cbVersion, "SNMPv2c");
        f.cbRememberRead->setChecked(false);
        f.accept();
    }
    EXPECT_FALSE(platform_.secrets.values().contains("rd-secret"));
    EXPECT_EQ(platform_.secretsDeleted.size(), 1);
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
        if (e.is_regular_file()) {
            for (const char* secret : {"rd-secret", "wr-secret", "Ca1-dialog-auth-secret"})
                EXPECT_EQ(readAll(e.path()).find(secret), std::string::npos) << e.path();
        }
}

TEST_F(ConnectDialog, StoreUnavailableIsToldOnceAndNothingIsRemembered) {
    platform_.secretStoreAvailable = false;
    write("conf/10.1.2.3.cfg", "[Program Information]\nAgentPort=161\nVersion=1\n"
                               "SecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\n"
                               "PrivProtocol=0\n");
    write("conf/10.1.2.4.cfg", "[Program Information]\nAgentPort=161\nVersion=1\n"
                               "SecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\n"
                               "PrivProtocol=0\n");
    TConnectForm f(conf_);
    f.show();
    f.DeviceList->setCurrentRow(1);
    EXPECT_TRUE(f.lblSecretStore->isVisible());
    EXPECT_EQ(f.lblSecretStore->text(),
              "The desktop's secret store is not available: nothing is remembered.");
    EXPECT_FALSE(f.cbRememberRead->isEnabled());
    type(f.edReadCommunity, "rd-secret");
    f.accept();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(platform_.messages.isEmpty());
    EXPECT_TRUE(f.switches().contains("/Rrd-secret"));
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
        QString privPassword;
        QString status;
    } cases[] = {
        {"address naming another folder", "../outside", "",
         "The address is not a host name or an IP address"},
        {"pass phrase read as another switch", "10.1.2.3", "ab/cd",
         "The privacy pass phrase cannot hold \"/c\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TConnectForm f(conf_);
        type(f.edAddress, c.address);
        choose(f.cbVersion, "SNMPv3");
        choose(f.cbSecurityLevel, "authPriv");
        type(f.edPrivPassword, c.privPassword);
        f.accept();
        EXPECT_NE(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.lblStatus->text(), c.status);
        EXPECT_TRUE(f.switches().isEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ / "conf"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "outside.cfg"));
}

} // namespace

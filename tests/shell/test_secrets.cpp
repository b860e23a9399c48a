// Communities and pass phrases never show: not in kxctl's output, not in the
// manager's windows, message boxes or output, and not in a file either writes,
// whether the run succeeds or fails (a pass phrase typed at the protocol
// switch included).
#include "KxSimAgent.h"
#include "ShellFixture.h"
#include "app/Application.h"
#include "app/MainForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTreeWidget>

#include <fcntl.h>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

const std::string kRead = "Rq7-read-community-secret";
const std::string kWrite = "Wz4-write-community-secret";
const std::string kAuth = "Xa1-auth-phrase-secret";
const std::string kPriv = "Yp2-priv-phrase-secret";
const std::string kUser = "kxsecretuser";

const std::string* const kSecrets[] = {&kRead, &kWrite, &kAuth, &kPriv};

// Which secret a text holds, or "" when none.
std::string secretIn(const std::string& text) {
    for (const std::string* s : kSecrets)
        if (text.find(*s) != std::string::npos)
            return *s;
    return {};
}

// Reads the whole file as raw bytes, so a secret is found whatever encoding or line endings
// surround it.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every regular file under a folder, with the secret it holds.
std::vector<std::string> filesWithSecrets(const std::filesystem::path& folder,
                                          const std::set<std::string>& ignored = {}) {
    std::vector<std::string> found;
    // The walk is recursive, so files kxctl or the manager put in subfolders are scanned too;
    // `ignored` matches the bare file name, so a file of that name is skipped in any subfolder.
    for (auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (e.is_regular_file() && !ignored.count(e.path().filename().string()))
            if (std::string s = secretIn(readAll(e.path())); !s.empty())
                found.push_back(e.path().string() + ": " + s);
    // An empty vector means no file holds any secret, which is what the tests compare against;
    // each entry reads "path: secret".
    return found;
}

// Everything the windows show: captions, labels, edits, buttons, lists,
// status bars and menus of every top-level window.
std::string windowText() {
    QStringList t;
    // allWidgets() yields child widgets as well as windows, so labels and edits inside forms are
    // covered; the checks are separate ifs, so a widget of several matching types contributes each
    // text.
    for (QWidget* top : QApplication::allWidgets()) {
        t << top->windowTitle() << top->toolTip();
        if (auto* l = qobject_cast<QLabel*>(top))
            t << l->text();
        if (auto* e = qobject_cast<QLineEdit*>(top))
            t << e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(top))
            t << b->text();
        if (auto* m = qobject_cast<QPlainTextEdit*>(top))
            t << m->toPlainText();
        if (auto* s = qobject_cast<QStatusBar*>(top))
            t << s->currentMessage();
        if (auto* c = qobject_cast<QComboBox*>(top))
            for (int i = 0; i < c->count(); ++i)
                t << c->itemText(i);
        if (auto* menu = qobject_cast<QMenu*>(top))
            for (QAction* a : menu->actions())
                t << a->text();
        // Only top-level tree items are read; every column of each is collected.
        if (auto* tree = qobject_cast<QTreeWidget*>(top))
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                for (int c = 0; c < tree->columnCount(); ++c)
                    t << tree->topLevelItem(i)->text(c);
    }
    // The secrets hold no newline, so any match after joining lies inside a single collected text.
    return t.join('\n').toStdString();
}

// Runs `run` with this process's standard output and error going to a file;
// returns what they got.
std::string capturingOutput(const std::filesystem::path& file, const std::function<void()>& run) {
    // Flushing first keeps output buffered before the call out of the file; the second flush
    // pushes what `run` buffered into the file before the descriptors are restored.
    std::fflush(stdout);
    std::fflush(stderr);
    // O_TRUNC empties the file on every call, so each capture holds only its own run.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Copies of descriptors 1 and 2 are kept so they can be put back after `run`.
    const int out = ::dup(1), err = ::dup(2);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    // A failing ASSERT inside `run` only returns from `run`, so the original output is still
    // restored below.
    run();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::close(out);
    ::close(err);
    ::close(fd);
    // Read only after the descriptors are restored and closed, so everything written has reached
    // the file.
    return readAll(file);
}

class Secrets : public ShellTest {
protected:
    // One agent serves every test in the suite; its communities come from a file rather than its
    // argument list.
    static void SetUpTestSuite() {
        // The agent's secrets, too, stay out of the process list.
        simDir_ = new kxtest::TempDir("kx-secrets");
        const auto communities = simDir_->path() / "communities";
        // Each line holds an access kind and its community, "read" then "write".
        std::ofstream(communities) << "read " << kRead << "\nwrite " << kWrite << "\n";
        kxtest::KxSimOptions o;
        o.profile = "standalone";
        o.users = {{kUser, "SHA-256", kAuth, "AES-256", kPriv}};
        o.args = {"--communities-file", communities.string()};
        sim_ = new kxtest::KxSimAgent(o);
    }
    // The agent is deleted before the folder that holds its communities file.
    static void TearDownTestSuite() {
        delete sim_;
        sim_ = nullptr;
        delete simDir_;
        simDir_ = nullptr;
    }
    // The per-device file: the agent's port, SNMPv2c unless `keys` say
    // otherwise.
    void deviceFile(const std::map<std::string, std::string>& keys) {
        // Defaults first, then each entry of `keys` overrides or adds one; std::map writes them
        // sorted by key.
        std::map<std::string, std::string> all = {{"AgentPort", std::to_string(sim_->port())},
                                                  {"Version", "1"},
                                                  {"SecurityModel", "2"},
                                                  {"SecurityLevel", "0"},
                                                  {"AuthProtocol", "0"},
                                                  {"PrivProtocol", "0"}};
        for (const auto& [k, v] : keys)
            all[k] = v;
        std::string text = "[Program Information]\n";
        for (const auto& [k, v] : all)
            text += k + "=" + v + "\n";
        write("conf/127.0.0.1.cfg", text);
        // The registry entry points the manager at the conf folder under the fixture's directory,
        // where the file above lands.
        platform_.setRegistry("[SOFTWARE\\Norvane\\Tessera5.1\\MibFile]\nPath=" + dir() +
                              "/conf/\n");
    }
    static kxtest::TempDir* simDir_;
    static kxtest::KxSimAgent* sim_;
};

kxtest::TempDir* Secrets::simDir_ = nullptr;
kxtest::KxSimAgent* Secrets::sim_ = nullptr;

const std::vector<std::string> kV3 = {"/I127.0.0.1", "/v3",        "/m3",  "/n" + kUser, "/l3",
                                      "/a5",         "/A" + kAuth, "/p21", "/P" + kPriv};

TEST_F(Secrets, KxctlShowsNoneInSuccessOrFailure) {
    const std::string kxctl = std::string(KX_BINARY_DIR) + "/tools/kxctl";
    const std::string port = std::to_string(sim_->port());
    const std::string sysName = "1.3.6.1.2.1.1.5.0";
    // Replaces each kV3 switch whose first two characters match a changed one, case-sensitively:
    // {"/A" + kPriv} swaps the auth pass phrase, while "/a" + kAuth replaces "/a5"; a switch with
    // no match in kV3 is not added.
    auto v3With = [&](std::vector<std::string> changed) {
        std::vector<std::string> a = kV3;
        for (const auto& c : changed)
            for (auto& s : a)
                if (s.compare(0, 2, c, 0, 2) == 0)
                    s = c;
        return a;
    };
    const struct {
        const char* what;
        std::vector<std::string> switches;
        std::vector<std::string> command;
        // The expected exit code: the cases use 0 for success, 1 for rejected credentials and 2
        // for a secret at a protocol switch or an unknown command.
        int rc;
    } cases[] = {
        {"v2c get", {"/I127.0.0.1", "/v1", "/R" + kRead}, {"get", sysName}, 0},
        {"v2c set",
         {"/I127.0.0.1", "/v1", "/W" + kWrite},
         {"set", "1.3.6.1.4.1.99321.11.70.5.2.1.1.3.0:displaystr=lab"},
         0},
        {"v2c wrong community", {"/I127.0.0.1", "/v1", "/R" + kAuth}, {"get", sysName}, 1},
        {"v3 get", kV3, {"get", sysName}, 0},
        {"v3 wrong auth pass phrase", v3With({"/A" + kPriv}), {"get", sysName}, 1},
        {"v3 wrong priv pass phrase", v3With({"/P" + kAuth}), {"get", sysName}, 1},
        {"pass phrase at the protocol switch", v3With({"/a" + kAuth}), {"get", sysName}, 2},
        {"pass phrase at the priv protocol switch", v3With({"/p" + kPriv}), {"get", sysName}, 2},
        {"bad command", {"/I127.0.0.1", "/v1", "/R" + kRead}, {"frobnicate"}, 2},
    };
    // The state folder sits under dir_, so whatever kxctl saves there is scanned at the end.
    std::filesystem::create_directories(dir_ / "state");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Retries are off, so a wrong community or pass phrase fails on the first attempt.
        std::vector<std::string> argv = {kxctl,    "--state-dir", (dir_ / "state").string(),
                                         "--port", port,          "--timeout",
                                         "30",     "--retries",   "0"};
        argv.insert(argv.end(), c.switches.begin(), c.switches.end());
        argv.insert(argv.end(), c.command.begin(), c.command.end());
        std::string out;
        // HOME points into dir_, so files kxctl writes under the home folder are also scanned at
        // the end.
        EXPECT_EQ(kxtest::runCommand(argv, &out, {"HOME=" + dir_.string()}, true), c.rc) << out;
        EXPECT_EQ(secretIn(out), "") << out;
    }
    EXPECT_EQ(filesWithSecrets(dir_), std::vector<std::string>{});
}

TEST_F(Secrets, ManagerShowsNoneInSuccessOrFailure) {
    // SNMPv3 as the platform sets it up: in the per-device file, which is
    // read again before every switch but the address.
    const std::map<std::string, std::string> v3 = {{"Version", "3"},       {"SecurityModel", "3"},
                                                   {"SecurityLevel", "2"}, {"SecurityName", kUser},
                                                   {"AuthProtocol", "4"},  {"PrivProtocol", "20"}};
    // insert() keeps keys already in `more`, so they win over v3: {{"PrivProtocol", kPriv}} keeps
    // kPriv instead of "20".
    auto v3With = [&](std::map<std::string, std::string> more) {
        more.insert(v3.begin(), v3.end());
        return more;
    };
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::map<std::string, std::string> file;
        // Whether the main form is expected to come up; the false cases go through runManager and
        // must report exactly one error.
        bool starts;
    } cases[] = {
        {"v2c", {"/I127.0.0.1", "/W" + kWrite, "/R" + kRead}, {}, true},
        {"v2c wrong community", {"/I127.0.0.1", "/W" + kRead, "/R" + kWrite}, {}, true},
        {"v3, pass phrases on the command line",
         {"/I127.0.0.1", "/A" + kAuth, "/P" + kPriv},
         v3,
         true},
        {"v3, pass phrases in the file",
         {"/I127.0.0.1", "/n" + kUser},
         v3With({{"AuthPassword", kAuth}, {"PrivPassword", kPriv}}),
         true},
        {"v3, wrong pass phrase", {"/I127.0.0.1", "/A" + kPriv, "/P" + kAuth}, v3, true},
        {"pass phrase at the protocol switch", {"/I127.0.0.1", "/a" + kAuth}, v3, false},
        {"pass phrase in the file's protocol key",
         {"/I127.0.0.1", "/n" + kUser},
         v3With({{"PrivProtocol", kPriv}}),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The per-device file is rewritten and the message and error lists emptied for each case,
        // so a leak is pinned to the case that caused it.
        deviceFile(c.file);
        platform_.messages.clear();
        platform_.errors.clear();
        QStringList args;
        for (const auto& a : c.args)
            args << QString::fromStdString(a);
        std::string shown;
        const std::string output = capturingOutput(dir_ / "output", [&] {
            if (!c.starts) {
                runManager(args);
                return;
            }
            // The form lives only inside the lambda, so its windows are read before it is
            // destroyed and while output is still captured.
            TMainForm form(args);
            ASSERT_FALSE(form.terminating());
            form.formActivate(); // discovery against the agent
            // Stays empty in the cases where the manager does not start.
            shown = windowText();
        });
        EXPECT_EQ(secretIn(output), "") << output;
        EXPECT_EQ(secretIn(shown), "") << shown;
        const std::string boxes = (platform_.messages + platform_.errors + platform_.confirmations)
                                      .join('\n')
                                      .toStdString();
        EXPECT_EQ(secretIn(boxes), "") << boxes;
        // A manager that refuses to start must still say so once, in an error box that the check
        // above holds free of secrets.
        if (!c.starts) {
            EXPECT_EQ(platform_.errors.size(), 1);
        }
    }
    // The per-device file holds them (written by the platform, not by us).
    EXPECT_EQ(filesWithSecrets(dir_, {"127.0.0.1.cfg"}), std::vector<std::string>{});
}

} // namespace

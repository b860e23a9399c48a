// A generic table window's Copy and Export CSV against kx-sim give what
// kxctl show gives for the same command, run as a process against the same
// agent.
#include "AgentProcess.h"
#include "CatalogueFixture.h"
#include "KxSimAgent.h"
#include "ListViewMenuProbe.h"
#include "PanelsFixture.h"
#include "RecordingPlatform.h"
#include "app/GenericCommands.h"
#include "app/MainForm.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/panels/ConfigForm.h"
#include "gui/panels/ListViewMenu.h"
#include "gui/panels/Panels.h"
#include "gui/panels/SNMPPanels.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kxtest::KxSimAgent;
using kxtest::linesOf;

class ListViewExport : public kxtest::CatalogueFixture {
protected:
    // The command's window, its table read; `drive` gets the list view.
    void runWindow(const char* path, const std::function<void(QTreeWidget&)>& drive) {
        runWindowAsOpened(path, [&](TConfigForm& form, QTreeWidget& view) {
            EXPECT_TRUE(
                kxtest::waitFor([&] { return form.activeBinding && !form.activeBinding->busy; }));
            drive(view);
        });
    }
    // The same as soon as the window is open, its table perhaps still read.
    void runWindowAsOpened(const char* path,
                           const std::function<void(TConfigForm&, QTreeWidget&)>& drive) {
        const CatalogueEntry* entry = findCatalogueEntry(path);
        ASSERT_NE(entry, nullptr) << path;
        bool driven = false;
        kxtest::whenModal([&] {
            auto* form = qobject_cast<TConfigForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            driven = true;
            auto* table = dynamic_cast<TSNMPListViewPanel*>(form->panels.at(0));
            if (table)
                drive(*form, *table->table->listView);
            else
                ADD_FAILURE() << "not a table window";
            form->close();
        });
        runCatalogueCommand(*entry, main_->genericCommandHooks(), {});
        EXPECT_TRUE(driven);
    }

    // kxctl show for the command, stdout only.
    std::string kxctlShow(const char* path, bool csv) {
        std::vector<std::string> argv = {std::string(KX_BINARY_DIR) + "/tools/kxctl",
                                         "/I127.0.0.1",
                                         "/Rtansel",
                                         "/Wgrovent",
                                         "/v1",
                                         "--port",
                                         std::to_string(sim_->port()),
                                         "--state-dir",
                                         state_.path().string(),
                                         "show",
                                         path};
        if (csv)
            argv.push_back("--csv");
        std::string out;
        EXPECT_EQ(kxtest::runCommand(argv, &out), 0) << out;
        return out;
    }

    kxtest::TempDir state_{"kx-export-kxctl"};
    kxtest::TempDir files_{"kx-export-files"};
};

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A description with commas, a table with a write-only column the window
// keeps at width 0, one with a key of several parts.
const char* const kTables[] = {
    "Basic Configuration > Agent Management > MIB Capabilities",
    "SNMP V3 > Community > Community String Table",
    "Layer 3 Management > IP Management > IP Forwarding Table",
};

TEST_F(ListViewExport, ExportedFileEqualsKxctlShowCsv) {
    for (const char* path : kTables) {
        SCOPED_TRACE(path);
        const auto file = files_.path() / "table.csv";
        std::filesystem::remove(file);
        platform_.saveAnswer = QString::fromStdString(file.string());
        int rows = 0;
        runWindow(path, [&](QTreeWidget& view) {
            rows = view.topLevelItemCount();
            EXPECT_TRUE(kxtest::chooseFromListViewMenu(view, "actionExportCsv"));
        });
        EXPECT_GT(rows, 0);
        EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
        const std::string exported = fileBytes(file);
        EXPECT_EQ(exported, kxctlShow(path, true));
        EXPECT_EQ(linesOf(exported).size(), static_cast<std::size_t>(rows) + 1);
    }
}

TEST_F(ListViewExport, CopyOfARowEqualsKxctlShowsHeaderAndThatRow) {
    const char* path = kTables[0];
    const std::vector<std::string> shown = linesOf(kxctlShow(path, false));
    ASSERT_GE(shown.size(), 3u);
    runWindow(path, [&](QTreeWidget& view) {
        ASSERT_GE(view.topLevelItemCount(), 2);
        view.topLevelItem(1)->setSelected(true);
        EXPECT_TRUE(kxtest::chooseFromListViewMenu(view, "actionCopy"));
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              shown[0] + "\n" + shown[2] + "\n");
}

// An agent slow to answer: the table is read row by row while the window
// is open already.
class ListViewExportSlowAgent : public ListViewExport {
protected:
    static void SetUpTestSuite() { startAgent({"--delay", "150"}); }
};

TEST_F(ListViewExportSlowAgent, ExportWaitsUntilTheWholeTableIsRead) {
    const char* path = kTables[0];
    const auto file = files_.path() / "table.csv";
    platform_.saveAnswer = QString::fromStdString(file.string());
    runWindowAsOpened(path, [&](TConfigForm& form, QTreeWidget& view) {
        ASSERT_TRUE(form.activeBinding && form.activeBinding->busy) << "read already over";
        QMenu* menu = kxtest::openListViewMenu(view);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->findChild<QAction*>("actionExportCsv")->isEnabled());
        menu->close();
        // A read that starts while the menu is open: the choice is refused.
        EXPECT_FALSE(exportListViewCsv(view));
        EXPECT_EQ(platform_.messages, QStringList{"Get data not complete"});
        EXPECT_FALSE(std::filesystem::exists(file));

        ASSERT_TRUE(kxtest::waitFor([&] { return !form.activeBinding->busy; }, 30000));
        EXPECT_TRUE(kxtest::chooseFromListViewMenu(view, "actionExportCsv"));
    });
    EXPECT_EQ(fileBytes(file), kxctlShow(path, true));
}

} // namespace

// kxctl's list and show against kx-sim: every visible generic command reads
// without error and prints the column labels of its descriptor tables.
#include "AgentProcess.h"
#include "CatalogueCommands.h"
#include "KxSimAgent.h"
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kxtest::KxSimAgent;
using kxtest::linesOf;

// Path of the kxctl binary in the build tree; the list test calls it bare, while run() adds the
// agent switches.
std::string kxctl() {
    return std::string(KX_BINARY_DIR) + "/tools/kxctl";
}

// Puts sep only between parts, so {"a","b"} with "\t" gives "a\tb" and an empty vector gives "";
// it builds the expected header of shown column labels.
std::string join(const std::vector<std::string>& parts, const std::string& sep) {
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i)
        s += (i ? sep : "") + parts[i];
    return s;
}

class KxctlShow : public ::testing::Test {
protected:
    // One kx-sim agent serves the whole suite, created before the first test and deleted after the
    // last, so every test talks to the same port.
    static void SetUpTestSuite() { sim_ = new KxSimAgent(); }
    static void TearDownTestSuite() {
        delete sim_;
        sim_ = nullptr;
    }

    // kxctl over SNMPv2c (or the given version switch); stdout only.
    int run(std::vector<std::string> command, std::string* out,
            const std::string& version = "/v1") {
        // Address, the /R and /W switches and the version come first, then the port and this
        // test's state directory; the caller's words are appended last.
        std::vector<std::string> argv = {kxctl(),
                                         "/I127.0.0.1",
                                         "/Rtansel",
                                         "/Wgrovent",
                                         version,
                                         "--port",
                                         std::to_string(sim_->port()),
                                         "--state-dir",
                                         state_.path().string()};
        argv.insert(argv.end(), command.begin(), command.end());
        return kxtest::runCommand(argv, out);
    }

    static KxSimAgent* sim_;
    // A temporary directory per test object, passed as --state-dir, so tests do not share kxctl
    // state.
    kxtest::TempDir state_{"kxctl-show"};
};

KxSimAgent* KxctlShow::sim_ = nullptr;

TEST_F(KxctlShow, ListPrintsTheCatalogue) {
    std::string out;
    // list gets no agent switches, only the command word.
    ASSERT_EQ(kxtest::runCommand({kxctl(), "list"}, &out), 0);
    auto lines = linesOf(out);
    // One line per catalogue entry, hidden ones included, each as path, tab, layout, tab,
    // visibility.
    ASSERT_EQ(lines.size(), catalogueEntries().size());
    EXPECT_EQ(lines.front(),
              "Basic Configuration > Device Management > Device Information\teditor\tvisible");
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Basic Configuration > Equipment Management > Unit Table\ttable\thidden"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Layer 3 Management > RIP2 (RFC1724)\tpages\tvisible"),
              lines.end());
}

// The window's content, list by list: scalar labels with values, or the
// shown columns' header and the rows; no value missing.
TEST_F(KxctlShow, EveryVisibleCommandShowsItsColumns) {
    // The agent library keeps these tables itself; the profile adds no rows.
    const std::set<std::string> mayBeEmpty = {
        "SNMP V3 > User-based Security Model > User Table",
        "SNMP V3 > SNMP Target MIB > Target Address Table",
        "SNMP V3 > SNMP Target MIB > Target Parameters",
    };
    // Counts visible entries only; checked against a fixed total at the end.
    int shown = 0;
    for (const CatalogueEntry& e : catalogueEntries()) {
        if (e.hidden)
            continue;
        SCOPED_TRACE(e.path);
        std::string out;
        ASSERT_EQ(run({"show", e.path}, &out), 0) << out;
        ++shown;
        auto lines = linesOf(out);
        // Cursor through the output lines; it runs across all lists of the entry, so every list
        // must consume exactly its own lines.
        std::size_t at = 0;
        bool paged = e.command.layout == GenericLayout::Pages;
        // The lists array ends at an entry whose table is null.
        for (const GenericListSpec* listSpec = e.command.lists; listSpec->table; ++listSpec) {
            NvSNMPVarList list(listSpec->table, listSpec->kind, listSpec->keyCount);
            // Paged output puts each list's caption before it, and a blank line before every
            // caption but the first.
            if (paged) {
                if (listSpec != e.command.lists) {
                    ASSERT_LT(at, lines.size());
                    EXPECT_EQ(lines[at++], "");
                }
                ASSERT_LT(at, lines.size());
                EXPECT_EQ(lines[at++], listSpec->pageCaption);
            }
            // A table prints one header of shown columns, then rows.
            if (isTableKind(listSpec->kind)) {
                std::vector<std::string> labels;
                for (int i = 0; i < list.count(); ++i)
                    if (list.isShownColumn(i))
                        labels.push_back(list.item(i).label);
                ASSERT_LT(at, lines.size());
                EXPECT_EQ(lines[at++], join(labels, "\t"));
                std::size_t rows = 0;
                // Rows end at the output's end, at a blank line, or, when paged, at the next
                // list's caption; listSpec[1] is read only after its table is checked, so the
                // terminator's caption is never compared.
                for (; at < lines.size() && !lines[at].empty() &&
                       !(paged && listSpec[1].table && lines[at] == listSpec[1].pageCaption);
                     ++at, ++rows) {
                    EXPECT_EQ(linesOf(lines[at]).size(), 1u);
                    // Neither marker may appear in a row.
                    EXPECT_EQ(lines[at].find("(NULL)"), std::string::npos) << lines[at];
                    EXPECT_EQ(lines[at].find("(NOTDONE)"), std::string::npos) << lines[at];
                }
                // Only the tables named above may have no rows.
                if (!mayBeEmpty.count(e.path)) {
                    EXPECT_GE(rows, 1u) << "no rows";
                }
            } else {
                // A scalar list prints one line per get-marked item, starting with its label and a
                // tab; unmarked items print nothing.
                for (int i = 0; i < list.count(); ++i) {
                    if (!list.isGetMarked(i))
                        continue;
                    ASSERT_LT(at, lines.size());
                    const std::string& line = lines[at++];
                    std::string prefix = list.item(i).label + std::string("\t");
                    EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
                    EXPECT_EQ(line.find("(NULL)"), std::string::npos) << line;
                }
            }
        }
        // Any output left after the last list fails the test.
        EXPECT_EQ(at, lines.size()) << "unexpected lines";
    }
    // The exact number of visible entries; hiding or adding a catalogue entry changes it.
    EXPECT_EQ(shown, 127);
}

TEST_F(KxctlShow, CsvRecordsEndWithCrLf) {
    std::string out;
    ASSERT_EQ(
        run({"show", "Basic Configuration > Agent Management > MIB Capabilities", "--csv"}, &out),
        0);
    auto lines = linesOf(out);
    ASSERT_GE(lines.size(), 3u);
    // The header keeps a trailing \r after splitting, so records end in CR LF.
    EXPECT_EQ(lines[0], "MIB Index,MIB Description,MIB Version,Type\r");
    // A description holds a comma.
    EXPECT_EQ(lines[1].rfind("1,\"", 0), 0u) << lines[1];
}

// Both windows read successfully, yet their write-only column labels must not appear anywhere in
// the output.
TEST_F(KxctlShow, WriteOnlySecretsAreNeverShown) {
    std::string out;
    ASSERT_EQ(run({"show", "Single IP > Member Switch"}, &out), 0);
    EXPECT_EQ(out.find("Password"), std::string::npos);
    ASSERT_EQ(run({"show", "SNMP V3 > Community > Community String Table"}, &out), 0);
    EXPECT_EQ(out.find("Community Name"), std::string::npos);
}

// An SNMPv1 session reads the IfX table's 64-bit counters over SNMPv2c; other
// commands keep SNMPv1, where those counters do not exist.
// Windows with 64-bit counters talk SNMPv2c on an SNMPv1 session.
TEST_F(KxctlShow, Counter64WindowsTalkV2cOnAnSnmpV1Session) {
    for (const char* path :
         {"Basic Configuration > IF-MIB > IfX Table", "VLAN > 802.1P > High Capacity > Port Table",
          "Security Management > 802.1X > Port Session Statistics"}) {
        SCOPED_TRACE(path);
        std::string out;
        // "/v0" selects the SNMPv1 session the comment above describes.
        ASSERT_EQ(run({"show", path}, &out, "/v0"), 0);
        EXPECT_EQ(out.find("(NOTDONE)"), std::string::npos) << out.substr(0, 400);
        // At least a header and two more lines.
        EXPECT_GE(linesOf(out).size(), 3u);
    }
}

TEST_F(KxctlShow, ErrorsExitLikeTheOtherCommands) {
    std::string out;
    // Exit code 2 for an unknown path, a missing path and an extra argument to list.
    EXPECT_EQ(run({"show", "RMON > No Such Window"}, &out), 2);
    EXPECT_EQ(run({"show"}, &out), 2);
    EXPECT_EQ(run({"list", "extra"}, &out), 2);
    // A wrong community: no answer, the time-out's code and message.
    std::vector<std::string> argv = {kxctl(),       "/I127.0.0.1",
                                     "/Rwrong",     "/v1",
                                     "--timeout",   "20",
                                     "--retries",   "0",
                                     "--port",      std::to_string(sim_->port()),
                                     "--state-dir", state_.path().string(),
                                     "show",        "RMON > RMON Control"};
    // A wrong read community with a short time-out and no retries must end with exit code 1 and
    // the "-405 " code in the output.
    EXPECT_EQ(kxtest::runCommand(argv, &out, {}, true), 1);
    EXPECT_NE(out.find("-405 "), std::string::npos) << out;
}

} // namespace

// Tables with holes, as real agents serve them: a column without a value in
// some rows. Every value must stay on its own row, a hole must read as a
// value not obtained, and the rows must be those of all columns together,
// whatever the walk: GETNEXT over SNMPv1 and v2c, GETBULK at several
// repetitions over v2c and v3, blocking and asynchronous, with and without
// keys. The expected rows come from the case table, not from the layer.
#include "AgentProcess.h"
#include "KxSimAgent.h"
#include "core/NvErrors.h"
#include "core/NvSNMPRequest.h"
#include "core/NvSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

constexpr int kRows = 5;
constexpr int kColumns = 3;
const std::string kTables = "1.3.6.1.4.1.99321.98.";

struct HoleCase {
    const char* what;
    std::set<std::pair<int, int>> holes; // (row, column), both from 1
};

const HoleCase kCases[] = {
    {"no hole", {}},
    {"the first column, a middle row", {{3, 1}}},
    {"a middle column, the first row", {{1, 2}}},
    {"a middle column, a middle row", {{3, 2}}},
    {"the last column, the last row", {{5, 3}}},
    {"two holes in one row", {{2, 1}, {2, 3}}},
    {"a column that ends early", {{4, 2}, {5, 2}}},
    {"a column that starts late", {{1, 3}, {2, 3}}},
    {"a row only one column has", {{1, 1}, {1, 2}, {5, 2}, {5, 3}}},
};

// Column 1 holds n, column 2 100 + n, column 3 "name" n, in row n.
std::string cell(int row, int column) {
    switch (column) {
    case 1:
        return std::to_string(row);
    case 2:
        return std::to_string(100 + row);
    default:
        return "name" + std::to_string(row);
    }
}

std::string entryOf(std::size_t table) {
    return kTables + std::to_string(table + 1) + ".1";
}

// One table a case, rows 1..5 with the case's holes.
std::string profileText() {
    std::string text = "include " KX_SOURCE_DIR "/sim/profiles/models.inc\n"
                       "unit 1 KX-7180 mac=0x001A2B3C0001 version=2.00.010 mode=3\n";
    for (std::size_t t = 0; t < std::size(kCases); ++t) {
        text += "table " + entryOf(t) + " \"Holes " + std::to_string(t + 1) +
                "\"\n"
                "  column 1 \"Number\" INTEGER ro\n"
                "  column 2 \"Value\" INTEGER rw\n"
                "  column 3 \"Name\" OCTETSTR rw size=0..16\n"
                "  index - INTEGER\n";
        for (int row = 1; row <= kRows; ++row) {
            text += "  row " + std::to_string(row) + " :";
            std::string absent;
            for (int column = 1; column <= kColumns; ++column) {
                if (kCases[t].holes.count({row, column}))
                    absent += (absent.empty() ? "" : ",") + std::to_string(column);
                else
                    text += " " + std::to_string(column) + "=\"" + cell(row, column) + "\"";
            }
            text += absent.empty() ? "\n" : " absent=" + absent + "\n";
        }
        text += "end\n";
    }
    return text;
}

// The rows a walk must give: "instance | column 1 | column 2 | column 3",
// a hole as a value not obtained; a row whose every column is a hole is no
// row at all.
std::vector<std::string> expectedRows(const HoleCase& c) {
    std::vector<std::string> rows;
    for (int row = 1; row <= kRows; ++row) {
        std::string text = std::to_string(row);
        int holes = 0;
        for (int column = 1; column <= kColumns; ++column) {
            const bool hole = c.holes.count({row, column}) > 0;
            holes += hole;
            text += " | " + (hole ? std::string("(NOTDONE)") : cell(row, column));
        }
        if (holes < kColumns)
            rows.push_back(text);
    }
    return rows;
}

// The three columns, after a key that is no column (keys 1) or alone (keys
// 0, the row then read from the columns' OIDs).
NvSNMPVarList columns(std::size_t table, int keys) {
    std::vector<std::string> oids;
    const std::string entry = entryOf(table);
    for (int column = 0; column <= kColumns; ++column)
        oids.push_back(entry + "." + std::to_string(column == 0 ? 1 : column));
    const NvSNMPVarDesc list[] = {
        {oids[0].c_str(), "key", SYNTAX_INTEGER, ACCESS_NOTACCESS},
        {oids[1].c_str(), "number", SYNTAX_INTEGER, ACCESS_READONLY},
        {oids[2].c_str(), "value", SYNTAX_INTEGER, ACCESS_READWRITE},
        {oids[3].c_str(), "name", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
        {nullptr, nullptr, 0, 0},
    };
    return NvSNMPVarList(keys == 0 ? list + 1 : list, MVT_FMV, keys);
}

// A row as the caller sees it after a step: the instance of the row (from
// the first column's OID for keys 0, from the key for keys 1) and the three
// columns' values.
std::string shownRow(const NvSNMPVarList& l, int keys) {
    std::string instance;
    if (keys == 1) {
        instance = l.item(0).value;
    } else {
        const std::string& at = l.item(0).currentOid;
        instance = at.substr(at.rfind('.') + 1);
    }
    std::string text = instance;
    for (int i = keys; i < l.count(); ++i)
        text += " | " + l.item(i).value;
    return text;
}

struct Walk {
    std::vector<std::string> rows;
    int code = 0;
};

Walk blockingWalk(NvSNMPRequest& r, int keys) {
    Walk w;
    try {
        for (bool first = true; r.getStep(first) && w.rows.size() < 20; first = false)
            w.rows.push_back(shownRow(r.varList, keys));
    } catch (const NvException& e) {
        w.code = e.code();
    }
    return w;
}

struct AsyncWalk {
    NvSNMPRequest* r = nullptr;
    int keys = 0;
    Walk walk;
    bool finished = false;

    static void step(void* context, NvSNMPError* e, NvSNMPVarList* l) {
        auto* w = static_cast<AsyncWalk*>(context);
        if (e->code != 0)
            w->walk.code = e->code;
        if (e->done || w->walk.rows.size() >= 20) {
            w->finished = true;
            return;
        }
        w->walk.rows.push_back(shownRow(*l, w->keys));
        w->r->getStepAsync(&step, context, false);
    }
};

Walk asynchronousWalk(NvSNMPRequest& r, int keys) {
    AsyncWalk w;
    w.r = &r;
    w.keys = keys;
    r.getStepAsync(&AsyncWalk::step, &w, true);
    QElapsedTimer t;
    t.start();
    while (!w.finished && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(w.finished);
    return w.walk;
}

class TableHoles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "table_holes_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        folder_ = new kxtest::TempDir("kx-holes");
        startSnmpSession(folder_->path().string());
        profile_ = folder_->path() / "holes.kxsim";
        std::ofstream(profile_) << profileText();
        kxtest::KxSimOptions o;
        o.profile = profile_.string();
        o.users = {{"kxauth", "SHA-256", "sha256-auth-phrase", "AES-256", "aes256-priv-phrase"}};
        sim_ = new kxtest::KxSimAgent(o);
    }
    static void TearDownTestSuite() {
        delete sim_;
        delete folder_;
    }

    struct Mode {
        const char* what;
        int version;
        int repetitions;
    };
    static void target(const Mode& m) {
        sessionDevice = NvSNMPDevice{};
        sessionDevice.port = static_cast<std::uint16_t>(sim_->port());
        sessionDevice.bulkRepetitions = m.repetitions;
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = static_cast<std::uint8_t>(m.version);
        if (m.version == 3) {
            sessionSecurity.securityModel = 3;
            sessionSecurity.securityName = "kxauth";
            sessionSecurity.authProtocol = 5;
            sessionSecurity.privProtocol = 21;
            sessionSecurity.authPassword = "sha256-auth-phrase";
            sessionSecurity.privPassword = "aes256-priv-phrase";
            sessionSecurity.securityLevel = 3;
        }
    }

    static kxtest::TempDir* folder_;
    static std::filesystem::path profile_;
    static kxtest::KxSimAgent* sim_;
};

kxtest::TempDir* TableHoles::folder_ = nullptr;
std::filesystem::path TableHoles::profile_;
kxtest::KxSimAgent* TableHoles::sim_ = nullptr;

TEST_F(TableHoles, EveryValueStaysOnItsOwnRowInEveryWalk) {
    const Mode modes[] = {
        {"SNMPv1, GETNEXT", 0, 25},        {"SNMPv2c, GETNEXT", 1, 0},
        {"SNMPv2c, GETBULK of 1", 1, 1},   {"SNMPv2c, GETBULK of 2", 1, 2},
        {"SNMPv2c, GETBULK of 25", 1, 25}, {"SNMPv3, GETBULK of 3", 3, 3},
    };
    for (std::size_t t = 0; t < std::size(kCases); ++t) {
        SCOPED_TRACE(kCases[t].what);
        const std::vector<std::string> expected = expectedRows(kCases[t]);
        for (const Mode& m : modes) {
            SCOPED_TRACE(m.what);
            target(m);
            for (int keys : {0, 1}) {
                SCOPED_TRACE("keys " + std::to_string(keys));
                for (bool blocking : {true, false}) {
                    SCOPED_TRACE(blocking ? "blocking" : "asynchronous");
                    NvSNMPRequest r;
                    r.varList.assign(columns(t, keys));
                    const Walk w = blocking ? blockingWalk(r, keys) : asynchronousWalk(r, keys);
                    EXPECT_EQ(w.code, 0);
                    EXPECT_EQ(w.rows, expected);
                }
            }
        }
    }
}

// A row read with a hole is written back without the hole: the value the
// device did not give is left out, the others reach their own row.
TEST_F(TableHoles, AWriteOfARowWithAHoleLeavesTheHoleOut) {
    const std::size_t t = 3; // a middle column, a middle row: (3, 2)
    ASSERT_EQ(kCases[t].holes, (std::set<std::pair<int, int>>{{3, 2}}));
    target({"SNMPv2c", 1, 25});
    NvSNMPRequest r;
    r.varList.assign(columns(t, 1));
    r.writeCommunity = "grovent";
    ASSERT_TRUE(r.getStep(true));
    ASSERT_TRUE(r.getStep(false));
    ASSERT_TRUE(r.getStep(false));
    ASSERT_EQ(shownRow(r.varList, 1), "3 | 3 | (NOTDONE) | name3");
    r.varList.item(3).value = "renamed";
    r.setValues();

    auto agent = [&](const std::string& oid) {
        std::string out;
        sim_->tool("snmpget", {"-v2c", "-c", "tansel", "-On"}, {oid}, &out);
        return out.substr(out.find(" = ") + 3);
    };
    const std::string entry = entryOf(t);
    EXPECT_EQ(agent(entry + ".3.3"), "STRING: \"renamed\"\n");
    EXPECT_EQ(agent(entry + ".2.3"), "No Such Instance currently exists at this OID\n");
    EXPECT_EQ(agent(entry + ".3.4"), "STRING: \"name4\"\n");
    EXPECT_EQ(agent(entry + ".2.4"), "INTEGER: 104\n");
}

} // namespace

// Edits in the authentication and CPU-filter windows reach kx-sim with the
// type and value the device takes: an enumerated state by its number, a name
// key as the row's instance, MAC masks as six octets, address masks as
// IpAddress, hexadecimal masks as octets. Read back with snmpget.
#include "PanelsFixture.h"
#include "catalogue/Catalogue.h"
#include "gui/binding/NvSNMPRequest2Edits.h"
#include "gui/panels/ConfigForm.h"
#include "gui/panels/GenericWindow.h"
#include "gui/panels/SNMPPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using kxtest::KxSimAgent;
using kxtest::RecordingPlatform;
using kxtest::waitFor;
using kxtest::whenModal;

// The value and its type as snmpget prints them, on one line.
std::string typedValue(const KxSimAgent& sim, const std::string& oid) {
    std::string out;
    sim.tool("snmpget", {"-v2c", "-c", "tansel", "-Ov"}, {oid}, &out);
    // The tools may note their state folder on a line of its own first.
    std::size_t start = out.size();
    for (const char* type : {"INTEGER: ", "STRING: ", "Hex-STRING: ", "IpAddress: ", "No Such"})
        start = std::min(start, out.find(type));
    const std::string value = start < out.size() ? out.substr(start) : out;
    std::string flat;
    for (char c : value)
        if (c != '\n' && c != '\r')
            flat += c;
    while (!flat.empty() && flat.back() == ' ')
        flat.pop_back();
    return flat;
}

// Fills an editor row: a combo box by its text, an edit by its text, and
// checks the row so that it is sent.
void fillRow(TEditsPanel* e, int row, const QString& text) {
    if (e->rows[static_cast<size_t>(row)].kind == TEditsPanel::WritableCombo) {
        QComboBox* combo = e->combo(row);
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << "no item " << text.toStdString();
        combo->setCurrentIndex(index);
    } else {
        ASSERT_EQ(e->rows[static_cast<size_t>(row)].kind, TEditsPanel::WritableEdit) << row;
        e->edit(row)->setText(text);
    }
    QCheckBox* check = e->rows[static_cast<size_t>(row)].checkBox;
    if (check->isEnabled() && !check->isChecked())
        check->click();
}

struct EditCase {
    const char* path;
    std::vector<std::pair<int, QString>> keys;              // table windows: the new row's keys
    std::vector<std::pair<int, QString>> values;            // by variable index
    std::vector<std::pair<std::string, std::string>> agent; // instance OID, snmpget -Ov
};

constexpr const char* kAac = "1.3.6.1.4.1.99321.12.5";
constexpr const char* kCpu = "1.3.6.1.4.1.99321.12.9";

std::string at(const char* base, const std::string& rest) {
    return std::string(base) + "." + rest;
}

// clang-format off
const std::vector<EditCase> kCases = {
    {"Security Management > AAC > AAC Control", {}, {{0, "enabled"}},
     {{at(kAac, "1.1.0"), "INTEGER: 3"}}},
    {"Security Management > AAC > AAC Information", {}, {{4, "9"}, {5, "4"}},
     {{at(kAac, "8.1.0"), "INTEGER: 9"}, {at(kAac, "8.2.0"), "INTEGER: 4"}}},
    {"Security Management > AAC > Login Information", {}, {{3, "admins"}, {6, "local"}},
     {{at(kAac, "7.2.2.0"), "STRING: \"admins\""}, {at(kAac, "7.1.4.0"), "STRING: \"local\""},
      {at(kAac, "7.1.2.0"), "STRING: \"default\""}}},
    // The row of group "admins": its name's length and characters.
    {"Security Management > AAC > Server Group", {{0, "admins"}}, {},
     {{at(kAac, "9.1.18.6.97.100.109.105.110.115"), "INTEGER: 1"},
      {at(kAac, "9.1.2.6.97.100.109.105.110.115"), "IpAddress: 0.0.0.0"}}},
    {"Layer 2 Management > CPU Filter > CPU Filter Control", {}, {{0, "enabled"}},
     {{at(kCpu, "1.1.0"), "INTEGER: 1"}}},
    {"Layer 2 Management > CPU Filter > Ethernet Mask (CPU Filter)", {{0, "3"}},
     {{1, "enabled"}, {2, "src-mac-addr"}, {3, "FFFFFF000000"}},
     {{at(kCpu, "4.1.1.2.3"), "INTEGER: 1"}, {at(kCpu, "4.1.1.3.3"), "INTEGER: 3"},
      {at(kCpu, "4.1.1.4.3"), "Hex-STRING: FF FF FF 00 00 00"}, {at(kCpu, "4.1.1.8.3"), "INTEGER: 1"}}},
    // Use VLAN is column 2, the mask state column 3. The destination mask is
    // left unchecked and empty: it is not sent, and not read either.
    {"Layer 2 Management > CPU Filter > IP Mask (CPU Filter)", {{0, "4"}},
     {{1, "enabled"}, {2, "src-ip-addr"}, {3, "255.255.0.0"}, {6, "tcp"}, {11, "FFFF"}, {13, "enable"}, {17, "0000FFFF"}},
     {{at(kCpu, "4.2.1.2.4"), "INTEGER: 1"}, {at(kCpu, "4.2.1.3.4"), "INTEGER: 3"},
      {at(kCpu, "4.2.1.4.4"), "IpAddress: 255.255.0.0"}, {at(kCpu, "4.2.1.7.4"), "INTEGER: 4"},
      {at(kCpu, "4.2.1.12.4"), "Hex-STRING: FF FF"}, {at(kCpu, "4.2.1.14.4"), "INTEGER: 1"},
      {at(kCpu, "4.2.1.18.4"), "Hex-STRING: 00 00 FF FF"}}},
    {"Layer 2 Management > CPU Filter > Packet Content Mask (CPU Filter)", {{0, "2"}},
     {{2, "0000000000000000000000000000FFFF"}},
     {{at(kCpu, "4.3.1.3.2"), "Hex-STRING: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 FF FF"}}},
    {"Layer 2 Management > CPU Filter > Ethernet Rule (CPU Filter)", {{0, "2"}, {1, "5"}},
     {{2, "v20"}, {3, "001122334455"}, {6, "86DD"}, {7, "deny"}, {9, "night"}},
     {{at(kCpu, "5.1.1.3.2.5"), "STRING: \"v20\""}, {at(kCpu, "5.1.1.4.2.5"), "Hex-STRING: 00 11 22 33 44 55"},
      {at(kCpu, "5.1.1.7.2.5"), "Hex-STRING: 86 DD"}, {at(kCpu, "5.1.1.8.2.5"), "INTEGER: 1"},
      {at(kCpu, "5.1.1.10.2.5"), "STRING: \"night\""}}},
    {"Layer 2 Management > CPU Filter > IP Rule (CPU Filter)", {{0, "1"}, {1, "9"}},
     {{3, "10.9.9.9"}, {9, "443"}, {13, "000000FF"}, {16, "night"}},
     {{at(kCpu, "5.2.1.4.1.9"), "IpAddress: 10.9.9.9"}, {at(kCpu, "5.2.1.10.1.9"), "INTEGER: 443"},
      {at(kCpu, "5.2.1.14.1.9"), "Hex-STRING: 00 00 00 FF"}, {at(kCpu, "5.2.1.17.1.9"), "STRING: \"night\""},
      {at(kCpu, "5.2.1.18.1.9"), "INTEGER: 1"}}},
    {"Layer 2 Management > CPU Filter > Packet Content Rule (CPU Filter)", {{0, "1"}, {1, "4"}},
     {{2, "000000000000000000000000000086DD"}, {7, "deny"}},
     {{at(kCpu, "5.3.1.3.1.4"), "Hex-STRING: 00 00 00 00 00 00 00 00 00 00 00 00 00 00 86 DD"},
      {at(kCpu, "5.3.1.8.1.4"), "INTEGER: 1"}}},
};
// clang-format on

class GenericWindowEdits : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new kxtest::TempDir("kx-panels-edits");
        startSnmpSession(folder_->path().string());
        sim_ = new KxSimAgent(kxtest::KxSimOptions{"standalone", {}, {}});
    }
    static void TearDownTestSuite() {
        delete sim_;
        delete folder_;
    }
    void SetUp() override { kxtest::useAgent(sim_->port()); }

    std::unique_ptr<TConfigForm> open(const char* path) {
        const CatalogueEntry* entry = findCatalogueEntry(path);
        EXPECT_NE(entry, nullptr) << path;
        if (!entry)
            return nullptr;
        auto form = buildGenericWindow(entry->command);
        QCoreApplication::sendPostedEvents(form.get(), TConfigForm::kRefreshMessage);
        EXPECT_TRUE(waitFor([&] { return form->activeBinding && !form->activeBinding->busy; }));
        return form;
    }

    RecordingPlatform platform_;
    inline static KxSimAgent* sim_ = nullptr;
    inline static kxtest::TempDir* folder_ = nullptr;
};

TEST_F(GenericWindowEdits, AnEditReachesTheAgentWithItsType) {
    for (const EditCase& c : kCases) {
        SCOPED_TRACE(c.path);
        auto form = open(c.path);
        ASSERT_NE(form, nullptr);
        TSNMPPanel* panel = form->panels[0];
        TEditsPanel* e = static_cast<TSNMPEditorPanel*>(panel)->editor;
        if (c.keys.empty()) {
            for (const auto& [row, text] : c.values)
                fillRow(e, row, text);
            panel->buttons->setCheckedButton->click();
        } else {
            auto* table = static_cast<TSNMPListViewPanel*>(panel);
            bool sawDialog = false;
            whenModal([&] {
                QDialog* d = table->dialog();
                ASSERT_NE(d, nullptr);
                sawDialog = true;
                for (const auto& [row, text] : c.keys)
                    e->edit(row)->setText(text);
                for (const auto& [row, text] : c.values)
                    fillRow(e, row, text);
                d->findChild<QPushButton*>("setCheckedButton")->click();
                if (d->isVisible()) {
                    ADD_FAILURE() << "the dialog stays open: "
                                  << panel->messages->memo->toPlainText().toStdString();
                    d->reject();
                }
            });
            table->buttons->addButton->click();
            EXPECT_TRUE(sawDialog);
        }
        const QString memo = panel->messages->memo->toPlainText();
        EXPECT_TRUE(platform_.messages.isEmpty()) << platform_.messages.join('|').toStdString();
        for (const auto& [oid, want] : c.agent)
            EXPECT_EQ(typedValue(*sim_, oid), want) << oid << "\n" << memo.toStdString();
    }
}

// What the device would refuse the windows do not offer: the read-only
// columns have no writable row, and the agent turns such writes away.
TEST_F(GenericWindowEdits, ReadOnlyColumnsAreNotOffered) {
    const struct {
        const char* path;
        std::vector<int> readOnly;
        std::string oid; // a read-only instance and a value of its type
        std::string type;
        std::string value;
    } cases[] = {
        {"Security Management > AAC > AAC Information", {0, 1, 2, 3}, at(kAac, "2.1.0"), "i", "9"},
        {"Security Management > AAC > Server Group",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
         at(kAac, "9.1.3.6.103.114.111.117.112.49"),
         "i",
         "4"},
        {"Layer 2 Management > CPU Filter > IP Rule (CPU Filter)",
         {6},
         at(kCpu, "5.2.1.7.1.1"),
         "i",
         "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto form = open(c.path);
        ASSERT_NE(form, nullptr);
        TEditsPanel* e = static_cast<TSNMPEditorPanel*>(form->panels[0])->editor;
        for (int row : c.readOnly)
            EXPECT_FALSE(e->isEditableRow(row)) << row;
        std::string out;
        EXPECT_NE(sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {c.oid, c.type, c.value}, &out),
                  0);
        EXPECT_NE(out.find("notWritable"), std::string::npos) << out;
    }
}

// The agent takes a mask only as the type and length the column has.
TEST_F(GenericWindowEdits, AgentRefusesWrongTypesAndLengths) {
    const struct {
        std::string oid;
        const char* type;
        const char* value;
        const char* reason;
    } cases[] = {
        {at(kCpu, "4.1.1.4.1"), "x", "FFFFFF", "wrongLength"},       // a MAC mask of 3 octets
        {at(kCpu, "4.1.1.4.1"), "s", "FFFFFFFFFFFF", "wrongLength"}, // the hex typed as text
        {at(kCpu, "4.2.1.4.1"), "s", "255.255.0.0", "wrongType"},    // an address as a string
        {at(kCpu, "4.2.1.12.1"), "x", "FFFFFF", "wrongLength"},      // a port mask of 3 octets
        {at(kCpu, "5.1.1.7.1.1"), "s", "0800", "wrongLength"},       // the Ethernet type as text
        {at(kAac, "1.1.0"), "i", "1", "wrongValue"},                 // not a state of the set
        {at(kAac, "8.1.0"), "i", "256", "wrongValue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oid);
        std::string out;
        EXPECT_NE(sim_->tool("snmpset", {"-v2c", "-c", "grovent"}, {c.oid, c.type, c.value}, &out),
                  0);
        EXPECT_NE(out.find(c.reason), std::string::npos) << out;
    }
}

} // namespace

// The fixture of the feature window tests: kx-sim on a port of its own, the
// session pointed at it, a recording platform, the agent's own view of a
// value through net-snmp's snmpget, and the ways the tests drive a window
// (a row selected, a row dialog refusing, port selectors ticked).
#pragma once

#include "EventWait.h"
#include "KxSimAgent.h"
#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "gui/binding/NvSNMPRequest2Controls.h"
#include "gui/features/common/FeatureForm.h"
#include "gui/features/common/ListFeatureForm.h"
#include "gui/features/common/TableController.h"
#include "gui/frontpanel/TStackingPortUitForm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPalette>
#include <QStringList>
#include <QTreeWidget>
#include <cctype>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kxtest {

class FeatureFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetMessageTables();
        startSnmpSession(state_.path().string());
        restartSim({});
    }

    // kx-sim again, with more switches (faults).
    void restartSim(std::vector<std::string> args, const std::string& profile = "standalone") {
        sim_.reset();
        KxSimOptions options;
        options.profile = profile;
        options.args = std::move(args);
        sim_ = std::make_unique<KxSimAgent>(options);
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(sim_->port());
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
    }

    // kx-sim answering late, read row by row (SNMPv1 reads with GETNEXT): a
    // window's walk still runs after its first row is listed.
    void restartSlowSim() {
        restartSim({"--delay", "150"});
        sessionSecurity.version = 0;
    }
    // Waits (bounded) for the first listed row; true when it came while the
    // read still runs.
    static bool firstRowWhileReading(TListFeatureForm& form) {
        QElapsedTimer clock;
        clock.start();
        while (form.ListView1->topLevelItemCount() == 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return form.ListView1->topLevelItemCount() > 0 && form.table().busy();
    }

    FeatureContext context(bool largeFonts = false) const {
        return FeatureContext{.addressText = "127.0.0.1", .largeFonts = largeFonts};
    }

    // Every variable's access word: what a write must leave as it found.
    static std::vector<int> accessWords(const NvSNMPRequest2Controls& binding) {
        std::vector<int> words;
        const NvSNMPVarList& list = binding.request.varList;
        for (int i = 0; i < list.count(); ++i)
            words.push_back(list.item(i).access);
        return words;
    }
    // Waits (bounded) until the binding has no request under way.
    static bool settle(const NvSNMPRequest2Controls& binding) { return kxtest::settle(binding); }

    // Selects, alone, the first row of the window's list whose cells hold
    // the texts (by variable); the row, or null (a failure) when none does.
    static QTreeWidgetItem* select(TListFeatureForm& form,
                                   const std::vector<std::pair<int, QString>>& cells) {
        const int row = form.table().findRow(cells);
        if (row < 0) {
            std::string wanted;
            for (const auto& [variable, text] : cells)
                wanted += " " + std::to_string(variable) + "=" + text.toStdString();
            ADD_FAILURE() << "no row with" << wanted;
            return nullptr;
        }
        form.ListView1->clearSelection();
        QTreeWidgetItem* item = form.ListView1->topLevelItem(row);
        item->setSelected(true);
        return item;
    }

    // The window's row dialog, in `mode`, shown without its own event loop.
    template <class Form, class Mode> static auto& openDialog(Form& form, Mode mode) {
        auto& d = *form.dialog();
        d.mode = mode;
        d.show();
        return d;
    }
    template <class Form> static auto& openDialog(Form& form) {
        auto& d = *form.dialog();
        d.show();
        return d;
    }
    // Presses `set` on a shown row dialog the case was typed into (the
    // messages cleared before): exactly `message` must come up and the
    // dialog stay open for another try. It is hidden again for the next case.
    void expectRefused(QDialog& d, QAbstractButton* set, const QString& message,
                       const std::string& trace = {}) {
        set->click();
        EXPECT_EQ(platform_.messages, QStringList{message}) << trace;
        EXPECT_TRUE(d.isVisible()) << "a failed check keeps the dialog";
        d.hide();
    }

    // A port list of `octets` octets with the stack-wide ports `ports` set,
    // as upper-case hex digits. A port past the list is a fault of the test.
    template <class Ports = std::set<int>>
    static std::string listHex(int octets, const Ports& ports) {
        std::vector<int> bytes(static_cast<std::size_t>(octets), 0);
        for (int n : ports) {
            if (n < 1 || (n - 1) / 8 >= octets) {
                ADD_FAILURE() << "port " << n << " is not in a list of " << octets << " octets";
                continue;
            }
            bytes[static_cast<std::size_t>(n - 1) / 8] |= 0x80 >> ((n - 1) % 8);
        }
        std::string out;
        char buf[3];
        for (int b : bytes) {
            std::snprintf(buf, sizeof buf, "%02X", b);
            out += buf;
        }
        return out;
    }
    // The ticked boxes of a selector, as stack-wide port numbers.
    static std::set<int> ticked(const TStackingPortUitForm* selector) {
        std::set<int> out;
        for (int k = 0; k < selector->checkBoxes.size(); ++k)
            if (selector->checkBoxes[k]->isChecked())
                out.insert(k + 1);
        return out;
    }
    static void tick(TStackingPortUitForm* selector, const std::set<int>& ports, bool on = true) {
        for (int n : ports)
            selector->checkBoxes[n - 1]->setChecked(on);
    }
    // A field drawn in the colours of a disabled one (a locked key).
    static bool drawnGrey(const QLineEdit* edit) {
        const QPalette& p = edit->palette();
        return p.color(QPalette::Active, QPalette::Text) ==
                   p.color(QPalette::Disabled, QPalette::Text) &&
               p.color(QPalette::Active, QPalette::Base) ==
                   p.color(QPalette::Disabled, QPalette::Base);
    }

    // Another manager's write, which the agent must take.
    void agentSet(const std::vector<std::string>& varbinds) {
        std::string out;
        ASSERT_EQ(sim_->tool("snmpset", {"-v2c", "-c", "grovent", "-On"}, varbinds, &out), 0)
            << out;
    }

    // The agent's value of one instance, as snmpget prints it after "= TYPE: "
    // ("No Such Instance" when the agent has none).
    std::string agentValue(const std::string& oid) const {
        std::string out;
        sim_->tool("snmpget", {"-v2c", "-c", "tansel", "-On"}, {oid}, &out);
        // The tool may print other lines first; the answer starts with the OID.
        const std::size_t start = out.find("\n." + oid + " = ");
        std::string line = out.rfind("." + oid + " = ", 0) == 0 ? out : out.substr(start + 1);
        if (start == std::string::npos && out.rfind("." + oid + " = ", 0) != 0)
            return "no answer: " + out;
        line = line.substr(0, line.find('\n'));
        line = line.substr(line.find(" = ") + 3);
        if (line.rfind("No Such Instance", 0) == 0)
            return "No Such Instance";
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos)
            line = line.substr(colon + 2);
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            line = line.substr(1, line.size() - 2);
        return line;
    }

    // An octet string value of the agent as hex digits without blanks
    // (snmpget prints "Hex-STRING: 20 01 ...", 16 octets a line, for
    // unprintable strings).
    std::string agentHex(const std::string& oid) const {
        std::string out;
        sim_->tool("snmpget", {"-v2c", "-c", "tansel", "-On", "-Ox"}, {oid}, &out);
        const std::size_t at = out.find("." + oid + " = ");
        if (at == std::string::npos)
            return "no answer: " + out;
        std::string value = out.substr(at + oid.size() + 4);
        const std::size_t colon = value.find(": ");
        if (colon == std::string::npos)
            return value.substr(0, value.find('\n'));
        std::string hex;
        for (char c : value.substr(colon + 2))
            if (std::isxdigit(static_cast<unsigned char>(c)))
                hex += c;
        return hex;
    }
    // The instance sub-identifiers of a fixed-length octet-string index,
    // ".32.1.13.184" for "20010DB8".
    static std::string hexSubIds(const std::string& hex) {
        std::string out;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
            out += "." + std::to_string(std::stoi(hex.substr(i, 2), nullptr, 16));
        return out;
    }

    // The number of instances under an OID, by snmpwalk.
    int walkCount(const std::string& oid) const {
        std::string out;
        sim_->tool("snmpwalk", {"-v2c", "-c", "tansel", "-On"}, {oid}, &out);
        int n = 0;
        for (std::size_t at = out.find(" = "); at != std::string::npos;
             at = out.find(" = ", at + 3))
            ++n;
        return n;
    }

    TempDir state_{"kx-features"};
    std::unique_ptr<KxSimAgent> sim_;
    RecordingPlatform platform_;
};

} // namespace kxtest

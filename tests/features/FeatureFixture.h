// The fixture of the feature window tests: kx-sim on a port of its own, the
// session pointed at it, a recording platform, and the agent's own view of a
// value through net-snmp's snmpget.
#pragma once

#include "EventWait.h"
#include "KxSimAgent.h"
#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"
#include "gui/binding/NvSNMPRequest2Controls.h"
#include "gui/features/common/FeatureForm.h"

#include <gtest/gtest.h>

#include <cctype>

#include <memory>
#include <string>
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

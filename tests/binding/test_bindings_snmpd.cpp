// The bindings against net-snmp's snmpd: what a set leaves out stays as it was
// on the agent, read back with snmpget.
#include "AgentProcess.h"
#include "EventWait.h"
#include "RaisedCode.h"
#include "RecordingPlatform.h"
#include "SnmpdAgent.h"
#include "core/NvErrors.h"
#include "core/NvOptionList.h"
#include "core/NvSession.h"
#include "core/OptionLists.h"
#include "gui/binding/NvSNMPRequest2Edits.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <memory>

namespace {

using kxtest::settle;
using kxtest::SnmpdAgent;

constexpr const char* kAuthTraps = "1.3.6.1.2.1.11.30.0";

constexpr NvOptionTextEntry kContacts[] = {{"admin", "admin"}, {"ops", "ops"}, {nullptr, nullptr}};
const NvOptionList gContacts(kContacts, NvOptionList::TextValues);

const NvSNMPVarDesc kVars[] = {
    {"1.3.6.1.2.1.1.4", "sysContact", SYNTAX_DISPLAYSTR, ACCESS_READWRITE},
    {"1.3.6.1.2.1.11.30", "snmpEnableAuthenTraps", SYNTAX_INTEGER, ACCESS_READWRITE,
     &optEnabledDisabled},
    {nullptr, nullptr, 0, 0},
};
enum { Contact, AuthTraps };

class BindingOnSnmpd : public ::testing::Test {
protected:
    void SetUp() override {
        resetMessageTables();
        startSnmpSession(state_.path().string());
        sessionDevice.address = "127.0.0.1";
        sessionDevice.port = static_cast<std::uint16_t>(agent_.port());
        sessionSecurity = NvSNMPSecurity{};
        sessionSecurity.version = 1;
        sessionSecurity.readCommunity = SnmpdAgent::kReadCommunity;
        sessionSecurity.writeCommunity = SnmpdAgent::kWriteCommunity;
    }

    // The agent's value of one instance, read with snmpget.
    std::string agentValue(const char* oid) const {
        std::string out;
        kxtest::runCommand(
            {"snmpget", "-v2c", "-c", SnmpdAgent::kReadCommunity, "-Oqv", agent_.peer(), oid}, &out,
            agent_.toolEnv());
        while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
            out.pop_back();
        return out;
    }
    // Another manager writes an integer.
    void setOnAgent(const char* oid, const char* value) const {
        ASSERT_EQ(kxtest::runCommand({"snmpset", "-v2c", "-c", SnmpdAgent::kWriteCommunity,
                                      agent_.peer(), oid, "i", value},
                                     nullptr, agent_.toolEnv()),
                  0);
    }

    kxtest::TempDir state_{"kx-binding-snmpd"};
    SnmpdAgent agent_;
    kxtest::RecordingPlatform platform_;
    QWidget window_;
};

} // namespace

// The save / exclude / restore pattern of the windows: a variable marked
// invalid stays out of the set, also when a combo box with nothing selected
// leaves another variable out. Sent, it would put back the value read before
// another manager changed it.
TEST_F(BindingOnSnmpd, AnInvalidVariableIsNeverSent) {
    for (bool asynchronous : {false, true}) {
        SCOPED_TRACE(asynchronous ? "asynchronous" : "blocking");
        setOnAgent(kAuthTraps, "2");
        NvSNMPRequest2Edits binding(&window_);
        binding.asynchronous = asynchronous;
        binding.request.varList.assign(NvSNMPVarList(kVars, SVT_SV, 0));
        auto* contact = new QComboBox(&window_);
        auto* traps = new QComboBox(&window_);
        binding.bindControls(Contact, 0, SYNTAX_DISPLAYSTR, &gContacts, contact);
        binding.bindComboBox(AuthTraps, traps);
        binding.get();
        ASSERT_TRUE(settle(binding));
        EXPECT_EQ(contact->currentText(), "admin");
        EXPECT_EQ(traps->currentText(), "disabled");

        setOnAgent(kAuthTraps, "1");
        std::int32_t& access = binding.request.varList.item(AuthTraps).access;
        const std::int32_t saved = access;
        access |= ACCESS_INVALID;
        contact->setCurrentIndex(-1);
        // Nothing is left to send: no SET goes out, and none claims success.
        EXPECT_EQ(kxtest::codeOf([&] { binding.set(true, true); }), kNothingToWrite);
        ASSERT_TRUE(settle(binding));
        // The set put its copy of the list back: the variable is another object.
        binding.request.varList.item(AuthTraps).access = saved;
        EXPECT_EQ(agentValue(kAuthTraps), "1");
        EXPECT_EQ(agentValue("1.3.6.1.2.1.1.4.0"), "\"admin\"");
    }
}

// The fixture of the catalogue's window tests: kx-sim for the whole suite, a
// per-device file that gives its port (SNMPv2c) in the folder the registry
// names, and a main window started against it.
#pragma once

#include "AgentProcess.h"
#include "KxSimAgent.h"
#include "RecordingPlatform.h"
#include "app/MainForm.h"
#include "core/NvSession.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace kxtest {

class CatalogueFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { startAgent({}); }
    // kx-sim with `faults`, and the per-device file with its port.
    static void startAgent(std::vector<std::string> faults) {
        sim_ = new KxSimAgent(KxSimOptions{"standalone", {}, std::move(faults)});
        conf_ = new TempDir("kx-catalogue-conf");
        std::ofstream(conf_->path() / "127.0.0.1.cfg")
            << "[Program Information]\nAgentPort=" << sim_->port()
            << "\nVersion=1\nSecurityModel=2\nSecurityLevel=1\nAuthProtocol=1\n"
               "PrivProtocol=1\n";
    }
    static void TearDownTestSuite() {
        delete sim_;
        delete conf_;
        sim_ = nullptr;
        conf_ = nullptr;
    }
    void SetUp() override {
        platform_.setRegistry(QString::fromStdString("[\\software\\norvane\\tessera5.1\\mibfile]\n"
                                                     "path=" +
                                                     conf_->path().string() + "/\n"));
        main_ = std::make_unique<TMainForm>(QStringList{"/I127.0.0.1", "/Rtansel", "/Wgrovent"});
        ASSERT_EQ(sessionDevice.port, sim_->port());
    }
    void TearDown() override { main_.reset(); }

    inline static KxSimAgent* sim_ = nullptr;
    inline static TempDir* conf_ = nullptr;
    RecordingPlatform platform_;
    std::unique_ptr<TMainForm> main_;
};

} // namespace kxtest

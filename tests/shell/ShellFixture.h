// Common set-up of the shell's window tests: fresh session records and
// message tables, a recording platform, and a temporary folder.
#pragma once

#include "RecordingPlatform.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <unistd.h>

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        sessionDevice = {};
        sessionScope = {};
        sessionSecurity = {};
        resetMessageTables();
        dir_ = std::filesystem::temp_directory_path() /
               ("kx-shell-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // Start-up reads the message files relative to the working folder
        // (and must write nothing there).
        savedCwd_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(savedCwd_);
        std::filesystem::remove_all(dir_);
        resetMessageTables();
        sessionDevice = {};
        sessionScope = {};
        sessionSecurity = {};
    }
    // Writes a file under the temporary folder; returns its full name.
    std::string write(const std::string& name, const std::string& text) {
        auto p = dir_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    QString dir() const { return QString::fromStdString(dir_.string()); }
    // The per-device file of 127.0.0.1 giving an agent's port (SNMPv2c), in
    // the folder the registry names.
    void writeDeviceFileFor(int port) {
        write("conf/127.0.0.1.cfg", "[Program Information]\nAgentPort=" + std::to_string(port) +
                                        "\nVersion=1\nContextName=\nContextEngineID=\n"
                                        "SecurityModel=2\nSecurityLevel=0\nSecurityName=\n"
                                        "AuthProtocol=0\nPrivProtocol=0\nAuthPassword=\n"
                                        "PrivPassword=\n");
        platform_.setRegistry("[SOFTWARE\\Norvane\\Tessera5.1\\MibFile]\nPath=" + dir() +
                              "/conf/\n");
    }

    kxtest::RecordingPlatform platform_;
    std::filesystem::path dir_;
    std::filesystem::path savedCwd_;
};

// Test support: real agents (kx-sim, snmpd) run as child processes on
// 127.0.0.1 with ports and state folders of their own.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kxtest {

// A fresh folder under the system's temporary folder, removed on destruction.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "kx-test");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A UDP port on 127.0.0.1 that nothing is bound to right now.
int freeUdpPort();

// A child process whose standard output and error go to a log file. start()
// returns once the log holds `readyText` (or throws after the time-out, with
// the log in the message); stop() sends SIGTERM and waits, SIGKILL after 5 s.
class AgentProcess {
public:
    AgentProcess() = default;
    ~AgentProcess();
    AgentProcess(const AgentProcess&) = delete;
    AgentProcess& operator=(const AgentProcess&) = delete;

    void start(const std::string& program, const std::vector<std::string>& args,
               const std::filesystem::path& logFile, const std::string& readyText,
               std::vector<std::string> extraEnv = {},
               std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Exit status (or 128 + signal) of the stopped process; -1 if not running.
    int stop();
    bool running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    std::string log() const;

private:
    pid_t pid_ = -1;
    std::filesystem::path logFile_;
};

// Runs a command (no shell), returns its exit status and fills `output` with
// its standard output (and its standard error too when `withStderr`). For
// calling net-snmp's command-line tools, which report errors on stderr.
int runCommand(const std::vector<std::string>& argv, std::string* output = nullptr,
               std::vector<std::string> extraEnv = {}, bool withStderr = false);

// A command's output split into its lines, without the line ends.
std::vector<std::string> linesOf(const std::string& text);

} // namespace kxtest

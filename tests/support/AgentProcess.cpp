/*
 * Runs and cleans up the outside processes a test needs. TempDir makes a uniquely named folder
 * under the system temporary directory and deletes it, with all it holds, when destroyed.
 * freeUdpPort lets the kernel pick a loopback UDP port. AgentProcess forks a long-running program
 * with its output sent to a log file, returns once the log shows a ready text, and stops it with
 * SIGTERM and then SIGKILL. runCommand runs a program to completion and captures its output
 * through a pipe. Both build their argv and environment with ExecArgs before forking.
 */
#include "AgentProcess.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The parent's environment, copied by ExecArgs so the child inherits it.
extern char** environ;

namespace kxtest {
namespace fs = std::filesystem;

TempDir::TempDir(const std::string& prefix) {
    std::random_device rd;
    // Each name joins the process id and a random number; create_directory fails on a name that
    // already exists, so a clash just tries another number, up to 100 times.
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path p = fs::temp_directory_path() /
                     (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) {
            path_ = p;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

int freeUdpPort() {
    int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        throw std::runtime_error("socket() failed");
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes bind pick a free port, which getsockname then reads back; the socket is closed
    // before returning, so the port is only unused, not held.
    sa.sin_port = 0;
    socklen_t len = sizeof sa;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot find a free UDP port");
    }
    int port = ntohs(sa.sin_port);
    ::close(fd);
    return port;
}

namespace {

// argv/envp arrays for exec, built before fork.
struct ExecArgs {
    // The strings are all stored first and only then pointed to, since pointers taken while the
    // vector still grows could move with it.
    std::vector<std::string> store;
    std::vector<char*> argv;
    std::vector<std::string> envStore;
    std::vector<char*> envp;

    ExecArgs(const std::string& program, const std::vector<std::string>& args,
             const std::vector<std::string>& extraEnv) {
        store.push_back(program);
        store.insert(store.end(), args.begin(), args.end());
        for (auto& s : store)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        // An extraEnv entry replaces an inherited one with the same "NAME=" prefix; for example
        // "HOME=/x" drops the inherited HOME before being appended.
        for (char** e = environ; *e; ++e) {
            std::string kv = *e;
            bool overridden = false;
            for (const auto& x : extraEnv)
                if (kv.substr(0, kv.find('=') + 1) == x.substr(0, x.find('=') + 1))
                    overridden = true;
            if (!overridden)
                envStore.push_back(kv);
        }
        envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
        for (auto& s : envStore)
            envp.push_back(s.data());
        envp.push_back(nullptr);
    }
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Follows the shell convention: the exit code, or 128 plus the signal number (SIGKILL, 9, gives
// 137), or -1 for any other status.
int decodeStatus(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

AgentProcess::~AgentProcess() {
    stop();
}

void AgentProcess::start(const std::string& program, const std::vector<std::string>& args,
                         const fs::path& logFile, const std::string& readyText,
                         std::vector<std::string> extraEnv, std::chrono::milliseconds timeout) {
    // One object owns at most one child, so any earlier one is stopped first.
    stop();
    logFile_ = logFile;
    ExecArgs ea(program, args, extraEnv);
    // O_CLOEXEC keeps this descriptor out of the program, while its dup2 copies onto stdout and
    // stderr do not carry the flag and survive exec.
    int logFd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (logFd < 0)
        throw std::runtime_error("cannot open log " + logFile.string());
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(logFd);
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        // An agent must not outlive a test process that crashed or was killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::dup2(logFd, 1);
        ::dup2(logFd, 2);
        int devnull = ::open("/dev/null", O_RDONLY);
        if (devnull >= 0)
            ::dup2(devnull, 0);
        ::execve(ea.argv[0], ea.argv.data(), ea.envp.data());
        ::execvpe(ea.argv[0], ea.argv.data(), ea.envp.data());
        // Reached only when both execve with the path as given and execvpe's PATH search failed;
        // 127 then marks the failure.
        std::fprintf(stderr, "exec %s: %s\n", ea.argv[0], std::strerror(errno));
        ::_exit(127);
    }
    ::close(logFd);
    pid_ = pid;

    // Polls every 20 ms: the ready text in the log returns; a child that exited is reaped and
    // reported with its status and log; a timeout stops it and throws.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (readFile(logFile).find(readyText) != std::string::npos)
            return;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error(program + " exited early (" +
                                     std::to_string(decodeStatus(status)) + "):\n" + log());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::string text = log();
    stop();
    throw std::runtime_error(program + " did not become ready:\n" + text);
}

// Waits up to 500 times 10 ms after SIGTERM before forcing SIGKILL; resetting pid_ makes a second
// call, such as the destructor's, return -1 at once.
int AgentProcess::stop() {
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 500; ++i) {
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return decodeStatus(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return decodeStatus(status);
}

std::string AgentProcess::log() const {
    return logFile_.empty() ? std::string() : readFile(logFile_);
}

// Returns -1 for an empty argv or a failed pipe or fork, and 127 when the program could not be
// started.
int runCommand(const std::vector<std::string>& argv, std::string* output,
               std::vector<std::string> extraEnv, bool withStderr) {
    if (argv.empty())
        return -1;
    ExecArgs ea(argv[0], {argv.begin() + 1, argv.end()}, extraEnv);
    int pipeFd[2];
    if (::pipe2(pipeFd, O_CLOEXEC) != 0)
        return -1;
    pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        ::dup2(pipeFd[1], 1);
        if (withStderr)
            ::dup2(pipeFd[1], 2);
        int devnull = ::open("/dev/null", O_RDONLY);
        if (devnull >= 0)
            ::dup2(devnull, 0);
        ::execvpe(ea.argv[0], ea.argv.data(), ea.envp.data());
        ::_exit(127);
    }
    ::close(pipeFd[1]);
    // The parent's write end is closed first, so read sees end of file once the child and its
    // copies are gone.
    std::string out;
    char buf[4096];
    ssize_t n;
    // Reads until end of file or a real error, retrying a read interrupted by a signal.
    while ((n = ::read(pipeFd[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            out.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (output)
        *output = out;
    return decodeStatus(status);
}

// getline drops each newline, so "a\n\nb\n" gives "a", "", "b" with no empty last line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace kxtest

#include "core/NvSession.h"

#include "core/NvErrors.h"
#include "core/NvSnmpEngine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

NvSNMPDevice sessionDevice;
NvSNMPScope sessionScope;
NvSNMPSecurity sessionSecurity;
std::int32_t defaultTimeout = kDefaultTimeout;
SnmpEventProcessor eventProcessor;

// ---------------------------------------------------------------------------
// Boots counter file

namespace {

bool isBlankOrComment(const std::string& line) {
    auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// Splits "<id> <count>"; false when the line has no such form.
bool splitCounterLine(const std::string& line, std::string& id, std::string& count) {
    std::istringstream in(line);
    std::string extra;
    if (!(in >> id >> count) || (in >> extra))
        return false;
    return true;
}

} // namespace

int getBootCounter(const std::string& fileName, const std::string& engineId, long& count) {
    std::ifstream in(fileName);
    if (!in)
        return -2;
    std::string line;
    while (std::getline(in, line)) {
        if (isBlankOrComment(line))
            continue;
        std::string id, text;
        if (!splitCounterLine(line, id, text)) {
            if (line.find(engineId) != std::string::npos)
                return -3;
            continue;
        }
        if (id != engineId)
            continue;
        char* end = nullptr;
        errno = 0;
        long v = std::strtol(text.c_str(), &end, 10);
        if (errno || *end || v < 0)
            return -3;
        count = v;
        return 0;
    }
    return in.bad() ? -3 : -1;
}

int saveBootCounter(const std::string& fileName, const std::string& engineId, long count) {
    std::vector<std::string> lines;
    bool replaced = false;
    const std::string ours = engineId + " " + std::to_string(count);
    {
        std::ifstream in(fileName);
        std::string line;
        while (in && std::getline(in, line)) {
            std::string id, text;
            if (!isBlankOrComment(line) && splitCounterLine(line, id, text) && id == engineId) {
                if (replaced)
                    continue; // one line per engine
                line = ours;
                replaced = true;
            }
            lines.push_back(line);
        }
    }
    if (!replaced)
        lines.push_back(ours);

    std::string data;
    for (const auto& l : lines)
        data += l + "\n";

    // A kill at any moment leaves either the old or the new file.
    std::string tmp = fileName + ".tmpXXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(tmp.c_str(), fileName.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return -1;
    }
    // Make the rename itself durable.
    auto slash = fileName.rfind('/');
    std::string dir = slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return 0;
}

namespace {

// A run killed while saving leaves its temporary file behind. Under the lock
// no other run is writing one, so every "<file>.tmp..." is stale.
void removeStaleTemporaries(const std::string& fileName) {
    const auto slash = fileName.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : fileName.substr(0, slash + 1);
    const std::string prefix =
        (slash == std::string::npos ? fileName : fileName.substr(slash + 1)) + ".tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0)
            std::filesystem::remove(it->path(), ec);
    }
}

} // namespace

long advanceBootCounter(const std::string& fileName, const std::string& engineId) {
    // The counter file itself is replaced by a rename, so the lock lives in a
    // file of its own that stays.
    const std::string lockName = fileName + ".lock";
    struct Lock {
        int fd;
        ~Lock() {
            if (fd >= 0)
                ::close(fd); // also releases the lock
        }
    } lock{::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
    if (lock.fd < 0)
        raiseCode(kBootsNotSaved);
    int locked;
    do
        locked = ::flock(lock.fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
        raiseCode(kBootsNotSaved);
    removeStaleTemporaries(fileName);

    long count = 0;
    int got = getBootCounter(fileName, engineId, count);
    if (got != 0 && got != -1 && got != -2)
        raiseCode(kBootsNotLoaded);
    if (got != 0)
        count = 0;
    ++count;
    if (saveBootCounter(fileName, engineId, count) != 0)
        raiseCode(kBootsNotSaved);
    return count;
}

std::string userStateFolder() {
    std::string base;
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg; // a relative value is to be ignored
    } else {
        const char* home = std::getenv("HOME");
        std::string h = home && *home ? home : std::string();
        if (h.empty())
            if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
                h = pw->pw_dir;
        base = h + "/.local/state";
    }
    const std::string folder = base + "/crestline";
    // Each missing part is made private to the user.
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            break;
        if (slash == std::string::npos)
            break;
    }
    return folder;
}

// ---------------------------------------------------------------------------
// Session start

bool snmpSessionExists() {
    return nvsnmp::engineRunning();
}

void startSnmpSession(const std::string& folder) {
    if (!nvsnmp::startEngine())
        raiseCode(kNoSession);

    std::string fileName = kBootCounterFileName;
    if (!folder.empty())
        fileName = folder.back() == '/' ? folder + fileName : folder + "/" + fileName;

    advanceBootCounter(fileName, kEngineId);
    // The manager only sends requests, whose authoritative engine is the
    // agent's; its own engine ID and boots never go on the wire, so there is
    // nothing to hand to the library here.

    sessionDevice = NvSNMPDevice{};
    sessionScope = NvSNMPScope{};
    sessionSecurity = NvSNMPSecurity{};
    defaultTimeout = kDefaultTimeout;

    eventProcessor.start();
}

// ---------------------------------------------------------------------------
// Event pump

struct Waiter {
    SnmpEventProcessor::Handler handler;
    void* owner;
    bool recordOnly;
};

// A wait in progress: its condition and the loop that ends with it.
struct LoopWait {
    const std::function<bool()>* done;
    QEventLoop* loop;
};

struct SnmpEventProcessor::Impl {
    SnmpEventProcessor* self = nullptr;
    bool started = false;
    int depth = 0; // deliveries running
    std::unordered_map<std::uint64_t, Waiter> waiters;
    // Completions taken from the library inside a delivery, handed out once
    // it has ended.
    std::deque<nvsnmp::Result> held;
    std::vector<LoopWait*> waits;
    // One notifier per library socket, and a single-shot timer for the
    // library's next time-out; no polling.
    std::map<int, QSocketNotifier*> notifiers;
    QTimer* timer = nullptr;
    // Notifiers of closed sockets whose deferred deletion may not come
    // before the application ends.
    std::vector<QPointer<QSocketNotifier>> retired;
    bool freedWithApplication = false; // the application's end calls shutdown()

    bool haveLoop() const { return started && QCoreApplication::instance(); }

    // Ends every wait whose condition now holds (an outer one returns once
    // the inner ones have).
    void checkWaits() {
        for (LoopWait* w : waits)
            if ((*w->done)())
                w->loop->quit();
    }

    void rearm() {
        if (!haveLoop())
            return;
        std::vector<int> fds;
        int timeoutMs = -1;
        nvsnmp::librarySockets(fds, timeoutMs);
        std::erase_if(retired, [](const QPointer<QSocketNotifier>& n) { return n.isNull(); });
        for (auto it = notifiers.begin(); it != notifiers.end();) {
            if (std::find(fds.begin(), fds.end(), it->first) == fds.end()) {
                it->second->setEnabled(false);
                it->second->deleteLater(); // may be the one being handled
                retired.emplace_back(it->second);

                it = notifiers.erase(it);
            } else {
                ++it;
            }
        }
        for (int fd : fds) {
            if (notifiers.count(fd))
                continue;
            auto* n = new QSocketNotifier(fd, QSocketNotifier::Read);
            // Answers are read whenever they come, also while a completion
            // runs a nested event loop; only their delivery waits.
            QObject::connect(n, &QSocketNotifier::activated, [this, fd] {
                nvsnmp::readSockets({fd});
                self->processPendingEvents();
                rearm();
            });
            notifiers[fd] = n;
        }
        if (!timer) {
            // The notifiers and the timer need the application's event
            // dispatcher: they go when the application does.
            if (!freedWithApplication) {
                qAddPostRoutine([] { eventProcessor.shutdown(); });
                freedWithApplication = true;
            }
            timer = new QTimer;
            timer->setSingleShot(true);
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, [this] {
                nvsnmp::processTimeouts();
                self->processPendingEvents();
                rearm();
            });
        }
        // Completions queued while sending are handed out from the loop,
        // never from inside the call that sent (nor inside another delivery).
        if (nvsnmp::hasCompletions() || (depth == 0 && !held.empty()))
            timeoutMs = 0;
        if (timeoutMs >= 0)
            timer->start(timeoutMs);
        else
            timer->stop();
    }

    void enable(bool on) {
        for (auto& n : notifiers)
            n.second->setEnabled(on);
        if (!on && timer)
            timer->stop();
    }
};

SnmpEventProcessor::SnmpEventProcessor() : d(new Impl) {
    d->self = this;
}

SnmpEventProcessor::~SnmpEventProcessor() {
    // A program whose application object outlives this (it is never deleted)
    // frees the pump's objects here; otherwise the application's end did.
    if (QCoreApplication::instance())
        shutdown();
    d->started = false;
    delete d;
}

void SnmpEventProcessor::shutdown() {
    d->started = false;
    for (auto& n : d->notifiers)
        delete n.second;
    d->notifiers.clear();
    for (auto& n : d->retired)
        delete n.data();
    d->retired.clear();
    delete d->timer;
    d->timer = nullptr;
    d->freedWithApplication = false;
}

void SnmpEventProcessor::start() {
    d->started = true;
    d->enable(true);
    d->rearm();
}

void SnmpEventProcessor::stop() {
    d->started = false;
    d->enable(false);
}

bool SnmpEventProcessor::active() const {
    return d->started;
}

bool SnmpEventProcessor::submit(nvsnmp::Job job, nvsnmp::Result& failure) {
    const bool sent = nvsnmp::submit(std::move(job), failure);
    d->rearm();
    return sent;
}

void SnmpEventProcessor::post(nvsnmp::Result result) {
    nvsnmp::postCompletion(std::move(result));
    d->rearm();
}

void SnmpEventProcessor::expect(std::uint64_t jobId, Handler handler, void* owner,
                                bool recordOnly) {
    d->waiters[jobId] = {handler, owner, recordOnly};
}

void SnmpEventProcessor::forget(std::uint64_t jobId) {
    d->waiters.erase(jobId);
}

void SnmpEventProcessor::deliver(nvsnmp::Result& r) {
    auto it = d->waiters.find(r.id);
    if (it == d->waiters.end())
        return; // its request is gone
    Waiter w = it->second;
    d->waiters.erase(it);
    {
        // A nested event loop inside the completion must not start a second
        // delivery: processPendingEvents() checks the depth.
        struct Depth {
            Impl* d;
            explicit Depth(Impl* impl) : d(impl) { ++d->depth; }
            ~Depth() { --d->depth; }
        } depth(d);
        w.handler(w.owner, r);
    }
    d->checkWaits();
}

void SnmpEventProcessor::processPendingEvents() {
    if (!nvsnmp::engineRunning())
        return;
    nvsnmp::Result r;
    while (nvsnmp::takeCompletion(r))
        d->held.push_back(std::move(r));
    if (d->depth > 0) {
        // Inside a delivery only a synchronous wait's own answer goes out.
        for (auto it = d->held.begin(); it != d->held.end();) {
            auto w = d->waiters.find(it->id);
            if (w != d->waiters.end() && w->second.recordOnly) {
                nvsnmp::Result own = std::move(*it);
                it = d->held.erase(it);
                deliver(own);
            } else {
                ++it;
            }
        }
        return;
    }
    while (!d->held.empty()) {
        r = std::move(d->held.front());
        d->held.pop_front();
        deliver(r);
    }
}

bool SnmpEventProcessor::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    if (!d->haveLoop()) {
        // No event loop (a command-line tool): poll the library itself.
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!done()) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            if (left <= 0)
                break;
            nvsnmp::pumpOnce(static_cast<int>(std::min<long long>(left, 100)));
            processPendingEvents();
        }
        return done();
    }
    QEventLoop loop;
    LoopWait wait{&done, &loop};
    d->waits.push_back(&wait);
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(std::max(timeoutMs, 0));
    // Sockets opened for this wait get their notifiers, also inside a
    // delivery.
    d->rearm();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    d->waits.erase(std::find(d->waits.begin(), d->waits.end(), &wait));
    return done();
}

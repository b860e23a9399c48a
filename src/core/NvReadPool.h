// Asynchronous reads that run side by side on the one session, at most a
// given number outstanding at once: a table walk's steps follow one another,
// but the walks of different lists overlap, so a device is read at about the
// round trips of its longest walk instead of the sum of all of them.
#pragma once

#include "core/NvSNMPRequest.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class NvReadPool {
public:
    struct Read {
        // Makes the request when the read starts (requests copy the session
        // records then, so the factory may install another device's).
        std::function<std::unique_ptr<NvSNMPRequest>()> make;
        // Each row of a walk, or the one answer of a single read.
        std::function<void(NvSNMPRequest&)> onRow;
        // The end: code 0, or the failure that ended it.
        std::function<void(const NvSNMPError&)> onEnd;
    };

    explicit NvReadPool(int limit);
    ~NvReadPool();
    NvReadPool(const NvReadPool&) = delete;
    NvReadPool& operator=(const NvReadPool&) = delete;

    // Queues a read; it starts at once when a place is free.
    void add(Read read);
    // No read starts any more: the queued ones are dropped without a call,
    // the running ones end after their current step with code 0.
    void stop();
    bool stopped() const { return stopped_; }
    // Every read added so far has ended.
    bool idle() const { return running_ == 0 && next_ == reads_.size(); }
    std::size_t ended() const { return ended_; }
    std::size_t added() const { return reads_.size(); }
    // Waits (see SnmpEventProcessor::waitUntil) until idle or `timeoutMs`.
    bool wait(int timeoutMs);
    // Called when a read's end leaves the pool idle: a stopped pool's last
    // running read has ended, so what it read may be freed.
    std::function<void()> onIdle;

private:
    struct Slot;
    static void onStep(void* context, NvSNMPError* error, NvSNMPVarList*);
    void pump();
    void finish(Slot& slot, const NvSNMPError& error);

    int limit_;
    std::vector<std::unique_ptr<Slot>> reads_;
    std::size_t next_ = 0; // the first read not started
    int running_ = 0;
    std::size_t ended_ = 0;
    bool stopped_ = false;
    bool pumping_ = false;
};

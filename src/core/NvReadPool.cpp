/*
 * Runs queued reads with at most limit_ of them started and not yet ended. add queues a read and
 * pumps; pump starts reads in queue order from next_; each read's steps chain through onStep until
 * it is done, fails or the pool stops. finish counts the end and pumps again, so a freed place
 * goes to the next queued read. Slots stay in reads_ for the pool's lifetime, so the Slot pointer
 * handed to each request as context stays valid while the pool lives.
 */
#include "core/NvReadPool.h"

#include "core/GenericCommand.h"
#include "core/NvErrors.h"
#include "core/NvSession.h"

struct NvReadPool::Slot {
    NvReadPool* pool;
    Read read;
    std::unique_ptr<NvSNMPRequest> request;
    // Set by finish so that onEnd runs at most once for each read and running_ is lowered only
    // once.
    bool ended = false;
};

// A limit below 1 becomes 1.
NvReadPool::NvReadPool(int limit) : limit_(limit < 1 ? 1 : limit) {}

NvReadPool::~NvReadPool() {
    // Answers still on their way find no one (the requests forget them).
    for (auto& slot : reads_)
        if (slot->request)
            slot->request->alive = false;
}

void NvReadPool::add(Read read) {
    reads_.push_back(std::make_unique<Slot>(Slot{this, std::move(read), nullptr}));
    // On a stopped pool the new read is skipped at once, so idle() stays true and its onEnd is
    // never called.
    if (stopped_)
        next_ = reads_.size();
    pump();
}

void NvReadPool::stop() {
    stopped_ = true;
    next_ = reads_.size();
}

bool NvReadPool::wait(int timeoutMs) {
    return eventProcessor.waitUntil([this] { return idle(); }, timeoutMs);
}

void NvReadPool::pump() {
    // A read that fails at once ends inside start; it must not start the
    // next ones from there again.
    if (pumping_)
        return;
    pumping_ = true;
    while (!stopped_ && running_ < limit_ && next_ < reads_.size()) {
        Slot& slot = *reads_[next_++];
        ++running_;
        try {
            // A make or start that throws ends the read at once through finish, with done set and
            // the layer's code.
            slot.request = slot.read.make();
            slot.request->getStepAsync(&NvReadPool::onStep, &slot, true);
        } catch (const NvException& e) {
            NvSNMPError error;
            error.code = e.code();
            error.message = e.message();
            error.done = true;
            finish(slot, error);
        }
    }
    pumping_ = false;
}

void NvReadPool::finish(Slot& slot, const NvSNMPError& error) {
    if (slot.ended)
        return;
    slot.ended = true;
    // running_ drops before onEnd and pump, so a freed place can start the next read, and onIdle
    // fires only when nothing was started.
    --running_;
    ++ended_;
    if (slot.read.onEnd)
        slot.read.onEnd(error);
    pump();
    if (idle() && onIdle)
        onIdle();
}

void NvReadPool::onStep(void* context, NvSNMPError* error, NvSNMPVarList*) {
    Slot& slot = *static_cast<Slot*>(context);
    NvReadPool& pool = *slot.pool;
    // A row is reported when the step has no error and either more steps follow or the read is no
    // table walk, so a single read's answer counts and a walk's closing step does not.
    const bool row = error->code == 0 && (!error->done || !isTableKind(slot.request->varList.kind));
    if (row && slot.read.onRow)
        slot.read.onRow(*slot.request);
    if (error->done || error->code != 0 || pool.stopped_) {
        NvSNMPError end = *error;
        if (!error->done && error->code == 0)
            end.done = true; // stopped after this row
        pool.finish(slot, end);
        return;
    }
    try {
        // The following step of the walk, started with false where the first step passed true.
        slot.request->getStepAsync(&NvReadPool::onStep, &slot, false);
    } catch (const NvException& e) {
        NvSNMPError failed;
        failed.code = e.code();
        failed.message = e.message();
        failed.done = true;
        pool.finish(slot, failed);
    }
}

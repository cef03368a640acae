#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// Routines start and end all run long: their entries' blocks are kept for the next ones.
struct RoutineScheduler::Entry : RecycledBlocks<Entry> {
    uint64_t id = 0;
    const Component* host = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::NextFrame;
    double target = 0;          // time or frame at which the wait ends
    uint64_t suspendedFrame = 0;
    const std::function<bool()>* condition = nullptr;
    bool running = false;
    bool stopped = false;
};

namespace {
// A wait a hair short of its target still ends: frame times summed in floats rarely land
// exactly on the seconds a designer typed.
constexpr double kTimeEpsilon = 1e-5;
// Room for this many routines at once from the start, so the first time a run has as many
// going (a spring's rearm beside the HUD's) is not the frame that grows the list.
constexpr size_t kRoutinesAtOnce = 32;
}  // namespace

void detail::suspendCurrentRoutine(std::coroutine_handle<> leaf, WaitKind kind, double amount,
                                   const std::function<bool()>* condition) {
    Engine::get().routines().suspend(leaf, kind, amount, condition);
}

RoutineScheduler::RoutineScheduler() {
    entries_.reserve(kRoutinesAtOnce);
    RecyclingAllocator<Entry>::prefill(kRoutinesAtOnce);
}
RoutineScheduler::~RoutineScheduler() { clear(); }

void RoutineScheduler::suspend(std::coroutine_handle<> leaf, WaitKind kind, double amount,
                               const std::function<bool()>* cond) {
    if (!current_) {
        Log::error("Routine: a wait was reached outside a running routine");
        return;
    }
    Entry& e = *current_;
    e.leaf = leaf;
    e.kind = kind;
    e.condition = cond;
    e.suspendedFrame = frame_;
    switch (kind) {
        case WaitKind::NextFrame: e.target = 0; break;
        case WaitKind::ScaledSeconds: e.target = scaledTime_ + amount; break;
        case WaitKind::RealSeconds: e.target = realTime_ + amount; break;
        case WaitKind::Frames: e.target = static_cast<double>(frame_) + std::max(1.0, amount); break;
        case WaitKind::Until: e.target = 0; break;
    }
}

RoutineHandle RoutineScheduler::start(Component& host, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->host = &host;
    entry->root = h;
    entry->leaf = h;
    // Waits begun during a frame count from that frame's clocks.
    frame_ = Time::frameCount();
    scaledTime_ = Time::time();
    realTime_ = Time::unscaledTime();
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    run(e);
    return e.root ? RoutineHandle{e.id} : RoutineHandle{};
}

void RoutineScheduler::run(Entry& e) {
    Entry* outer = current_;
    current_ = &e;
    e.running = true;
    e.leaf.resume();
    e.running = false;
    current_ = outer;
    if (e.root.done() || e.stopped) finish(e);
}

void RoutineScheduler::finish(Entry& e) {
    if (!e.root) return;
    if (e.root.done() && e.root.promise().exception) {
        std::string what = "unknown exception";
        try {
            std::rethrow_exception(e.root.promise().exception);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
        const std::string owner = e.host ? e.host->gameObject().name() : std::string("?");
        Log::error("Routine on '" + owner + "' stopped by an exception: " + what);
    }
    Routine::Handle h = e.root;
    e.root = {};
    e.leaf = {};
    e.stopped = true;
    h.destroy();
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id && e->root) {
            e->stopped = true;
            if (!e->running) finish(*e);
            return;
        }
}

void RoutineScheduler::stopAll(const Component& host) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.host == &host && e.root) {
            e.stopped = true;
            if (!e.running) finish(e);
        }
    }
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    for (const auto& e : entries_)
        if (e->id == handle.id) return e->root && !e->stopped;
    return false;
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return e->root && !e->stopped; }));
}

void RoutineScheduler::resumeDue(uint64_t frame, double scaledTime, double realTime) {
    frame_ = frame;
    scaledTime_ = scaledTime;
    realTime_ = realTime;
    resuming_ = true;
    // By index: a resumed routine may start others, which are appended and wait for next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.root || e.stopped || e.suspendedFrame >= frame) continue;
        bool due = false;
        switch (e.kind) {
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::ScaledSeconds: due = scaledTime + kTimeEpsilon >= e.target; break;
            case WaitKind::RealSeconds: due = realTime + kTimeEpsilon >= e.target; break;
            case WaitKind::Frames: due = static_cast<double>(frame) >= e.target; break;
            case WaitKind::Until: due = (*e.condition)(); break;
        }
        if (due) run(e);
    }
    resuming_ = false;
    compact();
}

void RoutineScheduler::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->root; }),
                   entries_.end());
}

void RoutineScheduler::clear() {
    for (auto& e : entries_) {
        e->stopped = true;
        if (!e->running) finish(*e);
    }
    entries_.clear();
}

}  // namespace engine

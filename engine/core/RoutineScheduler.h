#pragma once
// Keeps every running routine with the wait it is suspended on, and resumes them once per
// frame in the order they were started. Owned by the Engine.
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle start(Component& host, Routine routine);
    void stop(RoutineHandle handle);
    void stopAll(const Component& host);
    bool isRunning(RoutineHandle handle) const;
    size_t runningCount() const;

    // frame and clocks of the frame being run
    void resumeDue(uint64_t frame, double scaledTime, double realTime);
    void clear();

    struct Entry;
    void suspend(std::coroutine_handle<> leaf, WaitKind kind, double amount, const std::function<bool()>* cond);

private:
    void run(Entry& entry);
    void finish(Entry& entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    Entry* current_ = nullptr;
    uint64_t nextId_ = 1;
    uint64_t frame_ = 0;
    double scaledTime_ = 0, realTime_ = 0;
    bool resuming_ = false;
};

}  // namespace engine

/*
 * Collects work in gQueue under a lock, then swaps it into gRunning and runs it there unlocked, so
 * running work can post more without deadlock.
 */
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
std::vector<std::function<void()>> gRunning;
}  // namespace

void MainThreadQueue::post(std::function<void()> work) {
    std::lock_guard lock(gMutex);
    gQueue.push_back(std::move(work));
}

void MainThreadQueue::drain() {
    {
        std::lock_guard lock(gMutex);
        if (gQueue.empty()) return;
        gRunning.swap(gQueue);
    }
    for (auto& work : gRunning) {
        try {
            work();
        } catch (const std::exception& e) {
            // One item's exception is logged and the items after it still run.
            Log::error(std::string("MainThreadQueue: posted work threw: ") + e.what());
        }
    }
    gRunning.clear();
}

size_t MainThreadQueue::pending() {
    std::lock_guard lock(gMutex);
    return gQueue.size();
}

void MainThreadQueue::reset() {
    std::lock_guard lock(gMutex);
    // Drops waiting work without running it; a batch already swapped out is not touched.
    gQueue.clear();
}

}  // namespace engine

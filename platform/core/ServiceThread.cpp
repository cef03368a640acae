#include "platform/core/ServiceThread.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;

struct Task {
    Clock::time_point due;
    unsigned long long order;
    bool immediate;  // posted with no delay: a flush waits for it too
    std::function<void()> work;
};

struct Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<Task> tasks;
    std::thread thread;
    bool stopping = false;
    bool running = false;  // a task is being run
    unsigned long long nextOrder = 0;

    void loop() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            idle.notify_all();
            if (tasks.empty()) {
                wake.wait(lock);
                continue;
            }
            // Earliest due first; equal times in posting order.
            auto next = tasks.begin();
            for (auto it = tasks.begin(); it != tasks.end(); ++it)
                if (it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
            if (next->due > Clock::now()) {
                wake.wait_until(lock, next->due);
                continue;
            }
            std::function<void()> work = std::move(next->work);
            tasks.erase(next);
            running = true;
            lock.unlock();
            try {
                work();
            } catch (const std::exception& e) {
                engine::Log::error(std::string("ServiceThread: a service task threw: ") + e.what());
            }
            lock.lock();
            running = false;
        }
    }
};

Worker& worker() {
    // Never destroyed: a detached service thread may still be finishing at exit.
    static Worker* w = new Worker();
    return *w;
}
}  // namespace

void ServiceThread::post(double delaySeconds, std::function<void()> work) {
    Worker& w = worker();
    std::lock_guard lock(w.mutex);
    if (!w.thread.joinable()) {
        w.stopping = false;
        w.thread = std::thread([&w] { w.loop(); });
    }
    const auto delay = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(delaySeconds > 0 ? delaySeconds : 0));
    w.tasks.push_back({Clock::now() + delay, w.nextOrder++, delaySeconds <= 0, std::move(work)});
    w.wake.notify_all();
}

void ServiceThread::flush() {
    Worker& w = worker();
    std::unique_lock lock(w.mutex);
    if (!w.thread.joinable()) return;
    const auto now = Clock::now();
    w.idle.wait(lock, [&] {
        if (w.running) return false;
        for (const Task& t : w.tasks)
            if (t.due <= now || t.immediate) return false;
        return true;
    });
}

void ServiceThread::reset() {
    Worker& w = worker();
    std::thread t;
    {
        std::lock_guard lock(w.mutex);
        w.stopping = true;
        w.tasks.clear();
        w.wake.notify_all();
        t = std::move(w.thread);
    }
    if (t.joinable()) t.join();
    std::lock_guard lock(w.mutex);
    w.stopping = false;
}

}  // namespace platform

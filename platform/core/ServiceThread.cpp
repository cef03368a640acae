#include "platform/core/ServiceThread.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {
struct Task {
    double due;
    unsigned long long order;
    std::function<void()> work;
};

struct Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::vector<Task> tasks;
    std::thread thread;
    double clock = 0;
    bool stopping = false;
    bool running = false;    // a task is being run
    bool advancing = false;  // the main thread is waiting in advanceTo: tasks may run
    unsigned long long nextOrder = 0;

    // The earliest due task, equal times in posting order; end() when none is due.
    std::vector<Task>::iterator nextDue() {
        auto next = tasks.end();
        for (auto it = tasks.begin(); it != tasks.end(); ++it)
            if (it->due <= clock && (next == tasks.end() || it->due < next->due ||
                                     (it->due == next->due && it->order < next->order)))
                next = it;
        return next;
    }

    void loop() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            // Only while the frame waits for them, so an answer lands at a frame start and
            // never midway through one.
            auto next = advancing ? nextDue() : tasks.end();
            if (next == tasks.end()) {
                idle.notify_all();
                wake.wait(lock);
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
        idle.notify_all();
    }

    void startLocked() {
        if (thread.joinable()) return;
        stopping = false;
        thread = std::thread([this] { loop(); });
    }
};

Worker& worker() {
    // Never destroyed: the service thread may still be finishing at exit.
    static Worker* w = new Worker();
    return *w;
}
}  // namespace

void ServiceThread::post(double delaySeconds, std::function<void()> work) {
    Worker& w = worker();
    std::lock_guard lock(w.mutex);
    w.startLocked();
    w.tasks.push_back({w.clock + (delaySeconds > 0 ? delaySeconds : 0), w.nextOrder++, std::move(work)});
    w.wake.notify_all();
}

void ServiceThread::advanceTo(double seconds) {
    Worker& w = worker();
    std::unique_lock lock(w.mutex);
    if (seconds > w.clock) w.clock = seconds;
    if (w.tasks.empty() && !w.running) return;
    w.startLocked();
    w.advancing = true;
    w.wake.notify_all();
    w.idle.wait(lock, [&] { return !w.running && w.nextDue() == w.tasks.end(); });
    w.advancing = false;
}

void ServiceThread::flush() { advanceTo(now()); }

double ServiceThread::now() {
    Worker& w = worker();
    std::lock_guard lock(w.mutex);
    return w.clock;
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
    w.clock = 0;
}

}  // namespace platform

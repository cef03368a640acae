#pragma once
// Work handed to the main thread by service threads: posted under a lock from anywhere, run in
// posting order once per frame by the engine. Work posted while the queue runs waits a frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static void post(std::function<void()> work);
    static void drain();
    static size_t pending();
    static void reset();
};

}  // namespace engine

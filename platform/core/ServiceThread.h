#pragma once
// The thread the simulated phone services answer on. A real service calls back on a thread of
// its own some time after it was asked; so does this one, so the game's hand-over to the main
// thread is exercised for real.
#include <functional>

namespace platform {

class ServiceThread {
public:
    // Runs `work` on the service thread once `delaySeconds` of wall-clock time have passed.
    static void post(double delaySeconds, std::function<void()> work);
    // Blocks until every task already due, and every task posted with no delay (also those
    // posted meanwhile), has run; tasks due later stay pending.
    static void flush();
    // Drops pending work and stops the thread (tests; the next post starts it again).
    static void reset();
};

}  // namespace platform

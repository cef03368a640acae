#pragma once
// The thread the simulated phone services answer on. A real service calls back on a thread of
// its own some time after it was asked; so does this one, so the game's hand-over to the main
// thread is exercised for real.
//
// Delays are counted on the service clock, which the engine moves on with its unscaled time
// at the start of every frame (ServiceClock), and tasks run only then: a headless run at a
// fixed frame time hears every answer in the same frame each time, however fast the machine
// runs it.
#include <functional>

namespace platform {

class ServiceThread {
public:
    // Runs `work` on the service thread once the service clock has moved `delaySeconds` on.
    static void post(double delaySeconds, std::function<void()> work);
    // Moves the clock to `seconds` (never back) and blocks until every task due by then, and
    // every task posted with no delay meanwhile, has run.
    static void advanceTo(double seconds);
    static void flush();
    static double now();
    // Drops pending work, stops the thread and sets the clock to 0 (tests).
    static void reset();
};

}  // namespace platform

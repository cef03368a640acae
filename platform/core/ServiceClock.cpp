#include "platform/core/ServiceClock.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/core/ServiceThread.h"

namespace platform {

void ServiceClock::install() {
    static ServiceClock clock;
    // Before input and everything else, so a frame's components see what has arrived.
    engine::Engine::get().addSystem(&clock, -1000);
}

void ServiceClock::beginFrame() { ServiceThread::advanceTo(engine::Time::unscaledTime()); }

}  // namespace platform

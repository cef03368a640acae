#include "game/foundation/KTStopWatchProfiler.h"

#include "engine/core/Log.h"
#include "game/foundation/GameCulture.h"

KTStopWatchProfiler::KTStopWatchProfiler(std::string name, Clock clock)
    : m_Name(std::move(name)), m_Clock(std::move(clock)) {
    if (!m_Clock) {
        m_Clock = [] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::steady_clock::now().time_since_epoch());
        };
    }
    m_Start = m_Clock();
}

float KTStopWatchProfiler::Stop() {
    if (m_Running) {
        m_Elapsed = m_Clock() - m_Start;
        m_Running = false;
    }
    // Whole ticks of 100 ns, as the stopwatch counts them, then milliseconds.
    const int64_t ticks = m_Elapsed.count() / 100;
    const float ms = float(ticks) / 10000.0f;
    engine::Log::info("Profiler Stopping [" + m_Name + "]: " + GameCulture::FormatFloat(ms) + "ms");
    return ms;
}

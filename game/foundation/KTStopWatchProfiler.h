#pragma once
// Logs how long a stretch of work took: "Profiler Stopping [name]: 12.5ms".
#include <chrono>
#include <functional>
#include <string>

class KTStopWatchProfiler {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    // Starts at once. The clock is the steady clock unless a test gives its own.
    explicit KTStopWatchProfiler(std::string name, Clock clock = {});
    // Stops and logs; returns the elapsed milliseconds.
    float Stop();

private:
    std::string m_Name;
    Clock m_Clock;
    std::chrono::nanoseconds m_Start{};
    bool m_Running = true;
    std::chrono::nanoseconds m_Elapsed{};
};

/*
 * Holds a signed 64-bit tick count with conversions to and from larger units. The From functions
 * and the Total functions go through double, while sums, differences and comparisons work on the
 * whole ticks and stay exact. Nothing checks for overflow.
 */
#pragma once
// A length of time in ticks of 100 ns, the unit stored dates are counted in.
#include <compare>
#include <cstdint>

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Parts need not be in clock range, as they are simply summed: (1, 30, 0) and (0, 90, 0) both
    // give 54,000,000,000 ticks.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    // The cast drops any fraction of a tick towards zero, here and in the three below: 1.5 ticks
    // become 1.
    static constexpr TimeSpan FromDays(double d) { return TimeSpan(int64_t(d * double(TicksPerDay))); }
    static constexpr TimeSpan FromHours(double h) { return TimeSpan(int64_t(h * double(TicksPerHour))); }
    static constexpr TimeSpan FromMinutes(double m) { return TimeSpan(int64_t(m * double(TicksPerMinute))); }
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(int64_t(s * double(TicksPerSecond))); }

    constexpr int64_t Ticks() const { return ticks_; }
    // The Total functions give the whole span in one unit, not a clock part: 36 hours is 1.5 days
    // and 36 hours.
    constexpr double TotalDays() const { return double(ticks_) / double(TicksPerDay); }
    constexpr double TotalHours() const { return double(ticks_) / double(TicksPerHour); }
    constexpr double TotalMinutes() const { return double(ticks_) / double(TicksPerMinute); }
    constexpr double TotalSeconds() const { return double(ticks_) / double(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return double(ticks_) / double(TicksPerMillisecond); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    // Defaulting this also supplies ==, so equal tick counts are equal spans.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

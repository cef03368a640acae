#pragma once
// A calendar date and time of day as ticks of 100 ns since midnight, 1 January of year 1
// (proleptic Gregorian). Stored dates are the decimal text of Ticks(), so the epoch and
// unit are part of the save format. No time zone is attached: Now() is local time.
#include <compare>
#include <cstdint>

#include "game/foundation/TimeSpan.h"

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 31/12/9999 23:59:59.9999999

    constexpr DateTime() = default;  // the earliest date
    // Ticks outside 0..MaxTicks are clamped into range.
    explicit DateTime(int64_t ticks);
    // Fields must be valid (IsValid); invalid ones give the earliest date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime Now();     // local time
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    ::DayOfWeek DayOfWeek() const;
    DateTime Date() const;  // midnight of the same day
    TimeSpan TimeOfDay() const;

    DateTime AddDays(double days) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    void Civil(int& year, int& month, int& day) const;
    int64_t ticks_ = 0;
};

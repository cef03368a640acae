/*
 * Converts between tick counts and calendar fields. A date is a day number times TicksPerDay plus
 * the time of day; DaysFromCivil and CivilFromDays are inverses that map day numbers to year,
 * month and day, with day 0 as 1 January of year 1. The constructors and AddTicks keep the count
 * within 0..MaxTicks, so the field getters can use plain division and remainder.
 */
#include "game/foundation/DateTime.h"

#include <chrono>
#include <ctime>

namespace {

// Days from 1 January of year 1 to the given civil date (month 1..12).
int64_t DaysFromCivil(int y, int m, int d) {
    // Shift the year so it starts in March: leap days then fall at the end of a year.
    y -= m <= 2;
    // An era is 400 years, or 146097 days, after which the leap pattern repeats. Subtracting 399
    // first makes the division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the year counted from March: (153 * month + 2) / 5 gives the days before each month,
    // 0 for March, 31 for April and 306 for January.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t daysFrom0000March = era * 146097 + doe;
    // 1 January of year 1 is day 306 counted from 1 March of year 0.
    return daysFrom0000March - 306;
}

// Inverse of DaysFromCivil. Day 0 becomes 306 in the March-based count, which gives year 0 of the
// era, month index 10 and day 1; January and February then add one to the year, giving 1 January
// of year 1.
void CivilFromDays(int64_t days, int& y, int& m, int& d) {
    int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next one.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

const int64_t kUnixEpochTicks = DaysFromCivil(1970, 1, 1) * TimeSpan::TicksPerDay;

}  // namespace

DateTime::DateTime(int64_t ticks) : ticks_(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!IsValid(year, month, day, hour, minute, second)) return;
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    auto since = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // The count is in microseconds and a tick is 100 ns, hence the factor 10.
    return DateTime(kUnixEpochTicks + since * 10);
}

DateTime DateTime::Now() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    // Before 1970 the remainder can be negative: -250000 becomes 750000 microseconds into the
    // second.
    if (sub < 0) sub += 1'000'000;
    // A leap second (tm_sec 60) is folded into the minute's last second.
    DateTime d(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
               local.tm_sec > 59 ? 59 : local.tm_sec);
    return d.AddTicks(sub * 10);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / TimeSpan::TicksPerDay, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}
int DateTime::Hour() const { return int((ticks_ / TimeSpan::TicksPerHour) % 24); }
int DateTime::Minute() const { return int((ticks_ / TimeSpan::TicksPerMinute) % 60); }
int DateTime::Second() const { return int((ticks_ / TimeSpan::TicksPerSecond) % 60); }
int DateTime::Millisecond() const { return int((ticks_ / TimeSpan::TicksPerMillisecond) % 1000); }

::DayOfWeek DateTime::DayOfWeek() const {
    // 1 January of year 1 was a Monday.
    return ::DayOfWeek(int((ticks_ / TimeSpan::TicksPerDay + 1) % 7));
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

// Fractions count and are cut to whole ticks: 1.5 adds 36 hours.
DateTime DateTime::AddDays(double days) const {
    return AddTicks(int64_t(days * double(TimeSpan::TicksPerDay)));
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Saturate instead of overflowing: a stored tick count edited by hand must not wrap.
    if (ticks > 0 && ticks_ > MaxTicks - ticks) return DateTime(MaxTicks);
    // Going back past tick 0 ends at the earliest date: 5 ticks less 8 gives 0.
    if (ticks < 0 && ticks_ < -ticks) return DateTime();
    return DateTime(ticks_ + ticks);
}

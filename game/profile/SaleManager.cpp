/*
 * Finds the next Monday or Saturday from the game clock and formats the time left until it.
 */
#include "game/profile/SaleManager.h"

#include "game/profile/GameClock.h"

namespace {

std::string TwoDigits(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

bool SaleManager::IsSaleDay() {
    const DayOfWeek d = GameClock::Now().DayOfWeek();
    return d == DayOfWeek::Saturday || d == DayOfWeek::Sunday;
}

DateTime SaleManager::Next(const DateTime& curr, DayOfWeek dayOfWeek) {
    const int weekday = int(curr.DayOfWeek());
    const int day = int(dayOfWeek);
    // Friday (5) to Monday (1) gives 1 + 7 - 5 = 3 days; Saturday to Saturday gives 7, never 0.
    return curr.AddDays(weekday < day ? day - weekday : day + 7 - weekday);
}

std::string SaleManager::FormatCountdown(TimeSpan span) {
    int64_t seconds = span.Ticks() / TimeSpan::TicksPerSecond;
    if (seconds < 0) seconds = 0;  // a clock that jumps mid-frame never shows a negative count
    // 93784 seconds come out as "1 DAYS 02:03:04".
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds / 3600 % 24;
    const int64_t minutes = seconds / 60 % 60;
    return std::to_string(days) + " DAYS " + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" +
           TwoDigits(seconds % 60);
}

std::string SaleManager::TimeUntilSaleEnd() {
    const DateTime now = GameClock::Now();
    // Date() drops the time of day, so the target is midnight; one clock reading serves both
    // operands.
    return FormatCountdown(Next(now.Date(), DayOfWeek::Monday) - now);
}

std::string SaleManager::TimeUntilNextSale() {
    const DateTime now = GameClock::Now();
    return FormatCountdown(Next(now.Date(), DayOfWeek::Saturday) - now);
}

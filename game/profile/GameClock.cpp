#include "game/profile/GameClock.h"

#include <ctime>
#include <optional>
#include <string>

#include "game/foundation/GameCulture.h"

namespace {

GameClock::Source& source() {
    static GameClock::Source s;
    return s;
}

// Storage for SetNow/Advance; the source lambda reads it so SetSource stays the one hook.
DateTime& fixedNow() {
    static DateTime d;
    return d;
}

std::optional<DateTime>& fixedInstant() {
    static std::optional<DateTime> utc;
    return utc;
}

const int64_t kUnixEpochTicks = DateTime(1970, 1, 1).Ticks();

// The machine's local time at a UTC instant, as DateTime::Now reads the real clock.
DateTime LocalAt(const DateTime& utc) {
    const int64_t since = utc.Ticks() - kUnixEpochTicks;
    int64_t seconds = since / TimeSpan::TicksPerSecond;
    int64_t sub = since % TimeSpan::TicksPerSecond;
    if (sub < 0) {
        sub += TimeSpan::TicksPerSecond;
        --seconds;
    }
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return utc;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec)
        .AddTicks(sub);
}

// The UTC instant of a local time of the machine's zone; nullopt when the zone cannot say.
std::optional<DateTime> UtcAt(const DateTime& local) {
    std::tm tm{};
    tm.tm_year = local.Year() - 1900;
    tm.tm_mon = local.Month() - 1;
    tm.tm_mday = local.Day();
    tm.tm_hour = local.Hour();
    tm.tm_min = local.Minute();
    tm.tm_sec = local.Second();
    tm.tm_isdst = -1;  // the zone decides whether summer time applies then
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return DateTime(kUnixEpochTicks + static_cast<int64_t>(t) * TimeSpan::TicksPerSecond);
}

}  // namespace

DateTime GameClock::Now() {
    if (fixedInstant()) return LocalAt(*fixedInstant());
    return source() ? source()() : DateTime::Now();
}

void GameClock::SetSource(Source s) {
    fixedInstant().reset();
    source() = std::move(s);
}

void GameClock::SetNow(const DateTime& now) {
    fixedNow() = now;
    SetSource([] { return fixedNow(); });
}

void GameClock::SetInstant(const DateTime& utc) {
    source() = nullptr;
    fixedInstant() = utc;
}

void GameClock::Advance(TimeSpan span) {
    if (fixedInstant())
        fixedInstant() = *fixedInstant() + span;
    else
        SetNow(Now() + span);
}

TimeSpan GameClock::UntilNextMidnight() {
    if (source()) {
        const DateTime local = source()();
        return local.Date().AddDays(1) - local;
    }
    // One reading of the clock for both ends, so the day cannot turn between them.
    const DateTime utc = fixedInstant() ? *fixedInstant() : DateTime::UtcNow();
    const DateTime local = LocalAt(utc);
    const DateTime midnight = local.Date().AddDays(1);
    const std::optional<DateTime> midnightUtc = UtcAt(midnight);
    return midnightUtc ? *midnightUtc - utc : midnight - local;
}

std::string GameClock::TicksText(const DateTime& date) { return std::to_string(date.Ticks()); }

engine::Result<DateTime> GameClock::ParseTicksText(std::string_view text) {
    auto ticks = GameCulture::ParseInt64(text);
    if (!ticks) return engine::Result<DateTime>::failure(ticks.error());
    if (*ticks < 0 || *ticks > DateTime::MaxTicks) {
        return engine::Result<DateTime>::failure("date ticks out of range: \"" + std::string(text) + "\"");
    }
    return DateTime(*ticks);
}

std::string GameClock::CultureText(const DateTime& date) { return GameCulture::FormatDateTime(date); }

engine::Result<DateTime> GameClock::ParseCultureText(std::string_view text) {
    return GameCulture::ParseDateTime(text);
}

void GameClock::Reset() {
    source() = nullptr;
    fixedInstant().reset();
    fixedNow() = DateTime();
}

#include "game/profile/GameClock.h"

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

}  // namespace

DateTime GameClock::Now() { return source() ? source()() : DateTime::Now(); }

void GameClock::SetSource(Source s) { source() = std::move(s); }

void GameClock::SetNow(const DateTime& now) {
    fixedNow() = now;
    source() = [] { return fixedNow(); };
}

void GameClock::Advance(TimeSpan span) { SetNow(Now() + span); }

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
    fixedNow() = DateTime();
}

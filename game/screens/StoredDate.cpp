/*
 * Keeps a date as tick text under a preference key. Read gives the same fallback for a missing key
 * and for text that does not parse, and leaves the bad text in place until the next Write.
 */
#include "game/screens/StoredDate.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameClock.h"

DateTime StoredDate::Read(std::string_view key, const DateTime& absent) {
    if (!engine::PlayerPrefs::hasKey(key)) return absent;
    const std::string text = engine::PlayerPrefs::getString(key, "");  // "" also for a value of another type
    auto date = GameClock::ParseTicksText(text);
    if (date) return *date;
    engine::Log::warning("StoredDate: " + date.error() + " under \"" + std::string(key) +
                         "\"; it reads as not set");
    return absent;
}

void StoredDate::Write(std::string_view key, const DateTime& date) {
    engine::PlayerPrefs::setString(key, GameClock::TicksText(date));
}

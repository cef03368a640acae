#pragma once
// The one clock and date text of the progression: the daily word, the weekly leaderboard, the
// sale days and the card date all read "now" here, so a test can put the whole game on any day
// (and step it over midnight or a week's end) without touching the machine's clock.
//
// Two stored forms of a date, both part of the save format:
//  - ticks text: the decimal text of DateTime::Ticks() ("0" is the unset date);
//  - culture text: the en-GB general date text "dd/MM/yyyy HH:mm:ss" (the daily word's
//    streak start, kept in that form for old saves).
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/foundation/DateTime.h"

class GameClock {
public:
    using Source = std::function<DateTime()>;

    // Local time, from the injected source when one is set.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    // Tests and tools: every later Now() asks `source`. An empty source goes back to the
    // machine's local time.
    static void SetSource(Source source);
    // A fixed "now" that only moves when told (SetNow / Advance).
    static void SetNow(const DateTime& now);
    static void Advance(TimeSpan span);

    static std::string TicksText(const DateTime& date);
    // Digits of a tick count inside the calendar's range; anything else is an error naming
    // the text (an edited save, never silently a date).
    static engine::Result<DateTime> ParseTicksText(std::string_view text);

    static std::string CultureText(const DateTime& date);
    static engine::Result<DateTime> ParseCultureText(std::string_view text);

    static void Reset();
};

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
    // A fixed "now" that only moves when told (SetNow / Advance). It has no time zone: local
    // time is what was set, and a day is always 24 hours long.
    static void SetNow(const DateTime& now);
    // A fixed instant (UTC) that only moves when told (Advance), read in the machine's time
    // zone as the real clock is: a test can ride a day whose clocks go back or forward.
    static void SetInstant(const DateTime& utc);
    static void Advance(TimeSpan span);

    // Real time left until the next local midnight, when the next calendar day begins: on a
    // day whose clocks go back an hour it counts down from 25 hours, on one whose clocks go
    // forward from 23, evenly through the change. Without a zone (SetNow, SetSource) it is
    // what the wall clock says, so a clock set back gives an hour more.
    static TimeSpan UntilNextMidnight();

    static std::string TicksText(const DateTime& date);
    // Digits of a tick count inside the calendar's range; anything else is an error naming
    // the text (an edited save, never silently a date).
    static engine::Result<DateTime> ParseTicksText(std::string_view text);

    static std::string CultureText(const DateTime& date);
    static engine::Result<DateTime> ParseCultureText(std::string_view text);

    static void Reset();
};

#pragma once
// Weekend sale days (Saturday and Sunday, local time) and the countdowns to their end and to
// the next one. Nothing in the game shows a sale yet.
#include <string>

#include "game/foundation/DateTime.h"

class SaleManager {
public:
    static bool IsSaleDay();
    // "{days} DAYS {hh}:{mm}:{ss}" to next Monday / Saturday midnight.
    static std::string TimeUntilSaleEnd();
    static std::string TimeUntilNextSale();
    // The next date on `dayOfWeek` strictly after `curr`'s weekday in a Sunday-first week:
    // the same weekday gives a week later. The time of day is kept.
    static DateTime Next(const DateTime& curr, DayOfWeek dayOfWeek);

    static std::string FormatCountdown(TimeSpan span);
};

#pragma once
// The screens' stored dates: the decimal tick text of a date under one preference key. A
// key that is absent reads as `absent`; so does text that is not a tick count (an edited or
// damaged save), which is logged once per read with the key and the text, so the reward it
// guards becomes due instead of the screen failing.
#include <string_view>

#include "game/foundation/DateTime.h"

class StoredDate {
public:
    static DateTime Read(std::string_view key, const DateTime& absent = DateTime::MinValue());
    static void Write(std::string_view key, const DateTime& date);
};

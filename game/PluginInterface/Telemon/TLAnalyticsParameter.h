/*
 * Pairs a parameter id with its value already turned into text, so strings, ints and floats can
 * share one list.
 */
#pragma once
#include <string>

#include "game/foundation/GameCulture.h"

namespace Telemon {

// TelemonManager writes these numbers into the event text, so renumbering them changes what is
// logged.
enum class TLParameterName {
    Value = 0, Action = 1, Text = 2, Index = 3, Currency = 4, Item = 5, Level = 6, Price = 7, Amount = 8,
    ScreenName = 9, VirtualCurrencyName = 10
};

struct TLAnalyticsParameter {
    TLParameterName key;
    std::string value;

    TLAnalyticsParameter(TLParameterName k, std::string v) : key(k), value(std::move(v)) {}
    TLAnalyticsParameter(TLParameterName k, int v) : key(k), value(std::to_string(v)) {}
    TLAnalyticsParameter(TLParameterName k, float v) : key(k), value(GameCulture::FormatFloat(v)) {}
};

}  // namespace Telemon

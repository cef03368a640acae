#pragma once
// The float reader of the level data. It reads under the game's culture: the point is
// the decimal separator and a comma is a group separator that is dropped, so "1,5" reads
// as 15 — level files were authored against that reading and rely on it.
#include <string_view>

#include "engine/core/Result.h"

class FloatExtensions {
public:
    // Text that is no number is an error naming the text.
    static engine::Result<float> FloatForeignCharacterParse(std::string_view textToParse);
};

/*
 * Passes the text unchanged to GameCulture::ParseFloat and returns its result.
 */
#include "game/foundation/FloatExtensions.h"

#include "game/foundation/GameCulture.h"

engine::Result<float> FloatExtensions::FloatForeignCharacterParse(std::string_view textToParse) {
    return GameCulture::ParseFloat(textToParse);
}

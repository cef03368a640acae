#pragma once
// Colours are RGBA in 0..1, taken as authored (sRGB); the renderer does no gamma work, so a
// palette value drawn unlit comes out as the same pixel value.
#include <glm/vec4.hpp>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class Color {
public:
    // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional).
    static Result<glm::vec4> parseHex(std::string_view text);
    // For colours written in code: a bad literal is a programming error, logged, and
    // gives magenta so it shows on screen.
    static glm::vec4 hex(std::string_view text);
};

}  // namespace engine

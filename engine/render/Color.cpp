/*
 * Turns hex colour text into RGBA floats; parseHex() reports bad input as a failure, while hex()
 * wraps it and always yields a colour.
 */
#include "engine/render/Color.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Returns -1 for a non-hex character, which parseHex() checks before combining digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Result<glm::vec4> Color::parseHex(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    if (digits.size() != 6 && digits.size() != 8)
        return Result<glm::vec4>::failure("colour \"" + std::string(text) + "\" is not #RRGGBB or #RRGGBBAA");
    // Alpha starts at 1, so six-digit text comes out opaque.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        int hi = hexDigit(digits[i * 2]), lo = hexDigit(digits[i * 2 + 1]);
        if (hi < 0 || lo < 0)
            return Result<glm::vec4>::failure("colour \"" + std::string(text) + "\" has a non-hex digit");
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, or about 0.502.
        channels[i] = float(hi * 16 + lo) / 255.0f;
    }
    return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
}

glm::vec4 Color::hex(std::string_view text) {
    auto c = parseHex(text);
    if (!c) {
        Log::error("Color: " + c.error());
        return {1, 0, 1, 1};
    }
    return *c;
}

}  // namespace engine

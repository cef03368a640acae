#pragma once
// A TrueType font read with stb_truetype. Metrics (advances, kerning, line heights) are
// exact floats for any size, so text lays out the same with or without a window; glyph
// pictures are baked into an atlas texture per pixel size on first use.
// Sizes are em sizes: a 28-unit font has an em square 28 units high.
#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Result.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Font {
public:
    struct Glyph {
        glm::vec2 lo{0}, hi{0};      // quad corners from the pen on the baseline, y up, baked pixels
        glm::vec2 uvLo{0}, uvHi{0};  // texture coordinates, v up
    };
    struct Atlas {
        int pixelSize = 0;
        std::shared_ptr<Texture> texture;
        std::unordered_map<char32_t, Glyph> glyphs;
    };

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font file by resource path ("fonts/DejaVuSans", ".ttf" optional); cached by path.
    static Result<std::shared_ptr<Font>> load(std::string_view path);
    // The game's DejaVu Sans (regular or bold). nullptr, with the reason logged once, when
    // the resource folder lacks it.
    static std::shared_ptr<Font> defaultFont(bool bold = false);
    static void reset();

    const std::string& name() const { return name_; }
    float ascent(float size) const;
    float descent(float size) const;  // negative: below the baseline
    float lineHeight(float size) const;
    bool hasGlyph(char32_t codepoint) const;
    // Missing letters are drawn and measured as '?'.
    float advance(char32_t codepoint, float size) const;
    float kerning(char32_t left, char32_t right, float size) const;

    // The glyphs baked at this pixel size (4..256): Latin-1 and common punctuation.
    const Atlas& atlas(int pixelSize);

private:
    struct Impl;
    Font();
    std::unique_ptr<Impl> impl_;
    std::string name_;
    std::map<int, Atlas> atlases_;
};

}  // namespace engine::ui

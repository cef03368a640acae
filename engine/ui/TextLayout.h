#pragma once
// Places the letters of a parsed text in a rect: word wrapping at spaces (a word longer
// than the line breaks where it must), explicit line breaks, horizontal and vertical
// alignment. Works from font metrics only, so it runs headless.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Font;

struct PlacedGlyph {
    RichGlyph glyph;
    glm::vec2 pen{0};  // left end of the letter on its baseline, in the rect's space
    float advance = 0;
    int line = 0;
};

class TextLayout {
public:
    struct Settings {
        const Font* font = nullptr;
        float fontSize = 24;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = true;
        float lineSpacing = 1;
        // Width over height of each inline sprite (by sprite index); missing ones are square.
        const std::vector<float>* spriteAspects = nullptr;
    };

    void layout(const std::vector<RichGlyph>& glyphs, const Settings& settings, const Rect& rect);

    const std::vector<PlacedGlyph>& glyphs() const { return placed_; }
    int lineCount() const { return int(lines_.size()); }
    // Widest line (trailing spaces not counted) and the block's height.
    glm::vec2 contentSize() const { return content_; }
    float lineWidth(int line) const { return lines_[size_t(line)].width; }
    // Height of an inline sprite: one line from descender to ascender.
    static float spriteHeight(const Font& font, float size);

private:
    struct Line {
        size_t first = 0, end = 0;  // placed_ range
        float width = 0;
    };
    float advanceOf(const RichGlyph& g, const Settings& s) const;

    std::vector<PlacedGlyph> placed_;
    std::vector<Line> lines_;
    glm::vec2 content_{0};
};

}  // namespace engine::ui

/*
 * Places glyphs in two passes: the first breaks them into lines with pens relative to each line's
 * start, the second moves the pens to their aligned places in the rect, with y pointing up.
 * Alignment needs the line widths and the line count, which is why it waits for the first pass.
 * Without a font the result is empty.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/Font.h"

namespace engine::ui {

float TextLayout::spriteHeight(const Font& font, float size) { return font.ascent(size) - font.descent(size); }

float TextLayout::advanceOf(const RichGlyph& g, const Settings& s) const {
    if (g.sprite >= 0) {
        float aspect = 1.0f;
        if (s.spriteAspects && size_t(g.sprite) < s.spriteAspects->size()) aspect = (*s.spriteAspects)[size_t(g.sprite)];
        return spriteHeight(*s.font, s.fontSize) * aspect;
    }
    if (g.codepoint == '\n') return 0;
    return s.font->advance(g.codepoint, s.fontSize);
}

void TextLayout::layout(const std::vector<RichGlyph>& glyphs, const Settings& s, const Rect& rect) {
    placed_.clear();
    lines_.clear();
    content_ = glm::vec2(0.0f);
    if (!s.font) return;
    const float maxWidth = rect.size.x;

    // Pass 1: break into lines, pen x relative to the line start.
    Line line;
    float x = 0;
    size_t lastSpace = SIZE_MAX;  // index in placed_ of the last space on this line
    char32_t previous = 0;
    auto endLine = [&](size_t end) {
        line.end = end;
        // Trailing spaces take no room for alignment.
        float w = 0;
        for (size_t k = line.first; k < line.end; ++k) {
            const PlacedGlyph& p = placed_[k];
            if (p.glyph.codepoint != ' ' && p.glyph.codepoint != '\n') w = p.pen.x + p.advance;
        }
        line.width = w;
        lines_.push_back(line);
        line = Line{};
        line.first = end;
    };
    for (const RichGlyph& g : glyphs) {
        if (g.codepoint == '\r') continue;
        if (g.codepoint == '\n') {
            // A line break is kept as a glyph of zero width on the line it ends, so the line
            // ranges have no gaps.
            placed_.push_back({g, {x, 0}, 0, int(lines_.size())});
            endLine(placed_.size());
            x = 0;
            lastSpace = SIZE_MAX;
            previous = 0;
            continue;
        }
        float adv = advanceOf(g, s);
        if (previous && g.sprite < 0) x += s.font->kerning(previous, g.codepoint, s.fontSize);
        bool isSpace = g.codepoint == ' ';
        // The last test lets a glyph wider than the rect stand alone on its line instead of ending
        // an empty one. The small slack absorbs rounding when the rect is exactly as wide as the
        // text.
        if (s.wrap && !isSpace && x + adv > maxWidth + 0.01f && placed_.size() > line.first) {
            if (lastSpace != SIZE_MAX && lastSpace >= line.first) {
                // Move the word after the last space to a new line.
                size_t wordStart = lastSpace + 1;
                endLine(wordStart);
                // With advances of 10 and a width of 55, the e of "ab cde" would end at 60: c and
                // d move from 30 and 40 to 0 and 10, and e lands at 20.
                float shift = wordStart < placed_.size() ? placed_[wordStart].pen.x : x;
                for (size_t k = wordStart; k < placed_.size(); ++k) {
                    placed_[k].pen.x -= shift;
                    // The old line has already been ended, so lines_.size() is the index of the
                    // new one.
                    placed_[k].line = int(lines_.size());
                }
                x -= shift;
            } else {
                endLine(placed_.size());
                x = 0;
            }
            lastSpace = SIZE_MAX;
        }
        placed_.push_back({g, {x, 0}, adv, int(lines_.size())});
        if (isSpace) lastSpace = placed_.size() - 1;
        x += adv;
        previous = g.sprite < 0 ? g.codepoint : 0;
    }
    // Runs even for empty text, so there is at least one line and the subtraction in blockHeight
    // cannot wrap round.
    endLine(placed_.size());

    // Pass 2: baselines and alignment.
    const float ascent = s.font->ascent(s.fontSize), descent = s.font->descent(s.fontSize);
    const float step = s.font->lineHeight(s.fontSize) * s.lineSpacing;
    const float blockHeight = (ascent - descent) + step * float(lines_.size() - 1);
    float widest = 0;
    for (const Line& l : lines_) widest = std::max(widest, l.width);
    content_ = {widest, blockHeight};
    // A rect from 0 to 100 and a block of 80 put the top at 100 for upper, 90 for middle and 80
    // for lower.
    float top = rect.max().y - (rect.size.y - blockHeight) * verticalFraction(s.alignment);
    float hf = horizontalFraction(s.alignment);
    for (size_t li = 0; li < lines_.size(); ++li) {
        const Line& l = lines_[li];
        float baseline = top - ascent - step * float(li);
        float left = rect.min.x + (rect.size.x - l.width) * hf;
        for (size_t k = l.first; k < l.end; ++k) {
            placed_[k].pen.x += left;
            placed_[k].pen.y = baseline;
        }
    }
}

}  // namespace engine::ui

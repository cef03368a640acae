/*
 * Turns a label's string into textured rectangles. Setters mark the label dirty; ensureLayout then
 * parses the markup into glyphs if the geometry version has moved and has TextLayout place them,
 * and populateMesh draws the placed glyphs from a font atlas or inline sprites. The measuring
 * methods take the same path but write to a second layout, so the one used for drawing is not
 * disturbed. Inline sprites and the names already warned about are shared by all labels until
 * reset.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

namespace {
std::map<std::string, std::shared_ptr<Sprite>>& inlineSprites() {
    static std::map<std::string, std::shared_ptr<Sprite>> sprites;
    return sprites;
}
std::set<std::string>& reportedMissing() {
    static std::set<std::string> names;
    return names;
}
}  // namespace

Text::Text() = default;

// The parse and layout caches are left at their defaults, so the copy builds its own glyphs.
Text::Text(const Text& o)
    : Graphic(o),
      text_(o.text_),
      font_(o.font_),
      style_(o.style_),
      fontSize_(o.fontSize_),
      alignment_(o.alignment_),
      wrap_(o.wrap_),
      lineSpacing_(o.lineSpacing_),
      richText_(o.richText_),
      outlineColor_(o.outlineColor_),
      outlineWidth_(o.outlineWidth_) {}

void Text::setInlineSprite(const std::string& name, std::shared_ptr<Sprite> sprite) { inlineSprites()[name] = std::move(sprite); }

std::shared_ptr<Sprite> Text::inlineSprite(const std::string& name) {
    auto it = inlineSprites().find(name);
    return it == inlineSprites().end() ? nullptr : it->second;
}

void Text::reset() {
    inlineSprites().clear();
    reportedMissing().clear();
}

void Text::changed() {
    ++contentVersion_;
    setVerticesDirty();
    setLayoutDirty();
}

void Text::setText(std::string_view text) {
    // Equal text leaves the caches valid and marks nothing dirty.
    if (text == text_) return;
    text_.assign(text);
    changed();
}
void Text::setFont(std::shared_ptr<Font> font) {
    font_ = std::move(font);
    changed();
}
void Text::setFontStyle(FontStyle s) {
    style_ = s;
    changed();
}
void Text::setFontSize(float size) {
    // Zero, negative and NaN sizes all fail the comparison and become 1, which keeps the font size
    // positive.
    fontSize_ = size > 0 ? size : 1;
    changed();
}
void Text::setAlignment(TextAnchor a) {
    alignment_ = a;
    changed();
}
void Text::setWrap(bool on) {
    wrap_ = on;
    changed();
}
void Text::setLineSpacing(float s) {
    lineSpacing_ = s;
    changed();
}
void Text::setOutline(glm::vec4 color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    // The rim takes no room in the layout, so only the vertices are marked.
    setVerticesDirty();
}
void Text::setRichText(bool on) {
    richText_ = on;
    changed();
}

Font* Text::resolvedFont() const {
    if (font_) return font_.get();
    static std::shared_ptr<Font> regular, bold;
    // These two slots are shared by all labels that have no font of their own.
    std::shared_ptr<Font>& slot = style_ == FontStyle::Bold ? bold : regular;
    // Font::reset empties the cache; this keeps the face alive for labels made before it.
    if (!slot) slot = Font::defaultFont(style_ == FontStyle::Bold);
    return slot.get();
}

void Text::ensureLayout(const Rect& rect, bool wrap, TextLayout& out) const {
    // Colours come from the graphic's colour: re-parse whenever the geometry version moved.
    if (parsedVersion_ != geometryVersion()) {
        RichText::parse(text_, color(), richText_, glyphs_, spriteNames_);
        spriteAspects_.clear();
        for (const std::string& name : spriteNames_) {
            auto sprite = inlineSprite(name);
            // insert reports whether the name is new, so a missing sprite is warned about once and
            // not at each parse.
            if (!sprite && reportedMissing().insert(name).second)
                Log::warning("Text: no inline sprite named \"" + name + "\" (label '" + gameObject().name() + "')");
            // An entry is pushed even for a missing sprite, so indices keep matching spriteNames_.
            // A 32x16 sprite gives 2; a missing one, or one without height, gives 1.
            spriteAspects_.push_back(sprite && sprite->size().y > 0 ? sprite->size().x / sprite->size().y : 1.0f);
        }
        parsedVersion_ = geometryVersion();
    }
    TextLayout::Settings s;
    s.font = resolvedFont();
    s.fontSize = fontSize_;
    s.alignment = alignment_;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing_;
    s.spriteAspects = &spriteAspects_;
    out.layout(glyphs_, s, rect);
}

const TextLayout& Text::layout() {
    ensureLayout(rectTransform().rect(), wrap_, layout_);
    return layout_;
}

float Text::preferredWidth() const {
    if (measuredWidthVersion_ != geometryVersion()) {
        // An empty rect is enough here: with wrapping off, the rect only shifts lines and does not
        // change their widths.
        ensureLayout(Rect{{0, 0}, {0, 0}}, false, measure_);
        measuredWidth_ = measure_.contentSize().x;
        measuredWidthVersion_ = geometryVersion();
    }
    return measuredWidth_;
}

float Text::preferredHeight() const {
    Rect r = rectTransform().rect();
    // -1 stands for any width: unwrapped height does not depend on the rect, so resizing it keeps
    // the cached answer.
    float width = wrap_ ? r.size.x : -1.0f;
    if (measuredHeightVersion_ != geometryVersion() || measuredHeightFor_ != width) {
        ensureLayout(r, wrap_, measure_);
        measuredHeight_ = measure_.contentSize().y;
        measuredHeightVersion_ = geometryVersion();
        measuredHeightFor_ = width;
    }
    return measuredHeight_;
}

void Text::populateMesh(UiVertexBuffer& out) {
    Font* font = resolvedFont();
    if (!font) return;
    const TextLayout& l = layout();
    Canvas* c = canvas();
    float scale = c ? c->scaleFactor() : 1.0f;
    // Bake at the size the letters cover on screen so they stay sharp on any screen.
    int pixelSize = int(std::lround(fontSize_ * scale));
    const Font::Atlas& atlas = font->atlas(pixelSize);
    // Font size 24 at scale 1.5 asks for 36 pixels; from an atlas of that size, pixel offsets are
    // multiplied by 24 / 36 to get canvas units.
    float toUnits = fontSize_ / float(atlas.pixelSize);
    float spriteH = TextLayout::spriteHeight(*font, fontSize_);
    float descent = font->descent(fontSize_);
    // The atlas's picture of a letter (a missing one drawn as '?'), or nullptr when it has none.
    auto pictureOf = [&atlas](char32_t codepoint) -> const Font::Glyph* {
        auto it = atlas.glyphs.find(codepoint);
        if (it == atlas.glyphs.end()) it = atlas.glyphs.find(U'?');
        // A picture without area would only add an empty rectangle.
        if (it == atlas.glyphs.end() || it->second.hi.x <= it->second.lo.x || it->second.hi.y <= it->second.lo.y) return nullptr;
        return &it->second;
    };
    // The rim first, under the letters: each letter drawn in the rim's colour at eight offsets.
    if (outlineColor_.a > 0.0f && outlineWidth_ > 0.0f) {
        static constexpr glm::vec2 kAround[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        for (const PlacedGlyph& p : l.glyphs()) {
            const RichGlyph& g = p.glyph;
            if (g.color.a <= 0.0f || g.sprite >= 0 || g.codepoint == ' ' || g.codepoint == '\n') continue;
            const Font::Glyph* q = pictureOf(g.codepoint);
            if (!q) continue;
            out.setTexture(atlas.texture);
            // A fading letter takes its rim with it: rim alpha 0.8 and letter alpha 0.5 give 0.4.
            const glm::vec4 rim{outlineColor_.r, outlineColor_.g, outlineColor_.b, outlineColor_.a * g.color.a};
            for (glm::vec2 d : kAround) {
                const glm::vec2 at = p.pen + d * outlineWidth_;
                out.addRect(at + q->lo * toUnits, at + q->hi * toUnits, q->uvLo, q->uvHi, rim);
            }
        }
    }
    for (const PlacedGlyph& p : l.glyphs()) {
        const RichGlyph& g = p.glyph;
        // Invisible letters keep their place (done by the layout) but cost no triangles.
        if (g.color.a <= 0.0f || g.codepoint == ' ' || g.codepoint == '\n') continue;
        if (g.sprite >= 0) {
            // Looked up again by name, since the registered sprites may have changed after the
            // parse.
            auto sprite = size_t(g.sprite) < spriteNames_.size() ? inlineSprite(spriteNames_[size_t(g.sprite)]) : nullptr;
            if (!sprite) continue;
            Rect uv = sprite->uvRect();
            out.setTexture(sprite->texture());
            // The pen is on the baseline, so adding the descent puts the sprite's bottom level
            // with the lowest letters: with ascent 18 and descent -6 it is 24 units high, from -6
            // to 18.
            glm::vec2 lo{p.pen.x, p.pen.y + descent};
            // Sprites keep their own colours, faded with the letter's alpha.
            out.addRect(lo, lo + glm::vec2(p.advance, spriteH), uv.min, uv.max(), glm::vec4(1, 1, 1, g.color.a));
            continue;
        }
        const Font::Glyph* q = pictureOf(g.codepoint);
        if (!q) continue;
        out.setTexture(atlas.texture);
        out.addRect(p.pen + q->lo * toUnits, p.pen + q->hi * toUnits, q->uvLo, q->uvHi, g.color);
    }
}

}  // namespace engine::ui

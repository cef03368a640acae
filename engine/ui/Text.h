#pragma once
// A label: text in DejaVu Sans (or another font) with size, alignment, wrapping and colour,
// and the rich-text markup of RichText (colour tags, inline sprites). Inline sprites are
// looked up by name among those registered with setInlineSprite (the coin icon, ...).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

class Font;
class Sprite;

class Text : public Graphic, public LayoutSource {
public:
    enum class FontStyle { Normal, Bold };

    Text();
    Text(const Text& other);
    std::unique_ptr<Component> clone() const override { return std::make_unique<Text>(*this); }

    const std::string& text() const { return text_; }
    // A view, so a frame that sets the text it already shows allocates nothing.
    void setText(std::string_view text);
    // nullptr: DejaVu Sans in the label's style.
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> font);
    FontStyle fontStyle() const { return style_; }
    void setFontStyle(FontStyle s);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a);
    // Off: one line per explicit line break, running past the rect.
    bool wrap() const { return wrap_; }
    void setWrap(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    bool richText() const { return richText_; }
    void setRichText(bool on);
    // A rim round each letter (inline sprites keep none), so a label stays legible over a busy
    // picture such as the 3D street: `width` canvas units wide; a colour of alpha 0 draws none.
    glm::vec4 outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void setOutline(glm::vec4 color, float width);

    // The font this label draws with (its own, else the default for its style).
    Font* resolvedFont() const;
    // The layout for the current rect (computed on demand).
    const TextLayout& layout();

    // Unwrapped width; height when wrapped to the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;

    static void setInlineSprite(const std::string& name, std::shared_ptr<Sprite> sprite);
    static std::shared_ptr<Sprite> inlineSprite(const std::string& name);
    static void reset();

protected:
    void populateMesh(UiVertexBuffer& out) override;

private:
    void changed();
    void ensureLayout(const Rect& rect, bool wrap, TextLayout& out) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    FontStyle style_ = FontStyle::Normal;
    float fontSize_ = 24;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool richText_ = true;
    glm::vec4 outlineColor_{0.0f};
    float outlineWidth_ = 0;

    // Parse and layout caches, reused between rebuilds.
    mutable std::vector<RichGlyph> glyphs_;
    mutable std::vector<std::string> spriteNames_;
    mutable std::vector<float> spriteAspects_;
    mutable uint64_t parsedVersion_ = 0;
    mutable TextLayout layout_;
    mutable TextLayout measure_;
    // Layout passes ask for the preferred sizes several times a frame: keep the last answers.
    mutable uint64_t measuredWidthVersion_ = 0;
    mutable float measuredWidth_ = 0;
    mutable uint64_t measuredHeightVersion_ = 0;
    mutable float measuredHeightFor_ = -1;
    mutable float measuredHeight_ = 0;
    uint64_t contentVersion_ = 1;
};

}  // namespace engine::ui

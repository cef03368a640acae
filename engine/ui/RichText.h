#pragma once
// The markup of the game's labels:
//   <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <color="name"> ... </color>
//     nest; a tag left open runs to the end of the text; a colour's alpha is multiplied by
//     the label's, so fading a label fades its coloured words too. Fully transparent
//     letters are laid out like any other, so a label can line up over a copy of itself.
//   <sprite name="coin"> or <sprite=coin>: an inline picture one line high.
// Anything else between < and > (an unknown tag, a bad colour) is shown as written.
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct RichGlyph {
    char32_t codepoint = 0;  // U+FFFC for an inline sprite
    glm::vec4 color{1.0f};
    int sprite = -1;  // index into the parse's sprite names
};

class RichText {
public:
    static constexpr char32_t kSpriteCodepoint = 0xFFFC;

    // Replaces out and spriteNames. Without richText the text is taken literally.
    static void parse(std::string_view text, glm::vec4 baseColor, bool richText, std::vector<RichGlyph>& out,
                      std::vector<std::string>& spriteNames);
    // The colour names the markup knows ("yellow", "black", ...), lower case.
    static bool namedColor(std::string_view name, glm::vec4& out);
    // Decodes one UTF-8 sequence at text[i], advancing i; malformed bytes give U+FFFD.
    static char32_t decodeUtf8(std::string_view text, size_t& i);
};

}  // namespace engine::ui

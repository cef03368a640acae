/*
 * Turns label markup into a flat list of glyphs, each with a code point, a final colour and, for
 * an inline picture, an index into the list of sprite names. parse walks the text once: a
 * recognised tag changes the colour stack or emits a sprite glyph, and the rest goes through
 * decodeUtf8 one character at a time. Colour values are unquoted, then read by the hex parser or
 * looked up in the name table. Bad tags and bad bytes still yield glyphs, so parse has no failure
 * result.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Color.h"

namespace engine::ui {

namespace {
struct NamedColor {
    const char* name;
    const char* hex;
};
// Names must be lower case, because namedColor lower-cases only its input, and each hex must be
// one parseHex accepts, because its result is dereferenced without a test.
constexpr NamedColor kNames[] = {
    {"aqua", "#00FFFF"},      {"black", "#000000"},  {"blue", "#0000FF"},   {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},      {"darkblue", "#0000A0"}, {"fuchsia", "#FF00FF"}, {"green", "#008000"},
    {"grey", "#808080"},      {"gray", "#808080"},   {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},
    {"magenta", "#FF00FF"},   {"maroon", "#800000"}, {"navy", "#000080"},   {"olive", "#808000"},
    {"orange", "#FFA500"},    {"purple", "#800080"}, {"red", "#FF0000"},    {"silver", "#C0C0C0"},
    {"teal", "#008080"},      {"white", "#FFFFFF"},  {"yellow", "#FFFF00"},
};

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view unquote(std::string_view s) {
    s = trim(s);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
    return trim(s);
}

// Only s is lower-cased, so prefix must be passed in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

bool parseColorValue(std::string_view value, glm::vec4& out) {
    value = unquote(value);
    if (value.empty()) return false;
    if (value.front() == '#') {
        auto c = Color::parseHex(value);
        if (!c) return false;
        out = *c;
        return true;
    }
    return RichText::namedColor(value, out);
}
}  // namespace

bool RichText::namedColor(std::string_view name, glm::vec4& out) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const auto& n : kNames)
        if (lower == n.name) {
            out = *Color::parseHex(n.hex);
            return true;
        }
    return false;
}

char32_t RichText::decodeUtf8(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    if (b < 0x80) {
        ++i;
        return b;
    }
    // The lead byte tells how many bytes follow. A stray continuation byte, or a sequence cut off
    // by the end of the text, uses up one byte, so the caller's loop still advances.
    int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte: for E2 82 AC extra is 2 and the mask 0x0F, so cp
    // goes 0x2, 0x82, 0x20AC.
    char32_t cp = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = byte(i + size_t(k));
        if ((c & 0xC0) != 0x80) {
            // Stops at the offending byte without consuming it, so a letter right after a broken
            // sequence is still decoded.
            i += size_t(k);
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += size_t(extra) + 1;
    // Overlong forms and surrogates are not letters.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0xFFFD;
    return cp;
}

void RichText::parse(std::string_view text, glm::vec4 baseColor, bool richText, std::vector<RichGlyph>& out,
                     std::vector<std::string>& spriteNames) {
    out.clear();
    spriteNames.clear();
    // Nesting of a few levels is all the labels use; the stack is small and reused.
    static thread_local std::vector<glm::vec4> stack;
    // A tag left open in the previous call leaves its colour on the stack.
    stack.clear();
    auto current = [&]() {
        if (stack.empty()) return baseColor;
        glm::vec4 c = stack.back();
        // Just the innermost tag and the label count: alpha 0.5 in the tag and 0.5 in the label
        // give 0.25, whatever the outer tags hold.
        c.a *= baseColor.a;
        return c;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = trim(text.substr(i + 1, close - i - 1));
                glm::vec4 c;
                if (startsWithNoCase(tag, "color=") && parseColorValue(tag.substr(6), c)) {
                    stack.push_back(c);
                    i = close + 1;
                    continue;
                }
                if (startsWithNoCase(tag, "/color") && trim(tag.substr(6)).empty()) {
                    // A stray closing tag is dropped rather than shown.
                    if (!stack.empty()) stack.pop_back();
                    i = close + 1;
                    continue;
                }
                std::string_view name;
                if (startsWithNoCase(tag, "sprite=")) name = unquote(tag.substr(7));
                else if (startsWithNoCase(tag, "sprite ")) {
                    std::string_view rest = trim(tag.substr(7));
                    if (startsWithNoCase(rest, "name=")) name = unquote(rest.substr(5));
                }
                if (!name.empty()) {
                    // A repeated name gets a new entry each time, so the index is the tag's order
                    // among the sprites.
                    spriteNames.emplace_back(name);
                    out.push_back({kSpriteCodepoint, current(), int(spriteNames.size() - 1)});
                    i = close + 1;
                    continue;
                }
            }
        }
        // Text rejected as a tag gives up just its opening bracket here, so a valid tag that
        // starts further inside it is still recognised.
        char32_t cp = decodeUtf8(text, i);
        out.push_back({cp, current(), -1});
    }
}

}  // namespace engine::ui

/*
 * Loads TrueType files, answers metric questions from their tables and bakes glyph atlases. load
 * keeps each font that parsed in a cache keyed by path, and the metrics scale the font's own
 * integer units by emScale and the requested size. atlas packs the glyphs as coverage, turns that
 * into a texture and keeps the result per pixel size, so its quads are in baked pixels while the
 * metrics follow any size.
 */
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine::ui {

// info points into data rather than copying it, so the bytes must stay unchanged and in place for
// as long as info is used.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    float emScale = 1.0f;  // em units -> 1 px at size 1
};

namespace {
std::map<std::string, std::shared_ptr<Font>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
    return fonts;
}

// What the atlas holds: printable ASCII, Latin-1, and the punctuation the game's texts use.
constexpr char32_t kExtras[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122, 0xFFFD};
}  // namespace

Font::Font() : impl_(std::make_unique<Impl>()) {}
// Defined here because Impl is an incomplete type in the header, where unique_ptr could not delete
// it.
Font::~Font() = default;

void Font::reset() { cache().clear(); }

Result<std::shared_ptr<Font>> Font::load(std::string_view path) {
    using R = Result<std::shared_ptr<Font>>;
    auto& c = cache();
    // The key is the path as given, so the same file asked for with and without its extension is
    // loaded twice.
    if (auto it = c.find(path); it != c.end()) return it->second;
    auto file = Resources::resolve(path, {".ttf"});
    if (!file) return R::failure("font " + std::string(path) + ": " + file.error());
    std::ifstream in(*file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return R::failure("font " + std::string(path) + ": " + file->string() + " is empty or unreadable");
    std::shared_ptr<Font> font(new Font());
    font->impl_->data = std::move(bytes);
    Impl& f = *font->impl_;
    int offset = stbtt_GetFontOffsetForIndex(f.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&f.info, f.data.data(), offset))
        return R::failure("font " + std::string(path) + ": " + file->string() + " is not a TrueType font");
    stbtt_GetFontVMetrics(&f.info, &f.ascent, &f.descent, &f.lineGap);
    f.emScale = stbtt_ScaleForMappingEmToPixels(&f.info, 1.0f);
    font->name_ = std::string(path);
    c.emplace(std::string(path), font);
    return font;
}

std::shared_ptr<Font> Font::defaultFont(bool bold) {
    // One flag per weight: a failed load is not cached and is tried again on each call, but the
    // log gets it once.
    static bool reported[2] = {false, false};
    auto f = load(bold ? "fonts/DejaVuSans-Bold" : "fonts/DejaVuSans");
    if (f) return *f;
    if (!reported[bold]) {
        Log::error("Font: " + f.error());
        reported[bold] = true;
    }
    return nullptr;
}

float Font::ascent(float size) const { return float(impl_->ascent) * impl_->emScale * size; }
float Font::descent(float size) const { return float(impl_->descent) * impl_->emScale * size; }
// descent is negative, so subtracting it adds the depth below the baseline: 1600 - (-448) + 0
// gives 2048 units.
float Font::lineHeight(float size) const {
    return float(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->emScale * size;
}

bool Font::hasGlyph(char32_t cp) const { return stbtt_FindGlyphIndex(&impl_->info, int(cp)) != 0; }

float Font::advance(char32_t cp, float size) const {
    int glyph = stbtt_FindGlyphIndex(&impl_->info, int(cp));
    // Glyph 0 is the font's missing-glyph box; '?' stands in for it where the font has one.
    if (glyph == 0 && cp != '?') glyph = stbtt_FindGlyphIndex(&impl_->info, '?');
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &adv, &lsb);
    return float(adv) * impl_->emScale * size;
}

float Font::kerning(char32_t left, char32_t right, float size) const {
    return float(stbtt_GetCodepointKernAdvance(&impl_->info, int(left), int(right))) * impl_->emScale * size;
}

const Font::Atlas& Font::atlas(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 4, 256);
    if (auto it = atlases_.find(pixelSize); it != atlases_.end()) return it->second;

    std::vector<int> codepoints;
    for (int c = 32; c < 127; ++c) codepoints.push_back(c);
    for (int c = 160; c < 256; ++c) codepoints.push_back(c);
    for (char32_t c : kExtras) codepoints.push_back(int(c));

    // std::map keeps its elements in place, so references handed out earlier survive later bakes.
    Atlas& a = atlases_[pixelSize];
    a.pixelSize = pixelSize;
    std::vector<stbtt_packedchar> packed(codepoints.size());
    std::vector<unsigned char> alpha;
    int size = 128;
    // Each try starts over on a blank square of twice the side, from 128 up to 4096 at most.
    for (;; size *= 2) {
        alpha.assign(size_t(size) * size_t(size), 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, alpha.data(), size, size, 0, 1, nullptr)) break;
        stbtt_PackSetSkipMissingCodepoints(&pc, 1);
        stbtt_pack_range range{};
        // The macro makes the size an em height, as emScale does; a plain positive number would
        // mean the height from ascent to descent.
        range.font_size = STBTT_POINT_SIZE(float(pixelSize));
        range.array_of_unicode_codepoints = codepoints.data();
        range.num_chars = int(codepoints.size());
        range.chardata_for_range = packed.data();
        int ok = stbtt_PackFontRanges(&pc, impl_->data.data(), 0, &range, 1);
        stbtt_PackEnd(&pc);
        if (ok || size >= 4096) break;
    }
    Image image(size, size);
    for (size_t i = 0; i < alpha.size(); ++i) {
        image.pixels()[i * 4 + 0] = 255;
        image.pixels()[i * 4 + 1] = 255;
        image.pixels()[i * 4 + 2] = 255;
        image.pixels()[i * 4 + 3] = alpha[i];
    }
    float inv = 1.0f / float(size);
    for (size_t i = 0; i < codepoints.size(); ++i) {
        const stbtt_packedchar& p = packed[i];
        // A space has an empty box but a non-zero advance, so it stays in.
        if (p.x1 <= p.x0 && p.xadvance == 0) continue;  // not in the font
        Glyph g;
        // stb's offsets run downwards from the baseline, so they are negated and swapped: yoff -20
        // and yoff2 5 become 20 for the top and -5 for the bottom.
        g.lo = {p.xoff, -p.yoff2};
        g.hi = {p.xoff2, -p.yoff};
        // Image rows run top-down; the texture's v runs up.
        g.uvLo = {float(p.x0) * inv, 1.0f - float(p.y1) * inv};
        g.uvHi = {float(p.x1) * inv, 1.0f - float(p.y0) * inv};
        a.glyphs.emplace(char32_t(codepoints[i]), g);
    }
    a.texture = Texture::fromImage(std::move(image), name_ + "@" + std::to_string(pixelSize));
    a.texture->setWrap(TextureWrap::Clamp);
    return a;
}

}  // namespace engine::ui

// Writes the progression's small textures into resources/:
//   Letters/a.png .. Letters/z.png        daily-word letter pickups (white capital on blue)
//   Leaderboard/Portraits/portrait0..5    rival portraits (a head and shoulders on a disc)
//   Missions/Badges/badge1..8, badge_soon rank badges (a shield with one to eight chevrons)
// (The riders' own league portraits are drawn from their models: tools/generate_catalogue_pictures.sh.)
// Run tools/generate_progression_art.sh; the PNGs are committed, so the game never needs
// this tool or the font at run time. Output is deterministic: same font, same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// Palette of the art direction.
constexpr Rgb kLetterBlue{0x3A, 0x86, 0xFF};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kPanel{0x1D, 0x2D, 0x44};
constexpr Rgb kAccent{0xFF, 0xBE, 0x0B};
constexpr Rgb kPortraitColours[] = {{0xE8, 0xA8, 0x7C}, {0x8F, 0xB9, 0xA8}, {0xF4, 0xD3, 0x5E},
                                    {0xC3, 0x8D, 0x9E}, {0x7E, 0x8F, 0xA6}, {0x06, 0xD6, 0xA0}};

class Canvas {
public:
    explicit Canvas(int size) : size_(size), px_(size_t(size) * size * 4, 0) {}

    // Alpha-blends colour over the pixel with coverage a (0..1).
    void blend(int x, int y, Rgb c, float a) {
        if (x < 0 || y < 0 || x >= size_ || y >= size_ || a <= 0) return;
        a = std::min(a, 1.0f);
        uint8_t* p = &px_[(size_t(y) * size_ + x) * 4];
        const float da = p[3] / 255.0f;
        const float oa = a + da * (1 - a);
        auto mix = [&](uint8_t src, uint8_t dst) {
            return uint8_t(std::lround((src * a + dst * da * (1 - a)) / (oa > 0 ? oa : 1)));
        };
        p[0] = mix(c.r, p[0]);
        p[1] = mix(c.g, p[1]);
        p[2] = mix(c.b, p[2]);
        p[3] = uint8_t(std::lround(oa * 255));
    }

    // Fills where the signed distance (pixels, negative inside) says so, with a one-pixel
    // soft edge so the shapes are not jagged when scaled down.
    template <typename Sdf>
    void fill(Rgb c, Sdf sdf) {
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) blend(x, y, c, std::clamp(0.5f - sdf(x + 0.5f, y + 0.5f), 0.0f, 1.0f));
    }

    bool write(const std::filesystem::path& file) const {
        std::filesystem::create_directories(file.parent_path());
        return stbi_write_png(file.c_str(), size_, size_, 4, px_.data(), size_ * 4) != 0;
    }

    int size() const { return size_; }

private:
    int size_;
    std::vector<uint8_t> px_;
};

float roundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::fabs(x - cx) - hw + r, qy = std::fabs(y - cy) - hh + r;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

struct Font {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

bool loadFont(const std::filesystem::path& file, Font& font) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    font.data.assign(std::istreambuf_iterator<char>(in), {});
    return stbtt_InitFont(&font.info, font.data.data(), stbtt_GetFontOffsetForIndex(font.data.data(), 0)) != 0;
}

// Draws one glyph centred on (cx, cy) with the given cap height in pixels.
void drawGlyph(Canvas& canvas, const Font& font, int codepoint, float capHeight, float cx, float cy, Rgb colour) {
    int x0, y0, x1, y1;
    stbtt_GetCodepointBox(&font.info, 'H', &x0, &y0, &x1, &y1);
    const float scale = capHeight / float(y1 - y0);
    int w, h, xoff, yoff;
    unsigned char* bitmap = stbtt_GetCodepointBitmap(&font.info, scale, scale, codepoint, &w, &h, &xoff, &yoff);
    const int left = int(std::lround(cx - w / 2.0f));
    const int top = int(std::lround(cy - h / 2.0f));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) canvas.blend(left + x, top + y, colour, bitmap[y * w + x] / 255.0f);
    stbtt_FreeBitmap(bitmap, nullptr);
}

bool letters(const Font& font, const std::filesystem::path& out) {
    for (char c = 'a'; c <= 'z'; ++c) {
        Canvas canvas(128);
        canvas.fill(kLetterBlue, [](float x, float y) { return roundedBox(x, y, 64, 64, 60, 60, 18); });
        canvas.fill(kWhite, [](float x, float y) {
            return std::fabs(roundedBox(x, y, 64, 64, 54, 54, 14)) - 2.5f;  // inner rim
        });
        drawGlyph(canvas, font, c - 'a' + 'A', 70, 64, 64, kWhite);
        if (!canvas.write(out / "Letters" / (std::string(1, c) + ".png"))) return false;
    }
    return true;
}

bool portraits(const std::filesystem::path& out) {
    int i = 0;
    for (Rgb colour : kPortraitColours) {
        Canvas canvas(128);
        canvas.fill(kPanel, [](float x, float y) { return circle(x, y, 64, 64, 62); });
        canvas.fill(colour, [](float x, float y) { return circle(x, y, 64, 50, 22); });  // head
        canvas.fill(colour, [](float x, float y) {                                        // shoulders
            return std::max(circle(x, y, 64, 118, 40), circle(x, y, 64, 64, 60));
        });
        if (!canvas.write(out / "Leaderboard" / "Portraits" / ("portrait" + std::to_string(i++) + ".png"))) return false;
    }
    return true;
}

// Signed distance to a convex polygon given clockwise in image coordinates (y down): the
// largest distance to any edge's line, exact enough for a one-pixel soft edge.
float convexPolygon(float x, float y, const float (*pts)[2], int n) {
    float d = -1e9f;
    for (int i = 0; i < n; ++i) {
        const float* a = pts[i];
        const float* b = pts[(i + 1) % n];
        const float ex = b[0] - a[0], ey = b[1] - a[1];
        const float len = std::hypot(ex, ey);
        // Outward normal of a clockwise edge (y down) is (ey, -ex).
        d = std::max(d, ((x - a[0]) * ey - (y - a[1]) * ex) / len);
    }
    return d;
}

float shield(float x, float y) {
    static const float pts[][2] = {{20, 14}, {108, 14}, {108, 66}, {64, 116}, {20, 66}};
    return convexPolygon(x, y, pts, 5);
}

float chevron(float x, float y, float cy) {
    // A "V" of two thick strokes centred on x = 64.
    const float d = std::fabs(x - 64);
    const float along = (y - cy) - d * 0.55f;
    return std::max(std::fabs(along) - 4.0f, d - 30.0f);
}

bool badges(const Font& font, const std::filesystem::path& out) {
    for (int level = 1; level <= 8; ++level) {
        Canvas canvas(128);
        canvas.fill(kAccent, shield);
        canvas.fill(kPanel, [](float x, float y) { return shield(x, y) + 6.0f; });
        const float spacing = 11.0f;
        const float first = 64 - spacing * (level - 1) / 2.0f - 8;
        for (int k = 0; k < level; ++k) {
            const float cy = first + k * spacing;
            canvas.fill(kAccent, [cy](float x, float y) { return std::max(chevron(x, y, cy), shield(x, y) + 10.0f); });
        }
        if (!canvas.write(out / "Missions" / "Badges" / ("badge" + std::to_string(level) + ".png"))) return false;
    }
    Canvas soon(128);
    soon.fill(kPanel, shield);
    soon.fill(kWhite, [](float x, float y) { return std::fabs(shield(x, y) + 3.0f) - 2.0f; });
    drawGlyph(soon, font, '?', 48, 64, 58, kWhite);
    return soon.write(out / "Missions" / "Badges" / "badge_soon.png");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <font.ttf> <resources dir>\n", argv[0]);
        return 2;
    }
    Font font;
    if (!loadFont(argv[1], font)) {
        std::fprintf(stderr, "cannot read font %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path out = argv[2];
    if (!letters(font, out) || !portraits(out) || !badges(font, out)) {
        std::fprintf(stderr, "cannot write under %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote letters, portraits and badges under %s\n", out.c_str());
    return 0;
}

// Draws the menus' white shapes and icons into resources/UI/Sprites/ as PNGs. Shapes are
// white so the templates tint them with the palette; the coin and the gem keep their own
// colours because they mean money wherever they appear.
//
// Every shape is a signed distance (pixels, negative inside) sampled at the pixel centre and
// turned into a one-pixel soft edge, so icons stay crisp at their native size.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <stb_image_write.h>

namespace {

struct Rgba {
    float r, g, b, a;
};

Rgba Hex(unsigned v, float a = 1.0f) {
    return {float((v >> 16) & 255) / 255.0f, float((v >> 8) & 255) / 255.0f, float(v & 255) / 255.0f, a};
}

using Shape = std::function<float(float x, float y)>;  // signed distance in pixels

float Box(float x, float y, float cx, float cy, float hw, float hh, float r) {
    float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
float Disc(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }
// Distance to a segment, minus half its width: a stroke with round ends.
float Stroke(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}
// A convex polygon (counter-clockwise points): the largest distance to its edge lines.
float Polygon(float x, float y, const std::vector<std::pair<float, float>>& p) {
    float d = -1e9f;
    for (size_t i = 0; i < p.size(); ++i) {
        auto [ax, ay] = p[i];
        auto [bx, by] = p[(i + 1) % p.size()];
        float ex = bx - ax, ey = by - ay, len = std::hypot(ex, ey);
        d = std::max(d, ((x - ax) * ey - (y - ay) * ex) / len);
    }
    return d;
}

struct Layer {
    Shape shape;
    Rgba color;
};

bool Write(const std::string& path, int size, const std::vector<Layer>& layers) {
    std::vector<unsigned char> px(size_t(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
            Rgba out{0, 0, 0, 0};
            for (const Layer& l : layers) {
                float cover = std::clamp(0.5f - l.shape(fx, fy), 0.0f, 1.0f) * l.color.a;
                // Straight alpha "over": the upper layer covers what is below.
                float a = cover + out.a * (1 - cover);
                if (a > 0) {
                    out.r = (l.color.r * cover + out.r * out.a * (1 - cover)) / a;
                    out.g = (l.color.g * cover + out.g * out.a * (1 - cover)) / a;
                    out.b = (l.color.b * cover + out.b * out.a * (1 - cover)) / a;
                }
                out.a = a;
            }
            unsigned char* p = &px[(size_t(y) * size + x) * 4];
            p[0] = static_cast<unsigned char>(std::lround(out.r * 255));
            p[1] = static_cast<unsigned char>(std::lround(out.g * 255));
            p[2] = static_cast<unsigned char>(std::lround(out.b * 255));
            p[3] = static_cast<unsigned char>(std::lround(out.a * 255));
        }
    if (!stbi_write_png(path.c_str(), size, size, 4, px.data(), size * 4)) {
        std::fprintf(stderr, "generate_ui_icons: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_ui_icons OUTPUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const Rgba white{1, 1, 1, 1};
    bool ok = true;
    // Panels and buttons: sliced at 24 px, so any size keeps round corners.
    ok &= Write(dir + "/rounded.png", 64, {{[](float x, float y) { return Box(x, y, 32, 32, 32, 32, 24); }, white}});
    ok &= Write(dir + "/disc.png", 64, {{[](float x, float y) { return Disc(x, y, 32, 32, 31); }, white}});
    // The coin: gold face, darker rim, a raised inner ring.
    ok &= Write(dir + "/coin.png", 64,
                {{[](float x, float y) { return Disc(x, y, 32, 32, 30); }, Hex(0xC99A06)},
                 {[](float x, float y) { return Disc(x, y, 32, 32, 24); }, Hex(0xF5C518)},
                 {[](float x, float y) { return std::fabs(Disc(x, y, 32, 32, 16)) - 2.0f; }, Hex(0xFFE066)}});
    // The gem: a cut stone in the positive green, its table lighter.
    ok &= Write(dir + "/gem.png", 64,
                {{[](float x, float y) {
                      return Polygon(x, y, {{32, 4}, {60, 38}, {50, 54}, {14, 54}, {4, 38}});
                  },
                  Hex(0x06A07A)},
                 {[](float x, float y) { return Polygon(x, y, {{32, 12}, {50, 38}, {14, 38}}); }, Hex(0x06D6A0)}});
    // Buttons' marks, white to be tinted.
    ok &= Write(dir + "/plus.png", 64,
                {{[](float x, float y) {
                      return std::min(Stroke(x, y, 32, 14, 32, 50, 6), Stroke(x, y, 14, 32, 50, 32, 6));
                  },
                  white}});
    ok &= Write(dir + "/back.png", 64,
                {{[](float x, float y) {
                      return std::min({Stroke(x, y, 16, 32, 48, 32, 5), Stroke(x, y, 16, 32, 30, 46, 5),
                                       Stroke(x, y, 16, 32, 30, 18, 5)});
                  },
                  white}});
    ok &= Write(dir + "/pause.png", 64,
                {{[](float x, float y) {
                      return std::min(Box(x, y, 22, 32, 6, 20, 3), Box(x, y, 42, 32, 6, 20, 3));
                  },
                  white}});
    ok &= Write(dir + "/play.png", 64,
                {{[](float x, float y) { return Polygon(x, y, {{18, 12}, {52, 32}, {18, 52}}) - 0.0f; }, white}});
    return ok ? 0 : 1;
}

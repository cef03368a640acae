/*
 * Paints a white square image with the shape held in the alpha channel, then returns a sprite
 * covering its whole texture. Distances from pixel centres to a curve's centre give the soft
 * edges.
 */
#include "engine/ui/ShapeSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine::ui {

std::shared_ptr<Sprite> ShapeSprites::roundedRect(int size, float radius) {
    engine::Image pic(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = float(x) + 0.5f, py = float(y) + 0.5f;
            // This is the nearest point of the inner square. The radius may be at most half the
            // size, since std::clamp needs ordered bounds.
            const float cx = std::clamp(px, radius, float(size) - radius), cy = std::clamp(py, radius, float(size) - radius);
            const float d = std::hypot(px - cx, py - cy);
            // With size 64 and radius 24, pixel (0, 32) has d = 23.5, so 24 - 23.5 + 0.5 = 1 keeps
            // the straight sides opaque.
            pic.set(x, y, {255, 255, 255, uint8_t(std::clamp(radius - d + 0.5f, 0.0f, 1.0f) * 255.0f)});
        }
    auto tex = Texture::fromImage(std::move(pic), "rounded");
    tex->setWrap(TextureWrap::Clamp);
    return Sprite::region(tex, {{0, 0}, {float(size), float(size)}}, glm::vec4(radius), "rounded");
}

std::shared_ptr<Sprite> ShapeSprites::disc(int size) {
    engine::Image pic(size, size);
    const float r = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
            pic.set(x, y, {255, 255, 255, uint8_t(std::clamp(r - d, 0.0f, 1.0f) * 255.0f)});
        }
    auto tex = Texture::fromImage(std::move(pic), "disc");
    tex->setWrap(TextureWrap::Clamp);
    return Sprite::region(tex, {{0, 0}, {float(size), float(size)}}, glm::vec4(0), "disc");
}

}  // namespace engine::ui

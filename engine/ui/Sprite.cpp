/*
 * Makes sprites from PNG files or existing textures and keeps the loaded ones in one process-wide
 * map, so repeated requests share a sprite. A region load goes through the whole-file load, which
 * is how atlas icons come to share a single texture. Failures are returned but not stored, so a
 * later call tries again.
 */
#include "engine/ui/Sprite.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine::ui {

namespace {
// The transparent comparator std::less<> lets a string_view be looked up without building a
// string.
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}
}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, glm::vec4 border, std::string name)
    : texture_(std::move(texture)), rect_(pixelRect), border_(border), name_(std::move(name)) {}

// Sprites still held elsewhere stay alive through their shared_ptr; later loads make new ones.
void Sprite::reset() { cache().clear(); }

Result<std::shared_ptr<Sprite>> Sprite::load(std::string_view path) {
    using R = Result<std::shared_ptr<Sprite>>;
    auto& c = cache();
    // The key is the path as given, so "UI/panel" and "UI/panel.png" are two entries.
    if (auto it = c.find(path); it != c.end()) return it->second;
    auto file = Resources::resolve(path, {".png"});
    if (!file) return R::failure("sprite " + std::string(path) + ": " + file.error());
    auto texture = Texture::loadPng(*file);
    if (!texture) return R::failure("sprite " + std::string(path) + ": " + texture.error());
    (*texture)->setWrap(TextureWrap::Clamp);
    auto sprite = std::make_shared<Sprite>(*texture, Rect{{0, 0}, {float((*texture)->width()), float((*texture)->height())}},
                                           glm::vec4(0.0f), std::string(path));
    c.emplace(std::string(path), sprite);
    return sprite;
}

Result<std::shared_ptr<Sprite>> Sprite::loadRegion(std::string_view path, Rect r, glm::vec4 border) {
    using R = Result<std::shared_ptr<Sprite>>;
    // The border is part of the key because the sprite stores it: one region with two borders
    // needs two sprites.
    std::string key = std::string(path) + "#" + std::to_string(r.min.x) + "," + std::to_string(r.min.y) + "," +
                      std::to_string(r.size.x) + "," + std::to_string(r.size.y) + "/" + std::to_string(border.x) + "," +
                      std::to_string(border.y) + "," + std::to_string(border.z) + "," + std::to_string(border.w);
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    auto whole = load(path);
    if (!whole) return R::failure(whole.error());
    glm::vec2 size = (*whole)->size();
    if (r.min.x < 0 || r.min.y < 0 || r.size.x <= 0 || r.size.y <= 0 || r.max().x > size.x || r.max().y > size.y)
        return R::failure("sprite " + std::string(path) + ": region " + std::to_string(int(r.min.x)) + "," +
                          std::to_string(int(r.min.y)) + " " + std::to_string(int(r.size.x)) + "x" +
                          std::to_string(int(r.size.y)) + " lies outside the " + std::to_string(int(size.x)) + "x" +
                          std::to_string(int(size.y)) + " texture");
    auto sprite = std::make_shared<Sprite>((*whole)->texture(), r, border, key);
    c.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::region(std::shared_ptr<Texture> texture, Rect pixelRect, glm::vec4 border, std::string name) {
    return std::make_shared<Sprite>(std::move(texture), pixelRect, border, std::move(name));
}

Rect Sprite::uvRect() const {
    // Without a usable texture the full 0 to 1 square is returned, which avoids dividing by zero.
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {{0, 0}, {1, 1}};
    glm::vec2 size{float(texture_->width()), float(texture_->height())};
    // A 64x64 region at (64, 0) of a 256x128 texture gives min (0.25, 0) and size (0.25, 0.5).
    return {rect_.min / size, rect_.size / size};
}

}  // namespace engine::ui

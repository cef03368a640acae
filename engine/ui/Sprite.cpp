#include "engine/ui/Sprite.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine::ui {

namespace {
std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
    return sprites;
}
}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, glm::vec4 border, std::string name)
    : texture_(std::move(texture)), rect_(pixelRect), border_(border), name_(std::move(name)) {}

void Sprite::reset() { cache().clear(); }

Result<std::shared_ptr<Sprite>> Sprite::load(std::string_view path) {
    using R = Result<std::shared_ptr<Sprite>>;
    auto& c = cache();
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

std::shared_ptr<Sprite> Sprite::region(std::shared_ptr<Texture> texture, Rect pixelRect, glm::vec4 border, std::string name) {
    return std::make_shared<Sprite>(std::move(texture), pixelRect, border, std::move(name));
}

Rect Sprite::uvRect() const {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {{0, 0}, {1, 1}};
    glm::vec2 size{float(texture_->width()), float(texture_->height())};
    return {rect_.min / size, rect_.size / size};
}

}  // namespace engine::ui

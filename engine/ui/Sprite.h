#pragma once
// A region of a texture drawn by UI images: the pixel rect (origin bottom-left of the
// texture), and a border in pixels (left, bottom, right, top) that sliced images keep
// unstretched. One sprite pixel is one canvas unit at native size.
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/ui/Rect.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Sprite {
public:
    Sprite(std::shared_ptr<Texture> texture, Rect pixelRect, glm::vec4 border = glm::vec4(0.0f), std::string name = "Sprite");

    // The whole PNG at a resource path ("UI/panel" or "UI/panel.png"); cached by path. The
    // error names the path.
    static Result<std::shared_ptr<Sprite>> load(std::string_view path);
    // A region (pixels, origin bottom-left) of the PNG at a resource path: icons of an atlas
    // share the one texture. Cached by path and region.
    static Result<std::shared_ptr<Sprite>> loadRegion(std::string_view path, Rect pixelRect, glm::vec4 border = glm::vec4(0.0f));
    // A region of a texture, e.g. one icon of an atlas.
    static std::shared_ptr<Sprite> region(std::shared_ptr<Texture> texture, Rect pixelRect,
                                          glm::vec4 border = glm::vec4(0.0f), std::string name = "Sprite");
    static void reset();

    const std::string& name() const { return name_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    const glm::vec4& border() const { return border_; }
    // The pixel rect as texture coordinates (0..1, v up).
    Rect uvRect() const;
    glm::vec2 size() const { return rect_.size; }

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    glm::vec4 border_;
    std::string name_;
};

}  // namespace engine::ui

#pragma once
// A texture's pixels and sampling settings. The GL copy lives in the renderer and follows
// version(); a render texture has no pixels of its own: the renderer draws into it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

class Texture {
public:
    explicit Texture(std::string name = "Texture");
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static Result<std::shared_ptr<Texture>> loadPng(const std::filesystem::path& file);
    static std::shared_ptr<Texture> fromImage(Image image, std::string name = "Texture");

    const std::string& name() const { return name_; }
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const Image& image() const { return image_; }
    void setImage(Image image);

    // Render target: sized storage the renderer draws a camera into (no CPU pixels).
    bool isRenderTarget() const { return renderTarget_; }
    void makeRenderTarget(int width, int height);

    TextureFilter filter() const { return filter_; }
    void setFilter(TextureFilter f) { filter_ = f; ++version_; }
    TextureWrap wrap() const { return wrap_; }
    void setWrap(TextureWrap w) { wrap_ = w; ++version_; }

private:
    std::string name_;
    uint64_t id_;
    uint64_t version_ = 1;
    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
    Image image_;
    TextureFilter filter_ = TextureFilter::Linear;
    TextureWrap wrap_ = TextureWrap::Repeat;
};

}  // namespace engine

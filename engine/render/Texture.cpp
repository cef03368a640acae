/*
 * Holds a texture's pixels or render-target size on the CPU side, raising the version on each
 * change so that a GPU copy can tell it is stale.
 */
#include "engine/render/Texture.h"

#include <atomic>

#include "engine/render/GpuReleaseQueue.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

Texture::Texture(std::string name) : name_(std::move(name)), id_(nextTextureId++) {}

// Only the id is queued, so the destructor itself makes no GL call.
Texture::~Texture() { GpuReleaseQueue::post(GpuReleaseQueue::Kind::Texture, id_); }

Result<std::shared_ptr<Texture>> Texture::loadPng(const std::filesystem::path& file) {
    auto image = Image::loadPng(file);
    if (!image) return Result<std::shared_ptr<Texture>>::failure(image.error());
    return fromImage(std::move(*image), file.stem().string());
}

std::shared_ptr<Texture> Texture::fromImage(Image image, std::string name) {
    auto texture = std::make_shared<Texture>(std::move(name));
    texture->setImage(std::move(image));
    return texture;
}

void Texture::setImage(Image image) {
    image_ = std::move(image);
    width_ = image_.width();
    height_ = image_.height();
    // New pixels turn a render target back into an ordinary texture.
    renderTarget_ = false;
    ++version_;
}

void Texture::makeRenderTarget(int width, int height) {
    // Drops the old pixels; image() is empty from here on.
    image_ = Image();
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    renderTarget_ = true;
    ++version_;
}

}  // namespace engine

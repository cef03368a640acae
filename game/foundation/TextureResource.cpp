/*
 * Resolves the path to a PNG file and decodes it, returning the error of whichever step fails
 * first.
 */
#include "game/foundation/TextureResource.h"

#include "engine/core/Resources.h"

engine::Result<std::shared_ptr<engine::Texture>> TextureResource::Load(std::string_view path) {
    using R = engine::Result<std::shared_ptr<engine::Texture>>;
    auto file = engine::Resources::resolve(path, {".png"});
    if (!file) return R::failure(file.error());
    auto tex = engine::Texture::loadPng(*file);
    if (!tex) return R::failure(tex.error());
    return R(*tex);
}

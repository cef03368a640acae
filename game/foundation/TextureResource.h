#pragma once
// A texture read from the resource folder by path ("Letters/A" finds "Letters/A.png").
#include <memory>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/render/Texture.h"

class TextureResource {
public:
    static engine::Result<std::shared_ptr<engine::Texture>> Load(std::string_view path);
};

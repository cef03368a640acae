#pragma once
// An RGBA8 picture in memory: screenshots, read-back pixels, decoded PNGs. Rows run top to
// bottom (as in the PNG file), so at(0, 0) is the top-left pixel.
#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Channels 0..255; out-of-range coordinates give (0,0,0,0).
    glm::u8vec4 at(int x, int y) const;
    void set(int x, int y, glm::u8vec4 rgba);

    static Result<Image> loadPng(const std::filesystem::path& file);
    static Result<Image> decode(const uint8_t* bytes, size_t size, std::string_view name);
    Status writePng(const std::filesystem::path& file) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine

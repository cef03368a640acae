/*
 * Holds RGBA pixels in a flat byte array and converts them from and to encoded images with the stb
 * libraries. Both loading paths ask stb for four channels, so the decoded buffer has exactly the
 * size of the array it is copied into. Failures come back as a Result or Status carrying a
 * message.
 */
#include "engine/render/Image.h"

#include <string>

#include <cstring>
#include <stb_image.h>
#include <stb_image_write.h>
#include <system_error>

#include "engine/core/FileWrite.h"

namespace engine {

// Negative sizes become 0. The array is sized from the members, already clamped at that point, and
// starts as transparent black.
Image::Image(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(size_t(width_) * size_t(height_) * 4, 0) {}

glm::u8vec4 Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // Four bytes per pixel, row by row: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4
    // = 36.
    const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Writes outside the image are ignored, so callers can draw shapes that overlap the edge.
void Image::set(int x, int y, glm::u8vec4 rgba) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = rgba.r;
    p[1] = rgba.g;
    p[2] = rgba.b;
    p[3] = rgba.a;
}

Result<Image> Image::decode(const uint8_t* bytes, size_t size, std::string_view name) {
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels whatever the source has; channels receives the
    // original count and is not used.
    uint8_t* data = stbi_load_from_memory(bytes, int(size), &w, &h, &channels, 4);
    if (!data) {
        const char* why = stbi_failure_reason();
        return Result<Image>::failure("cannot decode image " + std::string(name) + ": " + (why ? why : "unknown format"));
    }
    Image image(w, h);
    std::memcpy(image.pixels_.data(), data, image.pixels_.size());
    // The buffer belongs to stb and must be given back once copied.
    stbi_image_free(data);
    return image;
}

Result<Image> Image::loadPng(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    uint8_t* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        std::error_code ec;
        // Asked only after a failed load, to tell a missing file from a broken one. The error_code
        // form does not throw.
        if (!std::filesystem::exists(file, ec)) return Result<Image>::failure("image not found: " + file.string());
        const char* why = stbi_failure_reason();
        return Result<Image>::failure("cannot decode image " + file.string() + ": " + (why ? why : "unknown format"));
    }
    Image image(w, h);
    std::memcpy(image.pixels_.data(), data, image.pixels_.size());
    stbi_image_free(data);
    return image;
}

Status Image::writePng(const std::filesystem::path& file) const {
    if (empty()) return Status::failure("cannot write " + file.string() + ": the image is empty");
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Encoded in memory and written by one checked write: the encoder's own file writing
    // does not look at what the disk answers, so a full disk would pass for a written file.
    std::string png;
    // The encoder gets this as a plain function pointer, so it cannot capture: the string arrives
    // through the context argument. It appends because the data may come in several pieces.
    const auto append = [](void* into, void* data, int size) {
        static_cast<std::string*>(into)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width_, height_, 4, pixels_.data(), width_ * 4))
        return Status::failure("cannot write " + file.string() + ": the image could not be encoded");
    return FileWrite::writeWhole(file, png);
}

}  // namespace engine

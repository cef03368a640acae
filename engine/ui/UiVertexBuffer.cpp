/*
 * Collects vertices, triangle indices and texture segments, a segment being a run of the index
 * list drawn with one texture. New triangles join the last segment, so a caller sets a texture
 * before adding the triangles that sample it.
 */
#include "engine/ui/UiVertexBuffer.h"

#include "engine/render/Texture.h"

namespace engine::ui {

void UiVertexBuffer::clear() {
    vertices_.clear();
    indices_.clear();
    segments_.clear();
}

void UiVertexBuffer::setTexture(std::shared_ptr<Texture> texture) {
    if (!segments_.empty() && segments_.back().texture == texture) return;
    // A last segment without triangles is retargeted, so two texture changes in a row leave no
    // zero-length run behind.
    if (!segments_.empty() && segments_.back().indexCount == 0) {
        segments_.back().texture = std::move(texture);
        return;
    }
    segments_.push_back({std::move(texture), uint32_t(indices_.size()), 0});
}

uint32_t UiVertexBuffer::addVertex(const UiVertex& v) {
    vertices_.push_back(v);
    return uint32_t(vertices_.size() - 1);
}

void UiVertexBuffer::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
    if (segments_.empty()) segments_.push_back({nullptr, uint32_t(indices_.size()), 0});
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    segments_.back().indexCount += 3;
}

void UiVertexBuffer::addQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr, const UiVertex& br) {
    uint32_t a = addVertex(bl), b = addVertex(tl), c = addVertex(tr), d = addVertex(br);
    // The two triangles share the corners a and c: on an empty buffer the indices become 0, 1, 2
    // and 2, 3, 0.
    addTriangle(a, b, c);
    addTriangle(c, d, a);
}

void UiVertexBuffer::addRect(glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, glm::vec4 color) {
    addQuad({{lo.x, lo.y, 0}, {uvLo.x, uvLo.y}, color}, {{lo.x, hi.y, 0}, {uvLo.x, uvHi.y}, color},
            {{hi.x, hi.y, 0}, {uvHi.x, uvHi.y}, color}, {{hi.x, lo.y, 0}, {uvHi.x, uvLo.y}, color});
}

}  // namespace engine::ui

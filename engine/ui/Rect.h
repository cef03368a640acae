#pragma once
// An axis-aligned rectangle: min corner and size, y up. Used in a rect transform's own space
// (its rect) and in screen pixels (world rects, mask clips).
#include <algorithm>
#include <glm/vec2.hpp>

namespace engine::ui {

struct Rect {
    glm::vec2 min{0};
    glm::vec2 size{0};

    static Rect fromMinMax(glm::vec2 lo, glm::vec2 hi) { return {lo, hi - lo}; }
    glm::vec2 max() const { return min + size; }
    glm::vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    // Edges count as inside, so a point on the border between two buttons hits one of them.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    bool overlaps(const Rect& o) const {
        return min.x < o.min.x + o.size.x && o.min.x < min.x + size.x && min.y < o.min.y + o.size.y && o.min.y < min.y + size.y;
    }
    // Empty (zero size at the overlap's corner) when the two don't overlap.
    Rect intersect(const Rect& o) const {
        glm::vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
        glm::vec2 hi{std::min(max().x, o.max().x), std::min(max().y, o.max().y)};
        return {lo, {std::max(hi.x - lo.x, 0.0f), std::max(hi.y - lo.y, 0.0f)}};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui

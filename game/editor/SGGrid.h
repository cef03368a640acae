#pragma once
// The grid drawn over the selected tile: lines every SGSettings::Gridstep() across the
// 39.99 x 39.99 tile, in both directions, starting at its near-left corner; the far edges
// themselves are not drawn. With the default step of 1.5 that is 27 lines each way.
#include <glm/vec3.hpp>

namespace engine {
class DebugLinePass;
}

class SGGrid {
public:
    static constexpr float TileSize = 39.99f;
    // centre: the tile's world position (x, z used); y: the height of the lines. Returns the
    // number of lines drawn.
    static int Draw(engine::DebugLinePass& lines, const glm::vec3& centre, float y);
};

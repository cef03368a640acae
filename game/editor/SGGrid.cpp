#include "game/editor/SGGrid.h"

#include "engine/render/DebugLinePass.h"
#include "game/editor/SGSettings.h"

int SGGrid::Draw(engine::DebugLinePass& lines, const glm::vec3& centre, float y) {
    const float half = TileSize / 2;
    const float step = SGSettings::Gridstep();  // never below GridStepMinimum
    const float x0 = centre.x - half, z0 = centre.z - half;
    int drawn = 0;
    // Counted in whole steps rather than summed, so a step like 0.1 does not drift a line in
    // or out at the far edge.
    for (int i = 0;; ++i) {
        const float s = float(i) * step;
        if (!(s < TileSize)) break;
        lines.line({x0 + s, y, z0}, {x0 + s, y, z0 + TileSize}, SGSettings::GridColor);
        lines.line({x0, y, z0 + s}, {x0 + TileSize, y, z0 + s}, SGSettings::GridColor);
        drawn += 2;
    }
    return drawn;
}

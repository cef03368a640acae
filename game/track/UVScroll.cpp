/*
 * Writes local x and y, unscaled, to the texture offset each update.
 */
#include "game/track/UVScroll.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

void UVScroll::update() {
    if (!material) return;
    const glm::vec3 p = transform().localPosition();
    material->textureOffset = glm::vec2(p.x, p.y);
}

/*
 * Each update advances a texture offset by frame time and writes it to the renderer's material.
 */
#include "game/track/ScrollTexture.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/GameData.h"

void ScrollTexture::update() {
    if (!meshRenderer) meshRenderer = gameObject().getComponent<engine::MeshRenderer>();
    // fmod keeps the fraction: 0.9 plus 0.8 gives 0.7.
    offset = std::fmod(offset + GameData::deltaTime * scrollSpeed, 1.0f);
    if (meshRenderer && meshRenderer->material()) meshRenderer->material()->textureOffset = glm::vec2(0.0f, offset);
}

#pragma once
// A pickup standing on a cell (or the daily word's letter): its pooled model and its kind,
// as the rider reads them when it collects it. The cell owns it and releases it with the
// cell.
#include <cstddef>

#include "engine/core/RecyclingAllocator.h"
#include "game/track/PowerUpType.h"

class KTManagedGameObject;

// Made and dropped with every cell: the blocks are kept for the next ones.
class PowerUpObject : public engine::RecycledBlocks<PowerUpObject> {
public:
    PowerUpObject(KTManagedGameObject* mesh, PowerUpType type) : mesh(mesh), type(type) {}
    PowerUpObject(const PowerUpObject&) = delete;
    PowerUpObject& operator=(const PowerUpObject&) = delete;

    KTManagedGameObject* mesh = nullptr;  // pooled; none after Release
    PowerUpType type;

    // Gives the model back to the pool; nothing when it is already none.
    void Release();
};

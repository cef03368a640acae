/*
 * Clearing the pointer after recycling keeps a second Release from returning the model twice.
 */
#include "game/track/PowerUpObject.h"

#include "game/foundation/PoolingManager.h"

void PowerUpObject::Release() {
    if (mesh) PoolingManager::Recycle(mesh);
    mesh = nullptr;
}

#include "game/track/PowerUpObject.h"

#include "game/foundation/PoolingManager.h"

void PowerUpObject::Release() {
    if (Model) PoolingManager::Recycle(Model);
    Model = nullptr;
}

/*
 * Extends the base setup by hiding one optional extra object, which Show skips when it is null.
 */
#include "game/rider/HelmetControllerFootballer.h"

#include "engine/core/GameObject.h"

void HelmetControllerFootballer::Setup(engine::GameObject* helmetObject, engine::GameObject* magnetHelmetObject,
                                       engine::Transform* rider) {
    HelmetController::Setup(helmetObject, magnetHelmetObject, rider);
    Show(OptionalItemToDisable, false);
}

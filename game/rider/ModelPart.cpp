/*
 * Turns a part's path into the live object on one copy of a model. FindObject goes through Find,
 * so both log a miss in the same way and return null, which callers must expect.
 */
#include "game/rider/ModelPart.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Transform* ModelPart::Find(const engine::Component& gear, const char* gearName, const std::string& path,
                                   const char* field) {
    engine::Transform* found = gear.transform().find(path);
    // A miss is only logged, so a misspelt path costs one part and the rest still loads.
    if (!found)
        engine::Log::error(std::string(gearName) + " on '" + gear.gameObject().name() + "': field '" + field +
                           "' names '" + path + "', which the model does not have");
    return found;
}

engine::GameObject* ModelPart::FindObject(const engine::Component& gear, const char* gearName, const std::string& path,
                                          const char* field) {
    engine::Transform* found = Find(gear, gearName, path, field);
    return found ? &found->gameObject() : nullptr;
}

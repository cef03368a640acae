#include "game/screens/ScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/ui/IMenu.h"

engine::GameObject* ScreenParts::Object(const IMenu& menu, const std::string& path) {
    if (engine::GameObject* part = Optional(menu, path)) return part;
    engine::Log::error(std::string(menu.MenuName()) + ": the part '" + path + "' is missing from resources/UI/Screens/" +
                       menu.MenuName() + ".json");
    return nullptr;
}

engine::GameObject* ScreenParts::Optional(const IMenu& menu, const std::string& path) {
    if (!menu.Panel) return nullptr;
    engine::Transform* t = menu.Panel->transform().find(path);
    return t ? &t->gameObject() : nullptr;
}

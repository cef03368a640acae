/*
 * Looks up objects in a menu's panel by path and reads or sets their anchored positions, accepting
 * null parts so that callers can pass a lookup result straight on.
 */
#include "game/screens/ScreenParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IMenu.h"

engine::GameObject* ScreenParts::Object(const IMenu& menu, const std::string& path) {
    if (engine::GameObject* part = Optional(menu, path)) return part;
    engine::Log::error(std::string(menu.MenuName()) + ": the part '" + path + "' is missing from resources/UI/Screens/" +
                       menu.MenuName() + ".json");
    return nullptr;
}

// Also gives nullptr while the menu has no panel, which Object then logs as a missing part.
engine::GameObject* ScreenParts::Optional(const IMenu& menu, const std::string& path) {
    if (!menu.Panel) return nullptr;
    engine::Transform* t = menu.Panel->transform().find(path);
    return t ? &t->gameObject() : nullptr;
}

void ScreenParts::Place(engine::GameObject* part, glm::vec2 anchoredPosition) {
    if (auto* rect = part ? part->getComponent<engine::ui::RectTransform>() : nullptr) rect->setAnchoredPosition(anchoredPosition);
}

// A part that is null or has no rect reads as (0, 0), the same value as a part really placed
// there.
glm::vec2 ScreenParts::AnchoredPosition(const engine::GameObject* part) {
    auto* rect = part ? part->getComponent<engine::ui::RectTransform>() : nullptr;
    return rect ? rect->anchoredPosition() : glm::vec2(0.0f);
}

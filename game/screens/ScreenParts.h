#pragma once
// Parts of a screen's panel that are plain objects (holders, panels, buttons shown and
// hidden), found by their path in the screen's template.
#include <string>

#include <glm/vec2.hpp>

class IMenu;
namespace engine {
class GameObject;
}

class ScreenParts {
public:
    // Logged with the screen and the path when the template has no such part.
    static engine::GameObject* Object(const IMenu& menu, const std::string& path);
    // For parts a template may or may not have (the n-th card of a row): nullptr, no log.
    static engine::GameObject* Optional(const IMenu& menu, const std::string& path);
    // Puts a part at an anchored position at once (the start of a slide); a part missing or
    // without a rect is left alone.
    static void Place(engine::GameObject* part, glm::vec2 anchoredPosition);
    static glm::vec2 AnchoredPosition(const engine::GameObject* part);
};

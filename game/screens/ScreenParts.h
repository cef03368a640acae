#pragma once
// Parts of a screen's panel that are plain objects (holders, panels, buttons shown and
// hidden), found by their path in the screen's template.
#include <string>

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
};

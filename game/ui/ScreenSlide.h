#pragma once
// The parts of a screen that slide off and back on: each part waits at its place in the
// template plus an offset, and slides home. Offsets are relative to the template's layout,
// so a screen can lay its buttons out anywhere and still slide them by the same distances.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

class IMenu;
namespace engine {
class GameObject;
}

class ScreenSlide {
public:
    // Takes each part's current anchored position as its home; a missing part is logged by
    // the screen's part lookup and skipped.
    void Add(const IMenu& menu, const std::string& path, glm::vec2 offset);
    void Add(engine::GameObject* part, glm::vec2 offset);

    void PutAway() const;  // at once
    void SlideHome(float seconds) const;
    void SlideAway(float seconds) const;

private:
    struct Part {
        engine::GameObject* object;
        glm::vec2 home;
        glm::vec2 offset;
    };
    std::vector<Part> parts_;
};

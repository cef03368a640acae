#pragma once
// A scenery prop of a street model. A moving prop crosses its cell while the rider does,
// from one end of the cell (rider entering) to the other (rider leaving); any prop may spin
// about its own x axis. The prop is told its cell where it is placed.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

struct stCell;

class GameSceneryObject : public engine::ComponentT<GameSceneryObject> {
public:
    std::weak_ptr<stCell> CurrentCell;
    bool IsMoving = false;
    bool IsOnCrossroad = false;  // not used
    float OffsetMultiplier = 1.0f;
    glm::vec3 PositionOffset{0.0f};
    float Rotation = 0.0f;  // degrees per second about the local x axis
    std::string AnimationToPlayOnActivate;
    std::string AnimationToPlayOnStart;
    glm::vec3 m_Position{0.0f};
    engine::Transform* m_Transform = nullptr;

    // Where the prop stands when the rider is at progress t (0..1) through its cell.
    void PlaceForTime(float t);

protected:
    void start() override;
    void update() override;
};

#pragma once
// The rider's power-up companion: takes the pickups the rider touches on its cell and counts
// down the timed power-ups (magnet, coin multiplier, score doubler, double jump), putting the
// gear on and off as they start and run out. A plain object owned by the rider controller;
// either gear controller may be missing (a model without them), which only skips the visuals.
#include <array>
#include <cstddef>

#include <glm/vec3.hpp>

#include "game/track/PowerUpType.h"

namespace engine {
class GameObject;
}
class HelmetController;
class JetpackController;

class PlayerPowerups {
public:
    HelmetController* helmetController = nullptr;
    JetpackController* jetpackController = nullptr;
    bool canDoubleJump = false;

    void Start(HelmetController* helmet, JetpackController* jetpack, engine::GameObject* particles);
    // Once per frame with the frame time.
    void UpdatePowerups(float deltaTime);
    // Once per collision sample: the current cell's pickups within reach of `playerPosition`.
    void UpdatePowerUpCollisions(const glm::vec3& playerPosition);
    // What taking one pickup of `type` does (the pickup's removal is the caller's).
    void Collect(PowerUpType type);

    // The seconds a ladder gives at an upgrade level. The level comes from the saved profile,
    // which a player can edit: one outside the ladder reads its nearest end (logged once per
    // process) rather than memory past the table.
    template <size_t N>
    static float LadderSeconds(const std::array<float, N>& ladder, int level) {
        return ladder[ClampLevel(level, N)];
    }
    static size_t ClampLevel(int level, size_t ladderSize);
    static void Reset();  // forgets that a bad level was logged (tests)

private:
    static void AllPowerupsCheck();
};

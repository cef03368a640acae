#pragma once
// A burst of small images out of one point of a canvas: they spread for a moment, then fly
// on curved paths to a target (a counter in the top bar, say) and vanish as each arrives;
// without a target they drift up and fade where they burst. The effect makes its particle
// images under its own transform and removes them, and their trail copies, when the burst
// is over. Screens place it on their templates and play it on enable or through Play.
//
// Positions are world positions, which under a canvas are screen pixels: the spread
// (burstMaxRadius) is a fraction of the screen width.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class Sprite;
}  // namespace engine::ui

class UIBurstParticles : public engine::ComponentT<UIBurstParticles> {
public:
    enum class EnablerType { OnEnable = 0, ViaScript = 1 };
    using Event = engine::ui::UiEvent<>;

    class Particle {
    public:
        glm::vec3 startPosition{0.0f};
        glm::vec3 midpointPosition{0.0f};  // control point of the curved flight
        glm::vec3 burstPosition{0.0f};
        float speed = 1.0f;  // how much faster than the shared travel clock this one arrives
        float time = 0.0f;
        engine::ui::Image* particleObject = nullptr;
        Event onParticleFinished;
        bool hasTrail = false;
        bool finished = false;
        engine::GameObject* particleTrail = nullptr;

        // Each returns true once the particle has arrived (and was hidden).
        bool Move(glm::vec3 end, float clock);
        bool MoveNoBezier(glm::vec3 end, float clock);
        void FadeAlpha(float clock);

    private:
        bool step(glm::vec3 position, float t);
    };

    EnablerType whenToPlay = EnablerType::OnEnable;
    std::shared_ptr<engine::ui::Sprite> particleSprite;
    glm::vec2 particleSize{100.0f, 100.0f};
    // A template; one copy follows each particle.
    const engine::GameObject* trailTemplate = nullptr;
    float burstTime = 0.2f;           // seconds; 0 or less skips the spread
    float afterBurstWaitTime = 0.2f;  // seconds between spread and flight
    float timeToTravel = 1.0f;        // seconds; the flight takes up to one more
    float burstMaxRadius = 0.4f;      // fraction of the screen width
    bool destroyThisOnClear = false;
    bool useScaledDelta = true;
    int particleCount = 10;
    std::vector<Particle> particleList;
    Event onFinished;
    Event onParticleFinished;

    UIBurstParticles() = default;
    UIBurstParticles(const UIBurstParticles& other);

    // Templates name the points by path below the effect's object (start "" is the object
    // itself, end "" is none); a copy looks its own up each time it plays.
    bool pointsFromPaths = false;
    std::string startPointPath, endPointPath;

    // Required. Kept by id: a target that goes away mid-flight leaves the particles flying to
    // where it was last seen.
    void setStartPoint(engine::Transform* point);
    void setEndPoint(engine::Transform* point);
    engine::Transform* startPoint() const;
    engine::Transform* endPoint() const;

    // Starts another burst (it joins a running one); nothing on an inactive or disabled effect.
    void Play();
    void ClearParticles();

    // The control point of a flight from start S to end E for a particle bursting to B; u
    // moves it from the flight's midpoint (0) to the corner the curve bends round (1).
    static glm::vec3 ControlPoint(glm::vec3 start, glm::vec3 end, glm::vec3 burst, float u);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine IPlay();
    float frameTime() const;
    void createParticle(glm::vec3 start, float screenWidth, bool hasEnd, glm::vec3 end);

    // [0, 1]. The scatter has a source of its own: a burst on a menu must not shift the
    // game's seeded source, or a run replayed from its seed would ride differently after it.
    float unit();

    uint64_t startPointId_ = 0;
    uint64_t endPointId_ = 0;
    std::minstd_rand spread_{1};
};

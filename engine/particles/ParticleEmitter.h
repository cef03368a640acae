#pragma once
// A CPU particle emitter: bursts and a steady rate, each particle with its own lifetime,
// speed, size and colour, gravity, colour and size over its life, simulated in the emitter's
// space or the world's. Storage for maxParticles is made when the settings are applied and
// never grows: a full emitter drops new particles instead. Knows nothing of drawing.
//
// Randomness is the emitter's own (seeded), so effects never shift the game's random stream.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class ParticleEmitter {
public:
    struct Range {
        float min = 1.0f, max = 1.0f;
    };
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 0;
    };
    struct ColorKey {
        float t;  // 0..1 of the particle's life
        glm::vec4 color;
    };
    struct SizeKey {
        float t;
        float size;
    };
    enum class Shape { Cone, Sphere };
    enum class Space { Local, World };

    struct Settings {
        int maxParticles = 100;
        float duration = 1.0f;  // seconds of one emission cycle
        bool looping = true;
        Range startLifetime{1.0f, 1.0f};
        Range startSpeed{5.0f, 5.0f};
        Range startSize{1.0f, 1.0f};
        glm::vec4 startColor{1.0f};
        float gravityModifier = 0.0f;  // times 9.81 down
        float rateOverTime = 10.0f;    // particles a second
        std::vector<Burst> bursts;
        Shape shape = Shape::Cone;
        float angle = 25.0f;   // cone half-angle in degrees about local +z
        float radius = 0.0f;   // particles start this far out at most
        std::vector<ColorKey> colorOverLifetime;  // multiplies the start colour; none: white
        std::vector<SizeKey> sizeOverLifetime;    // multiplies the start size; none: 1
        Space space = Space::Local;
        uint32_t seed = 1;
    };

    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        glm::vec4 startColor{1.0f};
        float size = 1.0f;
        float startSize = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    ParticleEmitter();
    explicit ParticleEmitter(Settings settings);

    const Settings& settings() const { return settings_; }
    // Clears the particles and makes storage for the new maximum.
    void setSettings(Settings settings);

    void play();
    // Stops emitting; what is alive lives out its life unless `clear`.
    void stop(bool clear = false);
    void clear() { count_ = 0; }
    // Emits `count` particles now, playing or not.
    void emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool isAlive() const { return emitting_ || count_ > 0; }
    size_t particleCount() const { return count_; }
    std::span<const Particle> particles() const { return {particles_.data(), count_}; }
    float time() const { return time_; }

    // One step of dt seconds; emitterToWorld places the emitter (scale is ignored for
    // directions). Local-space particle positions are in the emitter's space.
    void simulate(float dt, const glm::mat4& emitterToWorld);
    void setTransform(const glm::mat4& emitterToWorld) { toWorld_ = emitterToWorld; }

private:
    void spawn(int count);
    void fireBursts(float from, float to);
    float random01();
    float random(const Range& r) { return r.min + (r.max - r.min) * random01(); }

    Settings settings_;
    std::vector<Particle> particles_;
    size_t count_ = 0;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
    uint32_t rng_ = 1;
    glm::mat4 toWorld_{1.0f};
};

}  // namespace engine

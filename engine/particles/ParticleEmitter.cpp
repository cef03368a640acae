/*
 * Keeps live particles packed at the front of a fixed array, with count_ marking where they end.
 * setSettings sizes that array and sorts the bursts and keys that the other methods rely on being
 * in order. simulate then ages and moves the live ones, walks the cycle clock for bursts, and
 * turns the rate into whole particles. Every new particle goes through spawn, which reads the last
 * stored transform and draws from the emitter's own generator.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

namespace {
constexpr float kGravity = 9.81f;

// Needs keys sorted by t, and holds the end values outside their range. With keys (0, 1) and (1,
// 0), t = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
template <typename Key, typename V, typename Get>
V evaluate(const std::vector<Key>& keys, float t, V fallback, Get value) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().t) return value(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].t) {
            const float span = keys[i].t - keys[i - 1].t;
            const float f = span > 0.0f ? (t - keys[i - 1].t) / span : 1.0f;
            return value(keys[i - 1]) + (value(keys[i]) - value(keys[i - 1])) * f;
        }
    }
    return value(keys.back());
}

// Dividing each column by its length removes scale; a column scaled to zero stays zero instead of
// becoming NaN.
glm::mat3 rotationOf(const glm::mat4& m) {
    glm::mat3 r(m);
    for (int i = 0; i < 3; ++i) {
        const float len = glm::length(r[i]);
        r[i] = len > 0.0f ? r[i] / len : glm::vec3(0.0f);
    }
    return r;
}
}  // namespace

ParticleEmitter::ParticleEmitter() : ParticleEmitter(Settings{}) {}

ParticleEmitter::ParticleEmitter(Settings settings) { setSettings(std::move(settings)); }

void ParticleEmitter::setSettings(Settings settings) {
    settings_ = std::move(settings);
    settings_.maxParticles = std::max(0, settings_.maxParticles);
    // Bursts in time order also claim free slots in that order when the array is nearly full.
    std::sort(settings_.bursts.begin(), settings_.bursts.end(),
              [](const Burst& a, const Burst& b) { return a.time < b.time; });
    std::sort(settings_.colorOverLifetime.begin(), settings_.colorOverLifetime.end(),
              [](const ColorKey& a, const ColorKey& b) { return a.t < b.t; });
    std::sort(settings_.sizeOverLifetime.begin(), settings_.sizeOverLifetime.end(),
              [](const SizeKey& a, const SizeKey& b) { return a.t < b.t; });
    particles_.assign(static_cast<size_t>(settings_.maxParticles), Particle{});
    count_ = 0;
    // Xorshift never leaves a zero state, so a zero seed becomes 1.
    rng_ = settings_.seed ? settings_.seed : 1;
}

void ParticleEmitter::play() {
    // A call in mid-cycle changes nothing, but a one-shot that has finished emitting restarts from
    // zero even while its old particles live on.
    if (!playing_ || !emitting_) {
        time_ = 0.0f;
        rateCarry_ = 0.0f;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleEmitter::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    if (clearParticles) clear();
}

float ParticleEmitter::random01() {
    // xorshift32: small, fast and the emitter's alone.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEmitter::emit(int count) { spawn(count); }

void ParticleEmitter::spawn(int count) {
    const bool world = settings_.space == Space::World;
    const glm::mat3 rot = rotationOf(toWorld_);
    // World particles get their place and heading in world space at birth, so moving the emitter
    // later does not drag them along.
    const glm::vec3 origin = world ? glm::vec3(toWorld_[3]) : glm::vec3(0.0f);
    for (int n = 0; n < count && count_ < particles_.size(); ++n) {
        glm::vec3 dir;
        if (settings_.shape == Shape::Sphere) {
            // Uniform on the sphere: z uniform in [-1, 1], angle uniform around it.
            const float z = 2.0f * random01() - 1.0f;
            const float a = glm::two_pi<float>() * random01();
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            dir = glm::vec3(r * std::cos(a), r * std::sin(a), z);
        } else {
            const float half = glm::radians(std::clamp(settings_.angle, 0.0f, 90.0f));
            // A uniform cosine spreads directions evenly over the cap instead of crowding the
            // axis. With a half-angle of 60 degrees and a draw of 0.5, cosT is 1 - 0.5 * (1 - 0.5)
            // = 0.75.
            const float cosT = 1.0f - random01() * (1.0f - std::cos(half));
            const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
            const float a = glm::two_pi<float>() * random01();
            dir = glm::vec3(sinT * std::cos(a), sinT * std::sin(a), cosT);
        }
        const float out = settings_.radius * random01();
        Particle& p = particles_[count_++];
        const glm::vec3 offset = dir * out;
        p.position = origin + (world ? rot * offset : offset);
        p.velocity = (world ? rot * dir : dir) * random(settings_.startSpeed);
        // The floor keeps age / lifetime in simulate from dividing by zero.
        p.lifetime = std::max(1e-4f, random(settings_.startLifetime));
        p.age = 0.0f;
        p.startSize = random(settings_.startSize);
        p.startColor = settings_.startColor;
        p.size = p.startSize * evaluate(settings_.sizeOverLifetime, 0.0f, 1.0f, [](const SizeKey& k) { return k.size; });
        p.color = p.startColor *
                  evaluate(settings_.colorOverLifetime, 0.0f, glm::vec4(1.0f), [](const ColorKey& k) { return k.color; });
    }
}

// The interval is half open, so a burst on the boundary of two steps fires once, in the later one.
void ParticleEmitter::fireBursts(float from, float to) {
    for (const Burst& b : settings_.bursts)
        if (b.time >= from && b.time < to) spawn(b.count);
}

void ParticleEmitter::simulate(float dt, const glm::mat4& emitterToWorld) {
    toWorld_ = emitterToWorld;
    // The transform is stored even on a zero step, so a later emit uses it; the negated test also
    // turns away NaN.
    if (!(dt > 0.0f)) return;

    // Age and move what is alive; the dead are swapped out from the end.
    glm::vec3 gravity(0.0f, -kGravity * settings_.gravityModifier, 0.0f);
    // The transpose of a rotation is its inverse, so this turns world down into the emitter's own
    // axes.
    if (settings_.space == Space::Local) gravity = glm::transpose(rotationOf(toWorld_)) * gravity;
    for (size_t i = 0; i < count_;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that it gets its own step
            // too.
            p = particles_[--count_];
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        p.size = p.startSize * evaluate(settings_.sizeOverLifetime, t, 1.0f, [](const SizeKey& k) { return k.size; });
        p.color = p.startColor *
                  evaluate(settings_.colorOverLifetime, t, glm::vec4(1.0f), [](const ColorKey& k) { return k.color; });
        ++i;
    }

    if (emitting_) {
        const float duration = std::max(settings_.duration, 1e-4f);
        float from = time_, to = time_ + dt;
        rateCarry_ += settings_.rateOverTime * dt;
        if (to >= duration && !settings_.looping) {
            fireBursts(from, duration);
            // With rate 10, duration 1 and a step from 0.95 to 1.05, 1 is added and 0.5 taken
            // back.
            rateCarry_ -= settings_.rateOverTime * (to - duration);  // none after the end
            emitting_ = false;
            to = duration;
        } else {
            // With duration 1, a step from 0.9 to 1.2 fires [0.9, 1) and then [0, 0.2) of the next
            // cycle.
            while (to >= duration) {
                fireBursts(from, duration);
                from = 0.0f;
                to -= duration;
            }
            fireBursts(from, to);
        }
        time_ = to;
        const int n = static_cast<int>(std::max(0.0f, std::floor(rateCarry_)));
        // The fraction waits for later steps; particles dropped by a full array are not owed.
        rateCarry_ -= static_cast<float>(n);
        spawn(n);
    }
    if (!emitting_ && count_ == 0) playing_ = false;
}

}  // namespace engine

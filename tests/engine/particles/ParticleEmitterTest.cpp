/*
 * Steps a ParticleEmitter by hand and checks how many particles live, where they are and how they
 * look. Settings go in at construction, play starts the clock, and simulate both emits and ages,
 * so results depend on the step size as well as the total time. A particle born in the first step
 * is one step younger than the run.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/particles/ParticleEmitter.h"

using namespace engine;

namespace {

// A one-shot with no steady rate: count particles at time 0, living 0.5 to 1 second.
ParticleEmitter::Settings burstOf(int count) {
    ParticleEmitter::Settings s;
    s.looping = false;
    s.duration = 1.0f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count}};
    s.startLifetime = {0.5f, 1.0f};
    return s;
}

// Taking 1e-5 off the end keeps rounding in the summed t from adding a step: 0.4 s at 0.02 is 20
// steps.
void run(ParticleEmitter& e, float seconds, float dt = 0.02f, const glm::mat4& at = glm::mat4(1.0f)) {
    for (float t = 0; t < seconds - 1e-5f; t += dt) e.simulate(dt, at);
}

}  // namespace

TEST(ParticleEmitter, ABurstAllDiesAfterItsLifetime) {
    ParticleEmitter e(burstOf(30));
    e.play();
    e.simulate(0.02f, glm::mat4(1.0f));
    EXPECT_EQ(e.particleCount(), 30u);
    run(e, 0.4f);
    EXPECT_EQ(e.particleCount(), 30u);  // nobody lives less than half a second
    EXPECT_TRUE(e.isAlive());
    // Brings the clock to 1.02 s, with the particles 1.00 s old, the longest lifetime burstOf
    // allows.
    run(e, 0.6f);
    EXPECT_EQ(e.particleCount(), 0u);
    EXPECT_FALSE(e.isAlive());
    EXPECT_FALSE(e.isPlaying());
    run(e, 2.0f);
    EXPECT_EQ(e.particleCount(), 0u);  // a one-shot does not come back
}

TEST(ParticleEmitter, RateAndLoopingBursts) {
    ParticleEmitter::Settings s;
    s.rateOverTime = 4.0f;
    s.startLifetime = {100.0f, 100.0f};
    s.bursts = {{0.5f, 10}};
    s.duration = 1.0f;
    ParticleEmitter e(s);
    e.play();
    // At 4 a second, one step of 0.25 s emits one particle.
    run(e, 0.25f, 0.25f);
    EXPECT_EQ(e.particleCount(), 1u);
    run(e, 0.25f, 0.25f);
    EXPECT_EQ(e.particleCount(), 2u);
    // The burst falls in the step that starts at 0.5, not the one that ends there: 3 from the rate
    // plus 10.
    run(e, 0.25f, 0.25f);
    EXPECT_EQ(e.particleCount(), 13u);  // the burst at half a second
    // Five more steps reach 2.0 s: 8 from the rate and two bursts of 10 make 28, as nothing dies
    // within 100 s.
    run(e, 1.25f, 0.25f);
    EXPECT_EQ(e.particleCount(), 28u);  // and again in the next cycle
    e.stop();
    run(e, 1.0f, 0.25f);
    EXPECT_EQ(e.particleCount(), 28u);  // stopping only stops the emitting
    EXPECT_TRUE(e.isAlive());
    e.stop(true);
    EXPECT_FALSE(e.isAlive());
}

TEST(ParticleEmitter, StorageIsMadeOnceAndAFullEmitterDropsTheRest) {
    ParticleEmitter::Settings s = burstOf(500);
    s.maxParticles = 100;
    ParticleEmitter e(s);
    // Taken before play, so an equal pointer at the end means neither the burst nor emit moved the
    // buffer.
    const ParticleEmitter::Particle* storage = e.particles().data();
    e.play();
    e.simulate(0.02f, glm::mat4(1.0f));
    EXPECT_EQ(e.particleCount(), 100u);
    e.emit(50);
    EXPECT_EQ(e.particleCount(), 100u);
    EXPECT_EQ(e.particles().data(), storage);
}

TEST(ParticleEmitter, SpeedDirectionAndGravityInWorldSpace) {
    ParticleEmitter::Settings s = burstOf(5);
    s.angle = 0.0f;  // straight along the emitter's +z
    s.startSpeed = {5.0f, 5.0f};
    s.startLifetime = {10.0f, 10.0f};
    s.gravityModifier = 1.0f;
    s.space = ParticleEmitter::Space::World;
    ParticleEmitter e(s);
    // Yawed a quarter turn, the emitter's +z is the world's +x.
    const glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(10, 0, 0)) *
                         glm::mat4_cast(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    e.play();
    // The fine step keeps the error of adding gravity step by step within the 0.02 allowed. In 1 s
    // the particles travel 5 units from x = 10 and fall about 4.9.
    run(e, 1.0f, 0.001f, at);
    ASSERT_EQ(e.particleCount(), 5u);
    for (const auto& p : e.particles()) {
        EXPECT_NEAR(p.position.x, 15.0f, 0.01f);
        EXPECT_NEAR(p.position.y, -0.5f * 9.81f, 0.02f);
        EXPECT_NEAR(p.position.z, 0.0f, 1e-3f);
    }
    // World-space particles stay where they were put when the emitter moves on.
    run(e, 0.001f, 0.001f, glm::translate(glm::mat4(1.0f), glm::vec3(0, 100, 0)));
    EXPECT_NEAR(e.particles()[0].position.x, 15.005f, 0.01f);
}

TEST(ParticleEmitter, ColourAndSizeOverLifetime) {
    ParticleEmitter::Settings s = burstOf(1);
    s.startLifetime = {1.0f, 1.0f};
    s.startSize = {2.0f, 2.0f};
    s.startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    s.colorOverLifetime = {{1.0f, {1, 1, 1, 0}}, {0.0f, {1, 1, 1, 1}}};  // any order
    s.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    ParticleEmitter e(s);
    e.play();
    run(e, 0.5f, 0.05f);
    ASSERT_EQ(e.particleCount(), 1u);
    const auto& p = e.particles()[0];
    // Emitted in the first step, so 0.45 s old.
    EXPECT_NEAR(p.color.a, 0.55f, 1e-3f);
    // The curve's colour multiplies the start colour, so green stays at 0.5 times 1.
    EXPECT_NEAR(p.color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(p.size, 2.0f * 0.55f, 1e-3f);
}

TEST(ParticleEmitter, TheSameSeedMakesTheSameParticles) {
    ParticleEmitter::Settings s = burstOf(20);
    s.shape = ParticleEmitter::Shape::Sphere;
    s.startSpeed = {1.0f, 4.0f};
    s.seed = 99;
    ParticleEmitter a(s), b(s);
    a.play();
    b.play();
    run(a, 0.3f);
    run(b, 0.3f);
    // The loop below indexes both lists by a's count, so unequal counts must stop the test here.
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (size_t i = 0; i < a.particleCount(); ++i) EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    // ...and spreads them: a sphere burst goes every way.
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& p : a.particles()) minX = std::min(minX, p.velocity.x), maxX = std::max(maxX, p.velocity.x);
    EXPECT_LT(minX, 0.0f);
    EXPECT_GT(maxX, 0.0f);
}

// Burst particles on a canvas of the reference size (canvas units are screen pixels): each
// burst ends after its flight with its images and trail copies gone and its end raised once;
// a flight straight up to its target stays on a finite path and lands on it.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "game/ui/UIBurstParticles.h"

using namespace engine;
using namespace engine::ui;

namespace {

class BurstParticles : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Random::initState(11);
        trail = GameObject::create("Trail");
        trail->addComponent<RectTransform>();
        trail->markAsAsset();
        start = rect("Start", {0, -300}, {10, 10});
        target = rect("Target", {200, 400}, {10, 10});
    }
    UIBurstParticles* effect(bool withTarget, int count) {
        RectTransform* holder = rect("Burst", {0, 0}, {10, 10});
        auto* fx = holder->gameObject().addComponent<UIBurstParticles>();
        fx->whenToPlay = UIBurstParticles::EnablerType::ViaScript;
        fx->particleCount = count;
        fx->trailTemplate = trail;
        fx->setStartPoint(&start->transform());
        if (withTarget) fx->setEndPoint(&target->transform());
        fx->onFinished.addListener([this] { ++finished; });
        fx->onParticleFinished.addListener([this] { ++arrived; });
        return fx;
    }
    // Frames until the burst ends (or the limit), at 60 a second.
    int runToEnd(int limit = 300) {
        int n = 0;
        while (finished == 0 && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    GameObject* trail = nullptr;
    RectTransform* start = nullptr;
    RectTransform* target = nullptr;
    int finished = 0, arrived = 0;
};

TEST_F(BurstParticles, EachBurstEndsAfterItsFlightWithNothingLeft) {
    struct Case {
        const char* name;
        bool withTarget;
        int count;
        float burstTime, wait;
    };
    const Case cases[] = {
        {"to a target", true, 6, 0.2f, 0.2f},
        {"fading where they burst", false, 6, 0.2f, 0.2f},
        {"no spread and no pause", true, 4, 0.0f, 0.0f},
        {"no particles", true, 0, 0.2f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finished = arrived = 0;
        UIBurstParticles* fx = effect(c.withTarget, c.count);
        fx->burstTime = c.burstTime;
        fx->afterBurstWaitTime = c.wait;
        fx->Play();
        EXPECT_EQ(fx->particleList.size(), size_t(c.count));
        EXPECT_EQ(fx->transform().childCount(), size_t(2 * c.count)) << "an image and a trail copy each";
        for (const auto& p : fx->particleList)
            EXPECT_NE(p.particleObject->transform().position(), start->transform().position())
                << "spread from the first frame on";

        int n = runToEnd();
        float seconds = float(n) / 60.0f;
        // Spread, pause, one still frame, then a flight of travel time plus at most one.
        float before = c.burstTime + c.wait;
        if (c.count > 0) {
            EXPECT_GE(seconds, before + 1.0f / 1.42f * 0.99f);
        }
        EXPECT_LE(seconds, before + 2.0f + 4.0f / 60.0f);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(arrived, c.count);
        EXPECT_TRUE(fx->particleList.empty());
        frames(1);  // destroyed objects go at the end of the frame
        EXPECT_EQ(fx->transform().childCount(), 0u) << "no particle images or trail copies left";
        frames(120);
        EXPECT_EQ(finished, 1);
        GameObject::destroyImmediate(&fx->gameObject());
    }
}

TEST_F(BurstParticles, ParticlesLandOnTheTargetAsTheyArriveAndFadeWithoutOne) {
    UIBurstParticles* fx = effect(true, 5);
    glm::vec3 goal = target->transform().position();
    int landed = 0;
    fx->onParticleFinished.addListener([&] {
        for (const auto& p : fx->particleList)
            if (p.finished && glm::distance(p.particleObject->transform().position(), goal) < 1e-3f) ++landed;
    });
    fx->Play();
    runToEnd();
    // Each arrival sees itself and those before it on the target.
    EXPECT_EQ(landed, 1 + 2 + 3 + 4 + 5);

    finished = 0;
    UIBurstParticles* fade = effect(false, 3);
    fade->Play();
    frames(int(0.4f * 60) + 2 + 20);
    for (const auto& p : fade->particleList) {
        if (p.finished) continue;
        EXPECT_LT(p.particleObject->alpha(), 1.0f);
        EXPECT_GT(p.particleObject->transform().position().y, p.burstPosition.y);
    }
}

TEST_F(BurstParticles, ControlPointBendsRoundTheFarCornerAndStaysFiniteStraightAbove) {
    struct Case {
        const char* name;
        glm::vec3 s, e, b;
        glm::vec3 corner;
    };
    const Case cases[] = {
        {"burst above the line to a higher target", {0, 0, 0}, {100, 100, 0}, {20, 80, 0}, {20, 100, 0}},
        {"burst below the line to a higher target", {0, 0, 0}, {100, 100, 0}, {80, 20, 0}, {100, 20, 0}},
        {"burst below the line to a lower target", {0, 100, 0}, {100, 0, 0}, {20, 10, 0}, {20, 0, 0}},
        {"target straight above, burst to the left", {100, 100, 0}, {100, 500, 0}, {-50, 300, 0}, {100, 300, 0}},
        {"target straight above, burst to the right", {100, 100, 0}, {100, 500, 0}, {250, 300, 0}, {100, 300, 0}},
        {"target straight below the origin", {0, 500, 0}, {0, 100, 0}, {-50, 300, 0}, {0, 300, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        glm::vec3 mid{(c.b.x + c.e.x) / 2, (c.b.y + c.e.y) / 2, 0};
        EXPECT_EQ(UIBurstParticles::ControlPoint(c.s, c.e, c.b, 0.0f), mid);
        glm::vec3 corner = UIBurstParticles::ControlPoint(c.s, c.e, c.b, 1.0f);
        EXPECT_EQ(corner, c.corner);
    }
}

TEST_F(BurstParticles, AFlightStraightUpToItsTargetLandsOnIt) {
    target->setAnchoredPosition({0, 400});  // the same x as the start
    UIBurstParticles* fx = effect(true, 8);
    fx->burstMaxRadius = 0.8f;  // some bursts land left of the screen's edge
    fx->Play();
    bool finite = true;
    while (finished == 0 && Time::frameCount() < 400) {
        frames(1);
        for (const auto& p : fx->particleList) {
            glm::vec3 at = p.particleObject->transform().position();
            finite = finite && std::isfinite(at.x) && std::isfinite(at.y);
        }
    }
    EXPECT_TRUE(finite);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(arrived, 8);
}

TEST_F(BurstParticles, SwitchingOffMidBurstRemovesEverythingWithoutTheEndEvent) {
    UIBurstParticles* fx = effect(true, 4);
    fx->Play();
    frames(10);
    fx->gameObject().setActive(false);
    EXPECT_TRUE(fx->particleList.empty());
    frames(1);
    EXPECT_EQ(fx->transform().childCount(), 0u);
    fx->Play();  // inactive: nothing
    EXPECT_TRUE(fx->particleList.empty());
    fx->gameObject().setActive(true);
    frames(200);
    EXPECT_EQ(finished, 0);

    // Set to play on enable and to go with its particles.
    UIBurstParticles* once = effect(true, 2);
    once->gameObject().setActive(false);
    once->whenToPlay = UIBurstParticles::EnablerType::OnEnable;
    once->destroyThisOnClear = true;
    uint64_t id = once->gameObject().id();
    once->gameObject().setActive(true);
    EXPECT_EQ(once->particleList.size(), 2u);
    runToEnd();
    frames(1);
    EXPECT_EQ(GameObject::fromId(id), nullptr);

    // Destroyed mid-flight, with its particles and trails under it.
    finished = 0;
    UIBurstParticles* gone = effect(true, 3);
    gone->destroyThisOnClear = true;
    gone->Play();
    frames(5);
    GameObject::destroyImmediate(&gone->gameObject());
    frames(200);
    EXPECT_EQ(finished, 0);
}

TEST_F(BurstParticles, AnEffectWithoutItsStartPointSaysSoAndMakesNothing) {
    CaptureSink log;
    Log::addSink(&log);
    UIBurstParticles* fx = effect(true, 4);
    fx->setStartPoint(nullptr);
    fx->Play();
    frames(5);
    Log::removeSink(&log);
    EXPECT_TRUE(log.contains("'Burst' has no start point"));
    EXPECT_EQ(fx->transform().childCount(), 0u);
}

TEST_F(BurstParticles, RealTimeBurstsRunWhileTheGameIsPaused) {
    Time::setTimeScale(0.0f);
    UIBurstParticles* fx = effect(true, 3);
    fx->useScaledDelta = false;
    fx->Play();
    int n = runToEnd();
    EXPECT_EQ(finished, 1);
    EXPECT_LT(n, 200);
    Time::setTimeScale(1.0f);
}

}  // namespace

// A burst on a menu leaves the game's seeded source where it was: a run replayed from its seed
// rides the same whether or not a prize burst played before it.
TEST_F(BurstParticles, ABurstLeavesTheGamesRandomSourceAlone) {
    Random::initState(5);
    const uint32_t untouched[] = {Random::next(), Random::next(), Random::next()};
    Random::initState(5);
    UIBurstParticles* fx = effect(true, 12);
    fx->Play();
    runToEnd();
    EXPECT_EQ(finished, 1);
    for (uint32_t want : untouched) EXPECT_EQ(Random::next(), want);
}

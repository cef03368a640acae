/*
 * Bursts a handful of images out from a start point and then flies them along curves to an end
 * point, or lets them drift up and fade when there is none. Play resolves the points and starts
 * the routine IPlay, which creates the particles, moves them outward, waits, and then steps them
 * all by one shared clock until they have arrived. Both phases work on particleList, which
 * ClearParticles empties when the flight ends or the component is disabled.
 */
#include "game/ui/UIBurstParticles.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;
using engine::Transform;

namespace {
// Scale falls evenly over the flight: 1.8 at the start, 1.4 halfway, 1 on arrival.
constexpr float kTravelStartScale = 1.8f;  // a particle shows bigger as it leaves and shrinks on arrival
constexpr float kFadeRise = 0.3f;          // world units a fading particle drifts up
}  // namespace

// Copies the settings and the points but not the live particles, which belong to the original; two
// lists holding the same objects would both destroy them. A new setting has to be added here or
// copies lose it.
UIBurstParticles::UIBurstParticles(const UIBurstParticles& o)
    : engine::ComponentT<UIBurstParticles>(o),
      whenToPlay(o.whenToPlay),
      particleSprite(o.particleSprite),
      particleSize(o.particleSize),
      trailTemplate(o.trailTemplate),
      burstTime(o.burstTime),
      afterBurstWaitTime(o.afterBurstWaitTime),
      timeToTravel(o.timeToTravel),
      burstMaxRadius(o.burstMaxRadius),
      destroyThisOnClear(o.destroyThisOnClear),
      useScaledDelta(o.useScaledDelta),
      particleCount(o.particleCount),
      onFinished(o.onFinished),
      onParticleFinished(o.onParticleFinished),
      pointsFromPaths(o.pointsFromPaths),
      startPointPath(o.startPointPath),
      endPointPath(o.endPointPath),
      startPointId_(o.startPointId_),
      endPointId_(o.endPointId_) {}

// Keeps the object's id and not its pointer, because the point may be destroyed while coins are
// still flying. An id of 0 means no point.
void UIBurstParticles::setStartPoint(Transform* point) { startPointId_ = point ? point->gameObject().id() : 0; }
void UIBurstParticles::setEndPoint(Transform* point) { endPointId_ = point ? point->gameObject().id() : 0; }

Transform* UIBurstParticles::startPoint() const {
    // Looked up anew on each call; an id that finds no object gives null.
    GameObject* go = startPointId_ ? GameObject::fromId(startPointId_) : nullptr;
    return go ? &go->transform() : nullptr;
}

Transform* UIBurstParticles::endPoint() const {
    GameObject* go = endPointId_ ? GameObject::fromId(endPointId_) : nullptr;
    return go ? &go->transform() : nullptr;
}

void UIBurstParticles::onEnable() {
    if (whenToPlay == EnablerType::OnEnable) Play();
}

void UIBurstParticles::onDisable() { ClearParticles(); }

void UIBurstParticles::Play() {
    // A burst cannot start on a hidden object. TopBar::FlyPaidCoins relies on this when the bar is
    // not on show.
    if (!isActiveAndEnabled()) return;
    if (pointsFromPaths) {
        // Each copy of a template finds the points its paths name under itself.
        auto under = [this](const std::string& path) -> Transform* {
            if (path.empty()) return nullptr;
            Transform* found = transform().find(path);
            if (!found) engine::Log::error("UIBurstParticles: '" + gameObject().name() + "' has no '" + path + "' under it");
            return found;
        };
        // The two empty paths differ: an empty start means this object, an empty end means no end
        // point, so the particles fade.
        setStartPoint(startPointPath.empty() ? &transform() : under(startPointPath));
        setEndPoint(under(endPointPath));
    }
    startRoutine(IPlay());
}

void UIBurstParticles::ClearParticles() {
    for (size_t i = particleList.size(); i-- > 0;) {
        Particle& p = particleList[i];
        if (p.particleObject) GameObject::destroy(&p.particleObject->gameObject());
        // Trails were left behind once, one hidden copy per particle of every burst.
        if (p.hasTrail && p.particleTrail) GameObject::destroy(p.particleTrail);
    }
    particleList.clear();
    // With destroyThisOnClear set, the object goes too, whether the burst ran out or the component
    // was disabled.
    if (destroyThisOnClear) GameObject::destroy(&gameObject());
}

// A random number from 0 to 1, both ends included.
float UIBurstParticles::unit() {
    return float(spread_() - spread_.min()) / float(spread_.max() - spread_.min());
}

float UIBurstParticles::frameTime() const {
    return useScaledDelta ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
}

glm::vec3 UIBurstParticles::ControlPoint(glm::vec3 s, glm::vec3 e, glm::vec3 b, float u) {
    // The curve bends round the corner on the far side of the straight line from start to
    // end, so particles that burst past the line swing out instead of cutting back across.
    glm::vec3 corner{e.x, b.y, 0.0f};
    const float dx = e.x - s.x;
    // Straight above or below the start there is no height of the line at b.x to compare
    // with (the division has no value): such flights take the plain corner.
    if (dx != 0.0f) {
        // Compares the burst point with the line's height at b.x. For s (0, 0), e (10, 10) and b
        // (2, 5) the slope is 1 and the line is at 2; b lies above it, so the corner becomes (2,
        // 10) instead of (10, 5).
        const float m = (e.y - s.y) / dx;
        const float lineY = s.y - m * s.x + m * b.x;
        if ((s.y < e.y && lineY < b.y) || (s.y >= e.y && lineY > b.y)) corner = {b.x, e.y, 0.0f};
    }
    // u slides the control point from the middle of the straight way, which gives no bend, to the
    // corner, which gives the fullest. In the example above the middle is (6, 7.5), and u = 0.5
    // gives (4, 8.75).
    const glm::vec3 mid{(b.x + e.x) * 0.5f, (b.y + e.y) * 0.5f, 0.0f};
    return mid + (corner - mid) * u;
}

void UIBurstParticles::createParticle(glm::vec3 s, float screenWidth, bool hasEnd, glm::vec3 end) {
    const float u = unit();
    // Each axis is drawn from -1 to 1, so burst points fill a square, not a circle.
    const float a = unit() * 2.0f - 1.0f;
    const float b = unit() * 2.0f - 1.0f;
    const glm::vec3 d{a, b, 0.0f};
    // The radius is a share of the screen width: 0.4 on a width of 1000 with d (0.5, -0.5) moves
    // the point by (200, -200).
    const glm::vec3 burst = s + d * burstMaxRadius * screenWidth;

    Particle p;
    // Particles thrown further fly faster. A d of (0.6, 0.8) has length 1 and gives speed 2, which
    // arrives at half the shared clock. Speed is never below 1, and the end of IPlay's flight
    // depends on that.
    p.speed = 1.0f + glm::length(d);
    p.burstPosition = burst;
    // Starts part of the way out, so the particles do not all appear on one spot. The same u also
    // sets the bend of the curve.
    p.startPosition = s + (burst - s) * u;
    GameObject* go = GameObject::create("Particle", &transform());
    go->setLayer(gameObject().layer());
    auto* rt = go->addComponent<engine::ui::RectTransform>();
    auto* image = go->addComponent<engine::ui::Image>();
    p.particleObject = image;
    p.onParticleFinished = onParticleFinished;
    if (hasEnd) p.midpointPosition = ControlPoint(s, end, burst, u);

    // Particles pass over buttons and must not catch their taps.
    image->setRaycastTarget(false);
    image->setMaskable(false);
    go->transform().setLocalScale({1, 1, 1});
    image->setSprite(particleSprite);
    image->setPreserveAspect(true);
    rt->setSizeDelta(particleSize);
    image->setColor({1, 1, 1, 1});

    if (trailTemplate) {
        GameObject* trail = GameObject::instantiate(*trailTemplate, &transform());
        trail->transform().setLocalPositionAndRotation({0, 0, 0}, {1, 0, 0, 0});
        trail->transform().setLocalScale({1, 1, 1});
        p.particleTrail = trail;
        p.hasTrail = true;
    }
    particleList.push_back(std::move(p));
}

engine::Routine UIBurstParticles::IPlay() {
    float clock = 0.0f;
    const float screenWidth = float(engine::Screen::width());
    Transform* start = startPoint();
    if (!start) {
        engine::Log::error("UIBurstParticles: '" + gameObject().name() + "' has no start point to burst from");
        co_return;
    }
    // The start position is read once, so the start point may move or vanish after this without
    // disturbing the burst.
    const glm::vec3 s = start->position();
    Transform* endTransform = endPoint();
    const glm::vec3 endAtStart = endTransform ? endTransform->position() : glm::vec3(0.0f);
    particleList.reserve(particleList.size() + size_t(std::max(particleCount, 0)));
    for (int i = 0; i < particleCount; ++i) createParticle(s, screenWidth, endTransform != nullptr, endAtStart);

    // Without a burst time the outward phase is skipped; the flight sets out from burstPosition
    // either way.
    if (burstTime > 0.0f) {
        while (clock < 1.0f) {
            // The clock counts shares of the phase, not seconds: with a burst time of 0.2, a frame
            // of 0.02 adds 0.1.
            clock += frameTime() / burstTime;
            const float t = std::clamp(clock, 0.0f, 1.0f);
            for (size_t i = 0; i < particleList.size(); ++i) {
                Particle& p = particleList[i];
                const glm::vec3 at = p.startPosition + (p.burstPosition - p.startPosition) * t;
                if (p.particleObject) p.particleObject->transform().setPosition(at);
                if (p.hasTrail && p.particleTrail) p.particleTrail->transform().setPosition(at);
            }
            co_await engine::NextFrame{};
        }
    }

    if (afterBurstWaitTime > 0.0f) {
        // The wait follows the same choice of clock as frameTime, so an unscaled burst keeps going
        // while game time is slowed or paused.
        if (useScaledDelta) {
            co_await engine::WaitSeconds{afterBurstWaitTime};
        } else {
            co_await engine::WaitRealSeconds{afterBurstWaitTime};
        }
    }

    clock = 0.0f;
    // Asked again after the burst: if the end point has gone by now, the particles fade instead of
    // flying.
    const bool hasEnd = endPoint() != nullptr;
    glm::vec3 target = endAtStart;
    co_await engine::NextFrame{};
    for (;;) {
        const float v = unit();
        // v is drawn anew each frame, so the pace wavers; with timeToTravel 1 the whole clock
        // takes between 1 and 2 seconds.
        clock += frameTime() / (timeToTravel + v);
        bool allFinished = true;
        if (hasEnd) {
            // Follows an end point that moves; once it is gone, the last known position stays the
            // target.
            if (Transform* e = endPoint()) target = e->position();
        }
        // By index: a listener of a particle's arrival may start or clear bursts.
        for (size_t i = 0; i < particleList.size(); ++i) {
            Particle& p = particleList[i];
            bool arrived;
            if (hasEnd) {
                arrived = p.Move(target, clock);
            } else {
                p.FadeAlpha(clock);
                arrived = p.MoveNoBezier(p.burstPosition + glm::vec3(0.0f, kFadeRise, 0.0f), clock);
            }
            if (!arrived) allFinished = false;
        }
        // With speeds of at least 1, particles stepped at clock 1 have arrived. An empty list
        // counts as finished at once.
        if (allFinished || clock >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    // Cleared before onFinished runs, so a burst started by a listener does not lose its particles
    // here.
    ClearParticles();
    if (onFinished.listenerCount() > 0) onFinished.invoke();
}

bool UIBurstParticles::Particle::Move(glm::vec3 end, float clock) {
    if (finished) return true;
    time = speed * clock;
    const float t = std::clamp(time, 0.0f, 1.0f);
    // A curve through three points, built from two moving points and the line between them. From
    // (0, 0) by way of (0, 10) to (10, 10), t = 0.5 gives (0, 5) and (5, 10), and so the position
    // (2.5, 7.5).
    const glm::vec3 p1 = burstPosition + (midpointPosition - burstPosition) * t;
    const glm::vec3 p2 = midpointPosition + (end - midpointPosition) * t;
    return step(p1 + (p2 - p1) * t, t);
}

bool UIBurstParticles::Particle::MoveNoBezier(glm::vec3 end, float clock) {
    if (finished) return true;
    time = speed * clock;
    const float t = std::clamp(time, 0.0f, 1.0f);
    return step(burstPosition + (end - burstPosition) * t, t);
}

bool UIBurstParticles::Particle::step(glm::vec3 position, float t) {
    const float s = kTravelStartScale + (1.0f - kTravelStartScale) * t;
    // A flat scale on z would leave the element's matrix without an inverse (hit tests and
    // children placed under it need one); the canvas is flat, so z = 1 looks the same.
    const glm::vec3 scale{s, s, 1.0f};
    if (particleObject) {
        particleObject->transform().setPosition(position);
        particleObject->transform().setLocalScale(scale);
    }
    if (hasTrail && particleTrail) {
        particleTrail->transform().setPosition(position);
        particleTrail->transform().setLocalScale(scale);
    }
    // Tests the unclamped time, after the particle has been put exactly on its end by the clamped
    // t.
    if (time < 1.0f) return false;
    // Set before the listeners run; Move and MoveNoBezier return early on it, so an arrival is
    // reported once.
    finished = true;
    if (onParticleFinished.listenerCount() > 0) onParticleFinished.invoke();
    // Only hidden here; ClearParticles destroys the object together with the rest of the burst.
    if (particleObject) particleObject->gameObject().setActive(false);
    if (hasTrail && particleTrail) particleTrail->setActive(false);
    return true;
}

void UIBurstParticles::Particle::FadeAlpha(float clock) {
    if (finished || !particleObject) return;
    // Fades by the shared clock, not the particle's own time: one with speed 2 arrives at clock
    // 0.5, still half visible, and is then hidden by step.
    particleObject->setAlpha(1.0f - clock);
}

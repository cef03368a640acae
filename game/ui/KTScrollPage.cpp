/*
 * Moves the page from one finger's touches. Each update first passes the touch on:
 * TouchUpdateAtPosition drags the page, and TouchUp either starts a fling or reports a tapped
 * item. It then advances a fling or a snap, with EndAutoScroll turning the first into the second,
 * and finally reports a change of nearest item. The flags touchActive, touchAccepted and
 * autoScrollActive carry the state from frame to frame, and LayoutItems must have set the scroll
 * limits before a drag or fling uses them.
 */
#include "game/ui/KTScrollPage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "game/profile/GameData.h"

using engine::Transform;

namespace {
constexpr float kEnableGrace = 0.2f;       // seconds: the touch that opened the page is no drag
constexpr float kMaxSwipeSpeed = 0.65f;    // world units per frame
constexpr float kOverScrollFollow = 0.5f;  // past an end item the page follows at half speed
constexpr float kRayLength = 100.0f;

// Nearest first, as the ray query gives them; reused so a tap allocates nothing once warm.
std::vector<engine::RaycastHit>& hitsBuffer() {
    static std::vector<engine::RaycastHit> hits;
    return hits;
}
}  // namespace

float KTScrollPage::pageX() const { return transform().localPosition().x; }

void KTScrollPage::setPageX(float x) {
    glm::vec3 p = transform().localPosition();
    p.x = x;
    transform().setLocalPosition(p);
}

engine::Camera* KTScrollPage::camera() const {
    return touchCamera ? touchCamera : engine::Camera::main();
}

void KTScrollPage::awake() {
    // Without paths, the items, region and camera already set on the component are kept.
    if (!partPaths) return;
    const auto missing = [this](const std::string& what, const std::string& path) {
        engine::Log::error("KTScrollPage: '" + gameObject().name() + "' has no " + what + " at '" + path + "'");
    };
    selectableObjects.clear();
    for (const std::string& path : partPaths->items) {
        Transform* item = transform().find(path);
        // An item that is not found is left out, so the ones after it get lower indices than their
        // places in the path list.
        if (item) selectableObjects.push_back(item);
        else missing("item", path);
    }
    Transform* parent = transform().parent();
    const auto besideThePage = [&](const std::string& path) -> engine::GameObject* {
        Transform* t = parent ? (path.empty() ? parent : parent->find(path)) : nullptr;
        return t ? &t->gameObject() : nullptr;
    };
    engine::GameObject* region = besideThePage(partPaths->region);
    draggableRegion = region ? region->getComponent<engine::BoxCollider>() : nullptr;
    if (!draggableRegion) missing("box collider for draggableRegion", partPaths->region);
    touchCamera = nullptr;
    if (partPaths->camera) {
        engine::GameObject* cam = besideThePage(*partPaths->camera);
        touchCamera = cam ? cam->getComponent<engine::Camera>() : nullptr;
        if (!touchCamera) missing("camera for touchCamera", *partPaths->camera);
    }
}

void KTScrollPage::onEnable() { onEnableTime = float(engine::Time::time()); }

void KTScrollPage::start() {
    // MoveToIndex may have laid the items out already.
    if (!hasStarted) LayoutItems();
}

void KTScrollPage::LayoutItems() {
    hasStarted = true;
    for (size_t i = 0; i < selectableObjects.size(); ++i)
        if (selectableObjects[i]) selectableObjects[i]->setLocalPosition({objSpacing * float(i), 0.0f, 0.0f});
    previousLayerXPos = 0.0f;
    touchActive = false;
    previousClosestObj = 0;
    if (!selectableObjects.empty() && selectableObjects.front() && selectableObjects.back()) {
        // Five items 2.8 apart sit at 0 to 11.2, so dragging runs from 0 down to -11.2. With an
        // over-scroll of 2, a fling may reach 2 and -13.2.
        minManualScrollPoint = -selectableObjects.front()->localPosition().x;
        maxManualScrollPoint = -selectableObjects.back()->localPosition().x;
    }
    minScrollPoint = minManualScrollPoint + maxOverScroll;
    maxScrollPoint = maxManualScrollPoint - maxOverScroll;
}

void KTScrollPage::MoveToIndex(int index, bool animated) {
    if (!hasStarted) LayoutItems();
    if (index < 0 || size_t(index) >= selectableObjects.size() || !selectableObjects[size_t(index)]) {
        engine::Log::warning("KTScrollPage: MoveToIndex(" + std::to_string(index) + ") on '" + gameObject().name() +
                             "', which has " + std::to_string(selectableObjects.size()) + " items");
        return;
    }
    // A finger still down stops dragging from here on, since its touch is no longer accepted; an
    // animated move then waits until it lifts.
    touchAccepted = false;
    autoScrollActive = false;
    targetXPosition = -selectableObjects[size_t(index)]->localPosition().x;
    if (animated) {
        animationOriginXPosition = pageX();
        animateTimePlayed = 0.0;
    } else {
        setPageX(targetXPosition);
        animationOriginXPosition = targetXPosition;
        // A time past the end keeps update from playing a snap.
        animateTimePlayed = animationTime + 1.0;
    }
}

int KTScrollPage::FindClosestObjectIndex() const {
    int best = 0;
    float bestDistance = INFINITY;
    const float x = pageX();
    for (size_t i = 0; i < selectableObjects.size(); ++i) {
        if (!selectableObjects[i]) continue;
        // With the page at -3 and items at 0, 2.8 and 5.6 the distances are 3, 0.2 and 2.6, so
        // index 1 wins. A tie keeps the lower index, and an empty list gives 0, which callers
        // check against the size.
        float d = std::abs(x + selectableObjects[i]->localPosition().x);
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

bool KTScrollPage::CheckTouchIsWithinBounds(glm::vec2 screenPoint) const {
    engine::Camera* cam = camera();
    if (!cam || !draggableRegion) return false;
    engine::Ray ray = cam->screenPointToRay(screenPoint);
    auto& hits = hitsBuffer();
    engine::Physics::raycastAll(ray.origin, ray.direction, hits, kRayLength);
    // The region may be anywhere along the ray, so an item in front of it does not block the
    // touch.
    for (const auto& hit : hits)
        if (hit.gameObject == &draggableRegion->gameObject()) return true;
    return false;
}

void KTScrollPage::NearestObjectChanged(Transform* item, int index) {
    if (nearestObjectChanged.listenerCount() > 0) nearestObjectChanged.invoke(item, index);
}

void KTScrollPage::ObjectSelected(Transform* item, int index) {
    if (objectSelected.listenerCount() > 0) objectSelected.invoke(item, index);
}

void KTScrollPage::update() {
    // Turning scrolling off also freezes a fling or snap in progress, not just the touches.
    if (!EnableScroll) return;
    if (engine::Time::time() - double(onEnableTime) < kEnableGrace) return;

    if (engine::Input::touchCount() > 0) {
        TouchUpdateAtPosition({engine::Input::touch(0).position, 0.0f});
    } else if (touchActive) {
        TouchUp();
    }

    const float dt = GameData::deltaTime;
    if (autoScrollActive) {
        // With the default resistance of 50, a frame of 1/60 second takes off 0.83, more than the
        // 0.65 speed limit, so a fling moves the page once and then snaps. Stopping at 0 keeps the
        // slowing from reversing the page.
        setPageX(pageX() + lastSwipeSpeed);
        if (lastSwipeSpeed < 0.0f) {
            lastSwipeSpeed = std::min(lastSwipeSpeed + swipeResistance * dt, 0.0f);
        } else if (lastSwipeSpeed > 0.0f) {
            lastSwipeSpeed = std::max(lastSwipeSpeed - swipeResistance * dt, 0.0f);
        }
        const float x = pageX();
        if (std::abs(lastSwipeSpeed) <= speedBeforeSnap || (lastSwipeSpeed < 0.0f && x < maxScrollPoint) ||
            (lastSwipeSpeed > 0.0f && x > minScrollPoint))
            EndAutoScroll();
    } else if (!touchActive && animateTimePlayed <= animationTime) {
        // The time is tested before the frame is added, so one last pass goes beyond the end and
        // puts the page exactly on its target. The sine starts fast and eases out: half the time
        // covers about 71% of the way.
        animateTimePlayed += dt;
        const double p = animateTimePlayed / animationTime;
        if (p <= 1.0) {
            setPageX(animationOriginXPosition +
                     float(std::sin(p * 0.5 * std::numbers::pi)) * (targetXPosition - animationOriginXPosition));
        } else {
            setPageX(targetXPosition);
        }
    }

    const int nearest = FindClosestObjectIndex();
    if (nearest != previousClosestObj && size_t(nearest) < selectableObjects.size()) {
        previousClosestObj = nearest;
        NearestObjectChanged(selectableObjects[size_t(nearest)], nearest);
    }
}

void KTScrollPage::TouchUpdateAtPosition(glm::vec3 screenPosition) {
    engine::Camera* cam = camera();
    if (!cam) return;
    const glm::vec3 w = cam->screenToWorldPoint(screenPosition);
    if (!touchActive) {
        touchHasScrolled = false;
        touchActive = true;
        touchAccepted = false;
        // A touch that begins outside the region stays active but not accepted, so sliding into
        // the region later does not start a drag.
        if (!CheckTouchIsWithinBounds(glm::vec2(screenPosition))) return;
        previousLayerXPos = pageX();
        touchOrigin = w;
        touchAccepted = true;
        touchTimeBegun = engine::Time::time();
    }
    if (!touchAccepted) return;

    lastSwipeSpeed = std::clamp(w.x - previousTouchPosition.x, -kMaxSwipeSpeed, kMaxSwipeSpeed);
    previousTouchPosition = w;
    if (!touchHasScrolled) {
        if (std::abs(w.x - touchOrigin.x) >= distanceToScroll || engine::Time::time() - touchTimeBegun >= timeToScroll) {
            touchHasScrolled = true;
        } else {
            return;
        }
    }
    // Measured from where the touch began rather than from the last frame, so the half-speed
    // follow does not build up. With the last item at -11.2, a finger asking for -13.2 gets -12.2.
    float x = (w.x - touchOrigin.x) + previousLayerXPos;
    if (x < maxManualScrollPoint) x -= (x - maxManualScrollPoint) * kOverScrollFollow;
    if (x > minManualScrollPoint) x -= (x - minManualScrollPoint) * kOverScrollFollow;
    setPageX(x);
}

void KTScrollPage::TouchUp() {
    touchActive = false;
    if (!touchAccepted) return;
    if (touchHasScrolled) {
        autoScrollActive = true;
        return;
    }
    engine::Camera* cam = camera();
    if (!cam) return;
    const glm::vec3 screen = cam->worldToScreenPoint(previousTouchPosition);
    engine::Ray ray = cam->screenPointToRay(glm::vec2(screen));
    auto& hits = hitsBuffer();
    engine::Physics::raycastAll(ray.origin, ray.direction, hits, kRayLength);
    // Hits come nearest first, so the item in front is selected where several overlap; other
    // colliders are passed over.
    for (const auto& hit : hits)
        for (size_t i = 0; i < selectableObjects.size(); ++i)
            if (selectableObjects[i] && hit.gameObject == &selectableObjects[i]->gameObject()) {
                ObjectSelected(selectableObjects[i], int(i));
                return;
            }
}

void KTScrollPage::EndAutoScroll() {
    touchAccepted = false;
    autoScrollActive = false;
    animateTimePlayed = 0.0;
    animationOriginXPosition = pageX();
    const int nearest = FindClosestObjectIndex();
    // With no item to settle on, the page returns to 0.
    targetXPosition = size_t(nearest) < selectableObjects.size() && selectableObjects[size_t(nearest)]
                          ? -selectableObjects[size_t(nearest)]->localPosition().x
                          : 0.0f;
}

#include "autoplay/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "game/profile/GameData.h"
#include "game/rider/GamePlayer.h"
#include "game/track/KTTile.h"
#include "game/track/stCell.h"

namespace {
constexpr float kLanes[3] = {-1.5f, 0.0f, 1.5f};
constexpr float kLowProbe = 0.35f;   // wheel height: what a jump clears
constexpr float kHighProbe = 1.35f;  // head height: what a slide passes under
constexpr float kReactSeconds = 0.55f;
constexpr float kMinReach = 6.0f;
constexpr int kSettleFrames = 4;

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
}  // namespace

void Autopilot::Reset() {
    input_.clear();
    busyFrames_ = 0;
}

Autopilot::Lane Autopilot::Look(float x, const glm::vec2& riderYz, float reach) {
    Lane lane{kClear, kClear};
    engine::RaycastHit hit;
    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    if (engine::Physics::raycast({x, riderYz.x + kLowProbe, riderYz.y - 0.5f}, forward, hit, reach,
                                 GamePlayer::ForwardCollisionMask))
        lane.low = hit.distance - 0.5f;
    if (engine::Physics::raycast({x, riderYz.x + kHighProbe, riderYz.y - 0.5f}, forward, hit, reach,
                                 GamePlayer::ForwardCollisionMask))
        lane.high = hit.distance - 0.5f;
    return lane;
}

void Autopilot::Make(Gesture gesture) {
    const float h = static_cast<float>(engine::Screen::height());
    const glm::vec2 middle(static_cast<float>(engine::Screen::width()) * 0.5f, h * 0.5f);
    const float swipe = h * 0.1f;  // well past the swipe threshold on any screen
    switch (gesture) {
        case Gesture::Left: busyFrames_ = input_.drag(1, middle, middle + glm::vec2(-swipe, 0.0f), 3); break;
        case Gesture::Right: busyFrames_ = input_.drag(1, middle, middle + glm::vec2(swipe, 0.0f), 3); break;
        case Gesture::Up: busyFrames_ = input_.drag(1, middle, middle + glm::vec2(0.0f, swipe), 3); break;
        case Gesture::Down: busyFrames_ = input_.drag(1, middle, middle + glm::vec2(0.0f, -swipe), 3); break;
        case Gesture::DoubleTap:
            input_.fingerDown(1, middle, 0);
            input_.fingerUp(1, middle, 1);
            input_.fingerDown(1, middle, 6);
            input_.fingerUp(1, middle, 7);
            busyFrames_ = 7;
            break;
    }
    busyFrames_ += kSettleFrames;
    ++gestures_;
}

void Autopilot::Think() {
    if (busyFrames_ > 0) {
        --busyFrames_;
        return;
    }
    GamePlayer* rider = GamePlayer::instance;
    if (!rider || !rider->playerTransform || !rider->playerMovement) return;
    if (GameData::GameState != GameState::Playing || GameData::inCutscene) return;
    const PlayerState state = rider->CurrentState();
    if (state != PlayerState::Running && state != PlayerState::Grinding) return;
    const bool airborne = !rider->IsOnGround() || rider->playerMovement->playerJumpVelocity > 0.0f;
    const bool sliding = rider->playerMovement->playerSlide > 0.0f;

    // The tutorial holds the rider on its cell until the gesture it teaches is made.
    const stCell::Ref& cell = GameData::PlayerCurrentCell;
    const KTTile* tile = cell ? cell->tileDefinition.get() : nullptr;
    if (tile && !cell->tutorialStepDone && std::string_view(tile->Name).starts_with("Tutorial") &&
        GameData::TutorialSpeed < 0.5f) {
        const std::string_view name = tile->Name;
        if (EndsWith(name, "Jumping") || EndsWith(name, "Jumping 2"))
            Make(Gesture::Up);
        else if (EndsWith(name, "Sliding") || EndsWith(name, "Sliding 2"))
            Make(Gesture::Down);
        else if (EndsWith(name, "Swipe Left") || EndsWith(name, "Swipe Left 2"))
            Make(Gesture::Left);
        else if (EndsWith(name, "Swipe Right") || EndsWith(name, "Swipe Right 2"))
            Make(Gesture::Right);
        else if (EndsWith(name, "DoubleTap"))
            Make(Gesture::DoubleTap);
        return;
    }

    const glm::vec3 at = rider->playerTransform->position();
    // Units per second along the track: a cell of 39.99 per cell-timer unit.
    const float speed = std::max(GameData::PlayerRunSpeed * 40.0f, 8.0f);
    const float reach = std::max(speed * kReactSeconds * 2.5f, kMinReach * 2.0f);
    const float react = std::max(speed * kReactSeconds, kMinReach);
    const int lane = std::clamp(static_cast<int>(std::lround(rider->playerMovement->targetTilt / 1.5f)) + 1, 0, 2);
    const glm::vec2 yz(at.y, at.z);
    Lane lanes[3];
    for (int i = 0; i < 3; ++i) lanes[i] = Look(kLanes[i], yz, reach);
    auto nearest = [](const Lane& l) { return std::min(l.low, l.high); };
    const Lane& here = lanes[lane];
    if (nearest(here) > react) return;

    // Prefer a free neighbouring lane; among two, the one clear for longer.
    int best = -1;
    for (int d : {-1, 1}) {
        const int other = lane + d;
        if (other < 0 || other > 2) continue;
        if (nearest(lanes[other]) <= nearest(here) + 2.0f) continue;
        if (best < 0 || nearest(lanes[other]) > nearest(lanes[best])) best = other;
    }
    if (best >= 0 && nearest(lanes[best]) > react) {
        Make(best < lane ? Gesture::Left : Gesture::Right);
        return;
    }
    if (airborne || sliding) return;
    // Something only at head height: slide under it; else jump over what is at the wheels.
    if (here.low > here.high + 1.0f)
        Make(Gesture::Down);
    else if (here.low < react * 0.6f)
        Make(Gesture::Up);
}

#include "autoplay/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/profile/MissionSet.h"
#include "game/rider/GamePlayer.h"
#include "game/track/KTTile.h"
#include "game/track/stCell.h"

namespace {
constexpr float kLanes[3] = {-1.5f, 0.0f, 1.5f};
constexpr float kLowProbe = 0.35f;   // wheel height: what a jump clears
constexpr float kHighProbe = 1.35f;  // head height: what a slide passes under
// Seconds of game time: a swipe's movement, the settling after a gesture before the next,
// the gap between a double tap's two taps, and how often the street ahead is looked at.
constexpr double kSwipeSeconds = 0.05;
constexpr double kSettleSeconds = 0.07;
constexpr double kDoubleTapGapSeconds = 0.1;
constexpr double kLookSeconds = 0.05;
constexpr double kTrickSeconds = 1.5;  // between the slides or jumps a mission asks for
constexpr int kSlidableLayer = 15;
constexpr float kGapStride = 3.5f;  // shorter than any gap in the road

// Whole frames, at least one, that last about `seconds`.
int FramesFor(double seconds, float frameSeconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}
}  // namespace

void Autopilot::Reset() {
    input_.clear();
    clock_ = 0;
    busyUntil_ = 0;
    nextLook_ = 0;
    nextTrick_ = 0;
}

float Autopilot::Lane::nearest() const { return std::min(block, std::min(jump, slide)); }

// Down rays a few units apart along the lane: the first spot with no road under it (or only
// water) is a gap the rider would fall through.
float Autopilot::FirstGap(float x, const glm::vec2& riderYz, float reach) {
    engine::RaycastHit hit;
    for (float d = 3.0f; d <= reach; d += kGapStride) {
        const glm::vec3 from(x, riderYz.x + 3.0f, riderYz.y + d);
        if (!engine::Physics::raycast(lane_, from, {0.0f, -1.0f, 0.0f}, hit, 9.0f) ||
            (hit.gameObject && hit.gameObject->compareTag("Water")))
            return d;
    }
    return kClear;
}

Autopilot::Lane Autopilot::Look(float x, const glm::vec2& riderYz, float reach) {
    Lane lane{kClear, kClear, kClear};
    engine::RaycastHit low, high;
    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    const float back = 0.5f;  // from just behind the rider, so a thing alongside counts
    // The two probes forward and the gap probes down (3 above to 6 below the rider).
    engine::Physics::gather(lane_, engine::Aabb::fromMinMax({x, riderYz.x - 6.0f, riderYz.y - back},
                                                            {x, riderYz.x + 3.0f, riderYz.y + reach}));
    const bool lowHit = engine::Physics::raycast(lane_, {x, riderYz.x + kLowProbe, riderYz.y - back}, forward, low, reach,
                                                 GamePlayer::ForwardCollisionMask);
    const bool highHit = engine::Physics::raycast(lane_, {x, riderYz.x + kHighProbe, riderYz.y - back}, forward, high,
                                                  reach, GamePlayer::ForwardCollisionMask);
    if (lowHit) {
        const float d = low.distance - back;
        engine::GameObject* o = low.gameObject;
        engine::Transform* parent = o ? o->transform().parent() : nullptr;
        const bool slidable = o && o->layer() == kSlidableLayer;
        const bool pipe = parent && parent->gameObject().compareTag("Pipe");
        if (slidable || pipe)
            lane.slide = d;
        else if (highHit && high.distance - back < d + 1.5f)
            lane.block = d;
        else
            lane.jump = d;
    } else if (highHit) {
        lane.slide = high.distance - back;
    }
    lane.block = std::min(lane.block, FirstGap(x, riderYz, reach));
    return lane;
}

void Autopilot::Make(Gesture gesture, float frameSeconds) {
    const float h = static_cast<float>(engine::Screen::height());
    const glm::vec2 middle(static_cast<float>(engine::Screen::width()) * 0.5f, h * 0.5f);
    const float swipe = h * 0.1f;  // well past the swipe threshold on any screen
    const int move = FramesFor(kSwipeSeconds, frameSeconds);
    int lift = 0;  // frames from now to the last lift
    switch (gesture) {
        case Gesture::Left: lift = input_.drag(1, middle, middle + glm::vec2(-swipe, 0.0f), move); break;
        case Gesture::Right: lift = input_.drag(1, middle, middle + glm::vec2(swipe, 0.0f), move); break;
        case Gesture::Up: lift = input_.drag(1, middle, middle + glm::vec2(0.0f, swipe), move); break;
        case Gesture::Down: lift = input_.drag(1, middle, middle + glm::vec2(0.0f, -swipe), move); break;
        case Gesture::DoubleTap: {
            const int second = 1 + FramesFor(kDoubleTapGapSeconds, frameSeconds);
            input_.fingerDown(1, middle, 0);
            input_.fingerUp(1, middle, 1);
            input_.fingerDown(1, middle, second);
            input_.fingerUp(1, middle, second + 1);
            lift = second + 1;
            break;
        }
    }
    busyUntil_ = clock_ + lift * static_cast<double>(frameSeconds) + kSettleSeconds;
    ++gestures_;
}

// Down for an open slide mission, up for an open jump mission; DoubleTap: none open.
Autopilot::Gesture Autopilot::MissionTrick() {
    MissionSet& set = MissionSet::GetMissionSet();
    for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) {
        if (m->Progress() >= m->goal) continue;
        if (m->type == Mission::Type::SlideTimes) return Gesture::Down;
        if (m->type == Mission::Type::JumpTimes) return Gesture::Up;
    }
    return Gesture::DoubleTap;
}

void Autopilot::Think(float frameSeconds) {
    clock_ += frameSeconds;
    constexpr double kEpsilon = 1e-9;  // sums of frame lengths drift a little
    if (clock_ + kEpsilon < busyUntil_ || clock_ + kEpsilon < nextLook_) return;
    // Looks keep their pace at any frame rate; after a gesture the next comes a look later.
    nextLook_ += kLookSeconds;
    if (nextLook_ + kEpsilon < clock_) nextLook_ = clock_ + kLookSeconds;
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
    const std::string_view tileName = tile ? std::string_view(tile->Name) : std::string_view();
    // The board's step keeps the rider at full speed: it waits for no slow-down.
    if (tile && !cell->tutorialStepDone && tileName.starts_with("Tutorial") && EndsWith(tileName, "DoubleTap")) {
        Make(Gesture::DoubleTap, frameSeconds);
        return;
    }
    if (tile && !cell->tutorialStepDone && tileName.starts_with("Tutorial") && GameData::TutorialSpeed < 0.5f) {
        const std::string_view name = tileName;
        if (EndsWith(name, "Jumping") || EndsWith(name, "Jumping 2"))
            Make(Gesture::Up, frameSeconds);
        else if (EndsWith(name, "Sliding") || EndsWith(name, "Sliding 2"))
            Make(Gesture::Down, frameSeconds);
        else if (EndsWith(name, "Swipe Left") || EndsWith(name, "Swipe Left 2"))
            Make(Gesture::Left, frameSeconds);
        else if (EndsWith(name, "Swipe Right") || EndsWith(name, "Swipe Right 2"))
            Make(Gesture::Right, frameSeconds);
        return;
    }

    const glm::vec3 at = rider->playerTransform->position();
    // Units per second along the track: a cell of 39.99 per unit of the cell timer.
    const float speed = std::max(GameData::PlayerRunSpeed * 40.0f, 8.0f);
    const float reach = std::max(speed * 1.6f, 20.0f);
    const int lane = std::clamp(static_cast<int>(std::lround(rider->playerMovement->targetTilt / 1.5f)) + 1, 0, 2);
    const glm::vec2 yz(at.y, at.z);
    Lane lanes[3];
    for (int i = 0; i < 3; ++i) lanes[i] = Look(kLanes[i], yz, reach);
    const Lane& here = lanes[lane];
    const float changeAt = std::max(speed * 0.7f, 6.0f);   // a lane change takes about 0.3 s
    const float jumpAt = std::max(speed * 0.5f, 2.5f);     // the jump's top over the obstacle
    const float slideAt = std::max(speed * 0.35f, 2.0f);

    // Round what lies ahead, towards the lane clear for longest, one lane at a time (the middle
    // one must be passable for the moment it is crossed); two lanes away needs twice the
    // warning. What can be jumped or slid is ridden round too when a lane is clearer, as a
    // player would: a second obstacle just behind the first often leaves no time for another
    // jump. Only what cannot be jumped or slid is worth a lane that is not clearer for long.
    int best = -1;
    const float danger = here.nearest();
    for (int other = 0; other < 3; ++other) {
        if (other == lane) continue;
        const float clear = lanes[other].nearest();
        const bool better = clear > danger + 1.0f || (lanes[other].block > here.block + 1.0f && here.block <= danger);
        if (!better) continue;
        const int steps = std::abs(other - lane);
        if (danger > changeAt * static_cast<float>(steps)) continue;
        if (steps == 2 && lanes[1].block <= changeAt * 0.5f) continue;
        if (best < 0 || clear > lanes[best].nearest()) best = other;
    }
    if (best >= 0) {
        Make(best < lane ? Gesture::Left : Gesture::Right, frameSeconds);
        return;
    }
    if (airborne || sliding) return;
    // A block no lane avoids, close: a board in stock takes the crash, as a keen player
    // saves one for just this.
    if (here.block <= jumpAt && GameData::m_HelmetQuantity > 0 && GameData::HelmetTimeRemaining <= 0.0f) {
        Make(Gesture::DoubleTap, frameSeconds);
        return;
    }
    if (here.slide <= slideAt && here.slide <= here.jump) {
        Make(Gesture::Down, frameSeconds);
    } else if (here.jump <= jumpAt || here.block <= jumpAt * 0.8f) {
        // Over it; a block no lane avoids is jumped too, in case it has a roof to land on.
        Make(Gesture::Up, frameSeconds);
    } else if (danger > reach * 0.6f && clock_ >= nextTrick_) {
        // Nothing near: a mission that counts slides or jumps gets one, every so often.
        const Gesture trick = MissionTrick();
        if (trick != Gesture::DoubleTap) {
            Make(trick, frameSeconds);
            nextTrick_ = clock_ + kTrickSeconds;
        }
    }
}

#pragma once
// The autoplay's finger: looks at what lies ahead of the rider each frame and answers with
// the swipes, taps and double taps a player would make, injected into the touch input. It
// reads the street the way a player sees it: ray probes along the three lanes at wheel and
// head height, and the tutorial's cells, which wait for the gesture they teach.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/input/ScriptedInput.h"
#include "engine/physics/PhysicsWorld.h"

class Autopilot {
public:
    explicit Autopilot(engine::ScriptedInput& input) : input_(input) {}
    // Called once before each frame of a run, `frameSeconds` of game time long.
    void Think(float frameSeconds);
    // Forget the last run's gesture in flight (a new run starts).
    void Reset();
    int gestures() const { return gestures_; }

    // What one lane holds ahead, in units ahead of the rider (kClear: nothing within the
    // look-ahead): the nearest thing that must be ridden round (a tall obstacle or a gap in
    // the road), and the nearest one a jump clears or a slide passes under.
    struct Lane {
        float block;
        float jump;
        float slide;
        float nearest() const;
    };
    static constexpr float kClear = 1.0e9f;

private:
    enum class Gesture { Left, Right, Up, Down, DoubleTap };
    void Make(Gesture gesture, float frameSeconds);
    static Gesture MissionTrick();
    Lane Look(float x, const glm::vec2& riderYz, float reach);
    float FirstGap(float x, const glm::vec2& riderYz, float reach);

    engine::ScriptedInput& input_;
    // The lane being looked at: its probes all lie in one box, whose bodies are found once.
    engine::PhysicsWorld::Region lane_;
    int gestures_ = 0;
    // Game time of the run so far, and when the hand is free again and the eyes look next:
    // a player's reaction takes the same time at any frame rate.
    double clock_ = 0;
    double busyUntil_ = 0;
    double nextLook_ = 0;
    double nextTrick_ = 0;
};

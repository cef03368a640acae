#pragma once
// What the autoplay reports, watched after every frame the engine steps, whoever steps it
// (the run's own frames, the screen driver's taps, the waits for a slide): the screens met in
// order, the pickups taken by kind when they are taken, the boosts and the board used, the
// coins earned and spent, and the game time that passed. Nothing here changes the game.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

class IMenu;

class RunWatch : public engine::EngineSystem {
public:
    enum Kind { Magnet, DoubleJump, Multiplier, Box, Letter, OtherPickup, Helicopter, Board, Rocket, kKinds };
    static const char* KindName(int kind);  // the name a run line uses ("magnet", "board", ...)

    static constexpr int kOrder = 950;  // after the frame's logic and sound
    explicit RunWatch(float frameSeconds) : frameSeconds_(frameSeconds) {}
    ~RunWatch() override;

    void afterLateUpdate() override;
    // Starts a run's counts afresh (the session's totals go on).
    void StartRun();

    // --- this run ---
    const std::string& screens() const { return screens_; }
    int count(int kind) const { return counts_[static_cast<size_t>(kind)]; }

    // --- the whole session ---
    const std::vector<std::string>& screensVisited() const { return visited_; }
    bool visited(const char* menuName) const;
    long coinsEarned() const { return coinsEarned_; }
    long coinsSpent() const { return coinsSpent_; }
    double gameSeconds() const { return gameSeconds_; }

private:
    void NoteScreen();
    void NotePickups();
    void NoteCoins();

    float frameSeconds_;
    std::string screens_;
    const IMenu* lastScreen_ = nullptr;
    std::array<int, kKinds> counts_{};
    std::vector<std::string> visited_;
    long coinsEarned_ = 0, coinsSpent_ = 0;
    int lastCoins_ = -1;
    uint64_t currencyToken_ = 0;
    double gameSeconds_ = 0;
    // Last frame's view of the run, to see what this frame changed.
    int lastPowerups_ = 0;
    float lastMagnet_ = 0, lastMultiplier_ = 0, lastDoubleJump_ = 0, lastBoard_ = 0;
    bool lastBox_ = false;
    int lastRiderState_ = -1;
};

#pragma once
// Whole runs played headlessly with the game's own code, one after another as a player plays
// them: the runner's boot scene with the services answering at once, the first-launch screen
// (a rider tapped), then runs started from the menus by the screen driver's taps, steered by
// the pilot's swipes, the revive offer taken or declined by a rule of the seed, a pause and resume once when asked, the result screens tapped through, and play
// again and home in turn. Frames go at a fixed rate until the run ends or its time runs out.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/RunWatch.h"

struct AutoplayResult {
    int run = 0;
    uint32_t seed = 0;
    long frames = 0;
    double seconds = 0;
    int distance = 0;
    int score = 0;
    int coins = 0;
    // Pickups taken by kind, and the boosts and boards used (RunWatch's kinds, in order).
    std::array<int, RunWatch::kKinds> powerups{};
    int letters = 0;       // daily-word letters taken
    int mysteryBoxes = 0;  // counted when picked up
    int gestures = 0;
    int missionSet = 0;    // the mission set the player is on after the run, counting from 1
    bool started = false;  // false: the menus started no run; `ended` says where they stopped
    std::string ended;     // "death" or "time limit"
    std::string tile;      // after a death the tile of what the rider hit, else the tile the run ended on
    std::string hit;       // after a death, what the rider hit, whichever probe found it
    int pauses = 0;  // paused and resumed (at most once a run, when asked)
    std::string revives;  // each revive offer's choice in order ("free>gems>declined")
    std::string screens;  // the screens in front during the run and its end, in order ("MenuMain>MenuPlay>...")
};

class AutoplayRun {
public:
    static constexpr double kBootSeconds = 30.0;  // a boot that takes longer is stuck
    // Boots the game as the runner does, for at most `bootSeconds` of game time.
    explicit AutoplayRun(const AutoplayOptions& options, double bootSeconds = kBootSeconds);
    ~AutoplayRun();
    AutoplayRun(const AutoplayRun&) = delete;
    AutoplayRun& operator=(const AutoplayRun&) = delete;

    AutoplayResult Play(int runIndex);

    // The same run a frame at a time (the bench times frames): Begin, Frame until it answers
    // false (the run ended or its time ran out), then Finish.
    void Begin(int runIndex);
    bool Frame();
    AutoplayResult Finish();

    // What the whole session watched: the screens met, the coins, the game time stepped.
    const RunWatch& watch() const;

private:
    struct Host;
    bool StartFromTheMenus(int runIndex);
    void CloseResultScreens();
    bool EndedByDeath();
    std::string WhereItStopped() const;
    int Frames(double seconds) const;
    void AnswerReviveOffer();
    void PauseAndResumeOnce();
    void UseStartOfRunBoosts();
    uint32_t Roll(uint32_t salt) const;
    bool boostsOffered_ = false;
    int days_ = 0;  // days the player has come back on
    int offers_ = 0;
    bool pausedOnce_ = false;
    int runIndex_ = 0;
    const AutoplayOptions& options_;
    std::unique_ptr<Host> host_;
    AutoplayResult current_;
    long maxFrames_ = 0;
    int gesturesBefore_ = 0;
};

#pragma once
// Whole runs played headlessly with the game's own code, one after another in one street
// scene as a player plays them: the run controller starts each run, frames go at a fixed rate
// until the run ends or its time runs out, and the next run starts from the menu.
#include <cstdint>
#include <memory>
#include <string>

#include "autoplay/AutoplayOptions.h"

struct AutoplayResult {
    int run = 0;
    uint32_t seed = 0;
    long frames = 0;
    double seconds = 0;
    int distance = 0;
    int score = 0;
    int coins = 0;
    int powerups = 0;  // pickups taken, letters and mystery boxes among them
    int letters = 0;   // daily-word letters taken
    int mysteryBoxes = 0;
    int gestures = 0;
    std::string ended;  // "death" or "time limit"
    std::string tile;   // the tile the run ended on
    std::string hit;    // after a death, what the rider's forward probe met last (a rail kill shows here)
};

class AutoplayRun {
public:
    explicit AutoplayRun(const AutoplayOptions& options);
    ~AutoplayRun();
    AutoplayRun(const AutoplayRun&) = delete;
    AutoplayRun& operator=(const AutoplayRun&) = delete;

    AutoplayResult Play(int runIndex);

    // The same run a frame at a time (the bench times frames): Begin, Frame until it answers
    // false (the run ended or its time ran out), then Finish.
    void Begin(int runIndex);
    bool Frame();
    AutoplayResult Finish();

private:
    struct Host;
    const AutoplayOptions& options_;
    std::unique_ptr<Host> host_;
    AutoplayResult current_;
    long maxFrames_ = 0;
    int gesturesBefore_ = 0;
};

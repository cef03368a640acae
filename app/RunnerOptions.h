#pragma once
// The runner's command line. Bad input is one line naming the option and exit code 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunnerOptions {
    static constexpr double kShortestDt = 0.001;
    static constexpr double kLongestDt = 0.1;

    bool headless = false;
    long frames = 0;         // 0 (not given): until quit
    double fixedDt = 0.0;    // 0: real frame time (headless: 1/60)
    uint32_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;
    std::string scene = "boot";
    std::string screenshot;  // PNG of the last frame (needs --frames and a window)
    std::string levelDir;    // a test play of the two level files the editor writes there
    bool help = false;

    // nullopt and `error` filled when the command line is bad.
    static std::optional<RunnerOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

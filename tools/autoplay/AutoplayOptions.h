#pragma once
// build/autoplay's command line. Bad input is one line naming the option and exit code 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AutoplayOptions {
    int runs = 1;
    uint32_t seed = 1;
    int fps = 60;
    double maxSeconds = 600.0;
    std::string dataDir;   // empty: a fresh folder of this invocation, removed at the end
    double pauseAt = 0;    // seconds into each run to pause and resume once; 0: never
    std::string levelDir;  // a test play of the two level files the editor writes there
    bool help = false;     // print the usage and do nothing else
    std::string mixFile;   // the runs' own sound mix, rendered offline with the frames, as WAV

    static std::optional<AutoplayOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
    static std::string Quoted(const std::string& text);
};

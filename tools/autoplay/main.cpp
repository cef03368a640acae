// build/autoplay: plays whole runs headlessly, one JSON line per run and a summary line.
// The same arguments print the same bytes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/AutoplayOptions.h"
#include "autoplay/AutoplayRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/PathCheck.h"
#include "game/editor/SGMain.h"
#include "game/track/LevelDataSource.h"

int main(int argc, char** argv) {
    std::string error;
    auto parsed = AutoplayOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "autoplay: %s (%s)\n", error.c_str(), AutoplayOptions::usage());
        return 2;
    }
    const AutoplayOptions& o = *parsed;
    if (o.help) {
        std::printf("%s\n", AutoplayOptions::usage());
        return 0;
    }
    // The runs' own lines are the output; the game's log stays on stderr and quiet.
    engine::Log::setConsoleLevel(engine::LogLevel::Error);

    // Every path is checked before anything is read or written through it.
    using Path = engine::PathCheck;
    if (engine::Status paths = Path::options({{"--data-dir", o.dataDir, Path::Kind::FolderToWrite},
                                              {"--level-dir", o.levelDir, Path::Kind::FolderToRead},
                                              {"--mix", o.mixFile, Path::Kind::FileToWrite}});
        !paths) {
        std::fprintf(stderr, "autoplay: %s\n", paths.error().c_str());
        return 2;
    }

    std::filesystem::path data = o.dataDir;
    // A folder of our own goes however the invocation ends, failures included.
    struct OwnFolder {
        std::filesystem::path path;
        ~OwnFolder() {
            if (path.empty()) return;
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } ownFolder;
    if (data.empty()) {
        std::error_code ec;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
        if (ec) {
            std::fprintf(stderr, "autoplay: no folder for temporary files (TMPDIR): %s; give --data-dir\n",
                         ec.message().c_str());
            return 1;
        }
        data = temp / ("autoplay-" + std::to_string(std::random_device{}()));
        ownFolder.path = data;
    }
    engine::DataFolder::setOverride(data);
    if (auto folder = engine::DataFolder::ensure(); !folder) {
        std::fprintf(stderr, "autoplay: --data-dir: %s\n", folder.error().c_str());
        return 2;
    }
    if (auto folder = engine::DataFolder::claim(); !folder) {
        std::fprintf(stderr, "autoplay: %s\n", folder.error().c_str());
        return 1;
    }
    if (!o.levelDir.empty()) {
        LevelDataSource::SetStreamingAssetsFolder(o.levelDir);
        LevelDataSource::TestPlayFallsBack = false;
        SGMain::isInTestingMode = true;
    }
    // The mix comes from the loopback device, which sounds nothing and renders each frame's
    // length of sound as the frame ends: the same runs give the same file.
    if (o.mixFile.empty()) {
        engine::Audio::open(true);
    } else if (auto mix = engine::Audio::openOffline(o.mixFile); !mix) {
        std::fprintf(stderr, "autoplay: --mix: %s\n", mix.error().c_str());
        return 2;
    }

    std::vector<double> seconds;
    long frames = 0;
    int deaths = 0;
    nlohmann::json visited = nlohmann::json::array();
    long coinsEarned = 0, coinsSpent = 0;
    double gameSeconds = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    {
    AutoplayRun session(o);
    // Runs on a street without its level data would measure nothing: say why and stop.
    if (!LevelDataSource::LoadFailure.empty()) {
        std::fprintf(stderr, "autoplay: %s\n", LevelDataSource::LoadFailure.c_str());
        (void)engine::Audio::close();
        return 1;
    }
    for (int i = 0; i < o.runs; ++i) {
        const AutoplayResult r = session.Play(i);
        // A game that never gets to a run (stuck on its loading screen, a menu that takes no
        // tap) has nothing to measure: that is a failure, not a run of no frames.
        if (!r.started) {
            std::fprintf(stderr, "autoplay: run %d: %s\n", r.run, r.ended.c_str());
            (void)engine::Audio::close();
            return 1;
        }
        nlohmann::json powerups = nlohmann::json::object();
        for (int kind = 0; kind < RunWatch::kKinds; ++kind) powerups[RunWatch::KindName(kind)] = r.powerups[static_cast<size_t>(kind)];
        nlohmann::json line{{"run", r.run},         {"seed", r.seed},     {"frames", r.frames},
                            {"seconds", r.seconds}, {"distance", r.distance}, {"score", r.score},
                            {"coins", r.coins},     {"powerups", powerups}, {"letters", r.letters},
                            {"mysteryBoxes", r.mysteryBoxes}, {"gestures", r.gestures}, {"missionSet", r.missionSet}, {"pauses", r.pauses}, {"revives", r.revives}, {"screens", r.screens}, {"ended", r.ended},
                            {"tile", r.tile},       {"hit", r.hit}};
        std::printf("%s\n", line.dump().c_str());
        std::fflush(stdout);
        seconds.push_back(r.seconds);
        frames += r.frames;
        deaths += r.ended == "death";
    }
    for (const std::string& screen : session.watch().screensVisited()) visited.push_back(screen);
    coinsEarned = session.watch().coinsEarned();
    coinsSpent = session.watch().coinsSpent();
    gameSeconds = session.watch().gameSeconds();
    }
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (auto mix = engine::Audio::close(); !mix) {
        std::fprintf(stderr, "autoplay: --mix: %s\n", mix.error().c_str());
        return 1;
    }
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds.size() % 2 ? seconds[seconds.size() / 2]
                                             : (seconds[seconds.size() / 2 - 1] + seconds[seconds.size() / 2]) / 2;
    nlohmann::json summary{{"runs", o.runs},         {"deaths", deaths},          {"frames", frames},
                           {"medianSeconds", median}, {"fps", o.fps},              {"seed", o.seed},
                           {"screensVisited", visited}, {"coinsEarned", coinsEarned}, {"coinsSpent", coinsSpent}};
    // Game seconds stepped (runs and menus) per second of wall time: the one figure of the
    // line that differs between two runs of the same arguments, so it comes last.
    std::string text = nlohmann::json{{"summary", summary}}.dump();
    text.pop_back();
    text.pop_back();
    const double factor = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
    std::printf("%s,\"realTimeFactor\":%s}}\n", text.c_str(), nlohmann::json(factor).dump().c_str());
    return 0;
}

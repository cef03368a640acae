/*
 * Turns the argument list into an AutoplayOptions or one line of error text. Arguments are read
 * left to right as option and value pairs laid over the struct's defaults, so a repeated option
 * keeps its last value. The first bad one ends the parse with nullopt.
 */
#include "autoplay/AutoplayOptions.h"

#include <charconv>
#include <cmath>

#include "engine/core/PathCheck.h"

namespace {
template <typename T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use: "12x" gives 12 and no error, and only
    // the ptr test refuses it. Empty text, a leading space or a plus sign comes back as an error.
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::string AutoplayOptions::Quoted(const std::string& text) { return engine::PathCheck::quoted(text); }

namespace {
// Has to agree with the ranges tested in parse; the last return answers for --data-dir and
// --level-dir.
const char* expected(const std::string& option) {
    if (option == "--runs") return "a whole number of runs, at least 1";
    if (option == "--seed") return "a whole number from 0 to 4294967295";
    if (option == "--fps") return "a whole number of frames per second, 10 to 240";
    if (option == "--max-seconds") return "seconds, more than 0 and at most 86400";
    if (option == "--pause-at") return "seconds into the run, more than 0 and at most 86400";
    if (option == "--mix") return "a WAV file to write";
    return "a folder";
}
}  // namespace

const char* AutoplayOptions::usage() {
    return "usage: autoplay [--help] [--runs N] [--seed S] [--fps F] [--max-seconds T] [--pause-at T] [--data-dir DIR] [--level-dir DIR] [--mix FILE.wav]";
}

std::optional<AutoplayOptions> AutoplayOptions::parse(const std::vector<std::string>& args, std::string& error) {
    AutoplayOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help") {
            // Returns before the rest is looked at, so --help --runs passes, while a bad value
            // ahead of it has already failed.
            o.help = true;
            return o;
        }
        if (i + 1 >= args.size()) {
            error = a.rfind("--", 0) == 0 ? Quoted(a) + " needs a value" : "unexpected " + Quoted(a);
            return std::nullopt;
        }
        // Taken whatever it looks like: --data-dir --help names a folder called --help.
        const std::string& v = args[++i];
        bool ok = true;
        if (a == "--runs")
            ok = number(v, o.runs) && o.runs > 0;
        else if (a == "--seed")
            ok = number(v, o.seed);
        else if (a == "--fps")
            ok = number(v, o.fps) && o.fps >= 10 && o.fps <= 240;
        else if (a == "--max-seconds")
            // A day of play at most: the run's frame count must fit its counter.
            ok = number(v, o.maxSeconds) && std::isfinite(o.maxSeconds) && o.maxSeconds > 0 && o.maxSeconds <= 86400;
        else if (a == "--pause-at")
            ok = number(v, o.pauseAt) && std::isfinite(o.pauseAt) && o.pauseAt > 0 && o.pauseAt <= 86400;
        else if (a == "--data-dir")
            ok = !(o.dataDir = v).empty();
        else if (a == "--level-dir")
            ok = !(o.levelDir = v).empty();
        else if (a == "--mix")
            ok = !(o.mixFile = v).empty();
        else {
            error = "unknown option " + Quoted(a);
            return std::nullopt;
        }
        // The option is a known one by here, so only its value needs quoting.
        if (!ok) {
            error = a + ": bad value " + Quoted(v) + " (" + expected(a) + ")";
            return std::nullopt;
        }
    }
    return o;
}

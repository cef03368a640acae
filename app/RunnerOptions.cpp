/*
 * Turns the argument list into a RunnerOptions, stopping at the first bad option with one line of
 * text in error. Each option is read and checked by itself in one pass; rules that join two
 * options wait until the pass is over. Nothing here touches the disk, so paths are only tested for
 * being empty.
 */
#include "RunnerOptions.h"

#include <charconv>
#include <cmath>

namespace {
// Accepts the text only if the number uses all of it: "12x" stops at the x and is refused, as are
// an empty text, a leading space or plus, and a value too large for T. A minus sign is refused for
// unsigned types, so a seed of "-1" can't wrap round.
template <typename T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

const char* RunnerOptions::usage() {
    return "usage: runner [--headless] [--frames N] [--fixed-dt S] [--seed N] [--data-dir DIR] [--scene NAME] [--screenshot FILE] [--level-dir DIR]";
}

std::optional<RunnerOptions> RunnerOptions::parse(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index past the value, so the value isn't read again as an option.
        // The next argument is taken whatever it looks like: "--scene --headless" asks for a scene
        // named "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after the help flag, so a bad option later in the line still fails.
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.frames) || o.frames <= 0) {
                error = "--frames needs a positive whole number of frames, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--fixed-dt") {
            // from_chars can read "nan" as a number, and NaN passes both range comparisons below,
            // hence the separate test for a finite value.
            if (!value(v)) return std::nullopt;
            // Shorter frames than a millisecond or longer than a tenth of a second are no
            // frame rate the game is made for (the collision steps would tunnel).
            if (!parseNumber(v, o.fixedDt) || !std::isfinite(o.fixedDt) || o.fixedDt < kShortestDt || o.fixedDt > kLongestDt) {
                error = "--fixed-dt needs seconds from 0.001 to 0.1, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, got '" + v + "'";
                return std::nullopt;
            }
            // Zero is a valid seed, so the value alone can't tell whether one was given.
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
            if (o.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (a == "--level-dir") {
            if (!value(o.levelDir)) return std::nullopt;
            if (o.levelDir.empty()) {
                error = "--level-dir needs a folder";
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
            if (o.screenshot.empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the options doesn't matter. Zero frames can only
    // mean the option was absent, because the loop refuses an explicit 0.
    if (!o.screenshot.empty() && o.frames == 0) {
        error = "--screenshot needs --frames N: it is taken after the last frame";
        return std::nullopt;
    }
    if (!o.screenshot.empty() && o.headless) {
        error = "--screenshot needs a window: drop --headless";
        return std::nullopt;
    }
    return o;
}

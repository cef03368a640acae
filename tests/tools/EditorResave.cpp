// editor_resave FROM TO: the level editor's load of the two level files in FROM and its
// save of them into TO, with nothing edited between. The round-trip test plays both
// folders with build/autoplay and expects the same runs.
#include <cstdio>

#include "engine/core/Log.h"
#include "game/editor/SGCatalogue.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: editor_resave FROM TO\n");
        return 2;
    }
    engine::Log::setConsoleLevel(engine::LogLevel::Warning);
    SGCatalogue catalogue;
    catalogue.SetFolder(argv[1]);
    if (auto s = catalogue.Load(); !s) {
        std::fprintf(stderr, "editor_resave: %s\n", s.error().c_str());
        return 1;
    }
    catalogue.SetFolder(argv[2]);
    if (auto s = catalogue.Save(); !s) {
        std::fprintf(stderr, "editor_resave: %s\n", s.error().c_str());
        return 1;
    }
    return 0;
}

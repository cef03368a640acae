#pragma once
// Meshes and textures can die at any time (a template unloaded, a scene change) while the
// GL objects behind them belong to the context. They post their id here and the GL renderer
// frees the matching objects at the start of its next frame; with no GL renderer the ids are
// simply dropped.
#include <cstdint>
#include <vector>

namespace engine {

class GpuReleaseQueue {
public:
    enum class Kind { Mesh, Texture };
    struct Entry {
        Kind kind;
        uint64_t id;
    };
    static void post(Kind kind, uint64_t id);
    // Moves the pending entries into out (cleared first).
    static void take(std::vector<Entry>& out);
    // Set while a GL renderer lives: without one nothing is queued.
    static void setCollecting(bool on);
    static void reset();
};

}  // namespace engine

#pragma once
// Moves the services' clock on with the engine's unscaled time at the start of each frame and
// lets every answer due by then arrive, before any component runs.
#include "engine/core/EngineSystem.h"

namespace platform {

class ServiceClock final : public engine::EngineSystem {
public:
    // Adds the one instance to the engine's systems (again after an engine reset).
    static void install();
    void beginFrame() override;
};

}  // namespace platform

#pragma once
// Advances every active audio source's clock once per frame, after the late updates.
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    static constexpr int kOrder = 900;  // before drawing
    void afterLateUpdate() override;
};

}  // namespace engine

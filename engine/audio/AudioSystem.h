#pragma once
// Once per frame, after the late updates: the listener to the main camera, placed sources to
// their objects, every active source's clock on, and the offline mix rendered for the frame.
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    static constexpr int kOrder = 900;  // before drawing
    void afterLateUpdate() override;
};

}  // namespace engine

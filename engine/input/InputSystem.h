#pragma once
// Opens every frame: pumps the source, builds Input's state for the frame, and hands the
// window's focus changes, close request and size to the engine and Screen.
#include "engine/core/EngineSystem.h"

namespace engine {

class InputSource;

class InputSystem : public EngineSystem {
public:
    static constexpr int kOrder = -1000;  // before every other system
    explicit InputSystem(InputSource* source) : source_(source) {}
    void setSource(InputSource* source) { source_ = source; }
    void beginFrame() override;

private:
    InputSource* source_;
};

}  // namespace engine

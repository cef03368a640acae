#pragma once
// The scene's light, ambient and fog, applied by the render system every frame.
#include "engine/render/SceneLighting.h"

namespace engine {

class RenderSettings {
public:
    static SceneLighting& lighting();
    static void reset();
};

}  // namespace engine

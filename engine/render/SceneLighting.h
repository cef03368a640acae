#pragma once
// The one directional light, the ambient term and the distance fog every camera shares.
#include <glm/vec3.hpp>

namespace engine {

struct SceneLighting {
    // Direction the light travels (normalised by the renderer): from above and behind a rider
    // heading along +z.
    glm::vec3 lightDirection{0.25f, -1.0f, 0.6f};
    glm::vec3 lightColor{0.75f, 0.75f, 0.72f};
    glm::vec3 ambient{0.4f, 0.42f, 0.45f};
    bool fog = false;
    glm::vec3 fogColor{0.812f, 0.914f, 0.969f};  // the sky's horizon, #CFE9F7
    float fogStart = 60.0f;   // world units from the camera
    float fogEnd = 220.0f;
};

}  // namespace engine

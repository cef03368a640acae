#pragma once
// The one surface shader every material uses: colour x vertex colour x texture, optionally lit
// by the directional light and ambient, optionally fogged by distance from the camera.
// Bodies only: ShaderProgram adds the version header for desktop or ES.
namespace engine {

class BuiltinShaders {
public:
    static const char* surfaceVertex();
    static const char* surfaceFragment();
};

}  // namespace engine

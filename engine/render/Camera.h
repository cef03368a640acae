#pragma once
// A camera on an object: it looks along its transform's forward (+z) from the transform's
// position; scale is ignored. Cameras draw in order of depth (lowest first); the main camera
// is the enabled one tagged "MainCamera" with the lowest depth, else the lowest-depth camera
// that draws to the window.
//
// Screen points are pixels of the screen (Screen::width x height) with the origin at the
// bottom left; their z is the distance in front of the camera in world units.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Texture;

enum class CameraClear { Color, DepthOnly, Nothing };

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // normalised
};

class Camera : public ComponentT<Camera> {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    static Camera* main();
    // Enabled cameras on active objects, by depth (stable for equal depths).
    static const std::vector<Camera*>& allCameras();

    float fieldOfView = 60;  // degrees, vertical
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the visible height in world units
    float depth = 0;
    CameraClear clearFlags = CameraClear::Color;
    glm::vec4 backgroundColor{0.435f, 0.718f, 0.914f, 1};  // the sky's top, #6FB7E9
    glm::vec4 viewportRect{0, 0, 1, 1};                   // normalised x, y, width, height
    uint32_t cullingMask = 0xFFFFFFFFu;                     // layers drawn: bit n = layer n
    std::shared_ptr<Texture> targetTexture;

    // Width / height of what this camera draws into.
    float aspect() const;
    // In pixels of its target.
    int pixelWidth() const;
    int pixelHeight() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 worldToCameraMatrix() const;

    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;
    Ray screenPointToRay(const glm::vec2& screen) const;
    // Normalised viewport coordinates (0..1 over the camera's rectangle).
    glm::vec3 worldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 viewportToWorldPoint(const glm::vec3& viewport) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine

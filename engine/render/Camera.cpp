/*
 * Keeps a shared list of enabled cameras and converts points between world, viewport and screen
 * space. Enabling or disabling a camera edits the registry and marks the sorted copy stale;
 * allCameras() rebuilds and orders that copy, and main() picks from it. Screen conversions go
 * through the viewport ones, which share the camera's transform and projection settings. The lists
 * are static and have no lock.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderView.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
std::vector<Camera*>& registry() {
    static std::vector<Camera*> r;
    return r;
}
std::vector<Camera*>& sorted() {
    static std::vector<Camera*> s;
    return s;
}
bool& sortedDirty() {
    static bool dirty = true;
    return dirty;
}
}  // namespace

void Camera::onEnable() {
    auto& r = registry();
    // A camera enabled twice is still listed once.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    sortedDirty() = true;
}

void Camera::onDisable() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    sortedDirty() = true;
}

// The returned reference is to the shared list, which a later call, including one through main(),
// may refill or reorder; copy it before enabling or disabling cameras in a loop.
const std::vector<Camera*>& Camera::allCameras() {
    // Depth can change any time, so the order is refreshed on every call; the list itself
    // only when cameras come and go.
    auto& s = sorted();
    if (sortedDirty()) {
        s = registry();
        sortedDirty() = false;
    }
    // Insertion sort: stable, allocation-free, and there are only a handful of cameras.
    for (size_t i = 1; i < s.size(); ++i)
        for (size_t j = i; j > 0 && s[j]->depth < s[j - 1]->depth; --j) std::swap(s[j], s[j - 1]);
    return s;
}

Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* c : allCameras()) {
        if (c->gameObject().isDestroyed()) continue;
        if (c->gameObject().compareTag(kMainCameraTag)) return c;
        // The list is in depth order, so the first camera without a target texture is the lowest
        // one. With no candidate the result is null.
        if (!fallback && !c->targetTexture) fallback = c;
    }
    return fallback;
}

int Camera::pixelWidth() const {
    int w = targetTexture ? targetTexture->width() : Screen::width();
    // Truncates to whole pixels, so 0.5 of 1281 gives 640; the floor of 1 keeps aspect() and
    // screenToWorldPoint() from dividing by zero.
    return std::max(1, int(float(w) * viewportRect.z));
}

int Camera::pixelHeight() const {
    int h = targetTexture ? targetTexture->height() : Screen::height();
    return std::max(1, int(float(h) * viewportRect.w));
}

float Camera::aspect() const { return float(pixelWidth()) / float(pixelHeight()); }

glm::mat4 Camera::projectionMatrix() const {
    return orthographic ? RenderView::orthographic(orthographicSize, aspect(), nearClipPlane, farClipPlane)
                        : RenderView::perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    return RenderView::viewFrom(transform().position(), transform().rotation());
}

glm::vec3 Camera::worldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = projectionMatrix() * view;
    // Keeps the divide finite for a point level with the eye in perspective.
    float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    glm::vec2 ndc = glm::vec2(clip) / w;
    // z is taken from view space, not clip depth, so the result can be fed back to
    // viewportToWorldPoint().
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::viewportToWorldPoint(const glm::vec3& viewport) const {
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    glm::vec3 local;
    if (orthographic) {
        local = {ndc.x * orthographicSize * aspect(), ndc.y * orthographicSize, viewport.z};
    } else {
        // Half the visible height at distance 1: 60 degrees gives about 0.577, so at z = 10 the
        // top edge is 5.77 units up. The orthographic extent does not grow with z.
        float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
        local = {ndc.x * halfHeight * aspect() * viewport.z, ndc.y * halfHeight * viewport.z, viewport.z};
    }
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = worldToViewportPoint(world);
    int fullW = targetTexture ? targetTexture->width() : Screen::width();
    int fullH = targetTexture ? targetTexture->height() : Screen::height();
    return {viewportRect.x * float(fullW) + v.x * float(pixelWidth()),
            viewportRect.y * float(fullH) + v.y * float(pixelHeight()), v.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    int fullW = targetTexture ? targetTexture->width() : Screen::width();
    int fullH = targetTexture ? targetTexture->height() : Screen::height();
    // Undoes the viewport offset and size: on an 800-pixel target with x and width both 0.5,
    // screen x 600 becomes (600 - 400) / 400 = 0.5.
    glm::vec3 viewport((screen.x - viewportRect.x * float(fullW)) / float(pixelWidth()),
                       (screen.y - viewportRect.y * float(fullH)) / float(pixelHeight()), screen.z);
    return viewportToWorldPoint(viewport);
}

// Joins two points one unit apart in depth, which suits both projections. The ray starts on the
// near plane, not at the camera's position.
Ray Camera::screenPointToRay(const glm::vec2& screen) const {
    glm::vec3 nearPoint = screenToWorldPoint({screen, nearClipPlane});
    glm::vec3 farPoint = screenToWorldPoint({screen, nearClipPlane + 1.0f});
    Ray r;
    r.origin = nearPoint;
    glm::vec3 d = farPoint - nearPoint;
    r.direction = glm::length(d) > 0 ? glm::normalize(d) : transform().forward();
    return r;
}

}  // namespace engine

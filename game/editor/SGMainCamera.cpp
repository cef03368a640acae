// SGMain's camera: the "Camera Target" the follow camera trails, moved towards the selection
// (or a middle-button pan), orbited with the arrow keys or a right drag, zoomed and raised
// with Up/Down and the wheel.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/editor/SGBaseInstance.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGUtility.h"
#include "game/rider/csSmoothFollow.h"

using engine::Input;
using engine::KeyCode;
using engine::MouseButton;

namespace {

// Floor for both cameraZoom and cameraHeight. They multiply the default distance and height, so a
// factor of zero or less would put the camera on its target or on the far side of it.
constexpr float kMinimumFactor = 0.01f;
// Wheel notches (SDL gives one per click) to zoom-and-height factor: a notch is a tenth.
constexpr float kWheelPerNotch = -0.1f;
// A drag of 100 pixels turns the target by 20 degrees.
constexpr float kRightDragDegreesPerPixel = 0.2f;
constexpr float kRightDragHeightPerPixel = 0.005f;
// Share of the offset between the grabbed ground point and the one under the mouse that each call
// takes off: 5 units apart moves the goal by 0.5.
constexpr float kPanFactor = 0.1f;

// Multiplying on the right turns about the transform's own Y axis. Normalizing keeps rounding
// errors from piling up over many small turns.
void turn(engine::Transform& t, float degrees) {
    t.setRotation(glm::normalize(t.rotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0))));
}

// Where the mouse ray meets the ground plane through the origin.
bool groundPoint(const engine::Camera& camera, glm::vec3& point) {
    const engine::Ray ray = camera.screenPointToRay(Input::mousePosition());
    // A ray almost parallel to the plane would make the division below blow up. On either false
    // return, point is left as it was.
    if (std::abs(ray.direction.y) < 1e-6f) return false;
    // Solves origin.y + t * direction.y = 0: from height 10 with direction.y at -0.5, t is 20. A
    // negative t means the plane lies behind the camera.
    const float t = -ray.origin.y / ray.direction.y;
    if (t < 0) return false;
    point = ray.origin + ray.direction * t;
    return true;
}

}  // namespace

void SGMain::InitCameraSettings() {
    engine::Log::info("InitCameraSettings");
    mainCamera = gameObject().getComponent<engine::Camera>();
    smoothFollowCamera = gameObject().getComponent<csSmoothFollow>();
    if (!smoothFollowCamera) smoothFollowCamera = gameObject().addComponent<csSmoothFollow>();
    engine::GameObject* target = engine::GameObject::create("Camera Target");
    // The id is kept instead of the pointer, so the update methods look the object up again and
    // skip the steps that need it when they get null.
    cameraTargetId = target->id();
    smoothFollowCamera->SetNewTarget(&target->transform());
    smoothFollowCamera->MaxDistance = 100;
    smoothFollowCamera->rotationDamping = SGSettings::CameraRotationDamping;
    smoothFollowCamera->heightDamping = SGSettings::CameraHeightDamping;
    smoothFollowCamera->distanceDamping = SGSettings::CameraDistanceDamping;
    // Both are factors, where 1 means the default from SGSettings; the follow camera receives the
    // products.
    cameraZoom = cameraHeight = 1;
    smoothFollowCamera->height = cameraHeight * SGSettings::CameraDefaultHeight;
    smoothFollowCamera->TargetDistance = cameraZoom * SGSettings::CameraDefaultDistance;
}

glm::vec3 SGMain::SelectionGoal(bool& any) const {
    any = !selectedHierarchyObjects.empty();
    // With nothing selected the current goal is handed back, so clearing the selection does not
    // move the camera, and the division below never sees a zero count.
    if (!any) return cameraTargetTargetPosition;
    glm::vec3 sum(0);
    for (SGBaseInstance* o : selectedHierarchyObjects) sum += o->_GetWorldPosition();
    return sum / float(selectedHierarchyObjects.size());
}

void SGMain::UpdateCamera(float dt) {
    bool any = false;
    // A changed selection ends a manual pan and takes the goal back. Without a change, the
    // selection is followed only while no pan is in force.
    if (hasChangedSelection) {
        hasChangedSelection = false;
        manualCameraPan = false;
        cameraTargetTargetPosition = SelectionGoal(any);
    } else if (!manualCameraPan) {
        cameraTargetTargetPosition = SelectionGoal(any);
    }
    // A pan puts the target on its goal at once. Otherwise it eases: a dt of 0.02 covers a fifth
    // of the remaining way, and the clamp stops a dt above 0.1 from overshooting.
    if (manualCameraPan)
        cameraTargetPosition = cameraTargetTargetPosition;
    else
        cameraTargetPosition += (cameraTargetTargetPosition - cameraTargetPosition) * std::clamp(10 * dt, 0.0f, 1.0f);

    engine::GameObject* target = engine::GameObject::fromId(cameraTargetId);
    if (target) target->transform().setPosition(cameraTargetPosition);
    if (!smoothFollowCamera) return;

    // One change shared by zoom and height; negative moves closer and lower. Down adds to what Up
    // assigned, so holding both cancels out.
    float a = 0;
    if (!GuiHasKeyboard()) {
        if (target && Input::getKey(KeyCode::LeftArrow)) turn(target->transform(), SGSettings::CameraRotationSpeed * dt);
        if (target && Input::getKey(KeyCode::RightArrow)) turn(target->transform(), -SGSettings::CameraRotationSpeed * dt);
        if (Input::getKey(KeyCode::UpArrow)) a = -dt * SGSettings::CameraZoomSpeed;
        if (Input::getKey(KeyCode::DownArrow)) a += dt * SGSettings::CameraZoomSpeed;
    }
    if (!hasInteractedWithGUILastFrame && !GuiHasMouse()) a += Input::mouseScrollDelta().y * kWheelPerNotch;
    // The step grows with the factor: one notch up at zoom 2 takes off 0.2. The 0.1 minimum keeps
    // steps from dying away near the floor. With Command or Control held, only the height changes.
    if (!SGUtility::CommandControlHeld()) cameraZoom += a * std::max(cameraZoom, 0.1f);
    cameraHeight += a * std::max(cameraHeight, 0.1f);
    if (cameraZoom <= kMinimumFactor) cameraZoom = kMinimumFactor;
    if (cameraHeight <= kMinimumFactor) cameraHeight = kMinimumFactor;
    smoothFollowCamera->height = cameraHeight * SGSettings::CameraDefaultHeight;
    smoothFollowCamera->TargetDistance = cameraZoom * SGSettings::CameraDefaultDistance;

    if (mainCamera) {
        if (!GuiHasKeyboard() && Input::getKeyDown(KeyCode::P)) mainCamera->orthographic = false;
        if (!GuiHasKeyboard() && Input::getKeyDown(KeyCode::O)) mainCamera->orthographic = true;
        // The orthographic view shows what the perspective one frames at the same zoom.
        mainCamera->orthographicSize = smoothFollowCamera->TargetDistance * 0.5f;
    }
}

void SGMain::UpdateCameraFromMouse() {
    const glm::vec2 mouse = Input::mousePosition();
    engine::GameObject* target = engine::GameObject::fromId(cameraTargetId);

    // A drag that starts over a panel belongs to the panel for as long as it lasts.
    if (Input::getMouseButtonDown(MouseButton::Right)) {
        rightDragging_ = !GuiHasMouse();
        // Taken at the press, so the first dragged frame counts only the movement since then.
        lastMousePosition = mouse;
    } else if (rightDragging_ && Input::getMouseButton(MouseButton::Right)) {
        const glm::vec2 d = mouse - lastMousePosition;
        if (target && d.x != 0) turn(target->transform(), (d.x < 0 ? -1.0f : 1.0f) * kRightDragDegreesPerPixel * std::abs(d.x));
        // Mouse points have y up: dragging down raises the camera.
        if (d.y < 0) cameraHeight += kRightDragHeightPerPixel * std::abs(d.y);
        if (d.y > 0) cameraHeight -= kRightDragHeightPerPixel * std::abs(d.y);
        if (cameraHeight <= kMinimumFactor) cameraHeight = kMinimumFactor;
        if (smoothFollowCamera) smoothFollowCamera->height = cameraHeight * SGSettings::CameraDefaultHeight;
        // Moving the reference on each frame counts every pixel of the drag once.
        lastMousePosition = mouse;
    }
    if (!Input::getMouseButton(MouseButton::Right)) rightDragging_ = false;

    if (Input::getMouseButtonDown(MouseButton::Middle)) {
        middleDragging_ = !GuiHasMouse();
        if (middleDragging_) {
            if (glm::vec3 hit; mainCamera && groundPoint(*mainCamera, hit)) lastMouseWorldPosition = hit;
            // From here UpdateCamera leaves the goal to the drag, even after the button is
            // released, until the selection changes.
            manualCameraPan = true;
        }
    } else if (middleDragging_ && Input::getMouseButton(MouseButton::Middle)) {
        glm::vec3 hit(0);
        if (mainCamera && !groundPoint(*mainCamera, hit)) hit = glm::vec3(0);
        // The goal moves against the drag: a point under the mouse 5 units right of the grabbed
        // one shifts it 0.5 to the left. The grabbed point stays fixed for the whole drag.
        cameraTargetTargetPosition -= (hit - lastMouseWorldPosition) * kPanFactor;
    }
    if (!Input::getMouseButton(MouseButton::Middle)) middleDragging_ = false;
}

#pragma once
// A row of 3D items in the scene (not UI elements) that the player pages through with one
// finger: drag it, fling it, and it settles with the item nearest the centre in the middle;
// a tap on an item selects it. The component's transform is the page; the items are its
// children along its local x, so page x = -(item x) centres that item.
//
// Each frame it is idle, following a touch (accepted or ignored), flinging, or snapping.
// Touch -> fling on release after a drag; touch -> idle after a tap or an ignored touch;
// fling -> snap when slow or past the over-scroll bound; snap -> idle when its time is up.
// A fling adds its speed once a frame unscaled (the game targets 60 frames a second); its
// slowing and the snap run on GameData::deltaTime.
//
// Touches are read through touchCamera, the camera the page is seen through, or the main
// camera when there is none. It should be orthographic: a touch's world point is taken on the
// camera's own plane, where a perspective camera sees every screen point at one spot.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class BoxCollider;
class Camera;
class Transform;
}  // namespace engine

class KTScrollPage : public engine::ComponentT<KTScrollPage> {
public:
    using EventNearestObject = std::function<void(engine::Transform*, int)>;
    using EventObjectSelected = std::function<void(engine::Transform*, int)>;

    std::vector<engine::Transform*> selectableObjects;
    // A touch must begin on this collider to drag the page.
    engine::BoxCollider* draggableRegion = nullptr;
    engine::Camera* touchCamera = nullptr;
    bool EnableScroll = true;
    float swipeResistance = 50.0f;  // world units per frame, lost per second of a fling
    float objSpacing = 2.8f;
    bool hasStarted = false;
    float distanceToScroll = 0.1f;  // world units a touch moves before the page follows
    float timeToScroll = 1.0f;      // seconds a still touch is held before the page follows
    bool touchActive = false;
    bool touchAccepted = false;
    bool touchHasScrolled = false;
    float previousLayerXPos = 0.0f;
    glm::vec3 previousTouchPosition{0.0f};
    glm::vec3 touchOrigin{0.0f};
    float targetXPosition = 0.0f;
    float animationOriginXPosition = 0.0f;
    double animationTime = 0.5;
    double animateTimePlayed = 0.0;  // above animationTime: no snap runs
    int previousClosestObj = 0;
    double touchTimeBegun = 0.0;
    bool autoScrollActive = false;
    float lastSwipeSpeed = 0.0f;  // world units per frame, signed
    float speedBeforeSnap = 0.02f;
    float maxOverScroll = 2.0f;
    float minManualScrollPoint = 0.0f;  // page x that centres the first item
    float maxManualScrollPoint = 0.0f;  // page x that centres the last item (the smaller)
    float minScrollPoint = 0.0f;
    float maxScrollPoint = 0.0f;
    float onEnableTime = 0.0f;
    engine::ui::UiEvent<engine::Transform*, int> nearestObjectChanged;
    engine::ui::UiEvent<engine::Transform*, int> objectSelected;

    // A template's way to name the parts, found when the component wakes: the items by their
    // paths below the page, the region and the camera by their paths below the page's parent,
    // since they stay put while the page moves.
    struct PartPaths {
        std::vector<std::string> items;
        std::string region;
        std::optional<std::string> camera;
    };
    std::optional<PartPaths> partPaths;

    void MoveToIndex(int index, bool animated);
    int FindClosestObjectIndex() const;
    bool CheckTouchIsWithinBounds(glm::vec2 screenPoint) const;

    virtual void NearestObjectChanged(engine::Transform* item, int index);
    virtual void ObjectSelected(engine::Transform* item, int index);

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;

private:
    void LayoutItems();
    void TouchUpdateAtPosition(glm::vec3 screenPosition);
    void TouchUp();
    void EndAutoScroll();
    engine::Camera* camera() const;
    float pageX() const;
    void setPageX(float x);
};

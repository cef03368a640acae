#pragma once
// Routes pointers to the UI: a pointer goes to the top-most raycast target under it (highest
// canvas sorting order first, then the last-drawn graphic), and from there to the press and
// drag handlers above that graphic. A pointer that went down on the UI is "taken": the
// game's own touch handling (swipes) asks isPointerTaken and leaves it alone until the
// same finger goes down again.
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class PointerHandler;

class EventSystem {
public:
    static EventSystem& get();
    // Forgets every pointer (tests, scene loads).
    static void reset();

    void process(const PointerEvent& event);
    void pointerDown(int pointerId, glm::vec2 position, int button = 0) { process({pointerId, position, PointerPhase::Down, button}); }
    void pointerMove(int pointerId, glm::vec2 position) { process({pointerId, position, PointerPhase::Move, 0}); }
    void pointerUp(int pointerId, glm::vec2 position) { process({pointerId, position, PointerPhase::Up, 0}); }
    void pointerCancel(int pointerId) { process({pointerId, {}, PointerPhase::Cancel, 0}); }

    // The mouse wheel turned over a point: goes to the nearest wheel handler above the hit.
    void scroll(glm::vec2 screenPoint, glm::vec2 delta);

    // The graphic's object under the point that takes hits, or nullptr.
    GameObject* raycast(glm::vec2 screenPoint) const;
    bool isPointerOverUi(glm::vec2 screenPoint) const { return raycast(screenPoint) != nullptr; }
    // The pointer's last press began on the UI (kept through its release, until its next press).
    bool isPointerTaken(int pointerId) const;

    // Pixels a pointer must travel from its press before it becomes a drag.
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

private:
    struct Pointer {
        int id = 0;
        bool down = false;
        bool taken = false;
        bool dragging = false;
        bool eligibleForClick = false;
        uint64_t pressObject = 0;  // object ids: the objects may die while the pointer is down
        uint64_t dragObject = 0;
        PointerEventData data;
    };
    struct Hit {
        GameObject* object = nullptr;
        bool interactable = true;
    };

    EventSystem() { pointers_.reserve(16); }
    Hit raycastHit(glm::vec2 screenPoint) const;
    Pointer& pointer(int id);
    enum class Want { Press, Drag, Scroll };
    static uint64_t findHandlerObject(GameObject* from, bool press) { return findHandler(from, press ? Want::Press : Want::Drag); }
    static uint64_t findHandler(GameObject* from, Want want);
    static PointerHandler* handlerOn(uint64_t objectId, bool press) { return handlerFor(objectId, press ? Want::Press : Want::Drag); }
    static PointerHandler* handlerFor(uint64_t objectId, Want want);
    void down(Pointer& p, glm::vec2 pos, int button);
    void move(Pointer& p, glm::vec2 pos);
    void up(Pointer& p, glm::vec2 pos, bool cancelled);

    std::vector<Pointer> pointers_;
    float dragThreshold_ = 10.0f;
    mutable std::vector<CanvasEntry> scratch_;
    mutable std::vector<Canvas*> canvases_;
};

}  // namespace engine::ui

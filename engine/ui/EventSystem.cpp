/*
 * Turns raw pointer phases into press, click and drag callbacks on handler components. On Down, a
 * ray cast picks the top-most graphic, and its nearest press and drag handlers are stored by
 * object id; later moves and the release go to those stored objects, wherever the pointer is by
 * then. A drag that starts can take the press away from another object, and a click needs the
 * press to last until the release.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

EventSystem& EventSystem::get() {
    static EventSystem instance;
    return instance;
}

void EventSystem::reset() {
    EventSystem& e = get();
    e.pointers_.clear();
    e.dragThreshold_ = 10.0f;
}

EventSystem::Hit EventSystem::raycastHit(glm::vec2 point) const {
    // Top-most first: the reverse of the drawing order.
    Canvas::drawOrder(canvases_);
    // The first graphic that passes ends the search, so what lies behind it gets no hit even when
    // that graphic has no handler.
    for (size_t k = canvases_.size(); k-- > 0;) {
        const Canvas* c = canvases_[k];
        if (!c->isActiveAndEnabled()) continue;
        c->gather(scratch_);
        for (size_t n = scratch_.size(); n-- > 0;) {
            const CanvasEntry& e = scratch_[n];
            if (!e.graphic->raycastTarget() || !e.blocksRaycasts) continue;
            if (e.clipped && !e.clip.contains(point)) continue;
            if (!e.graphic->raycast(point)) continue;
            return {&e.graphic->gameObject(), e.interactable};
        }
    }
    return {};
}

GameObject* EventSystem::raycast(glm::vec2 screenPoint) const { return raycastHit(screenPoint).object; }

bool EventSystem::isPointerTaken(int pointerId) const {
    for (const auto& p : pointers_)
        if (p.id == pointerId) return p.taken;
    return false;
}

// Entries stay in the list after a release, so isPointerTaken can still answer for a lifted
// finger.
EventSystem::Pointer& EventSystem::pointer(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    pointers_.push_back({});
    pointers_.back().id = id;
    return pointers_.back();
}

namespace {
// want is the int value of Want, whose name is private to the class: 0 press, 1 drag, 2 scroll.
// Reordering that enum needs a matching change here.
bool wants(const PointerHandler& h, int want) {
    return want == 0 ? h.handlesPress() : want == 1 ? h.handlesDrag() : h.handlesScroll();
}
}  // namespace

// Climbs from the hit object to the nearest ancestor with an enabled handler of the wanted kind.
// The canvas's own object is still tried before the climb stops; 0 means none was found.
uint64_t EventSystem::findHandler(GameObject* from, Want want) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        GameObject& go = t->gameObject();
        for (const auto& c : go.components()) {
            if (!c->isActiveAndEnabled()) continue;
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (h && wants(*h, int(want))) return go.id();
        }
        // Handlers of the 3D world or of another canvas above this one don't take UI hits.
        if (go.getComponent<Canvas>()) break;
    }
    return 0;
}

// Looks the object up again for each callback, because it may have been destroyed or its handler
// disabled since the id was stored.
PointerHandler* EventSystem::handlerFor(uint64_t objectId, Want want) {
    if (!objectId) return nullptr;
    GameObject* go = GameObject::fromId(objectId);
    if (!go || go->isDestroyed()) return nullptr;
    for (const auto& c : go->components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c.get());
        if (h && wants(*h, int(want))) return h;
    }
    return nullptr;
}

void EventSystem::scroll(glm::vec2 screenPoint, glm::vec2 delta) {
    Hit hit = raycastHit(screenPoint);
    if (!hit.interactable) return;
    if (PointerHandler* h = handlerFor(findHandler(hit.object, Want::Scroll), Want::Scroll)) h->onScroll(delta);
}

void EventSystem::process(const PointerEvent& e) {
    Pointer& p = pointer(e.pointerId);
    switch (e.phase) {
        case PointerPhase::Down:
            if (p.down) up(p, p.data.position, true);  // a lost release: end the old press first
            down(p, e.position, e.button);
            break;
        case PointerPhase::Move:
            if (p.down) move(p, e.position);
            break;
        case PointerPhase::Up:
            if (p.down) up(p, e.position, false);
            break;
        case PointerPhase::Cancel:
            // A cancel carries no position of its own, so the last known one is used.
            if (p.down) up(p, p.data.position, true);
            break;
    }
}

void EventSystem::down(Pointer& p, glm::vec2 pos, int button) {
    Hit hit = raycastHit(pos);
    p.down = true;
    p.taken = hit.object != nullptr;
    p.dragging = false;
    p.eligibleForClick = true;
    p.data = {};
    p.data.pointerId = p.id;
    p.data.button = button;
    p.data.position = p.data.pressPosition = pos;
    // A locked panel (canvas group not interactable) still takes the touch, but nothing reacts.
    p.pressObject = hit.interactable ? findHandlerObject(hit.object, true) : 0;
    p.dragObject = hit.interactable ? findHandlerObject(hit.object, false) : 0;
    if (PointerHandler* h = handlerOn(p.pressObject, true)) h->onPointerDown(p.data);
}

void EventSystem::move(Pointer& p, glm::vec2 pos) {
    p.data.delta = pos - p.data.position;
    p.data.position = pos;
    // Distance is measured from the press, not from the last move: with the threshold at 10, steps
    // of 4 pixels in one direction start the drag on the third, at 12.
    if (!p.dragging && p.dragObject && glm::length(pos - p.data.pressPosition) >= dragThreshold_) {
        p.dragging = true;
        p.data.dragging = true;
        if (PointerHandler* d = handlerOn(p.dragObject, false)) d->onBeginDrag(p.data);
        // The drag belongs to someone else (a list around a button): the button lets go.
        if (p.pressObject != p.dragObject) {
            if (PointerHandler* h = handlerOn(p.pressObject, true)) h->onPointerUp(p.data);
            p.pressObject = 0;
            p.eligibleForClick = false;
        }
    }
    // The move that begins a drag also delivers its first onDrag.
    if (p.dragging)
        if (PointerHandler* d = handlerOn(p.dragObject, false)) d->onDrag(p.data);
}

void EventSystem::up(Pointer& p, glm::vec2 pos, bool cancelled) {
    // A release at a new position counts as a last move: pressed at (100, 100) and lifted at (112,
    // 100) with no move between, it can still begin a drag before ending it.
    if (!cancelled && pos != p.data.position) move(p, pos);
    p.down = false;
    if (PointerHandler* h = handlerOn(p.pressObject, true)) {
        h->onPointerUp(p.data);
        // A click needs the release over the same control it pressed.
        if (!cancelled && p.eligibleForClick && findHandlerObject(raycastHit(pos).object, true) == p.pressObject)
            h->onPointerClick(p.data);
    }
    // Runs for cancelled drags too, so the handler can leave its drag state.
    if (p.dragging)
        if (PointerHandler* d = handlerOn(p.dragObject, false)) d->onEndDrag(p.data);
    p.dragging = false;
    p.data.dragging = false;
    p.pressObject = p.dragObject = 0;
}

}  // namespace engine::ui

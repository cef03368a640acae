#pragma once
// What a component implements to receive pointers from the event system. Presses (down, up,
// click) go to the nearest handler at or above the hit graphic that handles presses; drags
// to the nearest that handles drags, so a button inside a scroll list clicks on a tap and
// lets the list scroll on a drag.
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool handlesPress() const { return false; }
    virtual bool handlesDrag() const { return false; }
    // The mouse wheel over it (desktop): delta in wheel steps, y up.
    virtual bool handlesScroll() const { return false; }
    virtual void onScroll(glm::vec2 /*delta*/) {}
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
    // Down and up on the same handler without a drag taking over in between.
    virtual void onPointerClick(const PointerEventData&) {}
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace engine::ui

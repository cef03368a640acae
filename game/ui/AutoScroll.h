#pragma once
// Drives a scroll view back and forth through equal sections on a timer, like a slide show:
// the stops run 1, 2, ..., N, N-1, ..., 0, 1, ... and each move is linear over TimeToScroll
// seconds of game time. A scroll by hand ends the move in progress where the player left the
// view and restarts the wait. The position is the view's normalised position along the axis
// it scrolls (horizontal unless it only scrolls vertically), 0 to 1.
#include <cstdint>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class ScrollRect;
}

class AutoScroll : public engine::ComponentT<AutoScroll> {
public:
    engine::ui::ScrollRect* scrollView = nullptr;
    int NumberOfScrollSections = 1;  // N: the stops are 0, 1/N, ..., 1
    float TimeToScroll = 1.0f;       // seconds of one move
    float TimeBetweenScrolls = 3.0f; // seconds between the starts of two moves
    int CurrentScrollSection = 0;
    int scrollPlus = 1;
    float timeSinceScroll = 0.0f;  // engine time of the last move start or hand scroll
    int scrollSection = 0;
    float prevScrollSection = 0.0f;
    float scrollTo = 0.0f;
    float scrollTime = 0.0f;

    AutoScroll() = default;
    AutoScroll(const AutoScroll& other);

    void ScrollView_OnScroll(engine::ui::ScrollRect& area);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    float value() const;
    void setValue(float v);

    engine::ui::UiEvent<glm::vec2>::ListenerId listener_ = 0;
    uint64_t subscribedObject_ = 0;  // the view's object, to let go of the view only while it lives
};

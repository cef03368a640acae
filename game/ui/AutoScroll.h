#pragma once
// Drives a scroll view back and forth through equal sections on a timer, like a slide show:
// the stops run 1, 2, ..., N, N-1, ..., 0, 1, ... and each move is linear over TimeToScroll
// seconds of game time. A scroll by hand ends the move in progress where the player left the
// view and restarts the wait. The position runs from 0 at the start of the content to 1 at
// its end, along the axis the view scrolls (horizontal unless it only scrolls vertically):
// a vertical list starts at its top, although the view's own normalised 0 is its bottom.
// Each time the view comes on screen it shows the start again and waits before the first move.
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class ScrollRect;
}

class AutoScroll : public engine::ComponentT<AutoScroll> {
public:
    engine::ui::ScrollRect* scrollView = nullptr;
    // A template's way to name the view: its path below this object ("" is this object),
    // found when the component wakes.
    std::optional<std::string> scrollViewPath;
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
    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void Restart();
    float value() const;
    void setValue(float v);

    engine::ui::UiEvent<glm::vec2>::ListenerId listener_ = 0;
    uint64_t subscribedObject_ = 0;  // the view's object, to let go of the view only while it lives
};

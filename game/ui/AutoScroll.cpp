#include "game/ui/AutoScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SubtreePath.h"
#include "game/profile/GameData.h"

AutoScroll::AutoScroll(const AutoScroll& o)
    : engine::ComponentT<AutoScroll>(o),
      scrollView(o.scrollView),
      scrollViewPath(o.scrollViewPath),
      NumberOfScrollSections(o.NumberOfScrollSections),
      TimeToScroll(o.TimeToScroll),
      TimeBetweenScrolls(o.TimeBetweenScrolls) {}

// The view's vertical 0 is the bottom of its content; this component's 0 is where a reader
// starts, the top.
float AutoScroll::value() const {
    if (!scrollView) return 0.0f;
    return scrollView->horizontal() || !scrollView->vertical() ? scrollView->horizontalNormalizedPosition()
                                                                : 1.0f - scrollView->verticalNormalizedPosition();
}

void AutoScroll::setValue(float v) {
    if (!scrollView) return;
    // Quietly: the view's change event means a hand scroll to this component.
    if (scrollView->horizontal() || !scrollView->vertical()) {
        scrollView->setHorizontalNormalizedPosition(v, false);
    } else {
        scrollView->setVerticalNormalizedPosition(1.0f - v, false);
    }
}

void AutoScroll::awake() {
    if (scrollViewPath)
        scrollView = engine::ui::SubtreePath::named<engine::ui::ScrollRect>(gameObject(), *scrollViewPath, "scrollView");
}

// A screen shown again starts its slide show over: left running, the wait would have passed
// while it was hidden and the list would slide away the moment it came back.
void AutoScroll::onEnable() { Restart(); }

void AutoScroll::Restart() {
    CurrentScrollSection = 0;
    scrollPlus = 1;
    scrollSection = 0;
    prevScrollSection = scrollTo = 0.0f;
    scrollTime = 1.0f;
    setValue(0.0f);
    timeSinceScroll = float(engine::Time::time());
}

void AutoScroll::start() {
    Restart();  // again: a view given after the component was added was not there to rewind
    if (scrollView) {
        subscribedObject_ = scrollView->gameObject().id();
        listener_ = scrollView->onValueChanged.addListener([this](glm::vec2) { ScrollView_OnScroll(*scrollView); });
    }
}

void AutoScroll::onDestroy() {
    engine::GameObject* view = subscribedObject_ ? engine::GameObject::fromId(subscribedObject_) : nullptr;
    if (view && scrollView && !scrollView->isDestroyed()) scrollView->onValueChanged.removeListener(listener_);
    subscribedObject_ = 0;
}

void AutoScroll::ScrollView_OnScroll(engine::ui::ScrollRect&) {
    timeSinceScroll = float(engine::Time::time());
    prevScrollSection = scrollTo = value();
    scrollTime = 1.0f;
}

void AutoScroll::update() {
    // A template without sections or with no move time would divide by zero: one section, and
    // a move that lands at once.
    const int n = std::max(NumberOfScrollSections, 1);
    const float now = float(engine::Time::time());
    if (now - timeSinceScroll >= TimeBetweenScrolls) {
        timeSinceScroll = now;
        prevScrollSection = scrollTo;
        CurrentScrollSection += scrollPlus;
        if (CurrentScrollSection >= n) scrollPlus = -1;
        if (CurrentScrollSection <= 0) scrollPlus = 1;
        scrollTime = 0.0f;
        scrollSection = CurrentScrollSection;
    } else if (scrollTime >= 1.0f) {
        return;
    }
    scrollTime = TimeToScroll > 0.0f ? scrollTime + GameData::deltaTime / TimeToScroll : 1.0f;
    // The stop as a fraction: whole-number division put every stop but the last at 0.
    const float stop = float(scrollSection) / float(n);
    scrollTo = prevScrollSection + (stop - prevScrollSection) * std::clamp(scrollTime, 0.0f, 1.0f);
    setValue(scrollTo);
}

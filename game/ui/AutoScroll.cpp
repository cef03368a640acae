#include "game/ui/AutoScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "game/profile/GameData.h"

AutoScroll::AutoScroll(const AutoScroll& o)
    : engine::ComponentT<AutoScroll>(o),
      scrollView(o.scrollView),
      NumberOfScrollSections(o.NumberOfScrollSections),
      TimeToScroll(o.TimeToScroll),
      TimeBetweenScrolls(o.TimeBetweenScrolls) {}

float AutoScroll::value() const {
    if (!scrollView) return 0.0f;
    return scrollView->horizontal() || !scrollView->vertical() ? scrollView->horizontalNormalizedPosition()
                                                                : scrollView->verticalNormalizedPosition();
}

void AutoScroll::setValue(float v) {
    if (!scrollView) return;
    // Quietly: the view's change event means a hand scroll to this component.
    if (scrollView->horizontal() || !scrollView->vertical()) {
        scrollView->setHorizontalNormalizedPosition(v, false);
    } else {
        scrollView->setVerticalNormalizedPosition(v, false);
    }
}

void AutoScroll::start() {
    setValue(0.0f);
    if (scrollView) {
        subscribedObject_ = scrollView->gameObject().id();
        listener_ = scrollView->onValueChanged.addListener([this](glm::vec2) { ScrollView_OnScroll(*scrollView); });
    }
    timeSinceScroll = float(engine::Time::time());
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

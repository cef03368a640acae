/*
 * Records each part's anchored position as it is added and measures every later move from that
 * fixed home, so repeated slides do not drift. Add parts while they stand at their template
 * places, before any call moves them.
 */
#include "game/ui/ScreenSlide.h"

#include "game/foundation/KTUtility.h"
#include "game/screens/ScreenParts.h"

void ScreenSlide::Add(const IMenu& menu, const std::string& path, glm::vec2 offset) {
    Add(ScreenParts::Object(menu, path), offset);
}

void ScreenSlide::Add(engine::GameObject* part, glm::vec2 offset) {
    if (part) parts_.push_back({part, ScreenParts::AnchoredPosition(part), offset});
}

void ScreenSlide::PutAway() const {
    for (const Part& p : parts_) ScreenParts::Place(p.object, p.home + p.offset);
}

void ScreenSlide::SlideHome(float seconds) const {
    for (const Part& p : parts_) KTUtility::TweenAnchoredPositionEaseInOut(p.object, seconds, p.home);
}

void ScreenSlide::SlideAway(float seconds) const {
    for (const Part& p : parts_) KTUtility::TweenAnchoredPositionEaseInOut(p.object, seconds, p.home + p.offset);
}

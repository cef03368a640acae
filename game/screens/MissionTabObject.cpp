/*
 * Fills a mission tab from a Mission and plays its change to the next one as a chain of routines
 * hosted by csVelmor. AnimateComplete starts ScaleUpDown, which calls the panel back after the
 * bounce and then starts ScrollOffThenOnScreen, where the new mission is filled in off screen.
 * routine_ follows whichever routine is running so that Stop can end it, and isAnimating tells
 * whether the chain is still going. Both routines ask EndedByRun each frame and quit once the game
 * is Playing.
 */
#include "game/screens/MissionTabObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/track/csVelmor.h"

using engine::GameObject;
using engine::ui::RectTransform;

namespace {
// A missing part is logged and comes back as null, which the filling code below tolerates by
// skipping that part.
GameObject* Part(GameObject& root, const char* path) {
    engine::Transform* t = root.transform().find(path);
    if (!t) engine::Log::error(std::string("MissionTabObject: no '") + path + "' below " + root.name());
    return t ? &t->gameObject() : nullptr;
}
template <typename T>
T* PartOf(GameObject& root, const char* path) {
    GameObject* o = Part(root, path);
    return o ? o->getComponent<T>() : nullptr;
}
void SetActive(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void MissionTabObject::Find(GameObject& root) {
    parentObject = Part(root, "Body");
    skipMission = Part(root, "Body/Skip");
    skipVideoMission = Part(root, "Body/SkipVideo");
    completeMission = Part(root, "Body/Complete");
    description = PartOf<engine::ui::Text>(root, "Body/Description");
    skipText = PartOf<engine::ui::Text>(root, "Body/Skip/Cost");
    progressText = PartOf<engine::ui::Text>(root, "Body/ProgressText");
    progressSlider = PartOf<engine::ui::Slider>(root, "Body/ProgressSlider");
    skipMissionButton = skipMission ? skipMission->getComponent<engine::ui::Button>() : nullptr;
    skipMissionVideoButton = skipVideoMission ? skipVideoMission->getComponent<engine::ui::Button>() : nullptr;
}

void MissionTabObject::UpdateWithMission(Mission& mission, bool resetPos) {
    RectTransform* body = parentObject ? RectTransform::of(*parentObject) : nullptr;
    // Captured once, on the first fill, while the body still has its template place; a later
    // capture could catch it in mid-slide.
    if (body && startPos == glm::vec3(0.0f, 1000.0f, 0.0f))
        startPos = glm::vec3(body->anchoredPosition(), 0.0f);

    const bool none = mission.type == Mission::Type::None;
    const float progress = mission.Progress();
    // A goal of 0 is reached by any progress: it shows done, never a bar divided by nothing.
    const bool complete = !none && progress >= mission.goal;
    // With no mission all three marks are hidden; otherwise exactly one shows: complete, the coin
    // skip or the advert skip.
    SetActive(completeMission, complete);
    SetActive(skipMission, !none && !complete && mission.skipIsCoins);
    SetActive(skipVideoMission, !none && !complete && !mission.skipIsCoins);
    if (skipText && mission.skipIsCoins)
        skipText->setText("<sprite name=\"coin\">" + GameCulture::FormatN0(int64_t{mission.skipCost}));
    if (description) description->setText(mission.Description());
    if (none) {
        if (progressText) progressText->setText("");
        if (progressSlider) progressSlider->setValue(0.0f);
    } else {
        if (progressText)
            progressText->setText(GameCulture::FormatFloat(progress) + " / " + GameCulture::FormatFloat(mission.goal));
        // Progress 3 of goal 5 sets the bar to 0.6, and progress past the goal stays at 1.
        if (progressSlider) progressSlider->setValue(mission.goal > 0 ? std::clamp(progress / mission.goal, 0.0f, 1.0f) : 1.0f);
    }
    // Kept by address, so the mission must outlive its time on this tab.
    currentMission = &mission;
    if (resetPos) ResetToStartPos();
}

void MissionTabObject::ResetToStartPos() {
    if (RectTransform* body = parentObject ? RectTransform::of(*parentObject) : nullptr)
        body->setAnchoredPosition({startPos.x, startPos.y});
    isAnimating = false;
}

engine::Component* MissionTabObject::Host() { return csVelmor::Instance; }

void MissionTabObject::AnimateComplete(Mission& next, std::function<void()> onFinishedBounce) {
    // Stored even when the checks below return early; in that case nothing moves and
    // onFinishedBounce is not called.
    nextMission = &next;
    if (!currentMission || !parentObject) return;
    host_ = Host();
    if (!host_) return;
    isAnimating = true;
    routine_ = host_->startRoutine(ScaleUpDown(glm::vec3(kBounceScale), kBounceSeconds, std::move(onFinishedBounce)));
}

// Restores the scale but not the position; ResetToStartPos does that.
void MissionTabObject::Stop() {
    if (host_ && !host_->isDestroyed()) host_->stopRoutine(routine_);
    routine_ = {};
    if (parentObject) parentObject->transform().setLocalScale(glm::vec3(1.0f));
    isAnimating = false;
}

// The run coming back (a resume) ends a tab's animation where it is.
bool MissionTabObject::EndedByRun() {
    if (GameData::GameState != GameState::Playing) return false;
    // The routine asking is ending: the panel's finish must not stop it from inside itself.
    routine_ = {};
    // Cleared before the callback, so the panel already finds this tab at rest when it is told.
    isAnimating = false;
    if (onStoppedEarly) onStoppedEarly();
    return true;
}

engine::Routine MissionTabObject::ScaleUpDown(glm::vec3 scaleTo, float scaleTime, std::function<void()> onFinishedBounce) {
    // Each leg takes half the time: with 0.7 seconds, 0.35 up to 1.2 and 0.35 back. Halfway up,
    // the scale is 1.1.
    const float half = scaleTime * 0.5f;
    engine::Transform& tr = parentObject->transform();
    const glm::vec3 start = tr.localScale();
    for (int leg = 0; leg < 2; ++leg) {
        const glm::vec3 from = leg == 0 ? start : scaleTo;
        const glm::vec3 to = leg == 0 ? scaleTo : start;
        for (float t = 0.0f; t < 1.0f;) {
            t += GameData::deltaTime / half;
            // After a true answer the routine leaves at once, as the callback may already have put
            // the tab right and another step would spoil it.
            if (EndedByRun()) co_return;
            tr.setLocalScale(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
            co_await engine::NextFrame{};
        }
    }
    if (onFinishedBounce) {
        // As above: the next tab's start may end the renewal, and with it this tab.
        routine_ = {};
        onFinishedBounce();
        // The callback may have stopped this tab, which clears isAnimating; the slide must not
        // start then.
        if (!isAnimating) co_return;
    }
    // Replaces the handle of the ending routine, so Stop now reaches the slide.
    routine_ = host_->startRoutine(ScrollOffThenOnScreen(kOffRight, kOffLeft, kScrollSeconds));
}

engine::Routine MissionTabObject::ScrollOffThenOnScreen(float posOffScreenRight, float posOffScreenLeft, float scaleTime) {
    const float half = scaleTime * 0.5f;
    RectTransform* body = RectTransform::of(*parentObject);
    // The slide returns to where the body stood when it began, not to startPos.
    const glm::vec2 start = body->anchoredPosition();
    glm::vec2 end{posOffScreenRight, 0.0f};
    GameAudioController::PlayMissionBack();
    for (float t = 0.0f; t < 1.0f;) {
        t += GameData::deltaTime / half;
        if (EndedByRun()) co_return;
        body->setAnchoredPosition(start + (end - start) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    end = {posOffScreenLeft, 0.0f};
    body->setAnchoredPosition(end);
    // Swapped while the body is off screen. Passing false matters: a reset here would jump it back
    // to its place and clear isAnimating halfway through.
    if (nextMission) UpdateWithMission(*nextMission, false);
    co_await engine::NextFrame{};
    bool played = false;
    for (float t = 0.0f; t < 1.0f;) {
        t += GameData::deltaTime / half;
        // The flag keeps the sound to one play, about 0.2 seconds into the half-second return.
        if (t > 0.4f && !played) {
            GameAudioController::PlayMissionForward();
            played = true;
        }
        if (EndedByRun()) co_return;
        body->setAnchoredPosition(end + (start - end) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    // The last step had t clamped to 1, so the body stands exactly at start again.
    isAnimating = false;
}

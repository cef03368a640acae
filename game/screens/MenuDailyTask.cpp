/*
 * Runs the daily word screen: Show() refreshes it from DailyTaskManager and slides the parts in,
 * while OnUpdate() keeps the countdown current. The slides are routines that share the animating
 * flag, and back and missions presses are ignored while it is set. Leaving goes through
 * AnimatedHide(), which takes the menu change as a callback and runs it once the parts have had
 * time to slide out.
 */
#include "game/screens/MenuDailyTask.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameClock.h"
#include "game/profile/PlayerData.h"
#include "game/screens/ScreenParts.h"
#include "game/track/csVelmor.h"
#include "game/ui/NMenuManager.h"

namespace {

constexpr glm::vec4 kOtherDay{0.106f, 0.424f, 0.659f, 1.0f};
constexpr glm::vec4 kToday{0.024f, 0.839f, 0.627f, 1.0f};
// Off-screen resting places the parts slide in from: panels above, buttons below.
constexpr glm::vec2 kUpOffset{0.0f, 800.0f};
constexpr glm::vec2 kDownOffset{0.0f, -200.0f};
// The last two hex digits are the alpha, here zero. No closing tag follows, so the colour holds to
// the end of the text.
constexpr const char* kHiddenTag = "<color=#00000000>";

// A null part, or one without a RectTransform, is passed over.
void place(engine::GameObject* part, glm::vec2 at) {
    if (auto* rect = part ? part->getComponent<engine::ui::RectTransform>() : nullptr) rect->setAnchoredPosition(at);
}

}  // namespace

// CurrentDay serves both as the count of finished days and as the index of today's panel. At 2,
// panels 0 and 1 are ticked, panel 2 gets today's colour and the rest the other one. At 5 every
// panel is ticked and none is today's. Without a manager it counts as 0.
void MenuDailyTask::TaskPanel::UpdateInfo(int pos) const {
    const int done = DailyTaskManager::Manager ? DailyTaskManager::Manager->CurrentDay : 0;
    if (completeTick) completeTick->setActive(pos < done);
    if (backgroundImage) backgroundImage->setColor(pos == done ? kToday : kOtherDay);
}

void MenuDailyTask::awake() {
    IMenu::awake();
    instance = this;
}

void MenuDailyTask::onDestroy() {
    if (instance == this) instance = nullptr;
}

void MenuDailyTask::start() {
    Bind("Back", [this] { OnBackButtonPressed(); });
    Bind("Missions", [this] { MissionsButtonOnClick(); });
    backButton = ScreenParts::Object(*this, "Back");
    missionsButton = ScreenParts::Object(*this, "Missions");
    dailyTaskButton = ScreenParts::Object(*this, "DailyTask");
    wordPanelRect = ScreenParts::Object(*this, "WordPanel");
    rewardRect = ScreenParts::Object(*this, "Reward");
    wordHolder = ScreenParts::Object(*this, "WordPanel/Word");
    dayCompleteHolder = ScreenParts::Object(*this, "WordPanel/DayComplete");
    timeRemainingLabel = Find<engine::ui::Text>("WordPanel/Word/TimeLeft");
    timeRemainingLargeLabel = Find<engine::ui::Text>("WordPanel/DayComplete/TimeLeftLarge");
    dailyWordFront = Find<engine::ui::Text>("WordPanel/Word/Front");
    dailyWordBack = Find<engine::ui::Text>("WordPanel/Word/Back");
    taskPanels.clear();
    for (int i = 0; i < DayPanels; ++i) {
        const std::string day = "Reward/Days/Day" + std::to_string(i);
        // The day node itself carries the background image; the tick is its child.
        taskPanels.push_back({ScreenParts::Object(*this, day + "/Tick"), Find<engine::ui::Image>(day)});
    }
    for (size_t i = 0; i < taskPanels.size(); ++i) taskPanels[i].UpdateInfo(static_cast<int>(i));
}

// "APPLE" with 2 collected gives "AP", the tag, then "PLE". A negative count is clamped to 0 and
// hides the whole word; the clamp also keeps substr from throwing on a position past the end.
std::string MenuDailyTask::FrontText(const std::string& word, int collected) {
    const size_t at = static_cast<size_t>(std::clamp(collected, 0, static_cast<int>(word.size())));
    return word.substr(0, at) + kHiddenTag + word.substr(at);
}

// 3725 seconds read 01:02:05: 3725 / 3600 is 1, 62 whole minutes leave 2 past the hour, and 5
// seconds remain. A negative span reads 00:00:00.
std::string MenuDailyTask::CountdownText(TimeSpan remaining) {
    // Whole hours rather than the hours of the day part, so midnight itself reads 24:00:00.
    const int64_t seconds = std::max<int64_t>(0, remaining.Ticks() / TimeSpan::TicksPerSecond);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void MenuDailyTask::Show() {
    IMenu::Show();
    DailyTaskManager* task = DailyTaskManager::Manager;
    // Comes before the panels, the SpawningLetters flag and the word are read, so a reset made
    // here already shows in them.
    if (task) task->CheckForWordReset();
    for (size_t i = 0; i < taskPanels.size(); ++i) taskPanels[i].UpdateInfo(static_cast<int>(i));
    const bool spawning = DailyTaskManager::SpawningLetters;
    if (dayCompleteHolder) dayCompleteHolder->setActive(!spawning);
    if (wordHolder) wordHolder->setActive(spawning);
    startRoutine(AnimatedShow());
    PlayerData::SetShowingNewDailyMissionTag(false);
    std::string word = task ? task->m_CurrentWord : std::string();
    // The parameter is unsigned char because toupper is undefined for negative char values.
    // Letters are replaced one for one, so the collected index still fits the word.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
    if (dailyWordBack) dailyWordBack->setText(word);
    if (dailyWordFront) dailyWordFront->setText(FrontText(word, task ? task->m_WordLetterIndex : 0));
}

void MenuDailyTask::OnUpdate() {
    const TimeSpan remaining = GameClock::UntilNextMidnight();
    const int second = static_cast<int>(remaining.Ticks() / TimeSpan::TicksPerSecond % 60);
    // The labels are rewritten only when the seconds figure changes, not on each update. Both get
    // the text, so whichever view is active is current.
    if (second == previousSecond) return;
    previousSecond = second;
    const std::string text = CountdownText(remaining);
    if (timeRemainingLabel) timeRemainingLabel->setText(text);
    if (timeRemainingLargeLabel) timeRemainingLargeLabel->setText(text);
}

void MenuDailyTask::PlaceOutside() const {
    for (engine::GameObject* b : {backButton, dailyTaskButton, missionsButton}) place(b, kDownOffset);
    for (engine::GameObject* p : {wordPanelRect, rewardRect}) place(p, kUpOffset);
}

engine::Routine MenuDailyTask::AnimatedShow() {
    animating = true;
    // Every part is put at its outside place first, so the slide starts from there wherever an
    // earlier one left it. Anchored position zero is where each part rests on screen.
    PlaceOutside();
    for (engine::GameObject* part : {backButton, dailyTaskButton, missionsButton, wordPanelRect, rewardRect})
        if (part) KTUtility::TweenAnchoredPositionEaseInOut(part, TweenPositionTime, glm::vec2(0));
    // The tweens are not awaited themselves; waiting for their shared duration is what keeps the
    // buttons locked until they should have ended.
    co_await engine::WaitSeconds{TweenPositionTime};
    animating = false;
}

// finishAction is taken by value so that the routine owns its copy across the wait; a reference to
// the caller's temporary would be dangling by the time it is called.
engine::Routine MenuDailyTask::AnimatedHide(std::function<void()> finishAction) {
    animating = true;
    for (engine::GameObject* b : {backButton, dailyTaskButton, missionsButton})
        if (b) KTUtility::TweenAnchoredPositionEaseInOut(b, TweenPositionTime, kDownOffset);
    for (engine::GameObject* p : {wordPanelRect, rewardRect})
        if (p) KTUtility::TweenAnchoredPositionEaseInOut(p, TweenPositionTime, kUpOffset);
    co_await engine::WaitSeconds{TweenPositionTime};
    // Unlocked before the callback, which pops this menu, so the flag is not left set for the next
    // time the screen is used.
    animating = false;
    finishAction();
}

void MenuDailyTask::OnBackButtonPressed() {
    if (animating) return;
    GameAudioController::PlayMenuBack();
    // The base class handler is not called: the pop has to wait until the slide-out is over.
    startRoutine(AnimatedHide([] { NMenuManager::Manager->PopMenu(); }));
}

void MenuDailyTask::MissionsButtonOnClick() {
    if (animating) return;
    startRoutine(AnimatedHide([] {
        // This screen is popped before the missions menu opens, so that one takes its place
        // instead of being stacked on top of it.
        NMenuManager::Manager->PopMenu();
        NMenuManager::Manager->DisplayMissionsMenu();
    }));
}

// Shares the missions screen's camera placement. Without a csVelmor instance the camera is left as
// it is.
void MenuDailyTask::StartCameraTransition() {
    if (csVelmor::Instance) csVelmor::Instance->ApplyCameraTransform(csVelmor::Instance->MenuCamTransforms.Missions);
}

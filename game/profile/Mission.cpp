/*
 * Counts progress towards a mission's goal, stores it per slot and words the mission for display.
 * Reported events enter through AddProgressToMissions, which finds the matching mission in the
 * current set and passes the new total to SetProgress. That method notices the goal being reached,
 * stores the value and refreshes the cached copy that Progress returns.
 */
#include "game/profile/Mission.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/MissionSet.h"
#include "game/profile/ProgressionHooks.h"

namespace {

// {0} is the goal, {1} the one-run suffix.
const char* Format(Mission::Type type) {
    using T = Mission::Type;
    // There is no default label, so None and any number outside the enum both reach the nullptr
    // below, which Description must check for.
    switch (type) {
        case T::CollectCoins: return "Pick up {0} coins{1}";
        case T::ScorePoints: return "Score {0} points{1}";
        case T::PickUpPowerups: return "Pick up {0} powerups{1}";
        case T::DodgeObstacles: return "Dodge {0} obstacles{1}";
        case T::JumpTimes: return "Jump {0} times{1}";
        case T::PickUpMagnets: return "Pick up {0} magnets{1}";
        case T::PickUpScoreMultipliers: return "Pick up {0} score multipliers{1}";
        case T::SlideTimes: return "Slide {0} times{1}";
        case T::PickUpDoubleJumps: return "Pick up {0} double jumps{1}";
        case T::SpendCoins: return "Spend {0} coins{1}";
        case T::GetMysteryCards: return "Get {0} mystery cards{1}";
        case T::UseHoverboards: return "Use {0} hoverboards{1}";
        case T::UseSuperBoost: return "Use {0} super boosts{1}";
        case T::CollectCoinsWithMagnets: return "Collect {0} coins with magnets{1}";
        case T::UseBonusBlast: return "Use {0} bonus blasts{1}";
        case T::GoOverMegaRamp: return "Go over {0} mega ramps{1}";
        case T::CollectCoinsWhenFlying: return "Collect {0} coins when flying{1}";
        case T::ReviveTimes: return "Revive {0} times{1}";
        case T::ChangeLanes: return "Change lanes {0} time(s){1}";
        case T::ScorePointsWithScoreMultiplier: return "Score {0} points with score multiplier{1}";
        case T::None: break;
    }
    return nullptr;
}

std::string PlainNumber(float value) {
    // A goal of 500.0 prints as "500", while 2.5 goes to FormatFloat. The size limit keeps the
    // cast to int64_t in range.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f) {
        return std::to_string(int64_t(value));
    }
    return GameCulture::FormatFloat(value);
}

// Replaces the first occurrence only, and leaves the text alone when the token is absent.
void Replace(std::string& text, std::string_view token, const std::string& with) {
    const size_t at = text.find(token);
    if (at != std::string::npos) text.replace(at, token.size(), with);
}

}  // namespace

Mission::Mission(int index, Type type, int goal, bool oneRunMission, int skipCost, bool skipIsCoins)
    : type(type),
      index(index),
      skipCost(skipCost),
      goal(float(goal)),
      skipIsCoins(skipIsCoins),
      oneRunMission(oneRunMission) {}

namespace {
// Progress is written every frame a run scores: the key is spelled out on the stack.
class ProgressKeyText {
public:
    // The buffer always suffices: 15 letters, at most 11 characters for an int and the terminator
    // make 27 of 32 bytes.
    explicit ProgressKeyText(int index) {
        const int n = std::snprintf(text_, sizeof text_, "MissionProgress%d", index);
        size_ = n > 0 ? static_cast<size_t>(n) : 0;
    }
    // Points into this object's own buffer, so the view must not outlive it; a temporary lasts
    // until the end of the full call expression it appears in.
    std::string_view view() const { return {text_, size_}; }

private:
    char text_[32];
    size_t size_ = 0;
};
}  // namespace

std::string Mission::ProgressKey(int index) { return std::string(ProgressKeyText(index).view()); }

float Mission::Progress() {
    if (_progress < 0.0f) _progress = engine::PlayerPrefs::getFloat(ProgressKeyText(index).view(), 0.0f);
    return _progress;
}

void Mission::SetProgress(float value) {
    const float current = Progress();
    // With a goal of 500, going from 480 to 510 notifies and 510 to 530 does not. Dropping below
    // the goal and crossing it again notifies again.
    if (current < goal && value >= goal) ProgressionHooks::Notify("Mission Complete", Description());
    engine::PlayerPrefs::setFloat(ProgressKeyText(index).view(), value);
    _progress = value;
}

std::string Mission::Description() const {
    // Tested before Format, which returns nullptr for None as well and would lead to the other
    // message. A one-run JumpTimes mission with goal 20 reads "Jump 20 times in one run".
    if (type == Type::None) return "No Mission Data";
    const char* format = Format(type);
    if (format == nullptr) return "Invalid description";
    std::string text = format;
    Replace(text, "{0}", PlainNumber(goal));
    Replace(text, "{1}", oneRunMission ? " in one run" : "");
    return text;
}

void Mission::AddProgressToMissions(Type type, float progressToAdd) {
    // Without this, a slot holding a None mission would match and collect progress.
    if (type == Type::None) return;
    MissionSet& set = MissionSet::GetMissionSet();
    // Slots are tried in the order A, B, C and the first match takes the whole amount, so a second
    // mission of the same type gets nothing.
    for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) {
        if (m->type == type) {
            m->SetProgress(m->Progress() + progressToAdd);
            return;
        }
    }
}

#pragma once
// The mission panel: the rank with its badges and reward, the score multiplier the rank
// gives, and one tab per mission of the current set with its skip for coins or an advert.
// Shown with renewal allowed (the missions screens) a completed set is renewed on the spot:
// the rank's reward is paid, the tabs bounce and slide to the new set one after another and
// the rank texts change last. The panel is not a screen: its host places it with Create and
// calls Show each time the host shows, Hide when the host hides, and keeps itself open while
// `animating` is set.
//
// Hide (and a tab animation ended by the run coming back) ends the renewal at once with the
// tabs and the rank at their final values, so a host never waits on a chain that stopped.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/screens/MissionTabObject.h"
#include "game/screens/RewardedPress.h"

class Mission;
namespace engine {
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class MissionUI : public engine::ComponentT<MissionUI> {
public:
    static constexpr const char* kTemplate = "UI/Parts/MissionPanel";
    static constexpr float kRankStepSeconds = 0.5f;
    static constexpr float kBadgePulseScale = 1.3f;
    static constexpr const char* kSkipPlacement = "SkipMission";
    static constexpr const char* kCoinSprite = "UI/Sprites/coin";

    MissionUI();
    MissionUI(const MissionUI& other);

    // The panel's template copied under `holder`, its parts found and its skips bound; nullptr
    // (logged) when the template is missing.
    static MissionUI* Create(engine::GameObject& holder);

    void Show(bool canRenewMissionSet);
    void Hide();

    void SetMultiplierText(int currentRank);
    void UpdateAllMissionTabs();
    void FinishMissionAOnClick() { FinishMissionOnClick(0); }
    void FinishMissionBOnClick() { FinishMissionOnClick(1); }
    void FinishMissionCOnClick() { FinishMissionOnClick(2); }
    void SkipMission(Mission& missionToSkip, int abc);
    void SkipMissionAfterPopup(Mission& missionToSkip, int abc);

    engine::GameObject* root = nullptr;  // the panel's copy of the template
    std::array<MissionTabObject, 3> missionTabs;
    bool animating = false;
    bool canRenewMissionSet = false;

private:
    void FindParts();
    void FinishMissionOnClick(int slot);
    static Mission& MissionAt(int slot);
    void BounceTab(int slot);
    void FinishRenewal();
    engine::Routine IRankAnim();
    void PulseBadges(bool settleAtOnce);
    engine::GameObject* Part(const char* path) const;
    template <typename T>
    T* PartOf(const char* path) const;
    void SetText(const char* path, const std::string& text) const;

    engine::ui::Slider* progressFill_ = nullptr;
    engine::ui::Image* leftBadge_ = nullptr;
    engine::ui::Image* rightBadge_ = nullptr;
    engine::RoutineHandle rankRoutine_{};
    RewardedPress advert_;
};

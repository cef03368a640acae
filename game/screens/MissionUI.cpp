/*
 * Fills a copied panel template from the mission rank and the current set, and runs two flows on
 * it: skipping a mission and renewing a completed set. A click leads through a dialog, and for an
 * advert through RewardedPress, to SkipMissionAfterPopup, which stores the progress and refreshes
 * the tabs. That refresh is also where a completed set is paid and replaced, before the tabs move,
 * so the bounce chain displays what is already stored. The shared flag `animating` blocks clicks
 * and a second renewal; FinishRenewal clears it to end the chain early.
 */
#include "game/screens/MissionUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/GenericExtensions.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/Mission.h"
#include "game/profile/MissionBadges.h"
#include "game/profile/MissionRank.h"
#include "game/profile/MissionSet.h"
#include "game/profile/PlayerData.h"
#include "game/screens/StoreInventory.h"
#include "game/ui/NMenuManager.h"

using engine::GameObject;

// An advert skip counts only for the set it was pressed in: one arriving after the set was
// renewed would complete a mission of the new set.
MissionUI::MissionUI() : advert_([] { return MissionSet::MissionSetIndex(); }) {}
// The copy gets a press state of its own. Copying advert_ would share the other panel's state, so
// a press waiting there would block this panel and a Cancel here would void it.
MissionUI::MissionUI(const MissionUI& other)
    : engine::ComponentT<MissionUI>(other), advert_([] { return MissionSet::MissionSetIndex(); }) {}

MissionUI* MissionUI::Create(GameObject& holder) {
    GameObject* proto = engine::Resources::loadTemplate(kTemplate);
    if (!proto) {
        engine::Log::error(std::string("MissionUI: no panel template '") + kTemplate + "'");
        return nullptr;
    }
    // The reward and skip labels write coin amounts behind the coin icon.
    if (auto coin = engine::ui::Sprite::load(kCoinSprite)) engine::ui::Text::setInlineSprite("coin", *coin);
    GameObject* copy = GameObject::instantiate(*proto, &holder.transform());
    auto* panel = copy->addComponent<MissionUI>();
    // Set before FindParts, which looks every part up from root and would find nothing while it is
    // null.
    panel->root = copy;
    panel->FindParts();
    return panel;
}

GameObject* MissionUI::Part(const char* path) const {
    engine::Transform* t = root ? root->transform().find(path) : nullptr;
    if (!t) engine::Log::error(std::string("MissionUI: no '") + path + "' in the panel");
    return t ? &t->gameObject() : nullptr;
}

template <typename T>
T* MissionUI::PartOf(const char* path) const {
    GameObject* o = Part(path);
    return o ? o->getComponent<T>() : nullptr;
}

void MissionUI::SetText(const char* path, const std::string& text) const {
    // Labels a layout leaves out are simply not written.
    engine::Transform* t = root ? root->transform().find(path) : nullptr;
    if (auto* label = t ? t->gameObject().getComponent<engine::ui::Text>() : nullptr) label->setText(text);
}

// Meant to run once per panel: a further run would add second listeners to the skip buttons, and
// one click would then act twice.
void MissionUI::FindParts() {
    progressFill_ = PartOf<engine::ui::Slider>("ProgressFill");
    leftBadge_ = PartOf<engine::ui::Image>("LeftBadge");
    rightBadge_ = PartOf<engine::ui::Image>("RightBadge");
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Tab" + std::to_string(i);
        GameObject* tabRoot = Part(name.c_str());
        if (!tabRoot) continue;
        MissionTabObject& tab = missionTabs[size_t(i)];
        tab.Find(*tabRoot);
        tab.onStoppedEarly = [this] { FinishRenewal(); };
        // Both buttons lead to the same handler, since the mission's skipIsCoins, and not the
        // button pressed, decides how the skip is paid.
        for (engine::ui::Button* b : {tab.skipMissionButton, tab.skipMissionVideoButton})
            if (b) b->onClick.addListener([this, i] { FinishMissionOnClick(i); });
    }
}

// The flag is stored first because UpdateAllMissionTabs reads it: with false a completed set is
// only displayed, with true this call may pay the reward and start the renewal.
void MissionUI::Show(bool renew) {
    canRenewMissionSet = renew;
    SetMultiplierText(MissionRank::CurrentRank());
    UpdateAllMissionTabs();
}

void MissionUI::Hide() { FinishRenewal(); }

// The badges, level labels and reward follow `rank`, but the multiplier is read from MissionRank,
// so a caller has to pass the current rank for the texts to agree.
void MissionUI::SetMultiplierText(int rank) {
    const int m = MissionRank::CurrentRankMultiplier();
    const MissionBadges* badges = MissionBadges::Instance;
    // Ranks count from 0 and the levels shown from 1, so rank 4 takes badge 5 on the left and 6 on
    // the right. A sprite that fails to load leaves the image as it was.
    for (auto [image, level] : {std::pair{leftBadge_, rank + 1}, std::pair{rightBadge_, rank + 2}}) {
        if (!image || !badges) continue;
        if (auto sprite = engine::ui::Sprite::load(badges->GetBadgeAtLevel(level))) image->setSprite(*sprite);
    }
    // The last rank has no level after it: with 10 entries in rankRewards, rank 8 shows 10 on the
    // right and rank 9 an empty label.
    const int lastRank = static_cast<int>(MissionRank::rankRewards.size()) - 1;
    SetText("LeftBadge/CurrentLevel", std::to_string(rank + 1));
    SetText("RightBadge/NextLevel", rank < lastRank ? std::to_string(rank + 2) : "");
    SetText("ScoreMultiplier", std::to_string(m + 1));
    SetText("CurrentMultiplier", std::to_string(m + 1));
    SetText("NextMultiplier", std::to_string(m + 2));
    SetText("CurrentMultiplierStar", "x" + std::to_string(m + 1));
    SetText("NextMultiplierStar", "x" + std::to_string(m + 2));
    SetText("Reward", "Reward: <sprite name=\"coin\">" +
                          GameCulture::FormatN0(int64_t{GenericExtensions::IndexOrClamped(MissionRank::rankRewards, rank)}));
    const int done = MissionSet::Progress();
    SetText("ProgressToNext", std::to_string(done) + "/3");
    SetText("ScoreMultiplierProgress", "<color=\"yellow\">" + std::to_string(m + 1) + "</color>/30");
    if (progressFill_) progressFill_->setValue(static_cast<float>(done) / 3.0f);
}

Mission& MissionUI::MissionAt(int slot) {
    MissionSet& set = MissionSet::GetMissionSet();
    return slot == 0 ? set.missionA : slot == 1 ? set.missionB : set.missionC;
}

// Does more than redraw: with a completed set and renewal allowed it pays the rank's reward,
// replaces the set and starts the tab chain. A call during that chain stops after the redraw, so
// it cannot pay again.
void MissionUI::UpdateAllMissionTabs() {
    for (int i = 0; i < 3; ++i) missionTabs[size_t(i)].UpdateWithMission(MissionAt(i), true);
    if (!canRenewMissionSet || !MissionSet::IsCompleted() || animating) return;
    // The reward the panel showed for this rank goes into the same save as the renewal: a
    // kill leaves either the old set unpaid or the new set paid, never one without the other.
    const int rank = MissionRank::CurrentRank();
    const int reward = GenericExtensions::IndexOrClamped(MissionRank::rankRewards, rank);
    const int coinsBefore = PlayerData::Coins();
    // The sum is formed in 64 bits and capped: 2,147,483,000 coins plus 1,000 would overflow an
    // int and is stored as 2,147,483,647.
    PlayerData::SetCoins(static_cast<int>(std::min<int64_t>(int64_t{coinsBefore} + reward, INT32_MAX)));
    if (!MissionSet::CompleteCurrentMissionSet()) {
        // The old balance is put back as a whole; subtracting the reward would come out too low if
        // the sum had been capped.
        PlayerData::SetCoins(coinsBefore);
        return;
    }
    // Set before the first bounce, because the tab's callback and FinishRenewal both do nothing
    // while it is false.
    animating = true;
    GameAudioController::PlayRewardOne();
    BounceTab(0);
}

// Each tab's bounce hands on to the next tab as its slide starts; the last one starts the
// rank's change. The set is read afresh at each step: the tabs take the new set's missions.
void MissionUI::BounceTab(int slot) {
    missionTabs[size_t(slot)].AnimateComplete(MissionAt(slot), [this, slot] {
        // FinishRenewal may have ended the chain before this callback runs; going on would start
        // the next tab again.
        if (!animating) return;
        if (slot == 0) GameAudioController::PlayRewardTwo();
        if (slot == 1) GameAudioController::PlayRewardThree();
        if (slot < 2) {
            BounceTab(slot + 1);
            return;
        }
        GameAudioController::PlayMenuMove();
        GameAudioController::PlayPowerupPickup();
        rankRoutine_ = startRoutine(IRankAnim());
    });
    // Without the run controller to carry the tabs there is nothing to wait for.
    if (!missionTabs[size_t(slot)].isAnimating) FinishRenewal();
}

// The badges swell and settle while the rank changes under them.
void MissionUI::PulseBadges(bool settleAtOnce) {
    for (engine::ui::Image* badge : {leftBadge_, rightBadge_}) {
        if (!badge) continue;
        GameObject* o = &badge->gameObject();
        o->transform().setLocalScale(glm::vec3(settleAtOnce ? 1.0f : kBadgePulseScale));
        if (!settleAtOnce) KTUtility::TweenScaleEaseInOut(o, 2 * kRankStepSeconds, glm::vec3(1.0f));
    }
}

// The texts change after 0.5 seconds, halfway through the one-second pulse of the badges, and
// `animating` stays set until its end, so a host waiting on the flag shows the whole pulse.
engine::Routine MissionUI::IRankAnim() {
    PulseBadges(false);
    co_await engine::WaitSeconds{kRankStepSeconds};
    SetMultiplierText(MissionRank::CurrentRank());
    co_await engine::WaitSeconds{kRankStepSeconds};
    animating = false;
}

// Reached from Hide, from a tab stopped early and from BounceTab when a tab did not start moving;
// without a renewal under way it does nothing.
void MissionUI::FinishRenewal() {
    if (!animating) return;
    // Cleared before the tabs are stopped, so a call coming back through onStoppedEarly ends at
    // the check above.
    animating = false;
    stopRoutine(rankRoutine_);
    rankRoutine_ = {};
    PulseBadges(true);
    for (int i = 0; i < 3; ++i) {
        missionTabs[size_t(i)].Stop();
        missionTabs[size_t(i)].UpdateWithMission(MissionAt(i), true);
    }
    SetMultiplierText(MissionRank::CurrentRank());
}

void MissionUI::FinishMissionOnClick(int slot) {
    Mission& mission = MissionAt(slot);
    if (mission.type == Mission::Type::None || missionTabs[size_t(slot)].isAnimating || animating) return;
    SkipMission(mission, slot);
}

void MissionUI::SkipMission(Mission& mission, int abc) {
    // A finished mission has nothing to skip, and while a dialog is open a repeated tap must not
    // stack a second question.
    if (mission.Progress() >= mission.goal || KTMsgBox::IsShowingDialog()) return;
    if (mission.skipIsCoins) {
        KTMsgBox::Show("Are You Sure?",
                       "Are you sure you want to skip this mission for " + GameCulture::FormatN0(int64_t{mission.skipCost}) +
                           " Coins?",
                       KTMsgBoxType::YesNo,
                       [this, &mission, abc](KTMsgBoxResponse r) {
                           if (r == KTMsgBoxResponse::Yes) SkipMissionAfterPopup(mission, abc);
                       },
                       false);
        return;
    }
    KTMsgBox::Show("Are You Sure?", "Are you sure you want to skip this mission by watching an advert?",
                   KTMsgBoxType::YesNoAD,
                   [this, &mission, abc](KTMsgBoxResponse r) {
                       if (r != KTMsgBoxResponse::Yes) return;
                       // The set index goes along as the row: if the advert was started in set 4
                       // and its reward arrives in set 5, the reward is ignored and no mission is
                       // completed.
                       advert_.Show(
                           kSkipPlacement, MissionSet::MissionSetIndex(),
                           [this, &mission, abc] { SkipMissionAfterPopup(mission, abc); },
                           [] {
                               KTMsgBox::Show("An Error Occurred",
                                              "Something went wrong with the advert, please try again later.");
                           });
                   },
                   false);
}

void MissionUI::SkipMissionAfterPopup(Mission& mission, int) {
    if (mission.Progress() >= mission.goal) return;  // done meanwhile: nothing to pay for
    StoreInventory::Change change;
    if (mission.skipIsCoins) change.coins = -mission.skipCost;
    // The mission's progress and the coins paid for it go to disk in one save.
    change.alsoStore = [&mission] { mission.SetProgress(mission.goal); };
    const StoreInventory::Result paid = StoreInventory::Apply(change);
    if (paid.outcome == StoreInventory::Outcome::ShortOfCoins) {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayNotEnoughCoinsGemsMenu(true, paid.shortBy);
        return;
    }
    // When this was the last open mission, the refresh finds the set completed and starts the
    // renewal if the panel allows it.
    UpdateAllMissionTabs();
}

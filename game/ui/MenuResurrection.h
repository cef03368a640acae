#pragma once
// The revive offer after a crash: three seconds to revive for gems (a price that doubles with
// each gem revive of the run), by watching an advert (with a random bonus power-up), or, on a
// device's first offer and for riders with free revives, for free. Letting the time run out,
// skipping or the back key ends the run. The countdown stands still while a message box, the
// shortfall popup or the advert is up, so a player is never timed out while answering them.
//
// The first offer on a device can only be taken: its clock runs down to 0 and waits. Whether
// an offer is the first is read from PlayerData::Revived, which only taking the free revive
// sets, so it does not hang on the order in which the scene's objects start.
#include "engine/core/Routine.h"
#include "game/screens/RewardedPress.h"
#include "game/ui/IMenu.h"

class ResurrectionAnswer;

class MenuResurrection : public MenuT<MenuResurrection> {
public:
    static constexpr const char* kMenuName = "MenuResurrection";
    static constexpr float kOfferSeconds = 3.0f;  // TimeAllowed
    static constexpr int kFirstPrice = 2;
    static constexpr float kBadgeDelay = 0.2f;
    static constexpr const char* kPlacement = "Resurrection";

    enum class ResRewardType { Hoverboard = 0, Magnet = 1, ScoreDoubler = 2 };

    MenuResurrection();
    MenuResurrection(const MenuResurrection& other);

    // The rider waiting for the answer, set by the menu manager when it opens the offer.
    ResurrectionAnswer* rider = nullptr;

    bool canPlayAudio = false;
    bool showing = false;  // open and not yet decided: a decision happens once
    bool paused = false;   // the advert is running
    float timeInCountdown = 0.0f;
    ResRewardType rewardType = ResRewardType::Hoverboard;
    // The gem price of the next bought revive, as the last Show worked it out.
    static inline int resurrectionCost = kFirstPrice;

    // 2 doubled once per gem revive bought in this run, held at the largest int.
    static int PriceFor(int boughtThisRun);

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void ButtonSaveMeOnClick();
    void ButtonVideoOnClick();
    void ButtonTutorialOnClick();
    void TapToSkipOnClick();

    static void Reset() { resurrectionCost = kFirstPrice; }

protected:
    void start() override;

private:
    engine::Routine CountdownMenu(bool endsTheRun);
    engine::Routine WaitOnGemsPurchased();
    engine::Routine FreeRevive();
    engine::Routine IAdBadgeLerp();
    bool ShortfallShowing() const;
    void SetCountdown();
    void GiveAdvertBonus();
    // The revive: the offer closes, the HUD comes back and the rider rides on.
    void Revive();

    RewardedPress advert_;
    int offer_ = 0;  // counts the offers shown, so an advert answer knows its own
    bool freeRevivePending_ = false;
    bool gemsPending_ = false;
};

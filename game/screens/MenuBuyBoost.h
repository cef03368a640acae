#pragma once
// The in-run boost purchase, an overlay over the paused run: one boost for coins or for a
// rewarded advert, used the moment it is bought. Closing it resumes the run after the HUD's
// countdown; a purchase resumes it at once.
//
// The coins paid and the boost bought reach the save together, in one save: a kill after
// paying never loses the boost, even though the run itself stores its stocks only at its end.
#include "engine/core/Result.h"
#include "game/screens/BuyBoostType.h"
#include "game/screens/RewardedPress.h"
#include "game/screens/StoreInventory.h"
#include "game/ui/IMenu.h"

class MenuBuyBoost : public MenuT<MenuBuyBoost> {
public:
    static constexpr const char* kMenuName = "MenuBuyBoost";
    static constexpr const char* kPlacement = "BuyBoost";
    BuyBoostType boostType = BuyBoostType::BonusBlast;  // set by the menu manager before showing

    MenuBuyBoost();
    MenuBuyBoost(const MenuBuyBoost& other);

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void CoinsOnClick();
    void VideoOnClick();

    // What one purchase of `type` adds to the run's stock, and its coin price.
    static int AmountOf(BuyBoostType type);
    static int PriceOf(BuyBoostType type);
    // Raises the stock by the type's amount, from the run's count (a boost used in this run
    // stays used), pays `coins`, and saves both at once. Short of coins: nothing changes.
    static StoreInventory::Result Buy(BuyBoostType type, int coins);

protected:
    void start() override;

private:
    void OnPurchaseComplete();
    void OnVideoFailed();

    RewardedPress videoPress_;
    int opening_ = 0;  // counts the showings, so an advert's answer belongs to one of them
};

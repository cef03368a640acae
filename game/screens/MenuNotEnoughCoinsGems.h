#pragma once
// The shortfall popup, an overlay over the screen below: how many coins or gems a purchase
// is short of (or an invitation to get more), and a rewarded advert paying 1000 coins or 3
// gems a watch. The payment is saved as the advert's answer arrives; an answer arriving after
// the popup closed pays nothing.
#include "game/screens/RewardedPress.h"
#include "game/ui/IMenu.h"

class MenuNotEnoughCoinsGems : public MenuT<MenuNotEnoughCoinsGems> {
public:
    static constexpr const char* kMenuName = "MenuNotEnoughCoinsGems";
    static constexpr const char* kPlacement = "NotEnoughCoins";
    static constexpr int kCoinsPerAdvert = 1000;
    static constexpr int kGemsPerAdvert = 3;
    // Set by the menu manager before showing: coins (true) or gems, and the amount missing
    // (-1: the player only wants more).
    bool needsCoins = true;
    int currencyNeeded = -1;

    MenuNotEnoughCoinsGems();
    MenuNotEnoughCoinsGems(const MenuNotEnoughCoinsGems& other);

    void Show() override;
    void Hide() override;
    void CoinsOnClick();
    void GemsOnClick();

protected:
    void start() override;

private:
    void Watch(bool coins);
    void VideoWatched(bool coins);
    void ShowNeeded(bool coins);

    RewardedPress videoPress_;
    int opening_ = 0;
};

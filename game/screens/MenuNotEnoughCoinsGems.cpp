/*
 * Shows a shortfall and lets rewarded adverts reduce it. Show picks the wording and the one button
 * that fits needsCoins, Watch starts an advert tied to the current opening_, and VideoWatched pays
 * the prize and lowers currencyNeeded. The popup closes itself once nothing is missing.
 */
#include "game/screens/MenuNotEnoughCoinsGems.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTMsgBox.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreInventory.h"

// The callback gives the number of the opening on show, or -1 while hidden. Numbers start at 1 and
// grow with each Show, so a hidden popup never matches one.
MenuNotEnoughCoinsGems::MenuNotEnoughCoinsGems() : videoPress_([this] { return IsPanelShowing() ? opening_ : -1; }) {}

// The press is built anew because its callback captures this; a copied one would ask about the
// template instead of the new popup.
MenuNotEnoughCoinsGems::MenuNotEnoughCoinsGems(const MenuNotEnoughCoinsGems& other)
    : MenuT<MenuNotEnoughCoinsGems>(other), videoPress_([this] { return IsPanelShowing() ? opening_ : -1; }) {}

void MenuNotEnoughCoinsGems::start() {
    Bind("Card/Close", [this] { OnBackButtonPressed(); });
    Bind("Card/Coins", [this] { CoinsOnClick(); });
    Bind("Card/Gems", [this] { GemsOnClick(); });
}

void MenuNotEnoughCoinsGems::ShowNeeded(bool coins) {
    if (auto* t = Find<engine::ui::Text>("Card/Bubble/Needed"))
        t->setText("You need <color=\"yellow\">" + GameCulture::FormatN0(static_cast<int64_t>(currencyNeeded)) +
                   "</color> more " + (coins ? "coins" : "gems"));
}

void MenuNotEnoughCoinsGems::Show() {
    ++opening_;
    const char* word = needsCoins ? "Coins!" : "Gems!";
    auto* title = Find<engine::ui::Text>("Card/Title");
    engine::GameObject* bubble = ScreenParts::Object(*this, "Card/Bubble");
    if (currencyNeeded > 0) {
        if (title) title->setText(std::string("Not Enough ") + word);
        ShowNeeded(needsCoins);
        if (bubble) bubble->setActive(true);
    } else {
        if (title) title->setText(std::string("Get More ") + word);
        if (bubble) bubble->setActive(false);
    }
    if (engine::GameObject* b = ScreenParts::Object(*this, "Card/Coins")) b->setActive(needsCoins);
    if (engine::GameObject* b = ScreenParts::Object(*this, "Card/Gems")) b->setActive(!needsCoins);
    IMenu::Show();
}

void MenuNotEnoughCoinsGems::Hide() {
    // Drops a press still waiting for its advert, so a late answer is not paid to a closed popup.
    videoPress_.Cancel();
    IMenu::Hide();
}

void MenuNotEnoughCoinsGems::CoinsOnClick() { Watch(true); }
void MenuNotEnoughCoinsGems::GemsOnClick() { Watch(false); }

void MenuNotEnoughCoinsGems::Watch(bool coins) {
    videoPress_.Show(
        kPlacement, opening_, [this, coins] { VideoWatched(coins); },
        [] { KTMsgBox::Show("An Error Occurred", "Something went wrong with the Advert, please try again soon."); });
}

void MenuNotEnoughCoinsGems::VideoWatched(bool coins) {
    StoreInventory::Change prize;
    (coins ? prize.coins : prize.gems) = coins ? kCoinsPerAdvert : kGemsPerAdvert;
    const StoreInventory::Result paid = StoreInventory::Apply(prize);
    if (!paid.saved) engine::Log::error("MenuNotEnoughCoinsGems: the advert's prize could not be saved: " + paid.saved.error());
    // With 2500 coins missing, three watches leave 1500, 500 and -500, and the third closes the
    // popup. When the amount began at -1, the first watch already closes it.
    currencyNeeded -= coins ? kCoinsPerAdvert : kGemsPerAdvert;
    if (currencyNeeded <= 0) {
        OnBackButtonPressed();
        return;
    }
    ShowNeeded(coins);
}

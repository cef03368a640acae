#include "game/screens/MenuBuyBoost.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreIcons.h"
#include "game/track/csVelmor.h"
#include "game/ui/MenuPlay.h"
#include "game/ui/NMenuManager.h"

namespace {

struct Offer {
    const char* title;
    const char* description;
    const char* videoText;
    StoreIcons::Kind icon;
};

const Offer* OfferOf(BuyBoostType type) {
    static constexpr Offer kSuper{"Super Boost", "Use to skip ahead and start at a higher speed", "Get 1",
                                  StoreIcons::Kind::SuperBoost};
    static constexpr Offer kBoard{"Hoverboard", "Protect yourself by double tapping to activate when running!",
                                  "Get 3", StoreIcons::Kind::Hoverboard};
    static constexpr Offer kBlast{"Bonus Blast", "Ride a rocket and gain 10% extra score when you crash", "Get 1",
                                  StoreIcons::Kind::BonusBlast};
    switch (type) {
        case BuyBoostType::Superboost: return &kSuper;
        case BuyBoostType::Hoverboard: return &kBoard;
        case BuyBoostType::BonusBlast: return &kBlast;
    }
    return nullptr;
}

int RunStockOf(BuyBoostType type) {
    switch (type) {
        case BuyBoostType::Superboost: return GameData::m_SuperBoostQuantity;
        case BuyBoostType::Hoverboard: return GameData::m_HelmetQuantity;
        case BuyBoostType::BonusBlast: break;
    }
    return GameData::m_DeathRocketQuantity;
}

StoreInventory::Stock StockOf(BuyBoostType type) {
    switch (type) {
        case BuyBoostType::Superboost: return StoreInventory::Stock::SuperBoost;
        case BuyBoostType::Hoverboard: return StoreInventory::Stock::Helmet;
        case BuyBoostType::BonusBlast: break;
    }
    return StoreInventory::Stock::DeathRocket;
}

void PauseRun(bool paused) {
    GameData::GameState = paused ? GameState::Pause : GameState::Playing;
    if (AudioManager::Manager) {
        if (paused)
            AudioManager::Manager->PauseAll();
        else
            AudioManager::Manager->ResumeAll();
    }
    if (csVelmor::Instance) csVelmor::Instance->PauseObstacleAudio(paused);
}

}  // namespace

MenuBuyBoost::MenuBuyBoost() : videoPress_([this] { return IsPanelShowing() ? opening_ : -1; }) {}

MenuBuyBoost::MenuBuyBoost(const MenuBuyBoost& other)
    : MenuT<MenuBuyBoost>(other), videoPress_([this] { return IsPanelShowing() ? opening_ : -1; }) {}

void MenuBuyBoost::start() {
    Bind("Card/Close", [this] { OnBackButtonPressed(); });
    Bind("Card/Coins", [this] { CoinsOnClick(); });
    Bind("Card/Video", [this] { VideoOnClick(); });
}

int MenuBuyBoost::AmountOf(BuyBoostType type) { return type == BuyBoostType::Hoverboard ? 3 : 1; }

int MenuBuyBoost::PriceOf(BuyBoostType type) {
    switch (type) {
        case BuyBoostType::Superboost: return PlayerData::SuperBoostPrice;
        case BuyBoostType::Hoverboard: return PlayerData::HelmetPrice;
        case BuyBoostType::BonusBlast: break;
    }
    return PlayerData::DeathRockePrice;
}

StoreInventory::Result MenuBuyBoost::Buy(BuyBoostType type, int coins) {
    // The inventory raises the stored stock; in a run the run's count is the one to raise,
    // and storing it now also stores what this run has used so far.
    const int raise = RunStockOf(type) + AmountOf(type) - StoreInventory::StockOf(StockOf(type));
    StoreInventory::Change change;
    change.coins = -coins;
    switch (type) {
        case BuyBoostType::Superboost: change.superBoosts = raise; break;
        case BuyBoostType::Hoverboard: change.helmets = raise; break;
        case BuyBoostType::BonusBlast: change.deathRockets = raise; break;
    }
    return StoreInventory::Apply(change);
}

void MenuBuyBoost::Show() {
    ++opening_;
    PauseRun(true);
    if (const Offer* offer = OfferOf(boostType)) {
        if (auto* t = Find<engine::ui::Text>("Card/Title")) t->setText(offer->title);
        if (auto* t = Find<engine::ui::Text>("Card/Description")) t->setText(offer->description);
        if (auto* t = Find<engine::ui::Text>("Card/Video/Label")) t->setText(offer->videoText);
        if (auto* t = Find<engine::ui::Text>("Card/Amount"))
            t->setText("You have: " + std::to_string(RunStockOf(boostType)));
        if (auto* t = Find<engine::ui::Text>("Card/Coins/Price"))
            t->setText(GameCulture::FormatN0(static_cast<int64_t>(PriceOf(boostType))));
        StoreIcons::Apply(offer->icon, Find<engine::ui::Image>("Card/Boost"), Find<engine::ui::Text>("Card/Boost/Glyph"));
        if (engine::GameObject* coins = ScreenParts::Object(*this, "Card/Coins"))
            coins->setActive(PlayerData::Coins() >= PriceOf(boostType));
    }
    IMenu::Show();
}

void MenuBuyBoost::Hide() {
    // An advert still out when the popup goes pays nothing: the boost would fire into a run
    // that has moved on.
    videoPress_.Cancel();
    IMenu::Hide();
}

void MenuBuyBoost::OnBackButtonPressed() {
    if (!NMenuManager::Manager) return;
    IMenu::OnBackButtonPressed();
    NMenuManager::Manager->SetPlayResumeCountdown();
}

void MenuBuyBoost::CoinsOnClick() {
    if (!OfferOf(boostType)) return;
    const int price = PriceOf(boostType);
    if (PlayerData::Coins() < price) return;
    const StoreInventory::Result paid = Buy(boostType, price);
    if (!paid.done()) return;
    if (!paid.saved) engine::Log::error("MenuBuyBoost: the purchase could not be saved: " + paid.saved.error());
    OnPurchaseComplete();
}

void MenuBuyBoost::VideoOnClick() {
    videoPress_.Show(
        kPlacement, opening_,
        [this] {
            const StoreInventory::Result given = Buy(boostType, 0);
            if (!given.saved) engine::Log::error("MenuBuyBoost: the boost could not be saved: " + given.saved.error());
            OnPurchaseComplete();
        },
        [this] { OnVideoFailed(); });
}

void MenuBuyBoost::OnPurchaseComplete() {
    const BuyBoostType bought = boostType;
    IMenu::OnBackButtonPressed();  // the base pop: no countdown
    // Playing before the boost fires: the rider mounts a hoverboard only in a running game.
    PauseRun(false);
    MenuPlay* hud = NMenuManager::Manager ? NMenuManager::Manager->playMenu : nullptr;
    if (!hud) return;
    switch (bought) {
        case BuyBoostType::Superboost: hud->SuperBoostButtonOnClick(); break;
        case BuyBoostType::Hoverboard: hud->HoverboardButtonOnClick(); break;
        case BuyBoostType::BonusBlast: hud->DeathRocketButtonOnClick(); break;
    }
}

void MenuBuyBoost::OnVideoFailed() {
    KTMsgBox::Show("An Error Occurred", "Something went wrong with the advert, please try again later.");
}

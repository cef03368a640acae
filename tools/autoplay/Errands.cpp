#include "autoplay/Errands.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/PlayerData.h"
#include "game/profile/GameData.h"
#include "game/screens/MenuBuyBoost.h"
#include "game/screens/MenuCharacterSelect.h"
#include "game/screens/MenuDailyReward.h"
#include "game/screens/MenuDailyTask.h"
#include "game/screens/MenuLeaderboard.h"
#include "game/screens/MenuLeaderboardEnd.h"
#include "game/screens/MenuMissions.h"
#include "game/screens/MenuMysteryCard.h"
#include "game/screens/MenuNotEnoughCoinsGems.h"
#include "game/screens/MenuShop.h"
#include "game/screens/MenuTreasureChain.h"
#include "game/screens/ShopCatalogue.h"
#include "game/ui/IMenu.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuOptions.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuPlay.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"
#include "support/ScreenDriver.h"

namespace {
NMenuManager& Menus() { return *NMenuManager::Manager; }

// The number a price label shows ("2,500"), or -1 for one that is not a price ("Max").
int PriceShown(const IMenu* menu, const std::string& path) {
    engine::GameObject* label = ScreenDriver::Control(menu, path);
    auto* text = label ? label->getComponent<engine::ui::Text>() : nullptr;
    if (!text) return -1;
    int value = -1;
    for (const char c : text->text()) {
        if (std::isdigit(static_cast<unsigned char>(c))) value = (value < 0 ? 0 : value * 10) + (c - '0');
    }
    return value;
}
}  // namespace

int Errands::Frames(double seconds) const { return static_cast<int>(std::ceil(seconds * fps_)); }

bool Errands::Shown(const IMenu* menu, const char* path) const {
    engine::GameObject* control = ScreenDriver::Control(menu, path);
    return control && control->activeInHierarchy();
}

bool Errands::Tap(const IMenu* menu, const char* path, double settleSeconds) {
    // A screen sliding in or out takes no tap, nor a button still on its way: the finger
    // waits for it, a couple of seconds at most.
    driver_.FramesUntil([menu] { return !menu->animating; }, Frames(2.0));
    const bool tapped = driver_.FramesUntil([&] { return driver_.Tap(menu, path, Frames(settleSeconds)); }, Frames(2.0));
    if (!tapped) engine::Log::error(std::string("autoplay: ") + menu->MenuName() + " " + path + ": " + driver_.LastError());
    return tapped;
}

// Taps a button that leads to another screen, again when the screen was still too busy to
// take the tap (a slide-in of its own), and goes on once another screen is in front.
bool Errands::Open(const IMenu* from, const char* path) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!Tap(from, path, 0.1)) return false;
        if (driver_.FramesUntil([from] { return Menus().Top() != from; }, Frames(1.5))) {
            const IMenu* opened = Menus().Top();
            driver_.FramesUntil([opened] { return !opened->animating; }, Frames(2.0));
            return true;
        }
    }
    engine::Log::error(std::string("autoplay: ") + path + " on " + from->MenuName() + " opened nothing");
    return false;
}

// Whatever screen a button opened, as the keen player goes through it.
void Errands::Visit(uint32_t roll) {
    NMenuManager& m = Menus();
    const IMenu* top = m.Top();
    if (top == m.settingsMenu) Tap(top, "Close", 0.6);
    else if (top == m.missionsMenu) MissionsAndDailyWord();
    else if (top == m.dailyTaskMenu) Tap(top, "Back", 0.6);
    else if (top == m.leaderboardMenu || top == m.leaderboardEndMenu) League();
    else if (top == m.treasureChainMenu) TreasureChain();
    else if (top == m.dailyRewardMenu) DailyReward();
    else if (top == m.shopMenu) Shop(roll);
    else if (top == m.characterSelectMenu) Riders(roll);
    else CloseOverlays();
}

bool Errands::WaitFor(const IMenu* menu, double seconds) {
    if (driver_.FramesUntil([menu] { return Menus().Top() == menu && !menu->animating; }, Frames(seconds))) return true;
    engine::Log::error(std::string("autoplay: waited for ") + menu->MenuName() + " on " +
                       (Menus().Top() ? Menus().Top()->MenuName() : "nothing") + (menu->animating ? " (sliding)" : ""));
    return false;
}

bool Errands::CloseOverlays() {
    for (int i = 0; i < 6; ++i) {
        const IMenu* top = Menus().Top();
        if (KTMsgBox::IsShowingDialog()) {
            KTMsgBox* box = KTMsgBox::instance;
            engine::ui::Button* answer =
                box->buttonNo && box->buttonNo->gameObject().activeInHierarchy() ? box->buttonNo : box->buttonOk;
            if (!answer || !driver_.TapObject(answer->gameObject(), Frames(0.5))) return false;
        } else if (top == Menus().notEnoughCoinsGemsMenu) {
            if (!Tap(top, "Card/Close", 0.6)) break;
        } else if (top == Menus().mysteryCarMenu) {
            PlayMysteryCard();
        } else if (top == Menus().leaderboardEndMenu) {
            if (!Tap(top, Shown(top, "ClaimHolder/Claim") ? "ClaimHolder/Claim" : "ScoreHolder/Continue", 1.0)) break;
        } else if (top == Menus().treasureChainMenu) {
            TreasureChain();
        } else {
            break;
        }
    }
    return !KTMsgBox::IsShowingDialog();
}

bool Errands::BackTo(const IMenu* menu) {
    CloseOverlays();
    return WaitFor(menu);
}

void Errands::PlayMysteryCard() {
    MenuMysteryCard* card = Menus().mysteryCarMenu;
    // Pick the middle card once dealt, then tap on when offered.
    if (!driver_.FramesUntil([card] { return card->canClick; }, Frames(5.0)) || !Tap(card, "Cards/Slot1/Card", 0.1)) return;
    if (!driver_.FramesUntil([card] { return card->tapToContinue && card->tapToContinue->activeInHierarchy(); }, Frames(5.0)) ||
        !Tap(card, "TapToContinue", 0.1))
        return;
    driver_.FramesUntil([card] { return Menus().Top() != card; }, Frames(2.0));
}

// The boosts the stock is short of, bought when the coins cover them; one upgrade a visit
// in turn; the day's free card.
void Errands::Shop(uint32_t roll) {
    MenuShop* shop = Menus().shopMenu;
    if (!WaitFor(shop)) return;
    // Up to the top of the list, where the boosts are, as a finger pulls it down.
    driver_.Drag(shop, "Scroll", {0.0f, -static_cast<float>(engine::Screen::height())}, Frames(0.2), Frames(0.8));
    static constexpr struct {
        ShopItemType type;
        const char* row;
    } kBoosts[] = {{ShopItemType::SuperBoost, "Scroll/Viewport/Content/SuperBoost/Buy"},
                   {ShopItemType::Helmet, "Scroll/Viewport/Content/Helmet/Buy"},
                   {ShopItemType::BonusBlast, "Scroll/Viewport/Content/BonusBlast/Buy"}};
    for (const auto& boost : kBoosts) {
        if (ShopCatalogue::OwnedCount(boost.type) > 0 || PlayerData::Coins() < ShopCatalogue::ConsumablePrice(boost.type))
            continue;
        Tap(shop, boost.row, 0.5);
        BackTo(shop);
    }
    if (Shown(shop, "Header/FreeCard") && Tap(shop, "Header/FreeCard", 0.5)) BackTo(shop);
    // The upgrades are further down: the shop's own button brings them into view.
    static constexpr const char* kUpgrades[] = {"Magnet", "DoubleJump", "ScoreDoubler", "Glider"};
    const std::string row = std::string("Scroll/Viewport/Content/") + kUpgrades[roll % 4];
    if (Tap(shop, "Header/PowerUps", 1.0)) {
        const int price = PriceShown(shop, row + "/Buy/Price");
        if (price > 0 && PlayerData::Coins() >= price && Tap(shop, (row + "/Buy").c_str(), 0.5)) BackTo(shop);
    }
    Tap(shop, "Header/Back", 0.6);
}

// One rider and one board looked at in turn, bought when the coins cover them, and equipped.
void Errands::Riders(uint32_t roll) {
    MenuCharacterSelect* select = Menus().characterSelectMenu;
    if (!WaitFor(select)) return;
    CloseOverlays();
    // The first visit's onboarding: the other rider looked at, then claimed.
    for (int step = 0; step < 3 && Shown(select, "Tutorial"); ++step) {
        for (const char* path : {"Tutorial/Buy", "Tutorial/Boy", "Tutorial/Girl"})
            if (Shown(select, path)) {
                Tap(select, path, 0.5);
                break;
            }
        CloseOverlays();
    }
    for (int tab = 0; tab < 2; ++tab) {
        if (!Tap(select, tab == 0 ? "Tabs/Characters" : "Tabs/Boards", 0.3)) continue;
        auto& items = tab == 0 ? select->characterItems : select->boardItems;
        if (items.empty()) continue;
        // The first few thumbnails are in view.
        const size_t pick = (roll / (tab + 1)) % std::min<size_t>(items.size(), 3);
        if (!items[pick].root || !driver_.TapObject(*items[pick].root, Frames(0.3))) continue;
        const int price = PriceShown(select, "Detail/Buy/Price");
        if (Shown(select, "Detail/Buy") && price > 0 && items[pick].row && items[pick].row->price > 0 &&
            PlayerData::Coins() >= price) {
            Tap(select, "Detail/Buy", 0.5);
            BackTo(select);
        }
        if (Shown(select, "Detail/Equip")) Tap(select, "Detail/Equip", 0.3);
    }
    Tap(select, "Close", 0.6);
    CloseOverlays();  // leaving shows the treasure chain until it has been seen once
}

void Errands::TreasureChain() {
    MenuTreasureChain* chain = Menus().treasureChainMenu;
    if (!WaitFor(chain)) return;
    if (Shown(chain, "Card/Chain/Item0/Free") && Tap(chain, "Card/Chain/Item0/Free", 0.5)) {
        driver_.FramesUntil([this, chain] { return Shown(chain, "Claim/Panel/Collect"); }, Frames(3.0));
        Tap(chain, "Claim/Panel/Collect", MenuTreasureChain::kClaimHold + 1.0);
    }
    Tap(chain, "Card/Close", 0.6);
}

void Errands::DailyReward() {
    MenuDailyReward* reward = Menus().dailyRewardMenu;
    if (!WaitFor(reward)) return;
    if (Shown(reward, "Card/Claim") && Tap(reward, "Card/Claim", 0.5)) Tap(reward, "ClaimPanel/Collect", 0.5);
    Tap(reward, "Card/Close", 0.6);
}

// The league, and its end-of-week pay-out when a week has ended since the last look.
void Errands::League() {
    MenuLeaderboard* league = Menus().leaderboardMenu;
    driver_.Frames(Frames(0.5));
    CloseOverlays();
    if (!WaitFor(league)) return;
    if (Shown(league, "RewardPopup/Close")) Tap(league, "RewardPopup/Close", 0.3);
    Tap(league, "Header/Close", 0.6);
}

void Errands::MissionsAndDailyWord() {
    MenuMissions* missions = Menus().missionsMenu;
    if (Open(missions, "DailyTask") && Menus().Top() == Menus().dailyTaskMenu) Open(Menus().dailyTaskMenu, "Back");
    if (Menus().Top() == missions) Open(missions, "Back");
}

void Errands::Options(const IMenu* from, const char* settingsPath) {
    if (Open(from, settingsPath) && Menus().Top() == Menus().settingsMenu) Tap(Menus().settingsMenu, "Close", 0.6);
}

bool Errands::MainMenuReady() {
    MenuMain2* menu = Menus().mainMenu2;
    const int slideIn = Frames(IMenu::TweenPositionTime) + 2;
    const int loading = Frames(MenuMain::FakeLoadingSeconds + 1);
    if (!driver_.FramesUntil([menu] { return !menu->Loading() && !menu->animating; }, loading + slideIn)) return false;
    CloseOverlays();
    if (Menus().Top() == Menus().dailyRewardMenu) DailyReward();
    return WaitFor(menu);
}

bool Errands::FromTheMainMenu(uint32_t roll) {
    MenuMain2* menu = Menus().mainMenu2;
    if (!MainMenuReady()) return false;
    // The first visit's layout leads only to the rider select and its onboarding.
    if (Shown(menu, "Tutorial/Characters") && Tap(menu, "Tutorial/Characters", 0.5)) {
        Riders(roll);
        if (!MainMenuReady()) return false;
    }
    if (Shown(menu, "Normal/Play")) {
        for (const char* button : {"Normal/Settings", "Normal/Missions", "Normal/Leaderboard", "Normal/TreasureChain",
                                   "Normal/DailyReward", "Normal/Shop", "Normal/Characters"}) {
            if (!Shown(menu, button)) continue;
            if (Open(menu, button)) Visit(roll);
            BackTo(menu);
        }
        // The top bar's coin counter opens the screen that sells more: looked at and closed.
        TopBar* bar = Menus().topBar;
        if (bar && bar->coinsButton && bar->coinsButton->gameObject().activeInHierarchy() &&
            driver_.TapObject(bar->coinsButton->gameObject(), Frames(0.6)))
            BackTo(menu);
    }
    return Tap(menu, "Normal/Play", 0.1);
}

bool Errands::FromTheEndOfRun(uint32_t roll) {
    MenuDeath* death = Menus().deathMenu;
    const int slideAway = Frames(MenuDeath::kHideSeconds) + 2;
    switch (roll % 4) {
        case 1:
        case 2:
            if (Open(death, roll % 4 == 1 ? "BottomNav/Shop" : "BottomNav/Riders")) Visit(roll / 4);
            BackTo(death);
            break;
        case 3:
            if (Open(death, "BottomNav/Home")) return FromTheMainMenu(roll / 4);
            break;
        default: break;
    }
    return driver_.Tap(death, "BottomNav/Play", slideAway);
}

void Errands::StartOfRunBoosts(uint32_t roll) {
    MenuPlay* hud = Menus().playMenu;
    // The buttons come once the run's missions have been shown.
    if (!driver_.FramesUntil([this, hud] { return Shown(hud, "SuperBoost") && Shown(hud, "BonusBlast"); }, Frames(6.0)))
        return;
    driver_.Frames(Frames(0.6));  // their pop-up
    const struct {
        const char* button;
        const int& stock;
    } boosts[] = {{"SuperBoost", GameData::m_SuperBoostQuantity}, {"BonusBlast", GameData::m_DeathRocketQuantity}};
    for (const auto& [boost, stock] : boosts) {
        const bool wanted = (roll & 1) != 0;
        roll >>= 1;
        if (!wanted) continue;
        if (!Shown(hud, boost) || !Tap(hud, boost, 0.1)) continue;
        driver_.FramesUntil([hud] { return Menus().Top() != hud; }, Frames(0.5));
        if (Menus().Top() == Menus().buyBoostMenu) {
            // None in stock: buy one when the coins cover it, else close and ride on.
            MenuBuyBoost* buy = Menus().buyBoostMenu;
            WaitFor(buy);
            if (Shown(buy, "Card/Coins")) Tap(buy, "Card/Coins", 0.6);
            CloseOverlays();
            if (Menus().Top() == buy) Tap(buy, "Card/Close", 0.6);
            CloseOverlays();
            WaitFor(hud);
            if (stock > 0 && Shown(hud, boost)) Tap(hud, boost, 0.1);
        }
    }
}

bool Errands::PauseWithOptions() {
    MenuPlay* hud = Menus().playMenu;
    MenuPause* pause = Menus().pauseMenu;
    if (!Shown(hud, "Pause") || !driver_.Tap(hud, "Pause", 2)) return false;
    if (Menus().Top() != pause) return false;
    Options(pause, "Card/Settings");
    BackTo(pause);
    return driver_.Tap(pause, "Card/Resume", 2);
}

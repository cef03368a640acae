/*
 * Fills the shop's rows from two tables and sends their buy buttons through PurchaseItem, after
 * which the row's texts are read again from ShopCatalogue. Mystery cards take a further step: a
 * bought, free or advert card is first recorded as owed, and DealOwedCard then opens the reveal
 * screen. OnUpdate deals any card still owed whenever the shop is the top screen, so a card
 * outlives an interrupted reveal.
 */
#include "game/screens/MenuShop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/screens/MenuMysteryCard.h"
#include "game/screens/MysteryCardLedger.h"
#include "game/screens/StoreIcons.h"
#include "game/ui/NMenuManager.h"

namespace {

using T = ShopItemType;

using K = StoreIcons::Kind;

// Ties an item type to its row's path in the template and to its icon. A path that does not match
// the template leaves that part of the row unset.
struct RowName {
    T type;
    const char* path;
    K icon;
};
constexpr RowName kConsumableRows[] = {{T::SuperBoost, "Scroll/Viewport/Content/SuperBoost", K::SuperBoost},
                                      {T::Helmet, "Scroll/Viewport/Content/Helmet", K::Hoverboard},
                                      {T::BonusBlast, "Scroll/Viewport/Content/BonusBlast", K::BonusBlast},
                                      {T::MysteryCard, "Scroll/Viewport/Content/MysteryCard", K::MysteryCard}};
constexpr RowName kUpgradeRows[] = {{T::Magnet, "Scroll/Viewport/Content/Magnet", K::Magnet},
                                   {T::DoubleJump, "Scroll/Viewport/Content/DoubleJump", K::DoubleJump},
                                   {T::ScoreDoubler, "Scroll/Viewport/Content/ScoreDoubler", K::ScoreDoubler},
                                   {T::Glider, "Scroll/Viewport/Content/Glider", K::Glider}};

std::string at(const char* row, const char* part) { return std::string(row) + "/" + part; }

}  // namespace

// The callback answers 1 while the shop is showing and 0 otherwise; VideoMysteryCard passes the
// same 1 with its press, so the two values must stay in step.
MenuShop::MenuShop() : videoPress_([this] { return IsPanelShowing() ? 1 : 0; }) {}

// A copy is a new screen: its advert press asks about the copy, not the template.
MenuShop::MenuShop(const MenuShop& other) : MenuT<MenuShop>(other), videoPress_([this] { return IsPanelShowing() ? 1 : 0; }) {}

void MenuShop::ShopConsumable::SetPriceAndDescription() const {
    if (priceText) priceText->setText(ShopCatalogue::ConsumablePriceText(itemType));
    SetAmount();
}

void MenuShop::ShopConsumable::SetAmount() const {
    if (!itemAmount) return;
    itemAmount->setText(ShopCatalogue::OwnedCountText(itemType));
    // The scale follows the count, so it is set again each time the text changes.
    const float scale = ShopCatalogue::OwnedCountScale(itemType);
    itemAmount->transform().setLocalScale(glm::vec3(scale));
}

void MenuShop::ShopPowerup::SetPriceAndDescription() const {
    if (priceText) priceText->setText(ShopCatalogue::UpgradePriceText(itemType));
    if (progressFill) progressFill->setFillAmount(ShopCatalogue::UpgradeFill(itemType));
    if (levelText) levelText->setText(ShopCatalogue::UpgradeLevelText(itemType));
}

void MenuShop::start() {
    Bind("Header/Back", [this] { OnBackButtonPressed(); });
    Bind("Header/FreeCard", [this] { FreeMysteryCard(); });
    Bind("Header/VideoCard", [this] { VideoMysteryCard(); });
    Bind("Header/PowerUps", [this] { PowerUpsOnClick(); });
    if (auto* free = Find<engine::ui::Button>("Header/FreeCard")) freeMysteryCardButton = &free->gameObject();
    if (auto* video = Find<engine::ui::Button>("Header/VideoCard")) videoMysteryCardButton = &video->gameObject();
    scrollRect = Find<engine::ui::ScrollRect>("Scroll");

    // Both tables must have the same number of rows: the braced list needs one pointer type, and
    // arrays of different lengths have different types, so adding a row to just one of them stops
    // this loop compiling.
    for (const auto* rows : {&kConsumableRows, &kUpgradeRows})
        for (const RowName& row : *rows)
            StoreIcons::Apply(row.icon, Find<engine::ui::Image>(at(row.path, "Icon")),
                              Find<engine::ui::Text>(at(row.path, "Icon/Glyph")));
    // Emptied first so that running start again does not list each row twice.
    consumableItems.clear();
    for (const RowName& row : kConsumableRows) {
        ShopConsumable item{row.type, Find<engine::ui::Text>(at(row.path, "Buy/Price")),
                            Find<engine::ui::Text>(at(row.path, "OwnedBadge/Owned")), Find<engine::ui::Button>(at(row.path, "Buy"))};
        if (item.buyButton) {
            const ItemType type = row.type;
            // The listener captures the type by value and looks the row up when clicked. Capturing
            // item by reference would dangle, because it is a local of this loop pass and only its
            // copy lives on in the vector.
            item.buyButton->onClick.addListener([this, type] {
                PurchaseItem(type);
                for (const ShopConsumable& c : consumableItems)
                    if (c.itemType == type) c.SetAmount();
            });
        }
        item.SetPriceAndDescription();
        consumableItems.push_back(item);
    }
    powerupItems.clear();
    for (const RowName& row : kUpgradeRows) {
        ShopPowerup item{row.type, Find<engine::ui::Text>(at(row.path, "Buy/Price")),
                         Find<engine::ui::Text>(at(row.path, "Level")), Find<engine::ui::Button>(at(row.path, "Buy")),
                         Find<engine::ui::Image>(at(row.path, "Bar/Fill"))};
        if (item.buyButton) {
            const ItemType type = row.type;
            item.buyButton->onClick.addListener([this, type] {
                PurchaseItem(type);
                // Buying an upgrade can change its price, bar and level together, so the whole row
                // is refreshed, where a consumable only needs its count.
                for (const ShopPowerup& p : powerupItems)
                    if (p.itemType == type) p.SetPriceAndDescription();
            });
        }
        item.SetPriceAndDescription();
        powerupItems.push_back(item);
    }
}

void MenuShop::Show() {
    // One of the two card buttons is offered at a time: the free one when it is due, otherwise the
    // advert one. The choice is made as the shop shows.
    const bool freeDue = MysteryCardLedger::FreeCardDue();
    if (freeMysteryCardButton) freeMysteryCardButton->setActive(freeDue);
    if (videoMysteryCardButton) videoMysteryCardButton->setActive(!freeDue);
    IMenu::Show();
    // Owned counts can change while the shop is closed, for instance through a card's prize, so
    // they are read again at each showing.
    for (const ShopConsumable& item : consumableItems) item.SetAmount();
}

// A card paid for before a kill is dealt as soon as the shop is in front again.
void MenuShop::OnUpdate() {
    // The test for the top screen matters because a card stays owed until it is picked: without
    // it, the reveal screen would be opened again on each update while the player is still
    // choosing. If several are owed, the next is dealt when the shop is back on top.
    if (MysteryCardLedger::CardsOwed() > 0 && NMenuManager::Manager && NMenuManager::Manager->Top() == this)
        DealOwedCard();
}

void MenuShop::DealOwedCard() {
    NMenuManager* menus = NMenuManager::Manager;
    if (!menus || !menus->mysteryCarMenu) return;
    // Must be set before the screen opens, since its Show reads the flag and would otherwise owe a
    // second card for the same payment.
    menus->mysteryCarMenu->cardPaidFor = true;
    menus->DisplayMenuMysteryCard();
}

void MenuShop::OnBackButtonPressed() {
    GameAudioController::PlayMenuBack();
    IMenu::OnBackButtonPressed();
}

// Serves both tables. Buy makes the change and this only reacts to the outcome: a coin shortfall
// opens the popup with the missing amount, while the last three outcomes leave the screen as it
// is.
void MenuShop::PurchaseItem(ItemType itemType) {
    const StoreInventory::Result result = ShopCatalogue::Buy(itemType);
    switch (result.outcome) {
        case StoreInventory::Outcome::Done:
            if (itemType == ItemType::MysteryCard) DealOwedCard();
            GameAudioController::PlayRewardOne();
            break;
        case StoreInventory::Outcome::ShortOfCoins:
            if (NMenuManager::Manager) NMenuManager::Manager->DisplayNotEnoughCoinsGemsMenu(true, result.shortBy);
            break;
        case StoreInventory::Outcome::ShortOfGems:
        case StoreInventory::Outcome::AtTop:
        case StoreInventory::Outcome::Refused: break;
    }
}

// Runs for the free button and also as the advert's reward. Nothing is dealt or played unless the
// ledger reports the card as taken.
void MenuShop::FreeMysteryCard() {
    if (!MysteryCardLedger::TakeFreeCard().done()) return;
    DealOwedCard();
    GameAudioController::PlayRewardOne();
}

void MenuShop::VideoMysteryCard() {
    // Checked before the press starts, so a missing video gets its own message, apart from the one
    // for a video that fails.
    if (!PluginInterface::KTAdMobManager::Rewarded().IsReady()) {
        KTMsgBox::Show("Video Unavailable", "No video available, please try again later.");
        return;
    }
    videoPress_.Show("ShopMysteryCard", 1, [this] { FreeMysteryCard(); }, [] {
        KTMsgBox::Show("An Error Occurred", "Something went wrong with the video, please try again later.");
    });
}

// Jumps straight to the zero end of the list's scroll range, with no tween started here.
void MenuShop::PowerUpsOnClick() {
    if (scrollRect) scrollRect->setVerticalNormalizedPosition(0.0f);
}

/*
 * Turns a shop row's type into prices, counts, texts and purchases. Two private mappings sort the
 * types into stock items and upgrade ladders; the other functions use them to pick the right
 * StoreInventory call, and a type in neither gets a neutral value such as 0. The mystery card
 * belongs to neither and is handled by name.
 */
#include "game/screens/ShopCatalogue.h"

#include <optional>

#include "game/foundation/GameCulture.h"
#include "game/profile/Achievements.h"
#include "game/profile/PlayerData.h"
#include "game/screens/MysteryCardLedger.h"

namespace {

using Ladder = StoreInventory::Ladder;
using Stock = StoreInventory::Stock;

// An empty result means the type is no upgrade; IsUpgrade and the upgrade texts rest on this, so a
// new ladder has to be added here first.
std::optional<Ladder> ladderOf(ShopItemType type) {
    switch (type) {
        case ShopItemType::Magnet: return Ladder::Magnet;
        case ShopItemType::DoubleJump: return Ladder::DoubleJump;
        case ShopItemType::ScoreDoubler: return Ladder::ScoreDoubler;
        case ShopItemType::Glider: return Ladder::Glider;
        default: return std::nullopt;
    }
}

std::optional<Stock> stockOf(ShopItemType type) {
    switch (type) {
        case ShopItemType::SuperBoost: return Stock::SuperBoost;
        case ShopItemType::Helmet: return Stock::Helmet;
        case ShopItemType::BonusBlast: return Stock::DeathRocket;
        default: return std::nullopt;
    }
}

}  // namespace

bool ShopCatalogue::IsConsumableRow(ShopItemType type) {
    return stockOf(type).has_value() || type == ShopItemType::MysteryCard;
}

bool ShopCatalogue::IsUpgrade(ShopItemType type) { return ladderOf(type).has_value(); }

int ShopCatalogue::ConsumablePrice(ShopItemType type) {
    switch (type) {
        case ShopItemType::SuperBoost: return PlayerData::SuperBoostPrice;
        case ShopItemType::Helmet: return PlayerData::HelmetPrice;
        case ShopItemType::BonusBlast: return PlayerData::DeathRockePrice;
        case ShopItemType::MysteryCard: return PlayerData::MysteryCardPrice;
        default: return 0;
    }
}

int ShopCatalogue::OwnedCount(ShopItemType type) {
    auto stock = stockOf(type);
    return stock ? StoreInventory::StockOf(*stock) : 0;
}

std::string ShopCatalogue::ConsumablePriceText(ShopItemType type) {
    return GameCulture::FormatN0(static_cast<int64_t>(ConsumablePrice(type)));
}

std::string ShopCatalogue::OwnedCountText(ShopItemType type) {
    return GameCulture::FormatN0(static_cast<int64_t>(OwnedCount(type)));
}

// 99 is drawn at full size, 100 and above at 0.7.
float ShopCatalogue::OwnedCountScale(ShopItemType type) { return OwnedCount(type) >= 100 ? 0.7f : 1.0f; }

std::string ShopCatalogue::UpgradePriceText(ShopItemType type) {
    auto ladder = ladderOf(type);
    if (!ladder) return "0";
    if (StoreInventory::LevelOf(*ladder) >= StoreInventory::TopLevel) return "Max";
    return GameCulture::FormatN0(static_cast<int64_t>(StoreInventory::NextLevelPrice(*ladder)));
}

// The level is cast to float before the division, as whole numbers would give 0 for each level
// below the top. Level 3 of 7 fills about 0.43.
float ShopCatalogue::UpgradeFill(ShopItemType type) {
    auto ladder = ladderOf(type);
    if (!ladder) return 0.0f;
    return static_cast<float>(StoreInventory::LevelOf(*ladder)) / StoreInventory::TopLevel;
}

// Levels are stored from 0 and shown from 1, so level 3 reads as "Level 4", while the duration is
// looked up with the stored level.
std::string ShopCatalogue::UpgradeLevelText(ShopItemType type) {
    auto ladder = ladderOf(type);
    const int level = ladder ? StoreInventory::LevelOf(*ladder) : 0;
    const double seconds = ladder ? StoreInventory::DurationAt(*ladder, level) : 0.0;
    return "<color=\"black\">Level " + std::to_string(level + 1) + "</color> duration: " +
           GameCulture::FormatN0(seconds) + " secs";
}

// Tries the card, then stock, then ladders, and refuses a type that is none of them. The card
// returns early, so buying it does not count towards the BuyConsumable achievement.
StoreInventory::Result ShopCatalogue::Buy(ShopItemType type) {
    if (type == ShopItemType::MysteryCard) return MysteryCardLedger::BuyCard();
    StoreInventory::Change change;
    if (auto stock = stockOf(type)) {
        change.coins = -ConsumablePrice(type);
        switch (*stock) {
            case Stock::SuperBoost: change.superBoosts = 1; break;
            case Stock::Helmet: change.helmets = 1; break;
            case Stock::DeathRocket: change.deathRockets = 1; break;
        }
        auto result = StoreInventory::Apply(change);
        // Counted only after the purchase went through, so a refused one or one short of coins
        // gives no progress.
        if (result.done()) Achievements::AddProgressToAchievements(AchievementType::BuyConsumable, 1);
        return result;
    }
    auto ladder = ladderOf(type);
    if (!ladder) return StoreInventory::Refused();
    // The price is taken from the level held before the purchase, since Apply raises it.
    change.coins = -StoreInventory::NextLevelPrice(*ladder);
    change.levelUp = ladder;
    auto result = StoreInventory::Apply(change);
    // The level is read again after Apply, so the achievement counts a purchase that reaches the
    // top level and not the steps below it.
    if (result.done() && StoreInventory::LevelOf(*ladder) >= StoreInventory::TopLevel)
        Achievements::AddProgressToAchievements(AchievementType::UpgradePowerup, 1);
    return result;
}

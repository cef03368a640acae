/*
 * Applies a purchase or a prize as signed changes to the profile and the run state, then saves.
 * Apply first makes the checks that can turn a change down and only then writes, so a refusal
 * leaves nothing half done. The stock and level helpers pair each PlayerData setter with its
 * GameData counterpart; the new value is worked out from PlayerData and both receive the same
 * number. All of this state is static, so callers need no instance.
 */
#include "game/screens/StoreInventory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"

namespace {

// Prizes add to balances an edited save may have pushed near the top of the range.
int clampedSum(int balance, int delta) {
    // Added in 64 bits because the int sum could overflow before the clamp sees it: 2147483647 +
    // 500 is 2147484147 here and comes back as 2147483647.
    const int64_t sum = static_cast<int64_t>(balance) + delta;
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void raiseStock(StoreInventory::Stock stock, int amount) {
    // A change that does not touch this stock writes neither side, so the run state's copy is not
    // refreshed either.
    if (amount == 0) return;
    const int stored = clampedSum(StoreInventory::StockOf(stock), amount);
    switch (stock) {
        case StoreInventory::Stock::SuperBoost:
            PlayerData::SetSuperBoost(stored);
            GameData::SetSuperBoostQuantity(stored);
            break;
        case StoreInventory::Stock::Helmet:
            PlayerData::SetHelmet(stored);
            GameData::SetHelmetQuantity(stored);
            break;
        case StoreInventory::Stock::DeathRocket:
            PlayerData::SetDeathRocket(stored);
            GameData::SetDeathRocketQuantity(stored);
            break;
    }
}

// Entry i is the price of going from level i to level i + 1, which is how NextLevelPrice reads it.
const std::array<int, 7>& pricesOf(StoreInventory::Ladder ladder) {
    switch (ladder) {
        case StoreInventory::Ladder::Magnet: return PlayerData::MagnetPrices;
        case StoreInventory::Ladder::DoubleJump: return PlayerData::DoubleJumpPrices;
        case StoreInventory::Ladder::ScoreDoubler: return PlayerData::ScoreDoublerPrices;
        case StoreInventory::Ladder::Glider: break;
    }
    return PlayerData::GliderPrices;
}

// Stores the level as given, so the caller must have checked it: Apply turns away a ladder at
// TopLevel before it passes level + 1, which keeps the result at 7 or below.
void storeLevel(StoreInventory::Ladder ladder, int level) {
    switch (ladder) {
        case StoreInventory::Ladder::Magnet:
            PlayerData::SetMagnet(level);
            GameData::MagnetLevel = level;
            break;
        case StoreInventory::Ladder::DoubleJump:
            PlayerData::SetDoubleJump(level);
            GameData::DoubleJumpLevel = level;
            break;
        case StoreInventory::Ladder::ScoreDoubler:
            PlayerData::SetScoreDoubler(level);
            GameData::ScoreDoublerLevel = level;
            break;
        case StoreInventory::Ladder::Glider:
            PlayerData::SetGlider(level);
            GameData::GliderLevel = level;
            break;
    }
}

}  // namespace

int StoreInventory::StockOf(Stock stock) {
    switch (stock) {
        case Stock::SuperBoost: return PlayerData::SuperBoost();
        case Stock::Helmet: return PlayerData::Helmet();
        case Stock::DeathRocket: break;
    }
    return PlayerData::DeathRocket();
}

int StoreInventory::LevelOf(Ladder ladder) {
    switch (ladder) {
        case Ladder::Magnet: return PlayerData::Magnet();
        case Ladder::DoubleJump: return PlayerData::DoubleJump();
        case Ladder::ScoreDoubler: return PlayerData::ScoreDoubler();
        case Ladder::Glider: break;
    }
    return PlayerData::Glider();
}

int StoreInventory::NextLevelPrice(Ladder ladder) {
    const int level = LevelOf(ladder);
    const auto& prices = pricesOf(ladder);
    // Level 0 reads the first of the seven prices and level 6 the last; 7 or more gives 0 instead
    // of reading past the table.
    return level < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(level)] : 0;
}

float StoreInventory::DurationAt(Ladder ladder, int level) {
    // Clamps against the size of the table it is given, so a length table may have more or fewer
    // entries than the price table. In a table of 8, level 9 reads entry 7 and level -1 reads
    // entry 0.
    auto at = [level](const auto& table) {
        return table[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
    };
    switch (ladder) {
        case Ladder::Magnet: return at(PlayerData::MagnetLengths);
        case Ladder::DoubleJump: return at(PlayerData::DoubleJumpLengths);
        case Ladder::ScoreDoubler: return at(PlayerData::ScoreDoublerLengths);
        case Ladder::Glider: break;
    }
    return at(PlayerData::GliderLengths);
}

StoreInventory::Result StoreInventory::Apply(const Change& change) {
    // Tested before the money, so a ladder at its top is reported as that even when the player
    // could not have paid.
    if (change.levelUp && LevelOf(*change.levelUp) >= TopLevel) return Result{Outcome::AtTop};
    // Only a payment is checked: a balance an edited save left below 0 may still receive.
    if (change.coins < 0 && static_cast<int64_t>(PlayerData::Coins()) + change.coins < 0)
        return Result{Outcome::ShortOfCoins, -(PlayerData::Coins() + change.coins)};
    // Coins are checked first, so a change short of both currencies reports the coins only. With 3
    // gems and a price of 5 the sum is -2 and `shortBy` becomes 2.
    if (change.gems < 0 && static_cast<int64_t>(PlayerData::Gems()) + change.gems < 0)
        return Result{Outcome::ShortOfGems, -(PlayerData::Gems() + change.gems)};

    // Nothing from here on turns the change down, so a new check belongs above this line; below
    // it, a refusal would leave part of the change applied.
    if (change.coins != 0) PlayerData::SetCoins(clampedSum(PlayerData::Coins(), change.coins));
    if (change.gems != 0) PlayerData::SetGems(clampedSum(PlayerData::Gems(), change.gems));
    raiseStock(Stock::SuperBoost, change.superBoosts);
    raiseStock(Stock::Helmet, change.helmets);
    raiseStock(Stock::DeathRocket, change.deathRockets);
    if (change.levelUp) storeLevel(*change.levelUp, LevelOf(*change.levelUp) + 1);
    // The catalogue's own unlock-and-select saves at once; here the unlock waits for the one
    // save with its payment.
    if (change.character) {
        change.character->Unlock();
        PlayerData::SetCharacterSelected(change.character->id);
    }
    if (change.board) {
        change.board->Unlock();
        PlayerData::SetBikeSelected(change.board->id);
    }
    // Tested as an optional and not as a number: 0 is a selection like another, and an empty value
    // leaves the current glider alone.
    if (change.glider) PlayerData::SetGliderSelected(*change.glider);
    // Runs after the balances and prizes are written and before SaveAll. A record the caller
    // stored after Apply returned would miss this save.
    if (change.alsoStore) change.alsoStore();
    // The outcome is Done even when the save fails, with the failure in `saved`: the values in
    // memory have already changed and are not rolled back.
    return Result{Outcome::Done, 0, PlayerData::SaveAll()};
}

#pragma once
// What the shop sells and how its rows read: three consumables, the paid mystery card and four
// upgrade ladders, all for coins. Purchases go through the store inventory, so each pays and
// gives in one save.
#include <string>

#include "game/screens/StoreInventory.h"

enum class ShopItemType : int {
    SuperBoost = 0,
    Helmet = 1,  // the hoverboard
    BonusBlast = 2,
    Magnet = 3,
    DoubleJump = 4,
    ScoreDoubler = 5,
    Glider = 6,
    MysteryCard = 7,
};

class ShopCatalogue {
public:
    static bool IsConsumableRow(ShopItemType type);  // the three consumables and the card
    static bool IsUpgrade(ShopItemType type);

    // Consumable rows: the coin price and the count owned (0 for the card and unknown types).
    static int ConsumablePrice(ShopItemType type);
    static int OwnedCount(ShopItemType type);
    static std::string ConsumablePriceText(ShopItemType type);  // "2,500"
    static std::string OwnedCountText(ShopItemType type);
    // A count of three digits is drawn smaller so it fits the badge.
    static float OwnedCountScale(ShopItemType type);

    // Upgrade rows: next level's price or "Max", the bar's fill (level / 7) and the level line.
    static std::string UpgradePriceText(ShopItemType type);
    static float UpgradeFill(ShopItemType type);
    static std::string UpgradeLevelText(ShopItemType type);

    // Pays and gives; the mystery card is paid here and owed until its pick.
    static StoreInventory::Result Buy(ShopItemType type);
};

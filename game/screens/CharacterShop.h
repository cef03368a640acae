#pragma once
// The rules of the rider and board shelf: what the detail panel offers for a row, equipping
// and buying (coins for a price above 0, gems by its size otherwise), adverts counted towards
// a row and the main menu's dots. Buying unlocks, selects and pays in one save; so does the
// advert that completes a row.
#include "game/profile/CharacterData.h"
#include "game/profile/HoverboardData.h"
#include "game/screens/StoreInventory.h"

class CharacterShop {
public:
    static constexpr int DailyRewardCharacter = 14;
    static constexpr int DailyRewardBoard = 26;

    // The glider that goes with boards 0 to 4; any other board keeps `current`.
    static int GliderForBoard(int boardId, int current);

    enum class Offer {
        Equipped,     // the selected row
        Equip,        // owned
        Adverts,      // locked, unlocked by watching adverts
        DailyReward,  // locked, given by the daily reward calendar
        Buy,          // locked, for coins or gems
    };
    static Offer OfferFor(const CharacterData::Data& row);
    static Offer OfferFor(const HoverboardData::Data& row);
    static bool PriceIsCoins(const CatalogueRow& row) { return row.price > 0; }

    // Selects an owned row, or buys a locked one that is not advert-priced. A board selects
    // `glider` with it.
    static StoreInventory::Result EquipOrBuy(const CharacterData::Data& row);
    static StoreInventory::Result EquipOrBuy(const HoverboardData::Data& row, int glider);

    // One watched advert towards the row; the last one unlocks and selects it.
    static StoreInventory::Result AddAdvert(const CharacterData::Data& row);
    static StoreInventory::Result AddAdvert(const HoverboardData::Data& row);

    // A locked row for sale (not for adverts, not the daily reward's) that the balance covers.
    static bool ShowCharacterNotifDot();
    static bool ShowBoardNotifDot();
};

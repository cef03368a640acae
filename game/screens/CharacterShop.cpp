/*
 * Decides what a catalogue row offers and turns equipping, buying or a watched advert into one
 * StoreInventory::Change for Apply to carry out. The helpers work on what rider and board rows
 * have in common, so both shelves follow the same rules. Callers learn the outcome from the
 * returned Result.
 */
#include "game/screens/CharacterShop.h"

#include <array>
#include <cstdlib>

#include "game/profile/Achievements.h"
#include "game/profile/PlayerData.h"

namespace {

// The first match wins: an owned row reads Equip even if it is the daily reward's, and a locked
// advert row reads Adverts before the daily reward is looked at.
CharacterShop::Offer offerFor(const CatalogueRow& row, bool selected, int dailyRewardId) {
    if (selected) return CharacterShop::Offer::Equipped;
    if (row.IsUnlocked()) return CharacterShop::Offer::Equip;
    if (row.priceIsVideos) return CharacterShop::Offer::Adverts;
    if (row.id == dailyRewardId) return CharacterShop::Offer::DailyReward;
    return CharacterShop::Offer::Buy;
}

// The price of a locked row as a change of balance: coins above 0, else gems by its size.
StoreInventory::Change payment(const CatalogueRow& row) {
    // Costs are negative amounts: price 300 gives coins -300, price -20 gives gems -20.
    StoreInventory::Change change;
    if (CharacterShop::PriceIsCoins(row))
        change.coins = -row.price;
    else
        change.gems = -std::abs(row.price);
    return change;
}

bool affordable(const CatalogueRow& row, int dailyRewardId) {
    if (row.IsUnlocked() || row.priceIsVideos || row.id == dailyRewardId) return false;
    // Must test the same currency that payment() charges, or the dot would disagree with the
    // purchase.
    return CharacterShop::PriceIsCoins(row) ? PlayerData::Coins() >= row.price
                                            : PlayerData::Gems() >= std::abs(row.price);
}

}  // namespace

int CharacterShop::GliderForBoard(int boardId, int current) {
    // Indexed by board id: board 3 gives glider 6, while board 5 is past the end and keeps
    // `current`.
    static constexpr std::array<int, 5> gliders{0, 1, 2, 6, 8};
    if (boardId < 0 || boardId >= static_cast<int>(gliders.size())) return current;
    return gliders[static_cast<size_t>(boardId)];
}

CharacterShop::Offer CharacterShop::OfferFor(const CharacterData::Data& row) {
    return offerFor(row, row.IsEquipped(), DailyRewardCharacter);
}

CharacterShop::Offer CharacterShop::OfferFor(const HoverboardData::Data& row) {
    return offerFor(row, row.IsEquipped(), DailyRewardBoard);
}

StoreInventory::Result CharacterShop::EquipOrBuy(const CharacterData::Data& row) {
    StoreInventory::Change change;
    // An owned row skips this block, so its change carries the selection and no cost.
    if (!row.IsUnlocked()) {
        if (row.priceIsVideos) return StoreInventory::Refused();
        change = payment(row);
    }
    change.character = &row;
    return StoreInventory::Apply(change);
}

StoreInventory::Result CharacterShop::EquipOrBuy(const HoverboardData::Data& row, int glider) {
    StoreInventory::Change change;
    const bool buying = !row.IsUnlocked();
    if (buying) {
        if (row.priceIsVideos) return StoreInventory::Refused();
        change = payment(row);
    }
    change.board = &row;
    change.glider = glider;
    auto result = StoreInventory::Apply(change);
    // Counted only after Apply reports success and only for a purchase, so a failed payment or
    // re-equipping an owned board adds no progress.
    if (buying && result.done()) Achievements::AddProgressToAchievements(AchievementType::BuyBike, 1);
    return result;
}

namespace {
// `unlocks` points to the member of Change to fill, character or board, which lets one body serve
// both row types.
template <typename Row>
StoreInventory::Result addAdvert(const Row& row, const Row* StoreInventory::Change::*unlocks) {
    if (row.IsUnlocked() || !row.priceIsVideos) return StoreInventory::Refused();
    StoreInventory::Change change;
    // The advert being counted is not stored yet, hence the + 1: at price 3 with 2 stored, this
    // one unlocks the row.
    if (row.VideoProgress() + 1 >= row.price) change.*unlocks = &row;
    // Holds the caller's row by reference, so the row must outlive the call that runs this.
    change.alsoStore = [&row] { row.AddVideoCount(); };
    return StoreInventory::Apply(change);
}
}  // namespace

StoreInventory::Result CharacterShop::AddAdvert(const CharacterData::Data& row) {
    return addAdvert(row, &StoreInventory::Change::character);
}

StoreInventory::Result CharacterShop::AddAdvert(const HoverboardData::Data& row) {
    return addAdvert(row, &StoreInventory::Change::board);
}

bool CharacterShop::ShowCharacterNotifDot() {
    for (const auto& row : CharacterData::characterDataList)
        if (affordable(row, DailyRewardCharacter)) return true;
    return false;
}

bool CharacterShop::ShowBoardNotifDot() {
    for (const auto& row : HoverboardData::dataList)
        if (affordable(row, DailyRewardBoard)) return true;
    return false;
}

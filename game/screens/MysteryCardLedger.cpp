/*
 * Keeps a count of owed cards and the date of the last free card in PlayerPrefs, and maps each
 * reward to its texts and its credit. Buying, taking and earning raise the count and Redeem lowers
 * it. They change it from the alsoStore step of a StoreInventory change, so that the count, the
 * date and the coins or prize cannot drift apart. Code that calls setOwed outside such a step
 * would lose that link.
 */
#include "game/screens/MysteryCardLedger.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameClock.h"
#include "game/profile/Mission.h"
#include "game/profile/PlayerData.h"
#include "game/screens/StoredDate.h"

namespace {

using Type = CardRewards::RewardType;

void setOwed(int owed) { engine::PlayerPrefs::setInt(MysteryCardLedger::CardsOwedKey, std::max(owed, 0)); }

// One card more owed, counted for the card missions in the same save as its payment.
void oweOneMore() {
    setOwed(MysteryCardLedger::CardsOwed() + 1);
    Mission::AddProgressToMissions(Mission::Type::GetMysteryCards, 1);
}

using Field = int StoreInventory::Change::*;
// Pointers to members let each row of PrizeFor name the field it credits, so one helper serves all
// kinds of prize. Bonus blasts are stored as deathRockets and hoverboards as helmets.
constexpr Field Coins = &StoreInventory::Change::coins;
constexpr Field Gems = &StoreInventory::Change::gems;
constexpr Field Boosts = &StoreInventory::Change::superBoosts;
constexpr Field Blasts = &StoreInventory::Change::deathRockets;
constexpr Field Boards = &StoreInventory::Change::helmets;

// Prize keeps the two text pointers without copying the characters, so pass string literals, which
// live as long as the program.
MysteryCardLedger::Prize prize(const char* amount, const char* line, Field field, int n) {
    StoreInventory::Change credit;
    credit.*field = n;
    return {amount, line, credit};
}

}  // namespace

DateTime MysteryCardLedger::LastDateTime() { return StoredDate::Read(LastDateTimeKey); }

// The stored value is cut to its date before the comparison, so a time of day in it does not make
// a second card due on the same day.
bool MysteryCardLedger::FreeCardDue() { return LastDateTime().Date() != GameClock::Today(); }

// A missing key and a negative stored value both read as no card owed.
int MysteryCardLedger::CardsOwed() { return std::max(engine::PlayerPrefs::getInt(CardsOwedKey, 0), 0); }

StoreInventory::Result MysteryCardLedger::BuyCard() {
    StoreInventory::Change change;
    change.coins = -PlayerData::MysteryCardPrice;
    change.alsoStore = oweOneMore;
    return StoreInventory::Apply(change);
}

StoreInventory::Result MysteryCardLedger::TakeFreeCard() {
    StoreInventory::Change change;
    change.alsoStore = [] {
        StoredDate::Write(LastDateTimeKey, GameClock::Today());
        oweOneMore();
    };
    return StoreInventory::Apply(change);
}

// Unlike a bought or free card, this one adds no progress to the card missions here.
void MysteryCardLedger::OweEarnedCard() {
    StoreInventory::Change change;
    change.alsoStore = [] { setOwed(CardsOwed() + 1); };
    StoreInventory::Apply(change);
}

// With 2 cards owed, a coins500 pick adds 500 coins and leaves 1 owed. A reward without a prize,
// the character token, still uses up its card: the change is then empty apart from the lowered
// count.
StoreInventory::Result MysteryCardLedger::Redeem(CardRewards::RewardType reward) {
    if (CardsOwed() <= 0) return StoreInventory::Refused();
    auto prize = PrizeFor(reward);
    StoreInventory::Change change = prize ? prize->credit : StoreInventory::Change{};
    change.alsoStore = [] { setOwed(CardsOwed() - 1); };
    return StoreInventory::Apply(change);
}

// The amount in the text and the amount credited are separate arguments, so a change to one has to
// be made in the other as well. With no default label, a compiler that checks switches can point
// out a reward type that has no row.
std::optional<MysteryCardLedger::Prize> MysteryCardLedger::PrizeFor(CardRewards::RewardType reward) {
    switch (reward) {
        case Type::coins250k: return prize("x250k", "250,000 COINS!", Coins, 250000);
        case Type::coins10k: return prize("x10k", "10,000 COINS!", Coins, 10000);
        case Type::coins5k: return prize("x5k", "5,000 COINS!", Coins, 5000);
        case Type::coins2k: return prize("x2k", "2,000 COINS!", Coins, 2000);
        case Type::coins1k: return prize("x1k", "1,000 COINS!", Coins, 1000);
        case Type::coins500: return prize("x500", "500 COINS!", Coins, 500);
        case Type::coins400: return prize("x400", "400 COINS!", Coins, 400);
        case Type::coins300: return prize("x300", "300 COINS!", Coins, 300);
        case Type::coins200: return prize("x200", "200 COINS!", Coins, 200);
        case Type::gems5: return prize("x5", "5 GEMS!", Gems, 5);
        case Type::gems2: return prize("x2", "2 GEMS!", Gems, 2);
        case Type::gems1: return prize("x1", "1 GEM!", Gems, 1);
        case Type::headStart5: return prize("x5", "5 SUPER BOOSTS!", Boosts, 5);
        case Type::headStart3: return prize("x3", "3 SUPER BOOSTS!", Boosts, 3);
        case Type::headStart1: return prize("x1", "1 SUPER BOOST!", Boosts, 1);
        case Type::bonusBlast5: return prize("x5", "5 BONUS BLASTS!", Blasts, 5);
        case Type::bonusBlast3: return prize("x3", "3 BONUS BLASTS!", Blasts, 3);
        case Type::bonusBlast1: return prize("x1", "1 BONUS BLAST!", Blasts, 1);
        case Type::helmets10: return prize("x10", "10 HOVERBOARDS!", Boards, 10);
        case Type::helmets5: return prize("x5", "5 HOVERBOARDS!", Boards, 5);
        case Type::helmets3: return prize("x3", "3 HOVERBOARDS!", Boards, 3);
        case Type::helmets2: return prize("x2", "2 HOVERBOARDS!", Boards, 2);
        case Type::helmets1: return prize("x1", "1 HOVERBOARDS!", Boards, 1);
        case Type::characterToken: break;
    }
    return std::nullopt;
}

std::string MysteryCardLedger::PrizeText(const Prize& prize) { return std::string("YOU WON\n") + prize.wonLine; }

#pragma once
// Mystery cards as the save sees them: a card is owed from the moment it is paid for (coins,
// today's free card or a watched advert) and paid off by the pick that credits its prize, each
// in one save with what it records. A kill between the two leaves the card owed, and the
// game offers it again after the restart instead of keeping the coins or the day's free card.
//
// The free card is due whenever the stored date ("MysteryLastDateTime", tick text) differs
// from today's local date, so it also comes back when the device date is set back.
#include <optional>
#include <string>

#include "game/foundation/DateTime.h"
#include "game/profile/CardRewards.h"
#include "game/screens/StoreInventory.h"

class MysteryCardLedger {
public:
    static constexpr const char* LastDateTimeKey = "MysteryLastDateTime";
    static constexpr const char* CardsOwedKey = "MysteryCardsOwed";

    struct Prize {
        const char* amountText;  // on the card face ("x250k")
        const char* wonLine;     // under "YOU WON" ("250,000 COINS!")
        StoreInventory::Change credit;
    };

    // The last free card's date; the earliest date when none (or no readable one) is stored.
    static DateTime LastDateTime();
    static bool FreeCardDue();
    static int CardsOwed();

    // 500 coins for one card owed (and the mission's card counted), in one save.
    static StoreInventory::Result BuyCard();
    // Today's free card (or the advert's): today stamped and one card owed, in one save.
    static StoreInventory::Result TakeFreeCard();
    // A card the run's mystery box earned: owed from the moment its screen shows.
    static void OweEarnedCard();
    // The pick: the prize credited and the card paid off, in one save. Refused while no card
    // is owed, so a second pick of one card gives nothing.
    static StoreInventory::Result Redeem(CardRewards::RewardType reward);

    // What a prize shows and credits; the character token shows and credits nothing.
    static std::optional<Prize> PrizeFor(CardRewards::RewardType reward);
    // "YOU WON", a line break, the prize's line.
    static std::string PrizeText(const Prize& prize);
};

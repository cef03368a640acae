#pragma once
// The one way the store and reward screens pay and give: coins, gems, the three consumable
// stocks, the upgrade levels, rider and board unlocks and selections. A purchase or claim is
// one Change; Apply checks the price against the balances, writes every part of it to the
// profile and the run state, lets the caller store its own record of the claim (a date, a
// step, a card owed) and then saves once. A kill before that save leaves the old profile on
// disk, a kill after it the new one: never a payment without its prize or a prize twice.
//
// The profile is the base of every raise. Between runs the run state is only a copy of it,
// and one that is not loaded before the first run of a launch, so raising the copy and
// storing it back would wipe the stored stock or level.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Result.h"
#include "game/profile/CharacterData.h"
#include "game/profile/HoverboardData.h"

class StoreInventory {
public:
    enum class Stock { SuperBoost, Helmet, DeathRocket };
    enum class Ladder { Magnet, DoubleJump, ScoreDoubler, Glider };
    static constexpr int TopLevel = 7;  // every ladder has seven prices, levels 0 to 6 buyable

    struct Change {
        int coins = 0;  // signed: negative pays
        int gems = 0;
        int superBoosts = 0;
        int helmets = 0;  // hoverboards
        int deathRockets = 0;  // Bonus Blasts
        std::optional<Ladder> levelUp{};
        const CharacterData::Data* character = nullptr;  // unlocked (when locked) and selected
        const HoverboardData::Data* board = nullptr;     // unlocked (when locked) and selected
        std::optional<int> glider{};                     // selected, with or without a board
        // The screen's own record of the claim, written into the same save.
        std::function<void()> alsoStore{};
    };

    enum class Outcome {
        Done,         // applied; `saved` says whether it reached the disk
        ShortOfCoins,  // nothing changed; `shortBy` coins are missing
        ShortOfGems,   // nothing changed; `shortBy` gems are missing
        AtTop,         // the ladder has no next level; nothing changed
        Refused,       // the caller's rule said no (nothing due, nothing owed); nothing changed
    };
    struct Result {
        Outcome outcome = Outcome::Done;
        int shortBy = 0;
        engine::Status saved = engine::success();
        bool done() const { return outcome == Outcome::Done; }
    };

    static Result Apply(const Change& change);
    static Result Refused() { return Result{Outcome::Refused}; }

    // Current values as the next purchase sees them (the profile's).
    static int StockOf(Stock stock);
    static int LevelOf(Ladder ladder);
    static int NextLevelPrice(Ladder ladder);  // 0 at the top
    static float DurationAt(Ladder ladder, int level);  // seconds; level clamped into the table
};

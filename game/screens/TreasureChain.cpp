/*
 * Keeps the player's place on a fixed ladder of rewards in the preferences and pays each step
 * through StoreInventory. Claim takes the current step, requires the opened mark on an advert step
 * and credits the rewards; MarkOpened sets that mark beforehand. The step, mark, header and end
 * date are written in alsoStore callbacks, so Apply saves them together with any reward.
 * RollPeriod moves only the header and the end date and leaves the place on the ladder alone.
 */
#include "game/screens/TreasureChain.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/GameClock.h"
#include "game/screens/StoredDate.h"

namespace {
using Prefs = engine::PlayerPrefs;
using R = TreasureChain::RewardType;
// Lies outside the steps 0 to 8, so it cannot equal CurrentIndex, and a missing key reads as not
// opened.
constexpr int kNoneOpened = -1;
}  // namespace

const std::array<TreasureChain::TreasureReward, TreasureChain::StepCount>& TreasureChain::Steps() {
    static const std::array<TreasureReward, StepCount> steps{{
        {{{R::Coins, 500}}, true},
        {{{R::BonusBlast, 1}}, true},
        {{{R::Coins, 300}, {R::Gems, 1}}, false},
        {{{R::SuperBoost, 1}}, true},
        {{{R::Hoverboards, 2}}, true},
        {{{R::Coins, 400}, {R::Gems, 2}}, false},
        {{{R::Coins, 1000}}, true},
        {{{R::BonusBlast, 1}}, true},
        {{{R::Coins, 300}, {R::Gems, 1}}, false},
    }};
    return steps;
}

int TreasureChain::NextStep(int step) { return step + 1 >= StepCount ? LoopStart : step + 1; }

int TreasureChain::CurrentIndex() {
    const int stored = Prefs::getInt(IndexKey, 0);
    if (stored >= 0 && stored < StepCount) return stored;
    engine::Log::warning("TreasureChain: step " + std::to_string(stored) + " under \"" + IndexKey +
                         "\" is not on the chain; using the nearest step");
    // 12 reads as 8 and -3 as 0. The corrected step is not written back, so the warning comes with
    // each read until a claim stores a step on the chain.
    return std::clamp(stored, 0, StepCount - 1);
}

int TreasureChain::CurrentHeaderIndex() { return Prefs::getInt(HeaderKey, 0); }

DateTime TreasureChain::EndDate() { return StoredDate::Read(EndDateKey, GameClock::Today()); }

bool TreasureChain::RollPeriod(const DateTime& now) {
    const DateTime end = EndDate();
    if (now <= end) return false;
    // Computed in one step: a save years old must not walk (or save) period by period.
    const int64_t period = PeriodDays * TimeSpan::TicksPerDay;
    // Rounds up to whole periods: 45 days past the end gives 3, which moves the end 60 days on, 15
    // days ahead of now. Exactly 20 days past gives 1, and the new end equals now, which the test
    // above counts as still running.
    const int64_t periods = ((now - end).Ticks() + period - 1) / period;
    StoreInventory::Change change;
    // Capturing by reference works because Apply runs the callback before it returns, while these
    // locals still exist.
    change.alsoStore = [&] {
        StoredDate::Write(EndDateKey, end.AddTicks(periods * period));
        const int header = CurrentHeaderIndex() + 1;
        Prefs::setInt(HeaderKey, header > HeaderCount - 1 ? 0 : header);
    };
    StoreInventory::Apply(change);
    return true;
}

std::string TreasureChain::TimerText(TimeSpan remaining) {
    const int64_t ticks = remaining.Ticks();
    // Whole divisions drop the rest, and the modulo takes out the larger unit: 26 hours 30 minutes
    // reads "1d 2h", and 59 seconds reads "0m 59s".
    const int64_t days = ticks / TimeSpan::TicksPerDay;
    const int64_t hours = ticks / TimeSpan::TicksPerHour % 24;
    const int64_t minutes = ticks / TimeSpan::TicksPerMinute % 60;
    const int64_t seconds = ticks / TimeSpan::TicksPerSecond % 60;
    if (days != 0) return std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (hours != 0) return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    return std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}

bool TreasureChain::CurrentStepOpened() { return Prefs::getInt(OpenedKey, kNoneOpened) == CurrentIndex(); }

StoreInventory::Result TreasureChain::MarkOpened(int step) {
    if (step != CurrentIndex()) return StoreInventory::Refused();
    StoreInventory::Change change;
    change.alsoStore = [step] { Prefs::setInt(OpenedKey, step); };
    return StoreInventory::Apply(change);
}

StoreInventory::Result TreasureChain::Claim() {
    const int step = CurrentIndex();
    const TreasureReward& reward = Steps()[static_cast<size_t>(step)];
    if (!reward.free && !CurrentStepOpened()) return StoreInventory::Refused();
    StoreInventory::Change change;
    for (const Reward& r : reward.rewards) {
        switch (r.type) {
            case R::Coins: change.coins += r.amount; break;
            case R::Gems: change.gems += r.amount; break;
            case R::BonusBlast: change.deathRockets += r.amount; break;
            case R::SuperBoost: change.superBoosts += r.amount; break;
            case R::Hoverboards: change.helmets += r.amount; break;
        }
    }
    // Moves on from the step read at the start of the claim, the one whose rewards are in
    // `change`, so the payment and the move cannot refer to different steps.
    change.alsoStore = [step] {
        Prefs::setInt(IndexKey, NextStep(step));
        Prefs::setInt(OpenedKey, kNoneOpened);
    };
    return StoreInventory::Apply(change);
}

/*
 * Numbers each press and lets an answer through only if its number is still the one waiting. Show
 * hands the advert call two callbacks that share one check; that check works on state held by a
 * weak pointer, so it does not need the RewardedPress itself to be alive.
 */
#include "game/screens/RewardedPress.h"

#include "engine/core/Log.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/foundation/NotificationController.h"

RewardedPress::RewardedPress(RowNow rowNow, Shower shower)
    : state_(std::make_shared<State>()), shower_(std::move(shower)) {
    state_->rowNow = std::move(rowNow);
    if (!shower_) {
        shower_ = [](const std::string& placement, std::function<void()> onComplete, std::function<void()> onFail) {
            PluginInterface::KTAdMobManager::Rewarded().Show(placement, std::move(onComplete), std::move(onFail));
        };
    }
}

bool RewardedPress::Show(const std::string& placement, int row, std::function<void()> onReward,
                         std::function<void()> onFail) {
    if (Waiting()) return false;
    // Numbers start at 1, which keeps 0 free for no press waiting. If press 1 is cancelled and
    // press 2 started, a late answer to 1 does not match 2 and is dropped.
    const uint64_t ticket = ++state_->presses;
    state_->waiting = ticket;
    state_->row = row;
    std::weak_ptr<State> weak = state_;
    // Takes the press off the board when this is the answer it waits for.
    auto counts = [weak, ticket, placement](const char* answer) {
        auto state = weak.lock();
        if (!state || state->waiting != ticket) {
            engine::Log::info("RewardedPress: a late or repeated " + std::string(answer) + " for \"" +
                              placement + "\" is ignored");
            return false;
        }
        // Cleared before the row check, so an answer for a row that has changed still ends the
        // wait and a new press can start.
        state->waiting = 0;
        if (state->rowNow && state->rowNow() != state->row) {
            engine::Log::info("RewardedPress: the " + std::string(answer) + " for \"" + placement +
                              "\" came after its row changed; ignored");
            return false;
        }
        return true;
    };
    NotificationController::GoneForRewarded = true;
    shower_(
        placement,
        [counts, onReward = std::move(onReward)] {
            if (counts("reward") && onReward) onReward();
        },
        [counts, onFail = std::move(onFail)] {
            if (!counts("failure")) return;
            NotificationController::GoneForRewarded = false;
            if (onFail) onFail();
        });
    return true;
}

void RewardedPress::Cancel() { state_->waiting = 0; }

bool RewardedPress::Waiting() const { return state_->waiting != 0; }

#pragma once
// One rewarded-advert press of a screen and the answer it waits for. The advert service may
// answer late (after the screen closed or moved to another row) or more than once; such an
// answer must not pay the row now shown. An answer counts only when it belongs to the press
// waiting, while the row it was pressed for is still the one shown, and only once. A press
// while one is waiting (a double tap) starts nothing, so a watched advert is never voided by
// a second show.
//
// Rows are the caller's ids (a chain step, a rider or board); the press keeps no pointer to
// its screen, so an answer arriving after the screen is gone is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class RewardedPress {
public:
    using RowNow = std::function<int()>;
    // The advert call; the rewarded advert of the plug-in layer unless a test gives another.
    using Shower = std::function<void(const std::string& placement, std::function<void()> onComplete,
                                      std::function<void()> onFail)>;

    // `rowNow` tells which row the screen shows when the answer arrives.
    explicit RewardedPress(RowNow rowNow, Shower shower = {});

    // Sets NotificationController::GoneForRewarded and shows the rewarded advert for the
    // placement; `onReward` or `onFail` runs for an answer that counts (the flag is cleared
    // before `onFail`). False, and nothing shown, while a press is waiting.
    bool Show(const std::string& placement, int row, std::function<void()> onReward,
              std::function<void()> onFail);
    // Voids the press waiting (its screen closed).
    void Cancel();
    bool Waiting() const;

private:
    struct State {
        RowNow rowNow;
        uint64_t presses = 0;
        uint64_t waiting = 0;  // the press waiting; 0: none
        int row = 0;
    };
    std::shared_ptr<State> state_;
    Shower shower_;
};

/*
 * Passes each notification to its handler when one is set; otherwise the two notification calls
 * write to the log, while the unlock sound is skipped.
 */
#include "game/profile/ProgressionHooks.h"

#include "engine/core/Log.h"
#include "game/profile/MissionRank.h"
#include "game/profile/ProgressLinks.h"

void ProgressionHooks::Notify(std::string_view title, std::string_view message) {
    if (SendNotification) {
        SendNotification(title, message);
        return;
    }
    engine::Log::info("Notification: " + std::string(title) + " / " + std::string(message));
}

void ProgressionHooks::NotifyLetter() {
    if (SendLetterNotification) {
        SendLetterNotification();
        return;
    }
    engine::Log::info("Notification: letter collected");
}

void ProgressionHooks::PlayUnlockSound() {
    if (PlayUIUnlock) PlayUIUnlock();
}

void ProgressionHooks::ConnectProfile() {
    ProgressLinks::CurrentRankMultiplier = [] { return MissionRank::CurrentRankMultiplier(); };
}

// Clears this class's own three handlers; the multiplier link that ConnectProfile set stays until
// ProgressLinks::Reset clears it.
void ProgressionHooks::Reset() {
    SendNotification = nullptr;
    SendLetterNotification = nullptr;
    PlayUIUnlock = nullptr;
}

#pragma once
// The progression's calls out to the HUD's drop-down notifications. The menus set the two
// hooks when they come up; until then (and in tests that do not set them) a notification is
// only written to the log, so nothing is lost silently and nothing fails.
//
// ConnectProfile wires the other direction: the run's score multiplier to the rank.
#include <functional>
#include <string>
#include <string_view>

class ProgressionHooks {
public:
    using NotificationHandler = std::function<void(std::string_view title, std::string_view message)>;
    using LetterNotificationHandler = std::function<void()>;

    static inline NotificationHandler SendNotification;
    static inline LetterNotificationHandler SendLetterNotification;
    static inline std::function<void()> PlayUIUnlock;  // the sound events' unlock chime

    static void Notify(std::string_view title, std::string_view message);
    static void NotifyLetter();
    static void PlayUnlockSound();

    // Points the run state's rank link (ProgressLinks) at the rank. The game calls it once at
    // start-up, tests in their set-up.
    static void ConnectProfile();

    static void Reset();
};

#pragma once
// The two-step rate-this-app prompt over the message box: enjoying the game, then rating it
// in the phone's app store.
#include <functional>

class KTRateMe {
public:
    using RateMePopupClosed = std::function<void()>;

    // The game's id in the phone's app store.
    static constexpr const char* ApplicationId = "com.kerbsiderush.game";

    static void ShowRateMePopup(RateMePopupClosed popupDel);
    static void UserIsEnjoying(RateMePopupClosed popupDel);
};

#include "game/foundation/KTRateMe.h"

#include "game/foundation/KTMsgBox.h"
#include "platform/device/AppStore.h"

void KTRateMe::ShowRateMePopup(RateMePopupClosed popupDel) {
    KTMsgBox::Show("Rate This App", "Are you enjoying this app?", KTMsgBoxType::YesNo,
                   [popupDel](KTMsgBoxResponse response) {
                       if (response == KTMsgBoxResponse::Yes)
                           UserIsEnjoying(popupDel);
                       else if (popupDel)
                           popupDel();
                   },
                   false);
}

void KTRateMe::UserIsEnjoying(RateMePopupClosed popupDel) {
    KTMsgBox::Show("Rate This App", "Would you like to rate this app?", KTMsgBoxType::YesNo,
                   [popupDel](KTMsgBoxResponse response) {
                       if (response == KTMsgBoxResponse::Yes) platform::AppStore::openDetailsPage(ApplicationId);
                       if (popupDel) popupDel();
                   },
                   false);
}

// The menu manager's HUD forwarders, and the hooks through which the track and the rider
// reach them (they know the hooks, not the menus).
#include "game/profile/ProgressionHooks.h"
#include "game/rider/RiderHooks.h"
#include "game/track/RunHooks.h"
#include "game/ui/MenuPlay.h"
#include "game/ui/NMenuManager.h"

// Like the forwarders below it, this does nothing while playMenu is null, so a hook may fire
// whether or not the HUD screen is there.
void NMenuManager::UpdateCoinDisplay() {
    if (playMenu) playMenu->UpdateCoinDisplay();
}
// No hook in WireHooks carries this call. It overrides RunMenus, so the rider gets here through
// the pointer given to RunMenus::Set.
void NMenuManager::UpdateMultiplier() {
    if (playMenu) playMenu->UpdateMultiplier();
}
void NMenuManager::UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
    if (playMenu) playMenu->UpdateGliderBar(currentState, timeRemaining);
}
void NMenuManager::ShowGliderDisplay() {
    if (playMenu) playMenu->ShowGliderMeter();
}
void NMenuManager::HideGliderMeter() {
    if (playMenu) playMenu->HideGliderMeter();
}
// The tap hint is the HUD's hill tutorial, while the tilt hint below is its glider tutorial; keep
// the pairs matched when changing either.
void NMenuManager::ShowTapGlider() {
    if (playMenu) playMenu->ShowHillTutorial();
}
void NMenuManager::HideTapGlider() {
    if (playMenu) playMenu->HideHillTutorial();
}
void NMenuManager::ShowTiltGlider() {
    if (playMenu) playMenu->ShowGliderTutorial();
}
// The RunMenus override HideTiltGlider in the header calls this, so both names close the same
// tutorial.
void NMenuManager::HiderTiltGlider() {
    if (playMenu) playMenu->HideGliderTutorial();
}
void NMenuManager::ShowDeathRocketTilt() {
    if (playMenu) playMenu->ShowDeathRocketTilt();
}
// Reached two ways, through RunHooks and as a RunMenus override, whereas ShowDeathRocketTilt has
// only the RunMenus route.
void NMenuManager::HideDeathRocketTilt() {
    if (playMenu) playMenu->HideDeathRocketTilt();
}
void NMenuManager::TapGlider(PlayerState currentState) {
    if (playMenu) playMenu->TapGlider(currentState);
}
void NMenuManager::SendNotification(const std::string& title, const std::string& message) {
    if (playMenu) playMenu->ShowNotification(title, message);
}
void NMenuManager::SendLetterNotification() {
    if (playMenu) playMenu->DisplayLetterNotification();
}
// Named after the event, not the effect: the HUD answers with ShowPause, and OnDeathOccurred
// answers with HidePauseButton.
void NMenuManager::OnHideStartingConsumables() {
    if (playMenu) playMenu->ShowPause();
}
void NMenuManager::OnDeathOccurred() {
    if (playMenu) playMenu->HidePauseButton();
}
void NMenuManager::ResetPlay() {
    if (playMenu) playMenu->Reset();
}
void NMenuManager::UpdateHoverboardCount(int count) {
    if (playMenu) playMenu->UpdateHoverboardCount(count);
}

// The lambdas hold a bare `this`, so UnwireHooks must run before the manager goes away, or a later
// call would reach a dead object. The slots are shared by the whole program and hold one target
// each, so wiring a second manager replaces the first.
void NMenuManager::WireHooks() {
    RunMenus::Set(this);
    RunHooks::UpdateCoinDisplay = [this] { UpdateCoinDisplay(); };
    RunHooks::ResetPlay = [this] { ResetPlay(); };
    RunHooks::HideDeathRocketTilt = [this] { HideDeathRocketTilt(); };
    RiderHooks::OnHideStartingConsumables = [this] { OnHideStartingConsumables(); };
    RiderHooks::UpdateGliderDisplay = [this](PlayerState s, float t) { UpdateGliderDisplay(s, t); };
    RiderHooks::ShowGliderDisplay = [this] { ShowGliderDisplay(); };
    RiderHooks::ShowTapGlider = [this] { ShowTapGlider(); };
    RiderHooks::HideTapGlider = [this] { HideTapGlider(); };
    RiderHooks::ShowTiltGlider = [this] { ShowTiltGlider(); };
    RiderHooks::TapGlider = [this](PlayerState s) { TapGlider(s); };
    // The hook passes string views but the forwarder takes std::string references, so both texts
    // are copied here and stay valid for the length of the call.
    ProgressionHooks::SendNotification = [this](std::string_view title, std::string_view message) {
        SendNotification(std::string(title), std::string(message));
    };
    ProgressionHooks::SendLetterNotification = [this] { SendLetterNotification(); };
}

// Clears each slot that WireHooks fills, so a hook added there needs its line here too. It doesn't
// check who filled them: a replacement manager has to wire itself after the old one has unwired.
void NMenuManager::UnwireHooks() {
    RunMenus::Set(nullptr);
    RunHooks::UpdateCoinDisplay = nullptr;
    RunHooks::ResetPlay = nullptr;
    RunHooks::HideDeathRocketTilt = nullptr;
    RiderHooks::OnHideStartingConsumables = nullptr;
    RiderHooks::UpdateGliderDisplay = nullptr;
    RiderHooks::ShowGliderDisplay = nullptr;
    RiderHooks::ShowTapGlider = nullptr;
    RiderHooks::HideTapGlider = nullptr;
    RiderHooks::ShowTiltGlider = nullptr;
    RiderHooks::TapGlider = nullptr;
    ProgressionHooks::SendNotification = nullptr;
    ProgressionHooks::SendLetterNotification = nullptr;
}

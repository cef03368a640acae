#include "game/ui/MenuResurrection.h"

#include "game/rider/ResurrectionAnswer.h"
#include "game/ui/NMenuManager.h"

void MenuResurrection::start() { Bind("Card/No", [this] { OnBackButtonPressed(); }); }

void MenuResurrection::Show() {
    IMenu::Show();
    startRoutine(OfferTimer());
}

void MenuResurrection::OnBackButtonPressed() { Decline(); }

engine::Routine MenuResurrection::OfferTimer() {
    co_await engine::WaitSeconds{kOfferSeconds};
    Decline();
}

void MenuResurrection::Decline() {
    ResurrectionAnswer* answer = rider;
    rider = nullptr;
    if (NMenuManager::Manager) NMenuManager::Manager->PopMenu();
    if (answer) answer->SendToDeathMenu();
}

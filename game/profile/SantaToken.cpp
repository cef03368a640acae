/*
 * Each present adds one saved token; the hundredth triggers MaxedOut, clearing the flag that
 * CountPresent checks.
 */
#include "game/profile/SantaToken.h"

std::shared_ptr<SantaToken> SantaToken::Make() {
    Instance = std::make_shared<SantaToken>();
    return Instance;
}

void SantaToken::MaxedOut() {
    SetCanReceive(false);
}

void SantaToken::CountPresent() {
    if (!Instance) Make();
    if (Instance->CanReceive()) Instance->SetCurrentTokens(Instance->CurrentTokens() + 1);
}

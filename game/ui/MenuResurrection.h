#pragma once
// The revive offer after a crash: the player has a few seconds to take it.
// For now the offer can only be declined, by its button or by letting the time run out,
// and the run ends.
#include "engine/core/Routine.h"
#include "game/ui/IMenu.h"

class ResurrectionAnswer;

class MenuResurrection : public MenuT<MenuResurrection> {
public:
    static constexpr const char* kMenuName = "MenuResurrection";
    static constexpr float kOfferSeconds = 3.0f;

    // The rider waiting for the answer, set by the menu manager when it opens the offer.
    ResurrectionAnswer* rider = nullptr;

    void Show() override;
    void OnBackButtonPressed() override;

protected:
    void start() override;

private:
    engine::Routine OfferTimer();
    void Decline();
};

#pragma once
// The in-run boost purchase, an overlay over the paused run.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"
#include "game/screens/BuyBoostType.h"
class MenuBuyBoost : public MenuT<MenuBuyBoost> {
public:
    static constexpr const char* kMenuName = "MenuBuyBoost";
    BuyBoostType boostType = BuyBoostType::BonusBlast;  // set by the menu manager before showing

protected:
    void start() override;
};

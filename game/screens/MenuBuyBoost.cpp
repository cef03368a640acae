#include "game/screens/MenuBuyBoost.h"

void MenuBuyBoost::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

#include "game/screens/MenuTreasureChain.h"

void MenuTreasureChain::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

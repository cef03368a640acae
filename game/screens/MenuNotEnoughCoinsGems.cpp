#include "game/screens/MenuNotEnoughCoinsGems.h"

void MenuNotEnoughCoinsGems::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

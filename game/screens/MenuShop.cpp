#include "game/screens/MenuShop.h"

void MenuShop::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

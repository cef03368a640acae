#include "game/screens/MenuMysteryCard.h"

void MenuMysteryCard::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

#include "game/screens/MenuMissions.h"

void MenuMissions::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

#include "game/screens/MenuMissionsComplete.h"

void MenuMissionsComplete::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

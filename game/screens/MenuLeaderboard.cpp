#include "game/screens/MenuLeaderboard.h"

void MenuLeaderboard::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

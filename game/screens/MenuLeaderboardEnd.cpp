#include "game/screens/MenuLeaderboardEnd.h"

void MenuLeaderboardEnd::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

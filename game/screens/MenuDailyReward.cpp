#include "game/screens/MenuDailyReward.h"

void MenuDailyReward::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

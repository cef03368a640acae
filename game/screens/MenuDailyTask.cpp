#include "game/screens/MenuDailyTask.h"

void MenuDailyTask::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

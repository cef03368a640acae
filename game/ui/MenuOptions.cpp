#include "game/ui/MenuOptions.h"

void MenuOptions::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

#include "game/ui/MenuHighScore.h"

void MenuHighScore::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

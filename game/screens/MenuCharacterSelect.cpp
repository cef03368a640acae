#include "game/screens/MenuCharacterSelect.h"

void MenuCharacterSelect::start() { Bind("Card/Close", [this] { OnBackButtonPressed(); }); }

#pragma once
// The global game state held in GameData::GameState. Only MainMenu, Playing, Pause and Death
// are ever set; the menu values keep their numbers because screens and saves compare them.
#include <cstdint>

enum class GameState : int32_t {
    MainMenu = 0,
    MenuStatistics = 1,
    MenuOptions = 2,
    MenuStore = 3,
    MenuCharacterSelect = 4,
    MenuMoreCoins = 5,
    Playing = 6,
    Pause = 7,
    Death = 8,
};

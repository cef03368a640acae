#pragma once
// Character and board select.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuCharacterSelect : public MenuT<MenuCharacterSelect> {
public:
    static constexpr const char* kMenuName = "MenuCharacterSelect";
    // Opens on the board page with the given board (a TrixelCharacterBikeIds::Hoverboards value).
    void ForceShowBoard(int boardId) { forcedBoard = boardId; }
    int forcedBoard = -1;

protected:
    void start() override;
};

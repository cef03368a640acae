#pragma once
// Every scene of the game by name, registered with the engine once per process.
class GameScenes {
public:
    static void RegisterAll();
};

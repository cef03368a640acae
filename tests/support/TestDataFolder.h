#pragma once
#include <filesystem>

// The data folder every test process uses instead of the player's own; a test that points the
// data folder elsewhere puts it back here with restoreTestDataFolder().
std::filesystem::path testDataFolder();
void restoreTestDataFolder();

#include "game/ui/MenuFlags.h"

#include <string>

#include "engine/core/Log.h"

namespace {
// clang-format off
constexpr std::array<MenuFlags, 20> kTable{{
    //  screen                     top bar  banner  music
    {"MenuMain",                   true,    false,  true},   // first launch: the starting gems on show
    {"MenuMain2",                  true,    true,   true},
    {"MenuOptions",                false,   true,   true},
    {"MenuPause",                  false,   false,  false},
    {"MenuHighScore",              false,   false,  false},  // plays its own sting
    {"MenuPlay",                   false,   false,  true},
    {"MenuResurrection",           true,    false,  true},   // the gems a revive costs
    {"MenuDeath",                  true,    true,   true},
    {"MenuShop",                   true,    true,   true},
    {"MenuBuyBoost",               false,   false,  false},  // over a paused run: a bar would cover the score
    {"MenuNotEnoughCoinsGems",     false,   false,  true},   // its bar follows the screen below
    {"MenuCharacterSelect",        true,    false,  true},
    {"MenuMysteryCard",            true,    false,  true},
    {"MenuTreasureChain",          true,    false,  true},
    {"MenuDailyReward",            true,    false,  true},
    {"MenuMissions",               true,    true,   true},
    {"MenuMissionsComplete",       false,   false,  true},
    {"MenuDailyTask",              true,    true,   true},
    {"MenuLeaderboard",            true,    true,   true},
    {"MenuLeaderboardEnd",         false,   false,  true},
}};
// clang-format on
constexpr MenuFlags kMissing{"", false, false, true};
}  // namespace

const std::array<MenuFlags, 20>& MenuFlags::Table() { return kTable; }

const MenuFlags& MenuFlags::For(std::string_view menu) {
    for (const MenuFlags& row : kTable)
        if (row.menu == menu) return row;
    engine::Log::error("MenuFlags: no row for screen '" + std::string(menu) + "'");
    return kMissing;
}

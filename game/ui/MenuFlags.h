#pragma once
// What each screen asks of the menus while it is in front, in one table: the top bar, the
// banner advert and the music. A screen's row is copied onto it when the menu manager takes
// it in; a new screen adds its row here and nowhere else.
//
// Why these values: screens of a run (HUD, pause, revive) carry no banner so nothing covers
// the road or the buttons a thumb is near; pause, boost purchase and the high-score sting
// mute the music; every screen that spends or shows coins and gems has the bar.
#include <array>
#include <string_view>

struct MenuFlags {
    std::string_view menu;  // the screen's class name
    bool requiresTopBar;
    bool ShowsBannerAd;
    bool ShouldPlayMusic;

    // The row of a screen; a screen without one is an error in the table (logged), and gets
    // no bar, no banner and music.
    static const MenuFlags& For(std::string_view menu);
    static const std::array<MenuFlags, 20>& Table();
};

#pragma once
// What the game knows of the display: size in pixels, DPI and orientation. The window keeps
// it current (resizes included); headless runs keep the portrait default so layout code sees
// the same numbers as on a phone-shaped window.
namespace engine {

enum class ScreenOrientation { Portrait, Landscape };

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    // Dots per inch the platform reports, 0 when it reports none.
    static float dpi();
    // Portrait when the screen is at least as tall as it is wide.
    static ScreenOrientation orientation();

    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static void reset();
};

}  // namespace engine

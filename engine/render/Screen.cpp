/*
 * Keeps the display's figures in one process-wide record that the setters clamp and the getters
 * read.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct State {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = 0;
};
// Built on first use, so static initialisers elsewhere can call it too.
State& state() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
ScreenOrientation Screen::orientation() {
    return state().height >= state().width ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}
void Screen::setSize(int width, int height) {
    // A reported size of 0 x 0 is stored as 1 x 1, so width / height stays defined.
    state().width = std::max(width, 1);
    state().height = std::max(height, 1);
}
void Screen::setDpi(float dpi) { state().dpi = std::max(dpi, 0.0f); }
void Screen::reset() { state() = State{}; }

}  // namespace engine

#pragma once
// Looks at the game's canvas as a player's eye would, from what is drawn this frame (each
// graphic's own triangles, placed on the screen, clipped by its masks, with its alpha) rather
// than from the objects' flags:
// - a text that runs past its rectangle, or that breaks a word over two lines;
// - a control that takes taps, or a text, with something drawn over it that is not part of it;
// - anything drawn beyond the screen's edges, or in the banner advert's band while it shows;
// - a popup whose dimming leaves part of the screen undimmed or whose card can be seen through;
// - a live-looking button that nothing answers.
// Overlaps that are meant are allowed by name in the table of the .cpp, each with its reason.
#include <string>
#include <vector>

class NMenuManager;

class ScreenLayoutCheck {
public:
    // One line per fault, naming the part by its screen and path ("MenuShop:Scroll/.../Price").
    static std::vector<std::string> Faults(const NMenuManager& menus);
    // The faults as one readable block for a test's failure message.
    static std::string Describe(const std::vector<std::string>& faults);
};

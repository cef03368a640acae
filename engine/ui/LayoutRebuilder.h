#pragma once
// The layout pass over one subtree: sizes are asked children first (widths, then heights)
// and rects are placed parents first, so a group sized by a fitter places its children in
// the final size.
//
// Only what changed is laid out again: a rect, text, image, layout element, group or fitter
// whose size or sizing changed marks its layout root (the highest ancestor reached through
// parents that lay out their children), and the UI system rebuilds the marked roots before
// input and before drawing; a frame with nothing marked lays out nothing. Code that must read
// a layout result in the same frame (a list just filled) runs rebuild on demand.
#include <vector>

namespace engine {
class Component;
}

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void rebuild(RectTransform& root);

    // Marks the layout root above `rect` for the next rebuildMarked. Marks made by a pass
    // inside the subtree it is laying out are dropped: that pass already covers them.
    static void markForRebuild(RectTransform& rect);
    // The same for the rect of a layout piece's object (nothing when it has none).
    static void markForRebuild(const Component& piece);
    // Rebuilds every marked root that is still shown, ancestors first (a root under
    // another marked root is covered by it), then forgets the marks.
    static void rebuildMarked();
    static bool anyMarked();
    // A rect going away leaves the list of marks.
    static void forget(const RectTransform& rect);
    static void reset();
};

}  // namespace engine::ui

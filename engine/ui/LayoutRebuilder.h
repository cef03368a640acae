#pragma once
// The layout pass over one subtree: sizes are asked children first (widths, then heights)
// and rects are placed parents first, so a group sized by a fitter places its children in
// the final size. The canvas runs it every frame; code that must read a layout result in the
// same frame (a list just filled) runs it on demand.
namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    static void rebuild(RectTransform& root);
};

}  // namespace engine::ui

#pragma once
// The sizes a layout reads for one rect, combined from the layout sources on its object.
namespace engine::ui {

class RectTransform;

class LayoutUtility {
public:
    // axis 0: width, 1: height.
    static float minSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float preferredSize(const RectTransform& rect, int axis);
    static float flexibleSize(const RectTransform& rect, int axis);
    // A LayoutElement with ignoreLayout takes the object out of its parent's layout.
    static bool ignoresLayout(const RectTransform& rect);
};

}  // namespace engine::ui

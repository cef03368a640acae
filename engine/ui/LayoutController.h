#pragma once
// Something that sizes or places rects during the layout pass: groups place their children,
// self controllers (a content size fitter) size their own rect. The rebuild runs parents
// before children and, on one object, self controllers before groups. Like layout sources,
// controllers are cached per object: derive from a UI component class.
namespace engine::ui {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void setLayoutHorizontal() = 0;
    virtual void setLayoutVertical() = 0;
    virtual bool isSelfController() const { return false; }
};

}  // namespace engine::ui

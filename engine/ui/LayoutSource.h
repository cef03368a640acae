#pragma once
// Something that tells a layout how big it wants to be (a group from its children, a text
// from its letters, an image from its sprite, a LayoutElement from its settings). Negative
// values mean "no opinion". The rebuild asks children before parents, widths before heights.
// Rect transforms cache the sources on their object: implement it on a class derived from
// one of the UI components (or call UiPartsVersion::bump() after adding it) so it is seen.
namespace engine::ui {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    virtual void calculateLayoutInputHorizontal() {}
    virtual void calculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    // Among several sources on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::ui

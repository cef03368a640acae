#pragma once
// Where a UI element sits inside its parent's rectangle: anchors (fractions of the parent
// rect), a pivot (fraction of its own rect), an anchored position (pivot offset from the
// anchor reference point) and a size delta (own size minus the anchors' span).
//
// The GameObject's Transform stays the one source of the world pose: this component writes
// the local position it implies, and adopts any change made to the Transform from elsewhere
// (a world-position tween, a particle effect), so both views always agree.
// Units are canvas units; the canvas root scales them to screen pixels.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiPartsVersion.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutController;
class LayoutElement;
class LayoutSource;
class Mask;

class RectTransform : public ComponentT<RectTransform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The UI components on one object (first of each kind), as the per-frame passes use them.
    // Pointers may name a component destroyed this frame: check isDestroyed/enabled.
    struct Parts {
        Graphic* graphic = nullptr;
        Mask* mask = nullptr;
        CanvasGroup* group = nullptr;
        Canvas* canvas = nullptr;
        LayoutElement* element = nullptr;
        // With the component each one is, to check it is enabled without another cast.
        std::vector<std::pair<LayoutSource*, Component*>> sources;
        std::vector<std::pair<LayoutController*, Component*>> controllers;
    };

    RectTransform() = default;
    RectTransform(const RectTransform& other);
    ~RectTransform() override;

    // The object's rect transform, or nullptr; cheap once looked up.
    static RectTransform* of(const GameObject& object);
    // A new child of `parent` anchored at one point, placed and sized there: how screens are built.
    static RectTransform* createChild(GameObject& parent, std::string name, glm::vec2 anchor, glm::vec2 anchoredPosition,
                                      glm::vec2 size);
    const Parts& parts() const;
    // The rect transform of the object's child at index (nullptr when it has none): what of()
    // answers, kept per child while the UI parts stand still, for the walks down the canvas.
    RectTransform* childRect(size_t index) const;

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    void setAnchorMin(glm::vec2 v);
    void setAnchorMax(glm::vec2 v);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    // Keeps the anchored position, so the rect moves around its new pivot (as in the editor).
    void setPivot(glm::vec2 v);

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 p);
    glm::vec3 anchoredPosition3D() const;
    void setAnchoredPosition3D(glm::vec3 p);
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(glm::vec2 s);
    // Lower-left and upper-right corners relative to the anchor corners.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void setOffsetMin(glm::vec2 v);
    void setOffsetMax(glm::vec2 v);

    // Own rectangle in local space (pivot at the origin).
    Rect rect() const { return rectFor(parentSize()); }
    // The rectangle this transform would have inside a parent of the given size.
    Rect rectFor(glm::vec2 parentSize) const {
        glm::vec2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
        return {-pivot_ * size, size};
    }
    glm::vec2 size() const { return rect().size; }
    // Where the pivot sits in the parent's space for a parent rect.
    glm::vec2 localPivotPositionFor(const Rect& parentRect) const;

    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to one parent edge and places the rect inset from it (layout groups).
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rect transform, or nullptr at a canvas root.
    RectTransform* parentRectTransform() const;
    // Corners in world space (screen pixels under a canvas): bottom-left, top-left,
    // top-right, bottom-right.
    void worldCorners(glm::vec3 out[4]) const;
    // Axis-aligned bounds of the world corners.
    Rect worldRect() const;
    // A screen point in this rect's local space (the plane z = 0 of the element).
    glm::vec2 screenPointToLocal(glm::vec2 screenPoint) const;
    bool containsScreenPoint(glm::vec2 screenPoint) const;

    // Places the Transform again from the anchored values and does the same for every rect
    // below. Setters place at once (a resized parent carries its children along), so this
    // is for a rect that shows or moves to another parent.
    void refresh();

    // Bumped whenever anchors, pivot, size or position change through this component.
    uint64_t version() const { return version_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onTransformParentChanged() override;
    void onTransformChildrenChanged() override;

private:
    friend class LayoutRebuilder;
    enum class LayoutMark : uint8_t { None, Waiting, Building };
    // A change of size or of what is laid out: redraw, and lay out again where it matters.
    void sizeChanged();
    glm::vec2 parentSize() const;
    Rect parentRect() const;
    void adoptTransformChange() const;
    void place();
    void placeChildren();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    mutable glm::vec2 anchored_{0.0f};
    mutable glm::vec3 written_{0.0f};  // the local position this component last wrote
    mutable bool placed_ = false;
    uint64_t version_ = 1;
    UiPartsVersion partsVersion_;
    mutable Parts parts_;
    mutable uint64_t partsSeen_ = 0;
    mutable const Transform* parentSeen_ = nullptr;
    mutable RectTransform* parentRect_ = nullptr;
    mutable uint64_t parentSeenVersion_ = 0;
    mutable std::vector<std::pair<const Transform*, RectTransform*>> childRects_;
    mutable uint64_t childRectsSeen_ = 0;
    LayoutMark layoutMark_ = LayoutMark::None;
};

}  // namespace engine::ui

#pragma once
// Base of the old immediate-mode control tree: a control has a design rectangle scaled to
// the screen, sits in its parent's rectangle by an anchor, and hands its rectangle on to its
// children, in order, in an update pass and a draw pass. Rectangles are GUI rectangles:
// x and y of the top-left corner, y growing downwards, in screen pixels.
//
// Nothing in the game builds these screens any more (the canvas screens replaced them); the
// family is kept whole so that old screen descriptions still have their controls.
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"
#include "game/foundation/DrawingSettings.h"

class GUIControl {
public:
    GUIControl() = default;
    GUIControl(engine::ui::Rect designRect, KTScaleType scaleType, glm::vec2 anchor = {0, 0});
    virtual ~GUIControl() = default;
    GUIControl(const GUIControl&) = delete;
    GUIControl& operator=(const GUIControl&) = delete;

    // The design rectangle scaled by the type with DrawingSettings' multipliers.
    static engine::ui::Rect Scale(engine::ui::Rect designRect, KTScaleType scaleType);
    // Where a control rectangle sits in a parent rectangle by an anchor.
    static engine::ui::Rect Place(const engine::ui::Rect& control, const engine::ui::Rect& parent, glm::vec2 anchor);

    // Takes the child and returns it, drawn after the children added before it.
    template <typename T>
    T* AddChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        Children.push_back(std::move(child));
        return raw;
    }

    bool Active() const { return m_Active; }
    void SetActive(bool active);
    // The control and its whole subtree, parents first.
    void SetActiveRecursively(bool active);

    virtual void OnUpdate(const engine::ui::Rect& parentRect, glm::vec2 anchor);
    void OnUpdate(const engine::ui::Rect& parentRect) { OnUpdate(parentRect, Anchor); }
    virtual void OnDraw(const engine::ui::Rect& parentRect);

    engine::ui::Rect DrawRect;     // where it is drawn this pass
    engine::ui::Rect ControlRect;  // its own rectangle after scaling
    std::vector<std::unique_ptr<GUIControl>> Children;
    glm::vec2 Anchor{0.0f, 0.0f};  // 0 = left / top of the parent, 1 = right / bottom

    // Set while the mouse is over a button, so the screen can show a pointing cursor.
    static inline bool IsMouseOverLink = false;
    // Added to every position handed to the immediate-mode GUI: a scroll view moves what it
    // holds by its scroll position this way while it draws it.
    static inline glm::vec2 DrawOffset{0.0f, 0.0f};
    static void Reset() {
        IsMouseOverLink = false;
        DrawOffset = {0.0f, 0.0f};
    }

protected:
    virtual void OnActivated() {}
    void UpdateChildren(const engine::ui::Rect& rect);
    void DrawChildren(const engine::ui::Rect& rect);

    int m_ChildCount = 0;
    int m_LoopIndex = 0;

private:
    bool m_Active = true;
};

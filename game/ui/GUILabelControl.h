#pragma once
// A line of text of the old immediate-mode screens, placed again only when its parent's
// rectangle changes, and drawn only while it overlaps the parent horizontally (a label
// scrolled out of its panel sideways is not drawn).
#include <string>

#include "game/ui/GUIControl.h"
#include "game/ui/GUIStyle.h"

class GUILabelControl : public GUIControl {
public:
    GUILabelControl(engine::ui::Rect designRect, KTScaleType scaleType, std::string text, GUIStyle style,
                    glm::vec2 anchor = {0, 0});

    std::string Text;
    GUIStyle Style;

    using GUIControl::OnUpdate;
    void OnUpdate(const engine::ui::Rect& parentRect, glm::vec2 anchor) override;
    void OnDraw(const engine::ui::Rect& parentRect) override;
    // Whether the last draw pass drew the text.
    bool Drawn() const { return m_Drawn; }

private:
    engine::ui::Rect m_ParentRect{{0, 0}, {-1, -1}};
    bool m_Drawn = false;
};

#pragma once
// A picture of the old immediate-mode screens: a texture, and or a resource texture loaded on
// first use, drawn at an alpha; placed again only when its parent's rectangle changes and
// drawn only while it overlaps the parent horizontally.
#include <functional>
#include <memory>

#include "game/ui/GUIControl.h"

namespace engine {
class Texture;
}
class SmartTexture2D;

class GUITextureControl : public GUIControl {
public:
    // What the immediate-mode GUI draws a texture by (its renderer's handle); the GUI's owner
    // sets it. Without one, pictures are laid out but not drawn.
    using TextureIdOf = std::function<void*(const engine::Texture&)>;
    static inline TextureIdOf TextureId;
    static void Reset() { TextureId = nullptr; }

    GUITextureControl(engine::ui::Rect designRect, KTScaleType scaleType, std::shared_ptr<engine::Texture> texture,
                      glm::vec2 anchor = {0, 0});
    GUITextureControl(engine::ui::Rect designRect, KTScaleType scaleType, SmartTexture2D* texture,
                      glm::vec2 anchor = {0, 0});

    std::shared_ptr<engine::Texture> Texture;
    SmartTexture2D* SmartTexture = nullptr;
    float Alpha = 1.0f;

    using GUIControl::OnUpdate;
    void OnUpdate(const engine::ui::Rect& parentRect, glm::vec2 anchor) override;
    void OnDraw(const engine::ui::Rect& parentRect) override;
    // How many textures the last draw pass drew (0 off the parent or without TextureId).
    int DrawnTextures() const { return m_Drawn; }

private:
    engine::ui::Rect m_ParentRect{{0, 0}, {-1, -1}};
    int m_Drawn = 0;
};

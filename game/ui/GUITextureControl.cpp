/*
 * Places a picture within its parent and adds up to two textures to the current ImGui window's
 * draw list. Both fill the same rectangle, the owned texture first and the resource texture over
 * it. Children are updated and drawn even when the picture itself is skipped.
 */
#include "game/ui/GUITextureControl.h"

#include <imgui.h>

#include "engine/render/Texture.h"
#include "game/foundation/SmartTexture2D.h"

using engine::ui::Rect;

GUITextureControl::GUITextureControl(Rect designRect, KTScaleType scaleType, std::shared_ptr<engine::Texture> texture,
                                     glm::vec2 anchor)
    : GUIControl(designRect, scaleType, anchor), Texture(std::move(texture)) {}

GUITextureControl::GUITextureControl(Rect designRect, KTScaleType scaleType, SmartTexture2D* texture, glm::vec2 anchor)
    : GUIControl(designRect, scaleType, anchor), SmartTexture(texture) {}

void GUITextureControl::OnUpdate(const Rect& parentRect, glm::vec2 anchor) {
    // The stored rectangle starts with a size of -1, so the first real parent always differs. A
    // changed ControlRect or anchor alone has no effect until the parent's rectangle changes.
    if (!(parentRect == m_ParentRect)) {
        m_ParentRect = parentRect;
        DrawRect = Place(ControlRect, parentRect, anchor);
    }
    UpdateChildren(DrawRect);
}

void GUITextureControl::OnDraw(const Rect& parentRect) {
    m_Drawn = 0;
    const bool inside = DrawRect.min.x < parentRect.max().x && parentRect.min.x < DrawRect.max().x;
    if (inside) {
        const ImVec2 lo{DrawRect.min.x + DrawOffset.x, DrawRect.min.y + DrawOffset.y};
        const ImVec2 hi{lo.x + DrawRect.size.x, lo.y + DrawRect.size.y};
        const ImU32 tint = ImGui::GetColorU32(ImVec4(1.0f, 1.0f, 1.0f, Alpha < 1.0f ? Alpha : 1.0f));
        auto draw = [&](const engine::Texture* t) {
            if (!t || !TextureId) return;
            if (void* id = TextureId(*t)) {
                ImGui::GetWindowDrawList()->AddImage(id, lo, hi, {0, 0}, {1, 1}, tint);
                ++m_Drawn;
            }
        };
        draw(Texture.get());
        if (SmartTexture) draw(SmartTexture->Texture().get());
    }
    DrawChildren(parentRect);
}

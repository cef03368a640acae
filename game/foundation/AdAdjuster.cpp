/*
 * Each frame, sets the bottom offset of a rectangle to the banner's height or to zero, leaving its
 * horizontal offset alone and writing only when the value differs.
 */
#include "game/foundation/AdAdjuster.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/PluginInterface/KTAdMobData.h"
#include "game/PluginInterface/KTAdMobManager.h"

using PluginInterface::KTAdMobManager;

void AdAdjuster::update() {
    if (!rectHolder) return;
    if (PluginInterface::KTAdMobData::Instance().bannerAdPosition != PluginInterface::BannerAdPosition::Bottom) return;
    auto& banner = KTAdMobManager::Banner();
    const glm::vec2 offset = rectHolder->offsetMin();
    if (!banner.IsBannerShowing()) {
        if (offset.y != 0.0f) rectHolder->setOffsetMin({offset.x, 0.0f});
        return;
    }
    // The height starts at -1, meaning not yet measured. A result of zero or less is measured
    // again next frame, while a positive one is kept even after the banner hides.
    if (bannerHeight <= 0.0f) {
        engine::ui::RectTransform* canvas = uiCanvasRect;
        // An assigned canvas wins; otherwise the nearest one above the rectangle is used, and with
        // neither the height passed on is 0.
        if (!canvas)
            if (engine::ui::Canvas* c = engine::ui::Canvas::nearest(*rectHolder)) canvas = &c->rectTransform();
        const float canvasHeight = canvas ? canvas->rect().size.y : 0.0f;
        const float labelHeight = bannerLabelRect ? bannerLabelRect->rect().size.y : 0.0f;
        bannerHeight = usePaddedHeight ? banner.GetPaddedHeight(canvasHeight, labelHeight)
                                       : banner.GetNonPaddedHeight(canvasHeight);
    }
    if (offset.y != bannerHeight) rectHolder->setOffsetMin({offset.x, bannerHeight});
}

/*
 * On enable, divides the raw banner height by the nearest canvas's scale and offsets the anchor
 * from a position remembered on the first enable.
 */
#include "game/foundation/BannerLabelAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/PluginInterface/KTAdMobManager.h"

void BannerLabelAdjuster::onEnable() {
    if (!camAnchor) camAnchor = engine::ui::RectTransform::of(gameObject());
    if (!camAnchor) {
        engine::Log::warning("BannerLabelAdjuster: \"" + gameObject().name() + "\" has no anchored rectangle to move");
        return;
    }
    if (!haveRestingPosition_) {
        restingPosition_ = camAnchor->anchoredPosition();
        haveRestingPosition_ = true;
    }
    const float pixels = PluginInterface::KTAdMobManager::Banner().GetRawHeight();
    engine::ui::Canvas* canvas = engine::ui::Canvas::nearest(*camAnchor);
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    engine::Log::info("BannerLabelAdjuster: banner label raised by " + std::to_string(pixels) + " px");
    // 100 px on a canvas scaled by 2 becomes 50 units. With no canvas the scale is 1, and a scale
    // of 0 or less leaves the pixels undivided.
    camAnchor->setAnchoredPosition(restingPosition_ + glm::vec2(0.0f, scale > 0.0f ? pixels / scale : pixels));
}

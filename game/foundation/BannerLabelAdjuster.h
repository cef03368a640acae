#pragma once
// Sits the banner label on top of the bottom banner advert: each time it is enabled it offsets
// its anchored object by the banner's height in screen pixels, converted to canvas units.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {
class RectTransform;
}

class BannerLabelAdjuster : public engine::ComponentT<BannerLabelAdjuster> {
public:
    // The anchored object holding the banner label; this object's rectangle when unset.
    engine::ui::RectTransform* camAnchor = nullptr;

    BannerLabelAdjuster() = default;
    BannerLabelAdjuster(const BannerLabelAdjuster& other) : engine::ComponentT<BannerLabelAdjuster>(other) {}

protected:
    void onEnable() override;

private:
    // The anchor's own position, so enabling again does not add the banner twice.
    glm::vec2 restingPosition_{0.0f};
    bool haveRestingPosition_ = false;
};

#pragma once
// Keeps a UI rectangle clear of the bottom banner advert: while the banner shows, the
// rectangle's bottom edge is lifted by the banner's height (in canvas units, measured once);
// when it hides, the edge goes back down.
#include "engine/core/Component.h"

namespace engine::ui {
class RectTransform;
}

class AdAdjuster : public engine::ComponentT<AdAdjuster> {
public:
    engine::ui::RectTransform* rectHolder = nullptr;
    // Measure the banner together with the banner label above it.
    bool usePaddedHeight = true;
    float bannerHeight = -1.0f;  // canvas units once measured

    // The UI canvas and the banner label the height is measured against; the menu manager
    // gives its own. Without them the canvas is rectHolder's and the label counts as none.
    engine::ui::RectTransform* uiCanvasRect = nullptr;
    engine::ui::RectTransform* bannerLabelRect = nullptr;

protected:
    void update() override;
};

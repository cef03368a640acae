#pragma once
// The root of a screen-space UI. Its rect is the screen measured in canvas units, and its
// transform maps canvas units to screen pixels (origin bottom-left, y up), so a widget's
// world position is its position on screen in pixels.
//
// Scale: with ScaleWithScreenSize a screen of the reference size (640 x 960, portrait) is
// drawn 1:1; other screens scale by width, by height or a blend (matchWidthOrHeight 0 = width,
// 1 = height, logarithmic in between). Expand scales by the smaller of the two ratios, so the
// canvas is never narrower nor shorter than the reference: a layout made for 640 x 960 fits a
// tablet's wider screen as it fits a tall phone's. ConstantPixelSize keeps canvas units =
// pixels x scale.
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiPartsVersion.h"

namespace engine::ui {

class Graphic;
class RectTransform;

// One drawable of a canvas, in drawing order, with what its ancestors impose on it.
struct CanvasEntry {
    Graphic* graphic = nullptr;
    Rect rect;            // the graphic's own rect (local), worked out on the way down
    Rect clip;            // screen pixels; meaningful when clipped
    bool clipped = false;
    float alpha = 1.0f;   // product of the canvas groups above
    bool blocksRaycasts = true;
    bool interactable = true;
};

class Canvas : public ComponentT<Canvas> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };
    // Layer the UI objects are put on (cameras and ray casts of the 3D world skip it).
    static constexpr int kUiLayer = 5;

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m) { scaleMode_ = m; }
    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(glm::vec2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = m; }
    // ConstantPixelSize only.
    void setConstantScale(float s) { constantScale_ = s; }
    // Higher orders draw over lower ones and take pointer hits first.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    static float scaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match);
    // The canvas rect's size in canvas units.
    glm::vec2 size() const;

    // Sizes the root to the screen and lays out what was marked since the last time (see
    // LayoutRebuilder). The UI system calls it before input and before drawing.
    void refresh();
    // The graphics to draw, back to front, with their clips and group alphas.
    void gather(std::vector<CanvasEntry>& out) const;

    RectTransform& rectTransform() const;
    // The canvas a rect is drawn by (its own or its nearest ancestor's), or nullptr.
    static Canvas* nearest(const RectTransform& rect);

    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& active();
    // The enabled canvases into out, back to front: lower sorting orders first, equal orders
    // in the order they were enabled. Reuses out's storage (no allocation once warm).
    static void drawOrder(std::vector<Canvas*>& out);
    static void reset();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    // The canvas above this one, when it is nested.
    Canvas* outer() const;

    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution_{640.0f, 960.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
    int sortingOrder_ = 0;
    struct ScaledFor {
        glm::vec2 screen{-1.0f}, reference{0.0f};
        float match = 0.0f, scale = 1.0f;
    };
    mutable ScaledFor scaledFor_;
    UiPartsVersion partsVersion_;
};

}  // namespace engine::ui

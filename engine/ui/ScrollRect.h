#pragma once
// A viewport over a larger content rect that the player drags. On release the content keeps
// its speed and slows down (inertia); past an end it either stops at the edge (Clamped) or
// follows the finger with growing resistance and springs back (Elastic).
// Normalised position: 0 = left / bottom end of the content in view, 1 = right / top end.
// Runs on unscaled time, so a list scrolls on a paused screen.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SubtreePath.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);
    std::unique_ptr<Component> clone() const override { return std::make_unique<ScrollRect>(*this); }

    RectTransform* content() const { return content_; }
    void setContent(RectTransform* r) { content_ = r; }
    // Defaults to the scroll rect's own rect.
    RectTransform* viewport() const;
    void setViewport(RectTransform* r) { viewport_ = r; }
    // Content and viewport by their paths below the scroll rect, found when it wakes.
    void setContentPath(std::string path) { contentName_ = std::move(path); }
    void setViewportPath(std::string path) { viewportName_ = std::move(path); }
    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType m) { movement_ = m; }
    // Seconds the spring-back takes, roughly.
    float elasticity() const { return elasticity_; }
    void setElasticity(float e) { elasticity_ = e; }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Fraction of the speed kept after one second.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float r) { deceleration_ = r; }
    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(glm::vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = glm::vec2(0.0f); }

    glm::vec2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition(0); }
    float verticalNormalizedPosition() const { return normalizedPosition(1); }
    void setNormalizedPosition(glm::vec2 p, bool notify = true);
    void setHorizontalNormalizedPosition(float v, bool notify = true) { setNormalizedPosition(v, 0, notify); }
    void setVerticalNormalizedPosition(float v, bool notify = true) { setNormalizedPosition(v, 1, notify); }

    // Raised with the normalised position whenever the content moved (drag, inertia,
    // spring-back, or a set with notify).
    UiEvent<glm::vec2> onValueChanged;

    // Canvas units the content moves per wheel step.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float s) { scrollSensitivity_ = s; }

    bool isDragging() const { return dragging_; }
    bool handlesDrag() const override { return true; }
    void onBeginDrag(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEndDrag(const PointerEventData& e) override;
    bool handlesScroll() const override { return true; }
    void onScroll(glm::vec2 delta) override;

protected:
    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    struct Bounds {
        Rect view, content;
    };
    Bounds bounds() const;
    // Where the content must move (in viewport units) to be back within its limits after
    // moving by delta.
    glm::vec2 offsetFor(const Bounds& b, glm::vec2 delta) const;
    float normalizedPosition(int axis) const;
    void setNormalizedPosition(float value, int axis, bool notify);
    void setContentPosition(glm::vec2 anchored);
    glm::vec2 contentPosition() const;

    RectTransform* content_ = nullptr;
    RectTransform* viewport_ = nullptr;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float scrollSensitivity_ = 40.0f;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 dragStartCursor_{0.0f};
    glm::vec2 dragStartContent_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    bool hasPrevious_ = false;
    std::optional<std::vector<int>> contentPath_, viewportPath_;
    std::string contentName_, viewportName_;
};

}  // namespace engine::ui

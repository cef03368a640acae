#pragma once
// A value between a minimum and a maximum shown by a fill rect and a handle; the player sets
// it by pressing or dragging along the slider, code sets it directly (a loading bar).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);
    std::unique_ptr<Component> clone() const override { return std::make_unique<Slider>(*this); }

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value is clamped into the new range.
    void setRange(float min, float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear real changes.
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float n);

    // The fill is stretched from the start edge to the value; the handle sits at the value.
    RectTransform* fillRect() const { return fill_; }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handle_; }
    void setHandleRect(RectTransform* r);
    // The fill and handle by their paths below the slider, found when it wakes.
    void setFillRectPath(std::string path) { fillName_ = std::move(path); }
    void setHandleRectPath(std::string path) { handleName_ = std::move(path); }

    UiEvent<float> onValueChanged;

    bool handlesDrag() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;

protected:
    void awake() override;
    void onEnable() override;

private:
    void set(float v, bool notify);
    void updateVisuals();
    void setFromPointer(glm::vec2 screenPoint);
    int axis() const { return (direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft) ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    RectTransform* fill_ = nullptr;
    RectTransform* handle_ = nullptr;
    std::optional<std::vector<int>> fillPath_, handlePath_;
    std::string fillName_, handleName_;
};

}  // namespace engine::ui

#include "game/ui/ImageLooper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void ImageLooper::onEnable() {
    thisImage = gameObject().getComponent<engine::ui::Image>();
    currentTime = loopTime;
    index = 0;
    if (thisImage && !toLoop.empty()) thisImage->setSprite(toLoop[0]);
}

void ImageLooper::update() {
    if (toLoop.empty()) return;
    currentTime -= engine::Time::unscaledDeltaTime();
    if (currentTime > 0.0f) return;
    index = (index + 1) % static_cast<int32_t>(toLoop.size());
    if (thisImage) thisImage->setSprite(toLoop[index]);
    // The overshoot is dropped: a long frame does not make the next image short.
    currentTime = loopTime;
}

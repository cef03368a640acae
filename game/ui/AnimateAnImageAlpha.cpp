/*
 * Finds the image once at start, then writes the alpha over that of the image's colour in every
 * late update, leaving red, green and blue alone.
 */
#include "game/ui/AnimateAnImageAlpha.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void AnimateAnImageAlpha::start() {
    // An image assigned beforehand wins over the path.
    if (image) return;
    engine::Transform* at = imagePath.empty() ? &transform() : transform().find(imagePath);
    image = at ? at->gameObject().getComponent<engine::ui::Image>() : nullptr;
    if (!image)
        engine::Log::error("AnimateAnImageAlpha: '" + gameObject().name() + "' has no image at '" + imagePath +
                           "' to fade");
}

void AnimateAnImageAlpha::lateUpdate() {
    if (!image) return;
    glm::vec4 c = image->color();
    c.a = alpha;
    image->setColor(c);
}

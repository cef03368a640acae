#include "game/ui/AnimateAnImageAlpha.h"

#include "engine/ui/Image.h"

void AnimateAnImageAlpha::update() {
    if (!image) return;
    glm::vec4 c = image->color();
    c.a = alpha;
    image->setColor(c);
}

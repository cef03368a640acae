/*
 * Draws the element's rect as one rectangle, with uvRect_ mapped across it.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::populateMesh(UiVertexBuffer& out) {
    Rect r = rectTransform().rect();
    out.addRect(r.min, r.max(), uvRect_.min, uvRect_.max(), color());
}

}  // namespace engine::ui

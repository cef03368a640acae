/*
 * Settles the wrap mode in force, so a caller is never handed Default.
 */
#include "engine/anim/AnimationState.h"

namespace engine {

WrapMode AnimationState::wrapMode() const {
    WrapMode m = wrapMode_ != WrapMode::Default ? wrapMode_ : clip_->wrapMode();
    return m == WrapMode::Default ? WrapMode::Once : m;
}

}  // namespace engine

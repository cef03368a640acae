#pragma once
// Advances every enabled Animation once a frame after the updates and routines. It joins the
// engine's frame when the first Animation is enabled and leaves when the last one goes, so
// nothing has to set it up and an engine reset leaves nothing behind.
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Animation;

class AnimationSystem : public EngineSystem {
public:
    static constexpr int kOrder = 0;
    static AnimationSystem& get();
    size_t count() const { return animations_.size(); }

    void afterUpdate() override;
    void onObjectDestroyed(GameObject& object) override;

private:
    friend class Animation;
    void add(Animation& animation);
    void remove(Animation& animation);
    std::vector<Animation*> animations_;
};

}  // namespace engine

#pragma once
// On the UI root: lays the UI out as if the screen were 1133 pixels high, whatever its size.
#include "engine/core/Component.h"

class UIResolutionManager : public engine::ComponentT<UIResolutionManager> {
public:
    static constexpr int kManualHeight = 1133;

protected:
    void awake() override;
};

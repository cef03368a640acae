#pragma once
// A button's click as an event with its sender, for code that listens to buttons it did not
// build. A template binds the button's click to OnClick.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

struct BtnEventArgs {};

class ButtonEventHandler : public engine::ComponentT<ButtonEventHandler> {
public:
    using BtnEventHandle = std::function<void(ButtonEventHandler* sender, const BtnEventArgs* args)>;
    engine::ui::UiEvent<ButtonEventHandler*, const BtnEventArgs*> onTouchUpInside;

    void OnClick() { OnTouchUpInside(); }

protected:
    virtual void OnTouchUpInside() { onTouchUpInside.invoke(this, nullptr); }
};

#pragma once
// Where a frame's raw events come from. The input system calls pump() once at the start of
// every frame; the source hands its events to Input::push in the order they happened.
namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void pump() = 0;
};

}  // namespace engine

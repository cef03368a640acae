#pragma once
// A part of the engine that runs at fixed points of every frame (input, animation, collision,
// particles, audio, drawing). Systems are not owned by the engine.
namespace engine {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before any component runs: poll input, open the frame.
    virtual void beginFrame() {}
    // After every update and the routines: animation poses what the scripts decided.
    virtual void afterUpdate() {}
    // After every late update: collision sync, particles, sound, drawing.
    virtual void afterLateUpdate() {}
    // The object is about to be freed; drop any pointer to it or its components.
    virtual void onObjectDestroyed(GameObject& /*object*/) {}
};

}  // namespace engine

#pragma once
// A small scene of the engine's own (camera, street, a few lit boxes, fog) that shows the
// window, drawing and lighting work before any game scene exists: `--scene engine-test`.
class EngineTestScene {
public:
    static constexpr const char* kName = "engine-test";
    static void build();
};

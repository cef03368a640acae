#pragma once
// Something that draws lines after the main camera's meshes (the editor's grid, paths and
// bounds). The debug-line pass asks every drawer each time the main camera draws.
namespace engine {

class DebugLinePass;

class DebugLineDrawer {
public:
    virtual ~DebugLineDrawer() = default;
    virtual void drawLines(DebugLinePass& lines) = 0;
};

}  // namespace engine

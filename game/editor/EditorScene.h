#pragma once
// Scene "Editor": the level editor. A landscape window suits it (the GUI is laid out for
// 1280 x 800); the main camera carries the controller, SGMain.
class EditorScene {
public:
    static constexpr const char* kName = "Editor";
    static constexpr int kWindowWidth = 1280;
    static constexpr int kWindowHeight = 800;
    static void Register();
    static void Build();
};

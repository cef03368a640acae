#pragma once
// Something that lays out Dear ImGui windows. The GUI system calls every drawer once a frame,
// after the late updates, so the widgets show the state this frame's scripts left behind;
// what a widget press changes is the drawer's to queue for the next frame.
namespace engine::gui {

class GuiDrawer {
public:
    virtual ~GuiDrawer() = default;
    virtual void onGui() = 0;
};

}  // namespace engine::gui

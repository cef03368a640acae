#pragma once
// Dear ImGui's place in the frame.
//   beginFrame (after input): the frame's keys, mouse and typed text from engine::Input go to
//     ImGui, then NewFrame; wantsKeyboard()/wantsMouse() are valid from here on, so scripts
//     can leave alone what a text field or a panel has taken.
//   afterLateUpdate: every drawer lays out its windows, then ImGui builds its draw lists.
//   GuiPass draws those lists over the finished picture when the renderer is OpenGL; headless
//     runs and tests lay out exactly the same widgets and draw nothing.
//
// ImGui is fed from engine::Input rather than from SDL's events so that a scripted test frame
// and a real mouse reach the widgets by the same road.
#include <vector>

#include "engine/core/EngineSystem.h"

struct ImFont;

namespace engine::gui {

class GuiDrawer;

class GuiSystem : public EngineSystem {
public:
    // After the input system (-1000) and the UI system (-900), before the scripts.
    static constexpr int kOrder = -850;
    static GuiSystem& get();
    // Adds the system to the engine (again after Engine::reset, which drops all systems) and
    // makes the ImGui context on first use.
    static void install();
    // Forgets drawers and the whole ImGui state (windows, focus, fonts): tests start clean.
    static void reset();

    // Draw with OpenGL from now on; needs the window's GL context current.
    bool attachOpenGl();
    bool drawsWithOpenGl() const { return gl_; }

    // Not owned; called in the order added. Adding twice does nothing.
    void addDrawer(GuiDrawer* drawer);
    void removeDrawer(GuiDrawer* drawer);

    // ImGui has a text field active (typing), or the mouse is over or dragging one of its
    // windows: keys or clicks meant for it must not reach the 3D view.
    bool wantsKeyboard() const;
    bool wantsMouse() const;
    // A frame begun and not yet ended: widgets may be laid out now.
    bool inFrame() const { return frameOpen_; }
    // The bold face the editor's selected labels use (nullptr until the fonts are built).
    ImFont* boldFont() const { return bold_; }

    void beginFrame() override;
    void afterLateUpdate() override;

private:
    GuiSystem() = default;
    void makeContext();
    void feedInput();

    std::vector<GuiDrawer*> drawers_;
    ImFont* bold_ = nullptr;
    bool context_ = false;
    bool gl_ = false;
    bool frameOpen_ = false;
};

}  // namespace engine::gui
